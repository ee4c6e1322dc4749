#pragma once
// A whole-calculator scenario in the LIST or MATRIX face (see
// scenario_shell.h), with the editors' buttons by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "expression/entry/entry_edit.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/editors/dialog_editor_size.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/text_syntax/text_syntax.h"
#include "listmatrix/editor/editor_window.h"
#include "scenario_shell.h"

namespace vexlor::testing {

namespace editor_key {
inline constexpr int MODE_COMP = 0, MATH = 6, EQUALS = 7, SIZE = 8, VARS = 9, APPEND = 10;
inline constexpr int PAGE_LEFT = 11, PAGE_RIGHT = 12, PAGE_UP = 13, PAGE_DOWN = 14;
inline constexpr int FIRST_COLUMN = 15, LAST_COLUMN = 16, FIRST_ROW = 17, LAST_ROW = 18;
inline constexpr int TAB_A = 21, TAB_ANSWER = 31, FIRST_CELL = 32;
}  // namespace editor_key

// A scenario in the LIST or MATRIX face, entered as the menu does.
class editor_scenario : public shell_scenario {
public:
    explicit editor_scenario(calc_face face) {
        set_face(calc(), face, true);
        frame();
    }
    void tap_key(int index) { tap(*button_centre(EDITOR_TABLE, index)); }
    void tap_cell(int column, int row) { tap_key(editor_key::FIRST_CELL + 5 * row + column); }
    // Types `text` on the desktop keyboard and presses Return (the append key).
    void enter(std::string_view text) {
        type(text);
        key(named_key::ENTER);
    }
    // Puts the keys of `text` (in the text syntax) into the entry line.
    void expression(std::string_view text) {
        const text_reading r = read_text(calc(), text);
        ASSERT_TRUE(r.ok) << text;
        for (const key_code k : r.keys) {
            insert_key(calc(), k);
        }
    }
    void size_list(int rows) {
        sys().queue_dialog(dialog_script(LIST_SIZE_DIALOG).select(LIST_ROWS_ID, rows - 1).ok());
        tap_key(editor_key::SIZE);
    }
    void size_matrix(int rows, int cols) {
        sys().queue_dialog(dialog_script(MATRIX_SIZE_DIALOG)
                               .select(MATRIX_ROWS_ID, rows - 1)
                               .select(MATRIX_COLUMNS_ID, cols - 1)
                               .ok());
        tap_key(editor_key::SIZE);
    }
    list_var& list(int i = 0) { return calc().listmatrix.lists.list_vars[static_cast<std::size_t>(i)]; }
    matrix_var& matrix(int i = 0) { return calc().listmatrix.matrices.matrix_vars[static_cast<std::size_t>(i)]; }
    list_editor_position& list_at() { return current_list_position(calc()); }
    matrix_editor_position& matrix_at() { return current_matrix_position(calc()); }
};

inline std::vector<calc_value> rows_of(const list_var& l) {
    if (!l.defined) {
        return {};
    }
    return {l.elements.begin(), l.elements.begin() + l.rows()};
}

inline std::vector<calc_value> reals(std::initializer_list<double> xs) {
    std::vector<calc_value> out;
    for (const double x : xs) {
        out.push_back(calc_value{x, 0.0});
    }
    return out;
}

}  // namespace vexlor::testing
