/*
 * Fills the mode menu dialog, keeps the item the user picked and then acts on it. run_mode_menu
 * runs the dialog with a mode_menu_procedure of its own; the procedure only records a list index,
 * and carry_out does the work once run_dialog has returned. That index serves unchanged as a
 * mode_menu_item and as a position in mode_menu_entries, so the list, the enum and the table must
 * keep the same order. Face items go to set_face, the others to a tool or the help viewer, some
 * only after a check for an error or a running program.
 */
#include "frontend/dispatch/key_dispatch_menu.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/keypad_state.h"
#include "frontend/periodic/periodic_keys.h"
#include "frontend/plot/dialog_plot_samples.h"
#include "frontend/setup/setup_dialogs.h"
#include "frontend/tools/dialog_stopwatch.h"
#include "frontend/tools/dialog_tvm.h"
#include "frontend/tools/tool_keys.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

inline constexpr std::array<dialog_control, 4> controls{{
    {control_kind::LIST_BOX, MODE_MENU_LIST_ID, "", 4, 4, 142, 92, STYLE_NONE},
    {control_kind::EDIT, MODE_MENU_DESCRIPTION_ID, "", 4, 100, 142, 30, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::BUTTON, DIALOG_OK, "OK", 28, 136, 44, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 78, 136, 44, 14, STYLE_NONE},
}};

inline constexpr dialog_template layout{MODE_MENU_DIALOG, "Select Menu Item", 150, 154, controls};

class mode_menu_procedure final : public dialog_procedure {
public:
    void on_init(dialog_context& dialog) override {
        // Added in table order, so an entry's list index equals its mode_menu_item value: "TVM
        // Solver" lands at 7, which is MENU_TVM_SOLVER.
        for (const mode_menu_entry& e : mode_menu_entries) {
            dialog.add_item(MODE_MENU_LIST_ID, e.name);
        }
        dialog.select_item(MODE_MENU_LIST_ID, 0);
        describe(dialog);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == MODE_MENU_LIST_ID) {
            describe(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        // A command from the list box itself counts as OK. The selection is read before the dialog
        // is ended.
        if (id == DIALOG_OK || id == MODE_MENU_LIST_ID) {
            chosen_ = dialog.selected_item(MODE_MENU_LIST_ID);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    static void describe(dialog_context& dialog) {
        const int i = dialog.selected_item(MODE_MENU_LIST_ID);
        // An index outside the table, such as -1 for no selection, empties the description box
        // instead of indexing the array.
        const bool valid = i >= 0 && i < MODE_MENU_ITEM_COUNT;
        dialog.set_text(MODE_MENU_DESCRIPTION_ID,
                        valid ? mode_menu_entries[static_cast<std::size_t>(i)].description : std::string_view{});
    }

    // Stays -1 until OK; -1 matches no case of carry_out, so it leads to a repaint and nothing
    // else.
    int chosen_ = -1;
};

// Constants, Conversions and the periodic table are tools of the
// calculator faces: from the program editor or the plot the face goes back
// to COMP first.
void open_calculator_tool(calculator& calc, int item) {
    const calc_face face = calc.settings.face;
    if (face == PROG_MODE || face == PLOT_MODE) {
        set_face(calc, COMP_MODE, true);
    }
    // The key functions want a repaint flag, but its value is not needed here: carry_out requests
    // a repaint after every item.
    bool repaint = false;
    if (item == MENU_CONSTANTS) {
        constant_selection_key(calc, repaint);
    } else if (item == MENU_CONVERSIONS) {
        conversion_selection_key(calc, repaint);
    } else {
        show_periodic_table(calc);
    }
}

void carry_out(calculator& calc, int item) {
    // Read once, before any switch. COMP, STATS, BASE-n and the help file go ahead even while an
    // error is pending.
    const bool error = error_pending(calc);
    switch (item) {
        case MENU_COMP:
            set_face(calc, COMP_MODE, true);
            break;
        case MENU_STATS:
            set_face(calc, STATS_MODE, true);
            break;
        case MENU_BASE_N:
            set_face(calc, BASE_MODE, true);
            break;
        case MENU_LIST:
        case MENU_MATRIX:
        case MENU_PROG:
        case MENU_PLOT: {
            // Indexed by the distance from MENU_LIST, so the order must follow the enum: MENU_PROG
            // is 5, 5 - 3 = 2, which gives PROG_MODE.
            constexpr std::array<calc_face, 4> faces{LIST_MODE, MATRIX_MODE, PROG_MODE, PLOT_MODE};
            if (!error) {
                set_face(calc, faces[static_cast<std::size_t>(item - MENU_LIST)], true);
            }
            break;
        }
        case MENU_TVM_SOLVER:
            if (!error && !refused_while_running(calc)) {
                run_tvm_dialog(calc);
            }
            break;
        case MENU_CONSTANTS:
        case MENU_CONVERSIONS:
        case MENU_PERIODIC_TABLE:
            if (!error && !refused_while_running(calc)) {
                open_calculator_tool(calc, item);
            }
            break;
        case MENU_PLOT_SAMPLES:
            if (!error) {
                load_plot_sample(calc, run_plot_samples_dialog(calc));
            }
            break;
        case MENU_STOPWATCH:
            if (!error && !refused_while_running(calc)) {
                run_stopwatch_dialog(calc);
            }
            break;
        case MENU_HELP_FILE:
            // open_help reports failure by its result, and this is the one item that answers a
            // failure with a message of its own.
            if (!calc.system().open_help(HELP_FILE_NAME)) {
                warning_box(calc, "Help", "The help file could not be opened.");
            }
            break;
        default:
            break;
    }
    calc.system().request_repaint();
}

}  // namespace

const dialog_template& mode_menu_template() { return layout; }

std::int32_t run_mode_menu(calculator& calc) {
    mode_menu_procedure procedure;
    if (calc.system().run_dialog(layout, procedure) == DIALOG_OK) {
        // Reached only after OK; Cancel leaves the face and the tools alone.
        carry_out(calc, procedure.chosen());
    }
    return KEY_NOTHING;
}

}  // namespace vexlor
