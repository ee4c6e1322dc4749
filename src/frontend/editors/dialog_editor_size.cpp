/*
 * Asks for the size of the current list or matrix with combo boxes of numbers and applies the
 * choice. The run functions turn the present size into the entry to preselect, let a procedure
 * object run the dialog, and pass its answer to set_list_size or set_matrix_size after OK. Combo
 * boxes count entries from 0 while sizes count from 1; the procedures keep indexes inside, and
 * their accessors add the 1.
 */
#include "frontend/editors/dialog_editor_size.h"

#include <array>
#include <cstdio>

#include "core/calculator.h"
#include "listmatrix/editor/editor_window.h"

namespace vexlor {

namespace {

inline constexpr std::array<dialog_control, 4> list_controls{{
    {control_kind::STATIC_TEXT, 1140, "Rows:", 8, 10, 30, 10, STYLE_NONE},
    {control_kind::COMBO_BOX, LIST_ROWS_ID, "", 42, 8, 50, 90, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 8, 34, 40, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 56, 34, 40, 14, STYLE_NONE},
}};

inline constexpr std::array<dialog_control, 6> matrix_controls{{
    {control_kind::STATIC_TEXT, 1111, "Rows:", 8, 10, 34, 10, STYLE_NONE},
    {control_kind::COMBO_BOX, MATRIX_ROWS_ID, "", 46, 8, 46, 90, STYLE_NONE},
    {control_kind::STATIC_TEXT, 1113, "Columns:", 8, 28, 34, 10, STYLE_NONE},
    {control_kind::COMBO_BOX, MATRIX_COLUMNS_ID, "", 46, 26, 46, 90, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 8, 52, 40, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 56, 52, 40, 14, STYLE_NONE},
}};

inline constexpr dialog_template list_layout{LIST_SIZE_DIALOG, "Select List Size", 104, 56, list_controls};
inline constexpr dialog_template matrix_layout{MATRIX_SIZE_DIALOG, "Select Matrix Size", 104, 74, matrix_controls};

// Entry n - 1 shows the number n, so `selected` is a 0-based index: 4 preselects "5". The buffer
// holds up to seven digits, more than either limit needs.
void fill_numbers(dialog_context& dialog, int id, int count, int selected) {
    for (int n = 1; n <= count; ++n) {
        std::array<char, 8> b{};
        std::snprintf(b.data(), b.size(), "%d", n);
        dialog.add_item(id, b.data());
    }
    dialog.select_item(id, selected);
}

class list_size_procedure final : public dialog_procedure {
public:
    // rows_ has two uses: the index to preselect when the dialog opens, then the index chosen at
    // OK.
    explicit list_size_procedure(int selected) : rows_(selected) {}

    void on_init(dialog_context& dialog) override { fill_numbers(dialog, LIST_ROWS_ID, LIST_MAX_ROWS, rows_); }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            rows_ = dialog.selected_item(LIST_ROWS_ID);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    // Turns the index into a size: index 4 is 5 rows, and no selection (-1) becomes 0.
    [[nodiscard]] int rows() const { return rows_ + 1; }

private:
    int rows_;
};

class matrix_size_procedure final : public dialog_procedure {
public:
    matrix_size_procedure(int rows, int cols) : rows_(rows), cols_(cols) {}

    void on_init(dialog_context& dialog) override {
        fill_numbers(dialog, MATRIX_ROWS_ID, MATRIX_MAX_SIZE, rows_);
        fill_numbers(dialog, MATRIX_COLUMNS_ID, MATRIX_MAX_SIZE, cols_);
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // Both indexes are taken only on OK. They are independent of each other, so either may
            // be -1, and its size then reads as 0.
            rows_ = dialog.selected_item(MATRIX_ROWS_ID);
            cols_ = dialog.selected_item(MATRIX_COLUMNS_ID);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int rows() const { return rows_ + 1; }
    [[nodiscard]] int cols() const { return cols_ + 1; }

private:
    int rows_;
    int cols_;
};

}  // namespace

const dialog_template& list_size_template() { return list_layout; }

const dialog_template& matrix_size_template() { return matrix_layout; }

bool run_list_size_dialog(calculator& calc) {
    const list_var& list = current_list_var(calc);
    // last_row is the 0-based number of the last row, which is just the index of the matching
    // entry: a list of 5 rows has last_row 4 and opens on "5". An undefined list opens on index 0,
    // "1".
    list_size_procedure procedure(list.defined ? list.last_row : 0);
    if (calc.system().run_dialog(list_layout, procedure) != DIALOG_OK) {
        return false;
    }
    // No entry chosen (-1) reads as 0 rows and is ignored like any size
    // outside the limits.
    set_list_size(calc, procedure.rows());
    return true;
}

bool run_matrix_size_dialog(calculator& calc) {
    const matrix_var& m = current_matrix_var(calc);
    // last_row and last_col are used as indexes without conversion, as for the list. `defined` is
    // tested for each, so the fields of an undefined matrix are not used.
    matrix_size_procedure procedure(m.defined ? m.last_row : 0, m.defined ? m.last_col : 0);
    if (calc.system().run_dialog(matrix_layout, procedure) != DIALOG_OK) {
        return false;
    }
    set_matrix_size(calc, procedure.rows(), procedure.cols());
    return true;
}

}  // namespace vexlor
