/*
 * Edits the plot window, parameter ranges, type and cursor through one form, and shows a
 * coordinate system picture on request. The controls hold the edits until OK, when store() reads
 * them back and keeps the old value wherever an entry does not pass. Defaults works differently:
 * it resets the calculator's own settings at once and refills the form, after which Cancel is no
 * longer accepted. The plot type list drives the rest of the form, since labels, enabled rows and
 * cursor kinds depend on it. Type choices 0-2 are the flat plot types and 3-5 the three kinds of
 * 3D plot.
 */
#include "frontend/plot/dialog_plot_setup.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/calculator.h"
#include "frontend/plot/plot_dialog_text.h"
#include "frontend/render/render_pictures.h"
#include "graphics/gif_decoder.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

using C = control_kind;

// Labels that change or grey with the plot type have named ids so that show_type can reach them;
// fixed labels use plain numbers.
inline constexpr std::array<dialog_control, 33> setup_controls{{
    {C::STATIC_TEXT, 1101, "x min:", 4, 6, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_X_MIN, "", 30, 4, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, 1102, "x max:", 76, 6, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_X_MAX, "", 104, 4, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, 1103, "y min:", 4, 20, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_Y_MIN, "", 30, 18, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, 1104, "y max:", 76, 20, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_Y_MAX, "", 104, 18, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_T_MIN_LABEL, "\x97 min:", 4, 34, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_T_MIN, "", 30, 32, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_T_MAX_LABEL, "\x97 max:", 76, 34, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_T_MAX, "", 104, 32, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_T_STEP_LABEL, "\x97 step:", 4, 48, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_T_STEP, "", 30, 46, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_V_MIN_LABEL, "v min:", 4, 62, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_V_MIN, "", 30, 60, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_V_MAX_LABEL, "v max:", 76, 62, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_V_MAX, "", 104, 60, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_V_STEP_LABEL, "v step:", 4, 76, 26, 9, STYLE_NONE},
    {C::EDIT, SETUP_V_STEP, "", 30, 74, 42, 12, STYLE_NONE},
    {C::STATIC_TEXT, SETUP_Z_SCALE_LABEL, "z Scale:", 76, 76, 28, 9, STYLE_NONE},
    {C::EDIT, SETUP_Z_SCALE, "", 104, 74, 42, 12, STYLE_NONE},
    {C::CHECK_BOX, SETUP_GRID, "Display Grid?", 4, 90, 70, 10, STYLE_NONE},
    {C::CHECK_BOX, SETUP_CONNECT, "Connect Dots?", 76, 90, 70, 10, STYLE_NONE},
    {C::CHECK_BOX, SETUP_DISABLE, "Disable Plots?", 4, 102, 70, 10, STYLE_NONE},
    {C::STATIC_TEXT, 1105, "Plot Type:", 4, 118, 44, 9, STYLE_NONE},
    {C::DROP_DOWN_LIST, SETUP_PLOT_TYPE, "", 50, 116, 96, 80, STYLE_NONE},
    {C::STATIC_TEXT, 1106, "Plot Cursor:", 4, 132, 44, 9, STYLE_NONE},
    {C::DROP_DOWN_LIST, SETUP_CURSOR, "", 50, 130, 96, 60, STYLE_NONE},
    {C::BUTTON, DIALOG_OK, "OK", 4, 148, 32, 14, STYLE_DEFAULT},
    {C::BUTTON, DIALOG_CANCEL, "Cancel", 40, 148, 34, 14, STYLE_NONE},
    {C::BUTTON, SETUP_DEFAULTS, "Defaults", 78, 148, 40, 14, STYLE_NONE},
    {C::BUTTON, SETUP_HELP, "?", 122, 148, 24, 14, STYLE_NONE},
}};

inline constexpr dialog_template setup_layout{PLOT_SETUP_DIALOG, "Plot Setup", 150, 166, setup_controls};

inline constexpr std::array<dialog_control, 2> coordinate_controls{{
    {C::OWNER_DRAWN, COORDINATE_PICTURE, "", 4, 4, 142, 132, STYLE_NONE},
    {C::BUTTON, DIALOG_OK, "OK", 50, 140, 50, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template coordinate_layout{COORDINATE_SYSTEM_DIALOG, "Plot Coordinate System", 150, 158,
                                                   coordinate_controls};

// The order is part of the logic: type_choice and store() convert between these positions and the
// plot type, and COORDINATE_PICTURES is indexed the same way.
constexpr std::array<std::string_view, 6> TYPE_CHOICES{"Function",     "Polar",          "Parametric",
                                                       "3D Cartesian", "3D Cylindrical", "3D Spherical"};
// Positions match the plot_cursor values, and Rotate must stay last because flat plots list only
// the first three.
constexpr std::array<std::string_view, 4> CURSOR_CHOICES{"Trace", "Box Zoom", "Pan", "Rotate"};
constexpr std::array<std::string_view, 6> COORDINATE_PICTURES{"FUNCTION",  "POLAR",       "PARAMETRIC",
                                                              "CARTESIAN", "CYLINDRICAL", "SPHERICAL"};

// Folds type and 3D kind into one list position: 3D kind 1 gives 3 + 1 = 4, "3D Cylindrical".
// Kinds above 2 are held at 2, so the result never passes the last item.
int type_choice(const plot_settings& p) {
    return p.type == PLOT_3D ? 3 + std::min<int>(p.type_3d, 2) : static_cast<int>(p.type);
}

// Draws the picture for the choice given at construction; its OK button is left to the base class.
class coordinate_procedure final : public dialog_procedure {
public:
    coordinate_procedure(calculator& calc, int choice) : calc_(calc), choice_(choice) {}
    void on_init(dialog_context& /*dialog*/) override {}
    void on_paint(dialog_context& /*dialog*/, int id, surface& area) override {
        if (id == COORDINATE_PICTURE && calc_.display.resources != nullptr) {
            draw_picture(display_picture_env(calc_), area, coordinate_picture_name(choice_), 0, 0, false, false);
        }
    }

private:
    calculator& calc_;
    int choice_;
};

// Settings are changed in two places only: store() on OK, and init_plot on Defaults.
class plot_setup_procedure final : public dialog_procedure {
public:
    explicit plot_setup_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override { fill(dialog); }

    void on_change(dialog_context& dialog, int id) override {
        if (id == SETUP_PLOT_TYPE) {
            // The cursor is read first because show_type empties and refills that list; the
            // selection is then restored where the new type allows it.
            const int cursor = dialog.selected_item(SETUP_CURSOR);
            show_type(dialog, dialog.selected_item(SETUP_PLOT_TYPE), cursor);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        switch (id) {
            case DIALOG_OK:
                store(dialog);
                dialog.end_dialog(DIALOG_OK);
                break;
            case DIALOG_CANCEL:
                // After Defaults the old settings are gone, so there is nothing to go back to. The
                // button is greyed as well, but this test also stops a cancel command that arrives
                // some other way.
                if (!defaults_applied_) {
                    dialog.end_dialog(DIALOG_CANCEL);
                }
                break;
            case SETUP_DEFAULTS:
                init_plot(calc_);
                defaults_applied_ = true;
                // The form is refilled from the reset settings, which discards anything typed
                // before.
                fill(dialog);
                dialog.set_enabled(DIALOG_CANCEL, false);
                break;
            case SETUP_HELP: {
                // Uses the type selected in the form, not the stored one, so the picture fits a
                // choice not yet confirmed. No selection (-1) counts as 0, "Function".
                coordinate_procedure picture(calc_, std::max(0, dialog.selected_item(SETUP_PLOT_TYPE)));
                calc_.system().run_dialog(coordinate_layout, picture);
                break;
            }
            default:
                break;
        }
    }

    [[nodiscard]] bool defaults_applied() const { return defaults_applied_; }

private:
    void put_number(dialog_context& dialog, int id, double v) {
        dialog.set_text(id, plot_number_text(calc_, v).view());
    }

    // Copies the settings into the controls. It runs at the start and again after Defaults, so the
    // type list is emptied first; otherwise its six items would appear twice.
    void fill(dialog_context& dialog) {
        const plot_settings& p = calc_.settings.plot;
        put_number(dialog, SETUP_X_MIN, p.x_min);
        put_number(dialog, SETUP_X_MAX, p.x_max);
        put_number(dialog, SETUP_Y_MIN, p.y_min);
        put_number(dialog, SETUP_Y_MAX, p.y_max);
        put_number(dialog, SETUP_T_MIN, p.t.min);
        put_number(dialog, SETUP_T_MAX, p.t.max);
        put_number(dialog, SETUP_T_STEP, p.t.step);
        put_number(dialog, SETUP_V_MIN, p.v.min);
        put_number(dialog, SETUP_V_MAX, p.v.max);
        put_number(dialog, SETUP_V_STEP, p.v.step);
        put_number(dialog, SETUP_Z_SCALE, p.z_scale);
        dialog.set_checked(SETUP_GRID, p.grid);
        dialog.set_checked(SETUP_CONNECT, p.connect);
        // The box is the inverse of the setting: checked means plots are off. store() turns it
        // round again.
        dialog.set_checked(SETUP_DISABLE, !p.plots_on);
        dialog.clear_items(SETUP_PLOT_TYPE);
        for (const std::string_view t : TYPE_CHOICES) {
            dialog.add_item(SETUP_PLOT_TYPE, t);
        }
        const int choice = type_choice(p);
        dialog.select_item(SETUP_PLOT_TYPE, choice);
        show_type(dialog, choice, static_cast<int>(p.cursor));
    }

    // Relabels and enables the rows for a plot type choice and lists the
    // cursor kinds it has (Rotate for 3D only; a Rotate cursor shows as
    // Trace otherwise).
    static void show_type(dialog_context& dialog, int choice, int cursor) {
        const bool three_d = choice >= 3;
        // The parameter is t for parametric plots and u for 3D; the remaining types show the \x97
        // character of the calculator font.
        const char* letter = choice == 2 ? "t" : three_d ? "u" : "\x97";
        const std::string l(letter);
        dialog.set_text(SETUP_T_MIN_LABEL, l + " min:");
        dialog.set_text(SETUP_T_MAX_LABEL, l + " max:");
        dialog.set_text(SETUP_T_STEP_LABEL, l + " step:");
        // Function plots (choice 0) have no parameter range, so its row is greyed for them alone.
        const bool parameter = choice != 0;
        for (const int id :
             {SETUP_T_MIN, SETUP_T_MAX, SETUP_T_STEP, SETUP_T_MIN_LABEL, SETUP_T_MAX_LABEL, SETUP_T_STEP_LABEL}) {
            dialog.set_enabled(id, parameter);
        }
        for (const int id : {SETUP_V_MIN, SETUP_V_MAX, SETUP_V_STEP, SETUP_V_MIN_LABEL, SETUP_V_MAX_LABEL,
                             SETUP_V_STEP_LABEL, SETUP_Z_SCALE, SETUP_Z_SCALE_LABEL}) {
            dialog.set_enabled(id, three_d);
        }
        dialog.set_enabled(SETUP_GRID, !three_d);
        dialog.clear_items(SETUP_CURSOR);
        const int kinds = three_d ? 4 : 3;
        for (int k = 0; k < kinds; ++k) {
            dialog.add_item(SETUP_CURSOR, CURSOR_CHOICES[static_cast<std::size_t>(k)]);
        }
        // An index the list does not have falls back to Trace: cursor 3 (Rotate) is kept for a 3D
        // type with four kinds but becomes 0 for a flat type with three.
        dialog.select_item(SETUP_CURSOR, cursor >= 0 && cursor < kinds ? cursor : 0);
    }

    // Text that cannot be read as a number yields the old value, so one bad field does not spoil
    // the others.
    double read(const dialog_context& dialog, int id, double old) const {
        return read_plot_number(calc_, dialog.text(id)).value_or(old);
    }

    // Stores minimum and maximum together or not at all. With 0 to 10 stored, entering 20 and 5
    // fails the test and leaves 0 to 10.
    void read_range(const dialog_context& dialog, int min_id, int max_id, int step_id, parameter_range& r) const {
        // Values beyond the limit are pulled back to it here, whereas store() rejects a view
        // window that exceeds it.
        const double min = std::clamp(read(dialog, min_id, r.min), -PLOT_RANGE_LIMIT, PLOT_RANGE_LIMIT);
        const double max = std::clamp(read(dialog, max_id, r.max), -PLOT_RANGE_LIMIT, PLOT_RANGE_LIMIT);
        if (min < max) {
            r.min = min;
            r.max = max;
        }
        // Validated after the range is settled, against the range in force, because a kept or
        // changed range can make the entered step unsuitable.
        r.step = validated_step(r.min, r.max, read(dialog, step_id, r.step));
    }

    void store(const dialog_context& dialog) {
        plot_settings& p = calc_.settings.plot;
        const double x_min = read(dialog, SETUP_X_MIN, p.x_min);
        const double x_max = read(dialog, SETUP_X_MAX, p.x_max);
        const double y_min = read(dialog, SETUP_Y_MIN, p.y_min);
        const double y_max = read(dialog, SETUP_Y_MAX, p.y_max);
        const auto within = [](double v) { return v >= -PLOT_RANGE_LIMIT && v <= PLOT_RANGE_LIMIT; };
        // The window is accepted as a whole: an x minimum of 5 with an x maximum of 2 also
        // discards valid y entries. This keeps both ranges increasing.
        if (x_min < x_max && y_min < y_max && within(x_min) && within(x_max) && within(y_min) && within(y_max)) {
            p.x_min = x_min;
            p.x_max = x_max;
            p.y_min = y_min;
            p.y_max = y_max;
        }
        read_range(dialog, SETUP_T_MIN, SETUP_T_MAX, SETUP_T_STEP, p.t);
        read_range(dialog, SETUP_V_MIN, SETUP_V_MAX, SETUP_V_STEP, p.v);
        const int choice = dialog.selected_item(SETUP_PLOT_TYPE);
        // A flat type leaves type_3d alone, so the last 3D kind is remembered. Choice 5 gives
        // PLOT_3D with kind 2, and no selection (-1) changes nothing.
        if (choice >= 0 && choice <= 2) {
            p.type = static_cast<plot_type>(choice);
        } else if (choice >= 3 && choice <= 5) {
            p.type = PLOT_3D;
            p.type_3d = static_cast<plot_type_3d>(choice - 3);
        }
        const int cursor = dialog.selected_item(SETUP_CURSOR);
        // Only a 3D type lists Rotate, so the position read here already suits the type chosen
        // above.
        if (cursor >= 0 && cursor <= CURSOR_ROTATE) {
            p.cursor = static_cast<plot_cursor>(cursor);
        }
        p.grid = dialog.checked(SETUP_GRID);
        p.connect = dialog.checked(SETUP_CONNECT);
        p.plots_on = !dialog.checked(SETUP_DISABLE);
        p.z_scale = read(dialog, SETUP_Z_SCALE, p.z_scale);
        p.replot_needed = true;
    }

    calculator& calc_;
    bool defaults_applied_ = false;
};

}  // namespace

// The choice is clamped before indexing, so -1 gives "FUNCTION" and 9 gives "SPHERICAL".
std::string_view coordinate_picture_name(int choice) {
    return COORDINATE_PICTURES[static_cast<std::size_t>(std::clamp(choice, 0, 5))];
}

const dialog_template& plot_setup_template() { return setup_layout; }
const dialog_template& coordinate_system_template() { return coordinate_layout; }

bool run_plot_setup_dialog(calculator& calc) {
    plot_setup_procedure procedure(calc);
    const int result = calc.system().run_dialog(setup_layout, procedure);
    // Defaults counts as a change whatever the dialog returned, since the settings were already
    // reset while it was open.
    if (result == DIALOG_OK || procedure.defaults_applied()) {
        calc.settings.plot.replot_needed = true;
        return true;
    }
    // Nothing was edited, but the last plot was stopped before it finished and has to be drawn
    // again.
    if (calc.settings.plot.plot_cancelled) {
        calc.settings.plot.replot_needed = true;
        return true;
    }
    return false;
}

}  // namespace vexlor
