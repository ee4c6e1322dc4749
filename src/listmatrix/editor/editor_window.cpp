/*
 * Moves the cursor and window of the list and matrix editors, stores results at the cursor and
 * resizes the variables. The routines that take the calculator reach the selected variable and its
 * editor position through one clamped index, so the two belong together. Scrolling moves only the
 * window and tapping only the cursor; keyboard moves and appends repair the cursor first and then
 * let the window follow it. Before contents or size change, the write hook runs, while the old
 * values are still in place.
 */
#include "listmatrix/editor/editor_window.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

bool valid_variable(int i) { return i >= 0 && i < EDITOR_VARIABLES; }

// One step of a window edge between 0 and `last` (the first position of the
// last page of the largest size).
int stepped(int at, int direction, scroll_step step, int page, int last) {
    switch (step) {
        case scroll_step::LINE:
            return std::clamp(at + direction, 0, std::max(at, last));
        case scroll_step::PAGE:
            return direction > 0 ? std::max(at, std::min(at + page, last)) : std::max(at - page, 0);
        case scroll_step::FAR:
            break;
    }
    return direction > 0 ? std::max(at, last) : 0;
}

// The window start that shows `cursor` with `shown` places, moved as little
// as it can be.
int follow(int start, int cursor, int shown) {
    if (cursor >= start + shown) {
        return cursor - (shown - 1);
    }
    if (cursor < start) {
        return cursor;
    }
    return start;
}

// Before a named variable (A-J) changes, a running program function saves it.
void before_list_write(calculator& calc, int index) {
    // The answer has no hook call, and the hook itself is optional. Call this before touching the
    // variable, since afterwards the old contents are gone.
    if (index < LIST_ANSWER && calc.listmatrix.hooks.before_list_write != nullptr) {
        calc.listmatrix.hooks.before_list_write(calc, index);
    }
}

void before_matrix_write(calculator& calc, int index) {
    if (index < MATRIX_ANSWER && calc.listmatrix.hooks.before_matrix_write != nullptr) {
        calc.listmatrix.hooks.before_matrix_write(calc, index);
    }
}

// Clamping keeps a selection outside 0-10 from indexing past the arrays: -1 acts as 0, and 11 as
// 10.
std::size_t list_index(const calculator& calc) {
    return static_cast<std::size_t>(std::clamp(calc.listmatrix.lists.editor_current, 0, EDITOR_VARIABLES - 1));
}

std::size_t matrix_index(const calculator& calc) {
    return static_cast<std::size_t>(std::clamp(calc.listmatrix.matrices.editor_current, 0, EDITOR_VARIABLES - 1));
}

}  // namespace

list_var& current_list_var(calculator& calc) { return calc.listmatrix.lists.list_vars[list_index(calc)]; }

list_editor_position& current_list_position(calculator& calc) { return calc.listmatrix.lists.editor[list_index(calc)]; }

matrix_var& current_matrix_var(calculator& calc) { return calc.listmatrix.matrices.matrix_vars[matrix_index(calc)]; }

matrix_editor_position& current_matrix_position(calculator& calc) {
    return calc.listmatrix.matrices.editor[matrix_index(calc)];
}

void select_list(calculator& calc, int i) {
    // A rejected index leaves the old selection in place. Each variable has its own editor
    // position, so switching away and back finds the cursor and window as they were.
    if (valid_variable(i)) {
        calc.listmatrix.lists.editor_current = i;
    }
}

void select_matrix(calculator& calc, int i) {
    if (valid_variable(i)) {
        calc.listmatrix.matrices.editor_current = i;
    }
}

// The window can stand past the end of the list, so a visible row need not exist: with top_row 5,
// k = 2 means row 7, which is refused when last_row is 6. The tapped row is already in view, so
// the window stays. A tap on the cursor's own row also answers true.
bool tap_list_row(calculator& calc, int k) {
    const list_var& list = current_list_var(calc);
    list_editor_position& p = current_list_position(calc);
    const int row = p.top_row + k;
    if (k < 0 || k >= EDITOR_ROWS_SHOWN || !list.defined || row > list.last_row) {
        return false;
    }
    p.cursor_row = row;
    return true;
}

// Row and column must both exist before either is stored, so a refused tap leaves the cursor
// whole.
bool tap_matrix_cell(calculator& calc, int c, int k) {
    const matrix_var& m = current_matrix_var(calc);
    matrix_editor_position& p = current_matrix_position(calc);
    const int row = p.top_row + k;
    const int col = p.left_col + c;
    if (k < 0 || k >= EDITOR_ROWS_SHOWN || c < 0 || c >= EDITOR_COLUMNS_SHOWN || !m.defined || row > m.last_row ||
        col > m.last_col) {
        return false;
    }
    p.cursor_row = row;
    p.cursor_col = col;
    return true;
}

// The cursor stays where it is and may leave the view; the next keyboard move brings the window
// back to it.
bool scroll_list(calculator& calc, int direction, scroll_step step) {
    list_editor_position& p = current_list_position(calc);
    const int top = stepped(p.top_row, direction, step, EDITOR_ROWS_SHOWN, LIST_EDITOR_MAX_TOP);
    const bool moved = top != p.top_row;
    p.top_row = top;
    return moved;
}

bool scroll_matrix_rows(calculator& calc, int direction, scroll_step step) {
    matrix_editor_position& p = current_matrix_position(calc);
    const int top = stepped(p.top_row, direction, step, EDITOR_ROWS_SHOWN, MATRIX_EDITOR_MAX_TOP);
    const bool moved = top != p.top_row;
    p.top_row = top;
    return moved;
}

bool scroll_matrix_columns(calculator& calc, int direction, scroll_step step) {
    matrix_editor_position& p = current_matrix_position(calc);
    const int left = stepped(p.left_col, direction, step, EDITOR_COLUMNS_SHOWN, MATRIX_EDITOR_MAX_LEFT);
    const bool moved = left != p.left_col;
    p.left_col = left;
    return moved;
}

void follow_list_cursor(list_editor_position& p) {
    p.top_row = std::clamp(follow(p.top_row, p.cursor_row, EDITOR_ROWS_SHOWN), 0, LIST_EDITOR_MAX_TOP);
}

// Rows and columns follow separately. Cursor row 29 gives top 29 - 7 = 22 and cursor column 29
// gives left 29 - 4 = 25, just the two limits, so the clamp does not hide a cursor that is inside
// the largest matrix.
void follow_matrix_cursor(matrix_editor_position& p) {
    p.top_row = std::clamp(follow(p.top_row, p.cursor_row, EDITOR_ROWS_SHOWN), 0, MATRIX_EDITOR_MAX_TOP);
    p.left_col = std::clamp(follow(p.left_col, p.cursor_col, EDITOR_COLUMNS_SHOWN), 0, MATRIX_EDITOR_MAX_LEFT);
}

append_outcome append_to_list(calculator& calc, calc_value value, result_kind kind) {
    if (error_pending(calc)) {
        return append_outcome::NOTHING;
    }
    // The type is checked before the size, so a list or matrix result brings up the box even when
    // the current list has no size.
    if (kind == result_kind::LIST || kind == result_kind::MATRIX) {
        warning_box(calc, LIST_APPEND_CAPTION, LIST_APPEND_TEXT);
        return append_outcome::REFUSED;
    }
    list_var& list = current_list_var(calc);
    if (!list.defined) {
        return append_outcome::NOTHING;
    }
    // A cursor left past the end by a change of size goes back to row 1, as
    // the next drawing would show it, so that the value lands in the list.
    repair_list_cursor(calc);
    before_list_write(calc, static_cast<int>(list_index(calc)));
    list_editor_position& p = current_list_position(calc);
    list.elements[static_cast<std::size_t>(p.cursor_row)] = value;
    // last_row is an index, not a count: a list of 3 rows has last_row 2, and a cursor there
    // stays.
    if (p.cursor_row < list.last_row) {
        ++p.cursor_row;
        follow_list_cursor(p);
    }
    return append_outcome::STORED;
}

append_outcome append_to_matrix(calculator& calc, calc_value value, result_kind kind) {
    if (error_pending(calc)) {
        return append_outcome::NOTHING;
    }
    // Matrix cells hold only a real number, so a value with any imaginary part is refused rather
    // than cut to its real part.
    if (kind == result_kind::LIST || kind == result_kind::MATRIX || value.im != 0.0) {
        warning_box(calc, MATRIX_APPEND_CAPTION, MATRIX_APPEND_TEXT);
        return append_outcome::REFUSED;
    }
    matrix_var& m = current_matrix_var(calc);
    if (!m.defined) {
        return append_outcome::NOTHING;
    }
    // The repair must come before the write, because a resize can leave the cursor outside the
    // matrix.
    repair_matrix_cursor(calc);
    before_matrix_write(calc, static_cast<int>(matrix_index(calc)));
    matrix_editor_position& p = current_matrix_position(calc);
    m.at(p.cursor_row, p.cursor_col) = value.re;
    if (p.cursor_col < m.last_col) {
        ++p.cursor_col;
        follow_matrix_cursor(p);
    } else if (p.cursor_row < m.last_row) {
        ++p.cursor_row;
        p.cursor_col = 0;
        p.left_col = 0;
        follow_matrix_cursor(p);
    }
    return append_outcome::STORED;
}

void set_list_size(calculator& calc, int rows) {
    if (rows < 1 || rows > LIST_MAX_ROWS) {
        return;
    }
    const int index = static_cast<int>(list_index(calc));
    before_list_write(calc, index);
    list_var& list = current_list_var(calc);
    if (list.defined) {
        // This uses the old last_row, so it must run before the new size is set. Shrinking from 5
        // rows to 3 leaves rows 3 and 4 in storage; growing again then clears from row 3 on, and
        // they read 0.
        std::fill(list.elements.begin() + list.last_row + 1, list.elements.begin() + LIST_MAX_ROWS, calc_value{});
    } else {
        clear_list(calc, index);
    }
    // The size and the defined flag are set after clear_list, so that they hold whatever state it
    // leaves. The cursor is not touched here; repair_list_cursor brings it back inside later.
    list.last_row = rows - 1;
    list.defined = true;
}

void set_matrix_size(calculator& calc, int rows, int cols) {
    if (rows < 1 || rows > MATRIX_MAX_SIZE || cols < 1 || cols > MATRIX_MAX_SIZE) {
        return;
    }
    const int index = static_cast<int>(matrix_index(calc));
    before_matrix_write(calc, index);
    matrix_var& m = current_matrix_var(calc);
    if (m.defined) {
        for (int i = 0; i < MATRIX_MAX_SIZE; ++i) {
            for (int j = 0; j < MATRIX_MAX_SIZE; ++j) {
                // A cell is outside the old size when its row or its column is, so the whole 30 by
                // 30 storage is walked, not only the rows below.
                if (i > m.last_row || j > m.last_col) {
                    m.at(i, j) = 0.0;
                }
            }
        }
    } else {
        clear_matrix(calc, index);
    }
    m.last_row = rows - 1;
    m.last_col = cols - 1;
    m.defined = true;
}

void repair_list_cursor(calculator& calc) {
    const list_var& list = current_list_var(calc);
    list_editor_position& p = current_list_position(calc);
    // Only the cursor changes; a caller that needs it in view must call follow_list_cursor
    // afterwards.
    if (p.cursor_row < 0 || p.cursor_row > list.last_row) {
        p.cursor_row = 0;
    }
}

void repair_matrix_cursor(calculator& calc) {
    const matrix_var& m = current_matrix_var(calc);
    matrix_editor_position& p = current_matrix_position(calc);
    // Both coordinates go back together even when one of them is still valid: (1, 4) in a 3 by 3
    // matrix becomes (0, 0), not (1, 0).
    if (p.cursor_row < 0 || p.cursor_row > m.last_row || p.cursor_col < 0 || p.cursor_col > m.last_col) {
        p.cursor_row = 0;
        p.cursor_col = 0;
    }
}

bool move_list_cursor(calculator& calc, int rows) {
    const list_var& list = current_list_var(calc);
    if (!list.defined) {
        return false;
    }
    // Repairing first makes the step count from a row that exists: in a list of 3 rows, a cursor
    // left at row 7 goes to 0, and a move by 1 then ends at row 1. The answer compares with the
    // repaired row.
    repair_list_cursor(calc);
    list_editor_position& p = current_list_position(calc);
    const int row = std::clamp(p.cursor_row + rows, 0, list.last_row);
    const bool moved = row != p.cursor_row;
    p.cursor_row = row;
    follow_list_cursor(p);
    return moved;
}

bool move_matrix_cursor(calculator& calc, int rows, int cols) {
    const matrix_var& m = current_matrix_var(calc);
    if (!m.defined) {
        return false;
    }
    repair_matrix_cursor(calc);
    matrix_editor_position& p = current_matrix_position(calc);
    // Each coordinate stops at its own edge; unlike an append, a move past the last column does
    // not wrap to the next row.
    const int row = std::clamp(p.cursor_row + rows, 0, m.last_row);
    const int col = std::clamp(p.cursor_col + cols, 0, m.last_col);
    const bool moved = row != p.cursor_row || col != p.cursor_col;
    p.cursor_row = row;
    p.cursor_col = col;
    follow_matrix_cursor(p);
    return moved;
}

}  // namespace vexlor
