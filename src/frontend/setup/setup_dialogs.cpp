/*
 * Builds the setup dialogs from constant layouts and runs each with a procedure object that fills
 * the controls and reads them back. Setup Options keeps working copies of the colour, brightness
 * and skin, which the colour dialog edits by reference; they reach the calculator only when Setup
 * Options itself ends with OK. The other choices stay in their controls until then. Saving and
 * loading state run from inside Setup Options and act at once, so a later Cancel does not undo
 * them. After an OK or a load, the result, the entry line and the plot are marked to be shown
 * again.
 */
#include "frontend/setup/setup_dialogs.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/result_line_text.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/tools/dialog_constants.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "persist/startup_settings.h"
#include "persist/state_file.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::string_view STATE_PATTERN = "*.state";

// --- Setup Options (103) ---

inline constexpr std::array<dialog_control, 19> setup_controls{{
    {control_kind::RADIO_BUTTON, SETUP_FLOAT_ID, "Float", 8, 6, 62, 10, STYLE_GROUP_START},
    {control_kind::RADIO_BUTTON, SETUP_FIXED_ID, "Fixed", 8, 18, 62, 10, STYLE_NONE},
    {control_kind::RADIO_BUTTON, SETUP_SCIENTIFIC_ID, "Scientific", 8, 30, 62, 10, STYLE_NONE},
    {control_kind::RADIO_BUTTON, SETUP_ENGINEERING_ID, "Engineering", 8, 42, 62, 10, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1200, "Decimal Digits:", 76, 4, 68, 8, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, SETUP_DIGITS_ID, "", 76, 13, 68, 100, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1201, "Decimal Mark:", 76, 29, 68, 8, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, SETUP_MARK_ID, "", 76, 38, 68, 40, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1202, "Complex Format:", 8, 56, 136, 8, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, SETUP_COMPLEX_ID, "", 8, 65, 136, 50, STYLE_NONE},
    {control_kind::CHECK_BOX, SETUP_KEY_CLICK_ID, "Key Click?", 8, 84, 62, 10, STYLE_NONE},
    {control_kind::BUTTON, SETUP_COLOR_SKIN_ID, "Display Color/Skin", 76, 82, 68, 14, STYLE_NONE},
    {control_kind::BUTTON, SETUP_SAVE_STATE_ID, "Save State", 8, 101, 66, 14, STYLE_NONE},
    {control_kind::BUTTON, SETUP_LOAD_STATE_ID, "Load State", 78, 101, 66, 14, STYLE_NONE},
    {control_kind::BUTTON, SETUP_EDIT_CONSTANTS_ID, "Edit Constants", 8, 119, 66, 14, STYLE_NONE},
    {control_kind::BUTTON, SETUP_HELP_ID, "Help", 78, 119, 32, 14, STYLE_NONE},
    {control_kind::BUTTON, SETUP_ABOUT_ID, "About", 112, 119, 32, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 8, 139, 66, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 78, 139, 66, 14, STYLE_NONE},
}};
inline constexpr dialog_template setup_layout{SETUP_OPTIONS_DIALOG, "Setup Options", 152, 158, setup_controls};

// Kept in the order of number_format: on_init indexes this table with the stored format, and apply
// casts the index of the checked button back to a format. Reordering the entries would silently
// store the wrong format.
inline constexpr std::array<int, 4> FORMAT_RADIOS{SETUP_FLOAT_ID, SETUP_FIXED_ID, SETUP_SCIENTIFIC_ID,
                                                  SETUP_ENGINEERING_ID};
// The complex formats; character 151 is the theta.
inline constexpr std::array<std::string_view, 3> COMPLEX_TEXTS{"Real only", "a+bi (rectangular)", "re^(\x97i) (polar)"};

// --- Select Color and Skin (194) ---

inline constexpr std::array<dialog_control, 12> color_controls{{
    {control_kind::STATIC_TEXT, 1210, "Red:", 6, 29, 40, 8, STYLE_NONE},
    {control_kind::TRACK_BAR, COLOR_RED_ID, "", 48, 26, 76, 14, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1211, "Green:", 6, 45, 40, 8, STYLE_NONE},
    {control_kind::TRACK_BAR, COLOR_GREEN_ID, "", 48, 42, 76, 14, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1212, "Blue:", 6, 61, 40, 8, STYLE_NONE},
    {control_kind::TRACK_BAR, COLOR_BLUE_ID, "", 48, 58, 76, 14, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1213, "Brightness:", 6, 77, 40, 8, STYLE_NONE},
    {control_kind::TRACK_BAR, COLOR_BRIGHTNESS_ID, "", 48, 74, 76, 14, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1214, "Skin:", 6, 95, 40, 8, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, COLOR_SKIN_ID, "", 48, 93, 76, 50, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 10, 124, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 70, 124, 50, 14, STYLE_NONE},
}};
inline constexpr dialog_template color_layout{
    COLOR_SKIN_DIALOG, "Select Color and Skin", 130, 144, color_controls, true};

// The position in this list is the skin number itself: choosing "Light" selects item 2, and 2 is
// stored as the skin.
inline constexpr std::array<std::string_view, 3> SKIN_TEXTS{"Colorful (relatively)", "Dark", "Light"};

// --- Select Items to Save (217) ---

constexpr dialog_control save_box(int item, std::string_view text) {
    // Items count from 1 and the id table from 0, hence the item - 1. Rows are 13 units apart:
    // item 1 sits at y 6 and item 8 at 6 + 13 * 7 = 97, ending at 108, just above the note at 112.
    return {control_kind::CHECK_BOX,
            CLEAR_ITEM_BOX_IDS[static_cast<std::size_t>(item - 1)],
            text,
            8,
            6 + 13 * (item - 1),
            120,
            11,
            STYLE_NONE};
}
// The item numbers are those save_items_procedure passes to clear_item_has_data and, less one,
// uses as the index into its chosen items. Giving a caption another number changes which data its
// box saves.
inline constexpr std::array<dialog_control, 11> save_controls{{
    save_box(1, "Real/Complex Variables"),
    save_box(2, "Stats Data"),
    save_box(3, "List Variables"),
    save_box(4, "Matrix Variables"),
    save_box(5, "Plot Data (setup/functions)"),
    save_box(6, "Drawing Data"),
    save_box(7, "Expression Entries"),
    save_box(8, "Program Functions"),
    {control_kind::STATIC_TEXT, 1220, "Note: checked items will write over or clear current data when loaded.", 8, 112,
     120, 18, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 12, 134, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 70, 134, 50, 14, STYLE_NONE},
}};
inline constexpr dialog_template save_layout{SAVE_ITEMS_DIALOG, "Select Items to Save", 136, 154, save_controls};

// --- About (160) ---

inline constexpr std::array<dialog_control, 2> about_controls{{
    {control_kind::STATIC_TEXT, ABOUT_HEADER_ID, "", 8, 8, 120, 10, STYLE_CENTRED},
    {control_kind::BUTTON, DIALOG_OK, "OK", 43, 28, 50, 14, STYLE_DEFAULT},
}};
inline constexpr dialog_template about_layout{ABOUT_DIALOG, "About Vexlor", 136, 48, about_controls};

// The header is empty in the layout and filled in when the dialog opens, because it contains the
// state revision. Commands are not handled here, so OK goes to the base class.
class about_procedure final : public dialog_procedure {
public:
    void on_init(dialog_context& dialog) override {
        dialog.set_text(ABOUT_HEADER_ID, "Vexlor v" + std::string(STATE_REVISION) + " ");
    }
};

// The working copies of the display settings while Setup Options is open.
struct display_copy {
    // These defaults stand only until the setup_procedure constructor replaces them with the
    // calculator's own settings.
    colour display_colour = WHITE;
    int brightness = 128;
    int skin = 0;
};

// Edits the caller's display_copy through a reference: OK writes the controls into it, Cancel puts
// back the values it was opened with. The calculator's own settings are not touched here; they
// change when setup_procedure::apply runs.
class color_skin_procedure final : public dialog_procedure {
public:
    // opened_with_ is a copy by value, taken before any control can change what the reference
    // leads to.
    color_skin_procedure(calculator& calc, display_copy& copy) : calc_(calc), copy_(copy), opened_with_(copy) {}

    void on_init(dialog_context& dialog) override {
        for (const std::string_view s : SKIN_TEXTS) {
            dialog.add_item(COLOR_SKIN_ID, s);
        }
        // A skin outside 0 to 2 is shown as the first entry, and OK then stores 0 in its place
        // unless another entry is picked.
        dialog.select_item(COLOR_SKIN_ID, copy_.skin >= 0 && copy_.skin <= 2 ? copy_.skin : 0);
        const std::array<std::pair<int, int>, 4> bars{{{COLOR_RED_ID, red_of(copy_.display_colour)},
                                                       {COLOR_GREEN_ID, green_of(copy_.display_colour)},
                                                       {COLOR_BLUE_ID, blue_of(copy_.display_colour)},
                                                       {COLOR_BRIGHTNESS_ID, copy_.brightness}}};
        // Brightness shares the range 0 to 255 with the three colour parts, so one loop sets up
        // all four bars.
        for (const auto& [id, value] : bars) {
            dialog.set_range(id, 0, 255);
            dialog.set_position(id, value);
        }
    }

    // Only the colour bars turn the preview on. The brightness and the skin do not appear in the
    // sample, so changing them asks for no repaint. The 0 passed to repaint is the id that
    // on_paint answers to.
    void on_change(dialog_context& dialog, int id) override {
        if (id == COLOR_RED_ID || id == COLOR_GREEN_ID || id == COLOR_BLUE_ID) {
            preview_ = true;
            dialog.repaint(0);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            copy_.display_colour = chosen(dialog);
            copy_.brightness = dialog.position(COLOR_BRIGHTNESS_ID);
            // A negative index, meaning that no entry is selected, becomes skin 0.
            const int skin = dialog.selected_item(COLOR_SKIN_ID);
            copy_.skin = skin >= 0 ? skin : 0;
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            copy_ = opened_with_;
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    void on_paint(dialog_context& dialog, int id, surface& area) override {
        // Until a colour bar has been moved nothing is painted, so the dialog opens without the
        // sample.
        if (id != 0 || !preview_) {
            return;
        }
        const colour c = chosen(dialog);
        fill_rect(area, c, c, 18, 10, 168, 33);
        // The first call is there for the box it returns, whose width centres the second one. The
        // middle of the filled area is (18 + 168) / 2 = 93, so a sample 60 pixels wide starts at
        // 93 - 30 = 63.
        const text_box box = text(calc_.system(), area, "Sample Text", 0, 13, true, true, TEXT_LEFT);
        text(calc_.system(), area, "Sample Text", 93 - (box.right - box.left) / 2, 13, true, false, TEXT_LEFT);
    }

private:
    // Reads the live bar positions. Both the preview and OK use it, so the colour stored is the
    // colour last shown.
    static colour chosen(const dialog_context& dialog) {
        return rgb(dialog.position(COLOR_RED_ID), dialog.position(COLOR_GREEN_ID), dialog.position(COLOR_BLUE_ID));
    }

    calculator& calc_;
    display_copy& copy_;
    display_copy opened_with_;
    bool preview_ = false;
};

// Shows a loaded or reformatted calculator: the result again in the
// current format, the plot marked for recomputation, a repaint.
void show_again(calculator& calc) {
    refresh_shown_result(calc);
    // The marks are set before the repaint is requested, so that a repaint done at once would
    // already find them.
    calc.settings.plot.replot_needed = true;
    calc.entry.redraw.entry = true;
    calc.entry.redraw.result = true;
    calc.system().request_repaint();
}

// Holds one run of Setup Options: the working display copy and the result that the caller reads
// after the dialog has closed. The other dialogs run nested inside on_command, and this one stays
// open behind them unless a branch ends it.
class setup_procedure final : public dialog_procedure {
public:
    explicit setup_procedure(calculator& calc) : calc_(calc) {
        const display_settings& d = calc.display.settings;
        // Taken once per run, so opening the colour dialog a second time starts from what its
        // first OK left, not from the calculator's settings.
        copy_ = {d.display_colour, d.brightness, d.skin};
    }

    void on_init(dialog_context& dialog) override {
        const settings_state& s = calc_.settings;
        // The mask keeps the index inside the four radio buttons whatever the format holds: format
        // 2 checks Scientific, and a stray 5 would check Fixed, as 5 & 3 is 1.
        dialog.set_checked(FORMAT_RADIOS[static_cast<std::size_t>(s.format) & 3U], true);
        dialog.set_checked(SETUP_KEY_CLICK_ID, s.key_click);
        // Added in ascending order from 0, so an item's index is the digit count; select_item
        // below and apply both rely on it.
        for (int digits = 0; digits <= 10; ++digits) {
            dialog.add_item(SETUP_DIGITS_ID, std::to_string(digits));
        }
        dialog.select_item(SETUP_DIGITS_ID, s.decimal_digits);
        // Dot goes first and comma second because the stored mark serves as the item index, and
        // apply casts the index back to a decimal_mark.
        dialog.add_item(SETUP_MARK_ID, "Dot(.)");
        dialog.add_item(SETUP_MARK_ID, "Comma(,)");
        dialog.select_item(SETUP_MARK_ID, s.mark);
        for (const std::string_view c : COMPLEX_TEXTS) {
            dialog.add_item(SETUP_COMPLEX_ID, c);
        }
        dialog.select_item(SETUP_COMPLEX_ID, s.complex);
    }

    // Only OK, Cancel, Edit Constants and a successful load end the dialog; the other buttons
    // return to it with its controls as they were.
    void on_command(dialog_context& dialog, int id) override {
        switch (id) {
            case DIALOG_OK:
                apply(dialog);
                dialog.end_dialog(DIALOG_OK);
                return;
            case DIALOG_CANCEL:
                dialog.end_dialog(DIALOG_CANCEL);
                return;
            case SETUP_ABOUT_ID:
                open_about_box(calc_);
                return;
            case SETUP_HELP_ID:
                if (!calc_.system().open_help(HELP_FILE_NAME)) {
                    calc_.system().message_box("Help", "The help file could not be opened.", box_icon::WARNING);
                }
                return;
            case SETUP_EDIT_CONSTANTS_ID:
                // Set before the dialog ends, since run_setup_options reads it as soon as
                // run_dialog returns. apply is not called on this way out, so choices not yet
                // confirmed with OK are dropped.
                result = setup_result::EDIT_CONSTANTS;
                dialog.end_dialog(SETUP_EDIT_CONSTANTS_ID);
                return;
            case SETUP_SAVE_STATE_ID:
                save_state(calc_);
                return;
            case SETUP_LOAD_STATE_ID:
                // A successful load closes the dialog without apply, because the controls still
                // show the values from before the load. A cancelled or failed load leaves the
                // dialog open.
                if (load_state(calc_)) {
                    dialog.end_dialog(SETUP_LOAD_STATE_ID);
                }
                return;
            // The braces are required: without them the jump to default would cross the
            // initialisation of colours, which C++ forbids. copy_ is passed by reference and
            // outlives the nested dialog.
            case SETUP_COLOR_SKIN_ID: {
                color_skin_procedure colours(calc_, copy_);
                calc_.system().run_dialog(color_layout, colours);
                return;
            }
            default:
                return;
        }
    }

    setup_result result = setup_result::CLOSED;

private:
    // Moves the working copies and the control values into the calculator. The controls have to be
    // read while the dialog is still open, so on_command calls this before end_dialog.
    void apply(dialog_context& dialog) {
        display_settings& d = calc_.display.settings;
        d.display_colour = copy_.display_colour;
        d.brightness = copy_.brightness;
        d.skin = copy_.skin;
        settings_state& s = calc_.settings;
        // Engineering stands when no button reads as checked; otherwise the first checked one
        // decides, and its index is the format.
        s.format = ENGINEERING;
        for (std::size_t f = 0; f < FORMAT_RADIOS.size(); ++f) {
            if (dialog.checked(FORMAT_RADIOS[f])) {
                s.format = static_cast<number_format>(f);
                break;
            }
        }
        s.key_click = dialog.checked(SETUP_KEY_CLICK_ID);
        const int digits = dialog.selected_item(SETUP_DIGITS_ID);
        // A selection outside 0 to 10, such as -1, keeps the digit count already stored. The mark
        // and the complex format below are guarded in the same way.
        if (digits >= 0 && digits <= 10) {
            s.decimal_digits = digits;
        }
        const int mark = dialog.selected_item(SETUP_MARK_ID);
        if (mark == DECIMAL_POINT || mark == COMMA_POINT) {
            s.mark = static_cast<decimal_mark>(mark);
        }
        const int complex = dialog.selected_item(SETUP_COMPLEX_ID);
        if (complex >= ST_REAL && complex <= ST_COMPLEX_P) {
            s.complex = static_cast<complex_format>(complex);
        }
        // Comes last, because the result has to be shown in the settings stored above.
        show_again(calc_);
    }

    calculator& calc_;
    display_copy copy_;
};

// Offers the items that have data and collects the user's choice in chosen, which save_state reads
// after the dialog has ended. Without an OK chosen keeps its initial empty value.
class save_items_procedure final : public dialog_procedure {
public:
    explicit save_items_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        for (int item = 1; item <= STATE_ITEM_COUNT; ++item) {
            dialog.set_checked(box(item), clear_item_has_data(calc_, item));
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            for (int item = 1; item <= STATE_ITEM_COUNT; ++item) {
                chosen[static_cast<std::size_t>(item - 1)] = dialog.checked(box(item));
            }
        }
        // The base class gets each command, Cancel included, but only after the boxes have been
        // read, while the dialog is still there to ask.
        dialog_procedure::on_command(dialog, id);
    }

    state_items chosen{};

private:
    static int box(int item) { return CLEAR_ITEM_BOX_IDS[static_cast<std::size_t>(item - 1)]; }
    const calculator& calc_;
};

}  // namespace

setup_result run_setup_options(calculator& calc) {
    setup_procedure procedure(calc);
    // The dialog's return value is not used; the outcome comes from the procedure, where only Edit
    // Constants changes it from CLOSED.
    calc.system().run_dialog(setup_layout, procedure);
    return procedure.result;
}

void setup_action(calculator& calc) {
    // CLOSED does not tell OK from Cancel, so the start-up settings are written after either;
    // after Cancel they hold the unchanged choices.
    if (run_setup_options(calc) == setup_result::CLOSED) {
        save_startup_settings(calc);
    } else {
        edit_constants(calc);
    }
}

// Asks for the items first and the file second; leaving either dialog returns before anything is
// written.
void save_state(calculator& calc) {
    save_items_procedure items(calc);
    if (calc.system().run_dialog(save_layout, items) != DIALOG_OK) {
        return;
    }
    const std::optional<std::filesystem::path> chosen = calc.system().choose_file(true, STATE_PATTERN);
    if (!chosen) {
        return;
    }
    calc.system().set_busy(true);
    // A file that cannot be written is told by the writer.
    (void)write_state_file(calc, state_file_name(*chosen), items.chosen);
    // The result of the write is not looked at, so the busy sign goes off after a failed write
    // too.
    calc.system().set_busy(false);
}

bool load_state(calculator& calc) {
    const std::optional<std::filesystem::path> chosen = calc.system().choose_file(false, STATE_PATTERN);
    if (!chosen) {
        return false;
    }
    calc.system().set_busy(true);
    const state_load_result r = load_state_file(calc, *chosen);
    // Cleared before the result is examined, so that no early return leaves the busy sign on and
    // the error box appears without it.
    calc.system().set_busy(false);
    if (!r.read) {
        calc.system().message_box("Error", "The state file could not be read.", box_icon::WARNING);
        return false;
    }
    // Returns false with no message from here, and the calculator is neither reformatted nor
    // switched to another face.
    if (r.refused_revision) {
        return false;
    }
    show_again(calc);
    // A negative number means there is no face to switch to, and the current one stays.
    if (r.face >= 0) {
        set_face(calc, static_cast<calc_face>(r.face), false);
    }
    return true;
}

void open_about_box(calculator& calc) {
    about_procedure procedure;
    calc.system().run_dialog(about_layout, procedure);
}

// The layouts live in the unnamed namespace, so these accessors are the way for other files to
// reach them. The references stay valid for the whole run.
const dialog_template& setup_options_template() { return setup_layout; }
const dialog_template& color_skin_template() { return color_layout; }
const dialog_template& save_items_template() { return save_layout; }

}  // namespace vexlor
