/*
 * Shows the variables with their contents and turns the chosen row into a key code for the store
 * or recall key. One procedure serves both dialogs; the purpose selects the template, the two
 * extra answer rows and the meaning of the result. on_init fills the rows in memory index order,
 * on_command records the chosen variable number and the "By Value?" tick, and
 * run_select_variable_dialog maps them to a code after the dialog has closed. The row numbers must
 * agree with variable_of_row, which relies on the order in which rows are added.
 */
#include "frontend/dialogs/dialog_select_variable.h"

#include <array>
#include <string_view>

#include "core/calculator.h"
#include "core/memory.h"
#include "expression/entry/entry_insert.h"
#include "expression/tables/names.h"
#include "format/format_value.h"
#include "frontend/keypad/keypad_state.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_record.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

// The variable number is added to the base: variable 95 becomes key 2095 for recall and 3095 for
// store.
inline constexpr int RECALL_KEY_BASE = 2000;
inline constexpr int STORE_KEY_BASE = 3000;
// Rows 0-109 are memory indexes 0-109; the recall dialog adds the two answers.
inline constexpr int MEMORY_ROWS = MEMORY_INDEX_FIRST_PROGRAM_FUNCTION;
// The answers follow the 110 memory rows, as rows 110 and 111.
inline constexpr int MATRIX_ANSWER_ROW = MEMORY_ROWS;
inline constexpr int LIST_ANSWER_ROW = MEMORY_ROWS + 1;

inline constexpr std::array<dialog_control, 3> store_controls{{
    {control_kind::LIST_VIEW, VARIABLE_LIST_ID, "", 4, 4, 142, 138, STYLE_FULL_ROW_SELECT},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 160, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 160, 50, 14, STYLE_NONE},
}};

inline constexpr std::array<dialog_control, 4> recall_controls{{
    {control_kind::LIST_VIEW, VARIABLE_LIST_ID, "", 4, 4, 142, 138, STYLE_FULL_ROW_SELECT},
    {control_kind::CHECK_BOX, BY_VALUE_ID, "By Value?", 6, 145, 70, 11, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 160, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 160, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template store_layout{STORE_VARIABLE_DIALOG, "Select Variable", 150, 178, store_controls};
inline constexpr dialog_template recall_layout{RECALL_VARIABLE_DIALOG, "Select Variable", 150, 178, recall_controls};

inline constexpr std::array<list_column, 2> columns{{{"Variable", 64}, {"Value", 140}}};

// The variable number a row of the list stands for.
int variable_of_row(int row) {
    // Only the two answer rows need translating; elsewhere the row is already the memory index.
    // Row 110 gives 1299 and row 111 gives 1300.
    if (row == MATRIX_ANSWER_ROW) {
        return VARIABLE_MATRIX_ANSWER;
    }
    if (row == LIST_ANSWER_ROW) {
        return VARIABLE_LIST_ANSWER;
    }
    return row;
}

// The lower bound matters: with no row selected the number is negative and must not pass for a
// scalar.
bool is_scalar_variable(int d) { return d >= 0 && d < NAMED_VARIABLE_COUNT; }

class select_variable_procedure final : public dialog_procedure {
public:
    select_variable_procedure(calculator& calc, variable_dialog_purpose purpose) : calc_(calc), purpose_(purpose) {}

    void on_init(dialog_context& dialog) override {
        dialog.set_columns(VARIABLE_LIST_ID, columns);
        for (int row = 0; row < MEMORY_ROWS; ++row) {
            add_variable(dialog, memory_name(row), value_text(row).view());
        }
        // These rows must come right after the memory rows and in this order, or MATRIX_ANSWER_ROW
        // and LIST_ANSWER_ROW would name the wrong lines. The store dialog leaves them out, as an
        // answer is no target for storing.
        if (purpose_ == variable_dialog_purpose::RECALL) {
            add_variable(dialog, "[Matrix Ans]", matrix_size_text(calc_, MATRIX_ANSWER).view());
            add_variable(dialog, "{List Ans}", list_size_text(calc_, LIST_ANSWER).view());
        }
        dialog.select_item(VARIABLE_LIST_ID, 0);
        // Sets the check box for the first row directly, without relying on a change notice from
        // select_item.
        show_by_value(dialog);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == VARIABLE_LIST_ID) {
            show_by_value(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK || id == VARIABLE_LIST_ID) {
            const int row = dialog.selected_item(VARIABLE_LIST_ID);
            if (row < 0) {
                return;  // nothing chosen yet: the dialog stays
            }
            chosen_ = variable_of_row(row);
            // A tick counts only while the box is enabled. The store purpose has no such box, and
            // its result is formed without looking at by_value_.
            by_value_ = dialog.enabled(BY_VALUE_ID) && dialog.checked(BY_VALUE_ID);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }
    [[nodiscard]] bool by_value() const { return by_value_; }

private:
    static void add_variable(dialog_context& dialog, std::string_view name, std::string_view value) {
        const std::array<std::string_view, 2> cells{name, value};
        dialog.add_row(VARIABLE_LIST_ID, cells);
    }

    // Picks the text by memory range and makes the index relative to it: index 95 lies past the 90
    // named variables, so it shows the size of matrix 95 - 90 = 5. Matrices and lists show their
    // size instead of their elements.
    short_text value_text(int index) {
        if (index < NAMED_VARIABLE_COUNT) {
            return format_value(calc_, memory_recall(calc_, index), false, true, answer_kind::SCALAR);
        }
        if (index < MEMORY_INDEX_FIRST_LIST) {
            return matrix_size_text(calc_, index - MEMORY_INDEX_FIRST_MATRIX);
        }
        return list_size_text(calc_, index - MEMORY_INDEX_FIRST_LIST);
    }

    // Only a scalar variable has a value to insert as typed text; for a
    // matrix or a list the box is off and greyed.
    static void show_by_value(dialog_context& dialog) {
        // Without a selection the row is negative, which counts as not scalar and disables the
        // box.
        const int row = dialog.selected_item(VARIABLE_LIST_ID);
        const bool scalar = is_scalar_variable(variable_of_row(row));
        dialog.set_enabled(BY_VALUE_ID, scalar);
        if (!scalar) {
            // Unticking keeps a tick made on a scalar from surviving a move to a matrix. Going
            // back to a scalar enables the box again, but leaves it unticked.
            dialog.set_checked(BY_VALUE_ID, false);
        }
    }

    calculator& calc_;
    variable_dialog_purpose purpose_;
    int chosen_ = -1;
    bool by_value_ = false;
};

}  // namespace

const dialog_template& store_variable_template() { return store_layout; }

const dialog_template& recall_variable_template() { return recall_layout; }

std::int32_t run_select_variable_dialog(calculator& calc, variable_dialog_purpose purpose) {
    select_variable_procedure procedure(calc, purpose);
    const dialog_template& layout = purpose == variable_dialog_purpose::STORE ? store_layout : recall_layout;
    // Both tests are needed for a usable number: the dialog must end with OK and a variable must
    // have been recorded.
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK || procedure.chosen() < 0) {
        return KEY_DONE;
    }
    const int d = procedure.chosen();
    if (purpose == variable_dialog_purpose::STORE) {
        return STORE_KEY_BASE + d;
    }
    // The value goes straight into the entry line, so KEY_DONE is returned in place of a key code
    // that would insert the variable as well.
    if (procedure.by_value() && is_scalar_variable(d)) {
        insert_memory_value(calc, d);
        return KEY_DONE;
    }
    // The answers already carry their own key codes, so the recall base must not be added to them.
    if (d == VARIABLE_MATRIX_ANSWER || d == VARIABLE_LIST_ANSWER) {
        return d;
    }
    return RECALL_KEY_BASE + d;
}

}  // namespace vexlor
