/*
 * Runs two dialogs over the calculator's table of constants: one puts a constant's value into the
 * entry line, the other picks a constant to add or delete. Each run function builds a procedure
 * object, lets run_dialog drive it through on_init, on_change and on_command, and reads the answer
 * from the object once the dialog has ended with OK. The procedures see the calculator as const;
 * changes to it are made after the dialog has closed. List positions equal table indices, because
 * fill_names adds the names in table order.
 */
#include "frontend/tools/dialog_constants.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/unit_table.h"
#include "expression/entry/entry_insert.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "tools/constants/constants_file.h"

namespace vexlor {

namespace {

// The ids tie the layout to select_constant_procedure: a control given another id here would no
// longer be filled or answered there.
inline constexpr std::array<dialog_control, 5> select_controls{{
    {control_kind::DROP_DOWN_LIST, CONSTANT_LIST_ID, "", 4, 4, 142, 120, STYLE_NONE},
    {control_kind::EDIT, CONSTANT_VALUE_ID, "", 4, 22, 142, 24, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::BUTTON, DIALOG_OK, "OK", 4, 52, 44, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, CONSTANT_ELEMENTS_ID, "Elements", 53, 52, 44, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 102, 52, 44, 14, STYLE_NONE},
}};

inline constexpr dialog_template select_layout{SELECT_CONSTANT_DIALOG, "Select Constant", 150, 72, select_controls};

inline constexpr std::array<dialog_control, 6> edit_controls{{
    {control_kind::DROP_DOWN_LIST, EDIT_CONSTANT_LIST_ID, "", 4, 4, 142, 120, STYLE_NONE},
    {control_kind::EDIT, EDIT_CONSTANT_VALUE_ID, "", 4, 22, 142, 24, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::STATIC_TEXT, 4001, "Action:", 4, 54, 30, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, EDIT_CONSTANT_ACTION_ID, "", 36, 52, 110, 40, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 72, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 72, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template edit_layout{EDIT_CONSTANT_DIALOG, "Edit Constant", 150, 92, edit_controls};

// Does not check `i`; callers must have compared it with constant_count first.
const constant_entry& constant_at(const calculator& calc, int i) {
    return calc.units.constants[static_cast<std::size_t>(i)];
}

// The list of names with the description box beside it, shared by both
// dialogs.
void fill_names(const calculator& calc, dialog_context& dialog, int list, int initial) {
    for (int i = 0; i < calc.units.constant_count; ++i) {
        dialog.add_item(list, constant_at(calc, i).name.view());
    }
    // A remembered index can lie past the end once constants were deleted: index 5 in a table of
    // three falls back to the first.
    dialog.select_item(list, initial >= 0 && initial < calc.units.constant_count ? initial : 0);
}

void describe(const calculator& calc, dialog_context& dialog, int list, int box) {
    const int i = dialog.selected_item(list);
    // Without a valid selection, as with an empty table, the box is cleared and no entry is read.
    dialog.set_text(box, i >= 0 && i < calc.units.constant_count ? constant_description(calc, constant_at(calc, i))
                                                                 : std::string{});
}

class select_constant_procedure final : public dialog_procedure {
public:
    explicit select_constant_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        fill_names(calc_, dialog, CONSTANT_LIST_ID, calc_.tools.last_constant);
        // Must follow fill_names, since describe asks the list for its selected item.
        describe(calc_, dialog, CONSTANT_LIST_ID, CONSTANT_VALUE_ID);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == CONSTANT_LIST_ID) {
            describe(calc_, dialog, CONSTANT_LIST_ID, CONSTANT_VALUE_ID);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            chosen_ = dialog.selected_item(CONSTANT_LIST_ID);
            // Without a valid selection OK does nothing and the dialog stays open. This is what
            // lets run_select_constant_dialog use chosen() as an index unchecked after DIALOG_OK.
            if (chosen_ < 0 || chosen_ >= calc_.units.constant_count) {
                return;
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == CONSTANT_ELEMENTS_ID || id == DIALOG_CANCEL) {
            dialog.end_dialog(id);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    const calculator& calc_;
    int chosen_ = -1;
};

class edit_constant_procedure final : public dialog_procedure {
public:
    explicit edit_constant_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        fill_names(calc_, dialog, EDIT_CONSTANT_LIST_ID, 0);
        describe(calc_, dialog, EDIT_CONSTANT_LIST_ID, EDIT_CONSTANT_VALUE_ID);
        // The order of these two items is the meaning of `action`: position 0 is add and 1 is
        // delete, as edit_constants tests them.
        dialog.add_item(EDIT_CONSTANT_ACTION_ID, "Add Constant");
        dialog.add_item(EDIT_CONSTANT_ACTION_ID, "Delete Constant");
        dialog.select_item(EDIT_CONSTANT_ACTION_ID, 0);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == EDIT_CONSTANT_LIST_ID) {
            describe(calc_, dialog, EDIT_CONSTANT_LIST_ID, EDIT_CONSTANT_VALUE_ID);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // No selection, a negative index, counts as 0 and so as adding.
            answer_.action = std::max(0, dialog.selected_item(EDIT_CONSTANT_ACTION_ID));
            const int i = dialog.selected_item(EDIT_CONSTANT_LIST_ID);
            // With no constant selected the name stays empty, and OK still closes the dialog,
            // because adding needs no existing constant.
            if (i >= 0 && i < calc_.units.constant_count) {
                answer_.name = std::string(constant_at(calc_, i).name.view());
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const edit_constant_answer& answer() const { return answer_; }

private:
    const calculator& calc_;
    edit_constant_answer answer_;
};

}  // namespace

std::string constant_description(const calculator& calc, const constant_entry& c) {
    // Works on a copy, so the table keeps its decimal point. Under the comma mark "9.81" with unit
    // "m" shows as "9,81 (m)"; the unit text is not changed.
    std::string value(c.value.view());
    if (calc.settings.mark == COMMA_POINT) {
        std::replace(value.begin(), value.end(), '.', ',');
    }
    if (c.unit.empty()) {
        // The blank stays at the end even though no unit follows.
        return value + " ";
    }
    return value + " (" + std::string(c.unit.view()) + ")";
}

const dialog_template& select_constant_template() { return select_layout; }
const dialog_template& edit_constant_template() { return edit_layout; }

constant_choice run_select_constant_dialog(calculator& calc) {
    select_constant_procedure procedure(calc);
    const int result = calc.system().run_dialog(select_layout, procedure);
    if (result == CONSTANT_ELEMENTS_ID) {
        return constant_choice::PERIODIC_TABLE;
    }
    if (result != DIALOG_OK) {
        return constant_choice::NONE;
    }
    // Only OK updates the remembered constant; Cancel and "Elements" return before this.
    calc.tools.last_constant = procedure.chosen();
    // Passes the stored value text, not the text of constant_description, so no decimal comma or
    // unit gets into the entry.
    insert_constant_string(calc, constant_at(calc, procedure.chosen()).value.view(), false);
    return constant_choice::INSERTED;
}

edit_constant_answer run_edit_constant_dialog(calculator& calc) {
    edit_constant_procedure procedure(calc);
    if (calc.system().run_dialog(edit_layout, procedure) != DIALOG_OK) {
        // The default answer has action -1, which matches neither branch in edit_constants, so
        // cancelling changes no constant.
        return {};
    }
    return procedure.answer();
}

void edit_constants(calculator& calc) {
    const edit_constant_answer answer = run_edit_constant_dialog(calc);
    if (answer.action == 0) {
        // Only starts the entry of the name; nothing has been added to the table when this
        // returns.
        start_alpha_entry(calc, ALPHA_CONSTANT_NAME);
    } else if (answer.action == 1 && !answer.name.empty()) {
        delete_constant(calc, answer.name);
    }
    calc.system().request_repaint();
}

}  // namespace vexlor
