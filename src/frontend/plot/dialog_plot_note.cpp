/*
 * Runs two small dialogs: a read-only note that only needs closing, and a list that picks one of
 * two plot variables. The variable dialog turns the selected list position into a key code by
 * adding it to a base code. Its procedure keeps the choice, and the runner reads it after the
 * dialog has ended.
 */
#include "frontend/plot/dialog_plot_note.h"

#include <array>

#include "core/calculator.h"
#include "frontend/keypad/keypad_state.h"

namespace vexlor {

namespace {

using C = control_kind;

inline constexpr std::array<dialog_control, 2> note_controls{{
    {C::EDIT, NOTE_TEXT_ID, PLOT_NOTE_TEXT, 4, 4, 142, 70, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {C::BUTTON, DIALOG_OK, "OK", 50, 80, 50, 14, STYLE_DEFAULT},
}};
inline constexpr dialog_template note_layout{PLOT_NOTE_DIALOG, "Note", 150, 98, note_controls};

inline constexpr std::array<dialog_control, 3> variable_controls{{
    {C::LIST_BOX, PLOT_VARIABLE_LIST_ID, "", 4, 4, 142, 40, STYLE_NONE},
    {C::BUTTON, DIALOG_OK, "OK", 20, 50, 50, 14, STYLE_DEFAULT},
    {C::BUTTON, DIALOG_CANCEL, "Cancel", 80, 50, 50, 14, STYLE_NONE},
}};
inline constexpr dialog_template variable_layout{PLOT_VARIABLE_DIALOG, "Select Variable", 150, 68, variable_controls};

// Added to the list position, so the items must stay in the order u, v: position 1 gives 2057.
constexpr std::int32_t FIRST_3D_VARIABLE_KEY = 2056;  // u; v follows

class note_procedure final : public dialog_procedure {
public:
    void on_init(dialog_context& dialog) override { dialog.set_text(NOTE_TEXT_ID, PLOT_NOTE_TEXT); }
};

// Picks u or v, with u selected at the start so that OK works at once.
class variable_procedure final : public dialog_procedure {
public:
    void on_init(dialog_context& dialog) override {
        dialog.add_item(PLOT_VARIABLE_LIST_ID, "u");
        dialog.add_item(PLOT_VARIABLE_LIST_ID, "v");
        dialog.select_item(PLOT_VARIABLE_LIST_ID, 0);
    }
    void on_command(dialog_context& dialog, int id) override {
        // A command from the list itself counts like OK, so choosing an item can close the dialog
        // without the button.
        if (id == DIALOG_OK || id == PLOT_VARIABLE_LIST_ID) {
            chosen_ = dialog.selected_item(PLOT_VARIABLE_LIST_ID);
            // With nothing selected the position is negative and the dialog stays open.
            if (chosen_ >= 0) {
                dialog.end_dialog(DIALOG_OK);
            }
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }
    [[nodiscard]] int chosen() const { return chosen_; }

private:
    int chosen_ = -1;
};

}  // namespace

void run_plot_note_dialog(calculator& calc) {
    note_procedure procedure;
    calc.system().run_dialog(note_layout, procedure);
}

std::int32_t run_plot_variable_dialog(calculator& calc) {
    variable_procedure procedure;
    // Both tests are needed for a valid key code: the dialog must end with OK and a list position
    // must be known, since -1 would otherwise give 2055.
    if (calc.system().run_dialog(variable_layout, procedure) != DIALOG_OK || procedure.chosen() < 0) {
        return KEY_DONE;
    }
    return FIRST_3D_VARIABLE_KEY + procedure.chosen();
}

const dialog_template& plot_note_template() { return note_layout; }
const dialog_template& plot_variable_template() { return variable_layout; }

}  // namespace vexlor
