/*
 * Serves two dialogs with one procedure, a flag telling whether the action list is present. Both
 * name lists are collected once, when the procedure is built, and changing the type only switches
 * which of them is shown. A row of the name list is an index into the vector it was filled from,
 * which is how OK turns the selection back into a name. After OK the choice is stored in the
 * editor state, where the next opening finds it.
 */
#include "frontend/prog/dialog_select_program.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/calculator.h"
#include "platform/platform.h"
#include "program/builtin/builtin_programs.h"
#include "program/format/program_files.h"
#include "program/format/program_statement.h"

namespace vexlor {

namespace {

// The row is cast straight to program_action, so the entries must follow the order of that enum.
constexpr std::array<std::string_view, 4> ACTION_ENTRIES{"Edit Program", "New Program", "Copy Program",
                                                         "Delete Program"};
// The procedure compares the selected row with 1 to recognize the built-in type.
constexpr std::array<std::string_view, 2> TYPE_ENTRIES{"Custom Program", "Built-in Program"};

constexpr std::array<dialog_control, 8> program_controls{{
    {control_kind::STATIC_TEXT, 1011, "Program Name:", 6, 6, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, PROGRAM_NAME_ID, "", 6, 17, 138, 100, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1012, "Action:", 6, 38, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, PROGRAM_ACTION_ID, "", 6, 49, 138, 60, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1013, "Program Type:", 6, 70, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, PROGRAM_TYPE_ID, "", 6, 81, 138, 40, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 104, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 104, 50, 14, STYLE_NONE},
}};
// There is no action control here, so the procedure must be built with `with_action` false for
// this layout.
constexpr std::array<dialog_control, 6> run_controls{{
    {control_kind::STATIC_TEXT, 1011, "Program Name:", 6, 6, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, PROGRAM_NAME_ID, "", 6, 17, 138, 100, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1013, "Program Type:", 6, 38, 80, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, PROGRAM_TYPE_ID, "", 6, 49, 138, 40, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 72, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 72, 50, 14, STYLE_NONE},
}};
constexpr dialog_template program_layout{SELECT_PROGRAM_DIALOG, "Select Program", 150, 122, program_controls};
constexpr dialog_template run_layout{SELECT_PROGRAM_TO_RUN_DIALOG, "Select Program to Run", 150, 90, run_controls};

class select_program_procedure final : public dialog_procedure {
public:
    select_program_procedure(calculator& calc, bool with_action) : with_action_(with_action) {
        const prog_editor_state& last = calc.prog_editor;
        custom_ = custom_program_names(calc);
        for (const std::string_view n : builtin_program_names()) {
            builtin_.emplace_back(n);
        }
        choice_.builtin = last.chosen_builtin;
        choice_.name = std::string(last.chosen_name.view());
        // Brings the remembered number into the range of the four actions before the cast; -1, for
        // instance, becomes EDIT_PROGRAM.
        choice_.action = static_cast<program_action>(std::clamp(last.chosen_action, 0, 3));
    }

    void on_init(dialog_context& dialog) override {
        for (const std::string_view e : TYPE_ENTRIES) {
            dialog.add_item(PROGRAM_TYPE_ID, e);
        }
        dialog.select_item(PROGRAM_TYPE_ID, choice_.builtin ? 1 : 0);
        fill_names(dialog);
        if (with_action_) {
            for (const std::string_view e : ACTION_ENTRIES) {
                dialog.add_item(PROGRAM_ACTION_ID, e);
            }
            // With no custom programs the preselected action is New Program, whatever was
            // remembered and whichever type is shown.
            dialog.select_item(PROGRAM_ACTION_ID, custom_.empty() ? NEW_PROGRAM : choice_.action);
        }
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == PROGRAM_TYPE_ID) {
            // Has to be set before fill_names, which picks its list by it. choice_.name is left
            // alone, so switching back to the first type finds the remembered name again.
            choice_.builtin = dialog.selected_item(PROGRAM_TYPE_ID) == 1;
            fill_names(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            choice_.chosen = true;
            choice_.builtin = dialog.selected_item(PROGRAM_TYPE_ID) == 1;
            const std::vector<std::string>& names = choice_.builtin ? builtin_ : custom_;
            const int row = dialog.selected_item(PROGRAM_NAME_ID);
            // The bounds test also covers the placeholder text: its vector is empty, so even row 0
            // yields an empty name.
            choice_.name =
                row >= 0 && row < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(row)] : std::string();
            if (choice_.name.size() > static_cast<std::size_t>(CHOSEN_NAME_LIMIT)) {
                choice_.name.clear();  // a name longer than the program dialogs take is not chosen
            }
            if (with_action_) {
                choice_.action = static_cast<program_action>(std::max(0, dialog.selected_item(PROGRAM_ACTION_ID)));
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const program_choice& choice() const { return choice_; }

private:
    // An empty list gets the placeholder text with row -1 selected, so that it does not pass for a
    // program.
    void fill_names(dialog_context& dialog) {
        const std::vector<std::string>& names = choice_.builtin ? builtin_ : custom_;
        dialog.clear_items(PROGRAM_NAME_ID);
        if (names.empty()) {
            dialog.add_item(PROGRAM_NAME_ID, NO_CUSTOM_PROGRAMS_TEXT);
            dialog.select_item(PROGRAM_NAME_ID, -1);
            return;
        }
        for (const std::string& n : names) {
            dialog.add_item(PROGRAM_NAME_ID, n);
        }
        // A name that is not in this list, as after switching the type, falls back to the first
        // row.
        const auto at = std::find(names.begin(), names.end(), choice_.name);
        dialog.select_item(PROGRAM_NAME_ID, at == names.end() ? 0 : static_cast<int>(at - names.begin()));
    }

    bool with_action_;
    std::vector<std::string> custom_;
    std::vector<std::string> builtin_;
    program_choice choice_;
};

}  // namespace

const dialog_template& select_program_template() { return program_layout; }
const dialog_template& select_program_to_run_template() { return run_layout; }

program_choice run_select_program_dialog(calculator& calc, bool with_action) {
    select_program_procedure procedure(calc, with_action);
    // The layout and the procedure's flag both come from `with_action` and must agree, because the
    // procedure fills and reads the action list only when the flag is set.
    const int r = calc.system().run_dialog(with_action ? program_layout : run_layout, procedure);
    program_choice choice = procedure.choice();
    // Cancel returns a default choice with `chosen` false and leaves the remembered values as they
    // were.
    if (r != DIALOG_OK) {
        return {};
    }
    prog_editor_state& last = calc.prog_editor;
    // An empty name does not overwrite the remembered one, though the type is stored all the same.
    if (!choice.name.empty()) {
        last.chosen_name.assign(calc.system(), choice.name);
    }
    last.chosen_builtin = choice.builtin;
    // The run dialog offers no action, so the one remembered from the other dialog is kept.
    if (with_action) {
        last.chosen_action = choice.action;
    }
    return choice;
}

}  // namespace vexlor
