#pragma once
// The list and matrix editors: the window of eight rows (and five columns)
// the editor shows of its variable, the cursor in it, and results appended at
// the cursor. The front end draws the editors and maps the face's keys onto
// these routines; they change only the editor positions and the variables.
//
// Scrolling is bounded by the largest sizes (999 rows, 30 by 30), not by the
// variable's size. Routines that move something answer whether it moved, so
// the caller redraws only then. The variable shown is list_store::editor_current
// (matrix_store::editor_current), 0-9 A-J and 10 the answer.

#include "core/memory.h"
#include "core/value.h"

namespace vexlor {

struct calculator;
struct list_var;
struct matrix_var;
struct list_editor_position;
struct matrix_editor_position;

inline constexpr int EDITOR_ROWS_SHOWN = 8;
inline constexpr int EDITOR_COLUMNS_SHOWN = 5;
inline constexpr int MATRIX_EDITOR_MAX_TOP = 22;   // rows 23-30 are the last page
inline constexpr int MATRIX_EDITOR_MAX_LEFT = 25;  // columns 26-30 are the last page
inline constexpr int EDITOR_VARIABLES = 11;        // A-J and the answer

// A scroll by one line, one page, or as far as it goes.
enum class scroll_step : unsigned char { LINE, PAGE, FAR };

// What an append did.
enum class append_outcome : unsigned char {
    NOTHING,  // an error is pending, or the variable has no size yet
    STORED,   // the value is in the cursor cell; the cursor moved on unless at the end
    REFUSED,  // a value of the wrong type: the box has been shown
};

inline constexpr const char* LIST_APPEND_CAPTION = "List";
inline constexpr const char* LIST_APPEND_TEXT = "Data type can't be inserted into a list.";
inline constexpr const char* MATRIX_APPEND_CAPTION = "Matrix";
inline constexpr const char* MATRIX_APPEND_TEXT = "Data type can't be inserted into a matrix.";

// The current variable and its editor position.
list_var& current_list_var(calculator& calc);
list_editor_position& current_list_position(calculator& calc);
matrix_var& current_matrix_var(calculator& calc);
matrix_editor_position& current_matrix_position(calculator& calc);

// Makes variable i (0-9 A-J, 10 the answer) current; any other i is ignored.
void select_list(calculator& calc, int i);
void select_matrix(calculator& calc, int i);

// A tap on visible row k (0-7), and for matrices column c (0-4): the cursor
// goes there when that row (cell) exists. False when nothing moved.
bool tap_list_row(calculator& calc, int k);
bool tap_matrix_cell(calculator& calc, int c, int k);

// Line: +-1; page: +-8 rows or +-5 columns; far: to the first or the last
// page. Down and right stop at the last page of the largest size, up and
// left at 0. True when the window moved.
bool scroll_list(calculator& calc, int direction, scroll_step step);            // direction -1 up, +1 down
bool scroll_matrix_rows(calculator& calc, int direction, scroll_step step);     // -1 up, +1 down
bool scroll_matrix_columns(calculator& calc, int direction, scroll_step step);  // -1 left, +1 right

// Writes an evaluated result at the cursor of the current list (real or
// complex; a list or matrix result is refused with the box "Data type can't
// be inserted into a list." captioned "List") and moves the cursor one row
// on, the window following, except at the last row, which further results
// overwrite. Nothing while an error is pending or when the list has no size.
append_outcome append_to_list(calculator& calc, calc_value value, result_kind kind);
// The same for the current matrix; only a real scalar goes in (else "Data
// type can't be inserted into a matrix." captioned "Matrix"). The cursor
// moves one column on, from the last column to the first of the next row;
// at the last cell it stays.
append_outcome append_to_matrix(calculator& calc, calc_value value, result_kind kind);

// The size dialogs' OK: a list of `rows` rows (1-999), a matrix of `rows` by
// `cols` (1-30). A defined variable keeps its values inside the old size and
// reads 0 everywhere else, so shrinking and growing again shows zeros; an
// undefined one starts from zeros. Sizes outside the limits are ignored.
void set_list_size(calculator& calc, int rows);
void set_matrix_size(calculator& calc, int rows, int cols);

// Cursor repair before drawing: a list cursor past the last row goes back to
// row 1, a matrix cursor outside the size to (1, 1).
void repair_list_cursor(calculator& calc);
void repair_matrix_cursor(calculator& calc);

// Keyboard moves: the cursor goes `rows` rows (and `cols` columns) on,
// stopping at the variable's edges, and the window follows it. False when
// nothing moved (the variable has no size, or the cursor is at the edge).
bool move_list_cursor(calculator& calc, int rows);
bool move_matrix_cursor(calculator& calc, int rows, int cols);

// Puts the window on the cursor: when the cursor row (column) is past the
// window the window ends at it, when it is before the window the window
// starts at it.
void follow_list_cursor(list_editor_position& p);
void follow_matrix_cursor(matrix_editor_position& p);

}  // namespace vexlor
