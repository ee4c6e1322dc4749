#pragma once
// Modal dialogs built from numbered templates.
//
// A dialog is two things: its template, constant data that says what the
// dialog holds and where (its number, caption and size, and its controls with
// their ids, texts, positions and sizes), and its procedure, the logic that
// fills the controls when the dialog opens, reacts to what the user does and
// ends the dialog with a result. The subsystem that owns a dialog writes
// both; the platform (platform::run_dialog) builds the window from the
// template and calls the procedure through the events below. The procedure
// reaches the controls only through a dialog_context, so the same procedure
// runs under the desktop window and under the scripted platform of the tests.
//
// Dialog units. Positions and sizes in a template are dialog units: a
// horizontal unit is 3/2 of a face pixel and a vertical unit 13/8 of a face
// pixel (the character cell of the dialog font, 6 by 13 pixels, is 4 by 8
// units). A whole dialog of 152 by 157 units is therefore 228 by 255 face
// pixels and fits the 240 by 320 face. The desktop multiplies face pixels by
// the window's zoom. dialog_pixels_x/y below are the one conversion every
// implementation uses (rounding down, the edges of a control rounded
// separately so that neighbouring controls never overlap).
//
// Command ids 1 and 2 are OK (or Exit) and Cancel in every dialog; the
// platform sends 2 when the user presses Escape or closes the window.
//
// All texts are in the calculator's 8-bit character set. Nothing here throws.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vexlor {

// The drawing surface of the drawing layer (graphics/surface.h), named here
// only: the procedures that paint include the definition, and so do the
// platform implementations that hand them one.
struct surface;

inline constexpr int DIALOG_OK = 1;      // also "Exit"
inline constexpr int DIALOG_CANCEL = 2;  // also Escape and the window's close button

// --- Dialog units ---
constexpr int dialog_pixels_x(int units) { return units * 3 / 2; }
constexpr int dialog_pixels_y(int units) { return units * 13 / 8; }

// The kinds of control a template can hold.
enum class control_kind : std::uint8_t {
    BUTTON,          // a push button; pressing it is a command
    CHECK_BOX,       // ticks itself when pressed; the press is a command
    RADIO_BUTTON,    // one of a group (see GROUP_START); the press is a command
    EDIT,            // a text field (MULTI_LINE, READ_ONLY: a read-only box)
    COMBO_BOX,       // a text field with a list of choices to drop down
    DROP_DOWN_LIST,  // a list of choices dropped down, no typing
    LIST_BOX,        // a list of one-line entries
    LIST_VIEW,       // rows of cells under column headers (set_columns)
    TREE_VIEW,       // entries under entries (add_tree_item)
    TRACK_BAR,       // a slider over a range of whole numbers
    STATIC_TEXT,     // a label; the procedure may change its text
    GROUP_BOX,       // a frame with a title around other controls
    OWNER_DRAWN,     // an area the procedure paints (on_paint)
};

// Style flags of a control (several may be combined).
enum control_style : std::uint32_t {
    STYLE_NONE = 0,
    STYLE_DEFAULT = 1U << 0,          // BUTTON: pressed by the Enter key
    STYLE_DISABLED = 1U << 1,         // starts disabled
    STYLE_MULTI_LINE = 1U << 2,       // EDIT: several lines, line breaks kept
    STYLE_READ_ONLY = 1U << 3,        // EDIT: shown, not typed into
    STYLE_FULL_ROW_SELECT = 1U << 4,  // LIST_VIEW: a click selects the whole row
    STYLE_MOVABLE_COLUMNS = 1U << 5,  // LIST_VIEW: the headers can be dragged
    STYLE_GROUP_START = 1U << 6,      // RADIO_BUTTON: starts a new group; the
                                      // group runs to the next button with the flag
    STYLE_CENTRED = 1U << 7,          // STATIC_TEXT: centred in its box
    STYLE_NUMBER = 1U << 8,           // EDIT: digits only
};

// One control of a template. `x`, `y`, `width` and `height` are dialog units
// from the top left corner of the dialog's client area (below its caption).
// For COMBO_BOX and DROP_DOWN_LIST the height is that of the dropped-down
// list; the closed box is one text line high. Ids are unique in a template
// and positive; 1 and 2 are the OK and Cancel commands.
struct dialog_control {
    control_kind kind = control_kind::STATIC_TEXT;
    int id = 0;
    std::string_view text;  // caption of a button, box or label; initial text of an edit
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t style = STYLE_NONE;
};

// A dialog's template: constant data, usually a constexpr table beside the
// dialog's procedure. `width` and `height` are dialog units of the client
// area. With `paints_client` the procedure paints the whole client area
// (on_paint with id 0) under the controls.
struct dialog_template {
    int number = 0;
    std::string_view caption;
    int width = 0;
    int height = 0;
    std::span<const dialog_control> controls;
    bool paints_client = false;
};

// The template control with `id`; nullptr when the template has none.
constexpr const dialog_control* find_control(const dialog_template& t, int id) {
    for (const dialog_control& c : t.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// A column of a list view: its header and its width in face pixels.
struct list_column {
    std::string_view title;
    int width = 0;
};

// The controls of a dialog that is open, as its procedure sees them. Every
// call names a control by its template id; a call for an id the template
// lacks, or for a control of a kind the call does not apply to, does
// nothing (or gives the empty answer: "", false, 0, -1).
//
// Changes made here never call the procedure back: only what the user does
// is an event. Row and entry indexes count from 0 in the order of adding;
// -1 means "none".
class dialog_context {
public:
    dialog_context() = default;
    dialog_context(const dialog_context&) = delete;
    dialog_context& operator=(const dialog_context&) = delete;
    virtual ~dialog_context() = default;

    // --- Texts: buttons, boxes, labels, edits, the text of a combo box ---
    virtual void set_text(int id, std::string_view text) = 0;
    [[nodiscard]] virtual std::string text(int id) const = 0;

    // --- Check boxes and radio buttons ---
    // Ticking a radio button unticks the others of its group.
    virtual void set_checked(int id, bool on) = 0;
    [[nodiscard]] virtual bool checked(int id) const = 0;

    // --- Any control ---
    // A disabled control is shown greyed and the user cannot use it.
    virtual void set_enabled(int id, bool on) = 0;
    [[nodiscard]] virtual bool enabled(int id) const = 0;

    // --- Lists: list boxes, combo boxes, drop-down lists, list views, tree views ---
    // Removes every entry (the columns of a list view stay); no selection.
    virtual void clear_items(int id) = 0;
    // Appends an entry (a row with one cell); returns its index.
    virtual int add_item(int id, std::string_view text) = 0;
    // LIST_VIEW: sets the columns (before rows are added).
    virtual void set_columns(int id, std::span<const list_column> columns) = 0;
    // LIST_VIEW: appends a row, one text per column (missing cells are
    // empty, extra ones dropped); returns its index.
    virtual int add_row(int id, std::span<const std::string_view> cells) = 0;
    // TREE_VIEW: appends an entry under entry `parent` (-1: at the top);
    // returns its index, counted over the whole tree in the order of adding.
    virtual int add_tree_item(int id, int parent, std::string_view text) = 0;
    [[nodiscard]] virtual int item_count(int id) const = 0;
    // The text of cell `column` of entry `index` ("" outside the list).
    [[nodiscard]] virtual std::string item_text(int id, int index, int column = 0) const = 0;
    // Selects entry `index` (-1 or an index outside the list: none) and
    // brings it into view; for a combo box the entry's text becomes its text.
    virtual void select_item(int id, int index) = 0;
    [[nodiscard]] virtual int selected_item(int id) const = 0;

    // --- Track bars ---
    virtual void set_range(int id, int low, int high) = 0;  // the position is brought into the range
    virtual void set_position(int id, int position) = 0;    // clamped to the range
    [[nodiscard]] virtual int position(int id) const = 0;

    // --- Painting ---
    // Asks for on_paint of an owner-drawn control (or, with id 0, of the
    // client area) soon.
    virtual void repaint(int id) = 0;

    // --- Timers of the dialog: on_timer(timer_id) every `interval_ms` ---
    virtual void start_timer(int timer_id, int interval_ms) = 0;
    virtual void stop_timer(int timer_id) = 0;

    // --- Ending ---
    // Ends the dialog once the current event returns; run_dialog gives
    // `result`. Later events of the same dialog are not delivered.
    virtual void end_dialog(int result) = 0;

protected:
    dialog_context(dialog_context&&) = default;
    dialog_context& operator=(dialog_context&&) = default;
};

// A dialog's logic. The platform calls on_init once before the dialog is
// shown, then one event per user action until the procedure ends the dialog.
class dialog_procedure {
public:
    dialog_procedure() = default;
    dialog_procedure(const dialog_procedure&) = delete;
    dialog_procedure& operator=(const dialog_procedure&) = delete;
    virtual ~dialog_procedure() = default;

    // Fill the controls; the dialog is not shown yet.
    virtual void on_init(dialog_context& dialog) = 0;
    // A command: a push button, check box or radio button was pressed (a
    // check box or radio button already shows its new state), an entry of a
    // list was double-clicked (the list's id; the entry is selected), or
    // Escape or the close button was used (DIALOG_CANCEL). By default OK and
    // Cancel end the dialog with their id and other commands do nothing.
    virtual void on_command(dialog_context& dialog, int id) {
        if (id == DIALOG_OK || id == DIALOG_CANCEL) {
            dialog.end_dialog(id);
        }
    }
    // The user changed a control's value: the selection of a list, the text
    // of an edit or combo box, the position of a track bar.
    virtual void on_change(dialog_context& dialog, int id) {
        (void)dialog;
        (void)id;
    }
    // Paint owner-drawn control `id` (0: the client area of a template with
    // paints_client) into `area`, a surface of the control's size in face
    // pixels, filled white beforehand. The desktop scales it by the zoom.
    virtual void on_paint(dialog_context& dialog, int id, surface& area) {
        (void)dialog;
        (void)id;
        (void)area;
    }
    // The stylus (the left button) was released on owner-drawn control
    // `id` at (x, y), face pixels from the control's top left corner.
    virtual void on_release(dialog_context& dialog, int id, int x, int y) {
        (void)dialog;
        (void)id;
        (void)x;
        (void)y;
    }
    // A timer started with start_timer has run out again.
    virtual void on_timer(dialog_context& dialog, int timer_id) {
        (void)dialog;
        (void)timer_id;
    }

protected:
    dialog_procedure(dialog_procedure&&) = default;
    dialog_procedure& operator=(dialog_procedure&&) = default;
};

}  // namespace vexlor
