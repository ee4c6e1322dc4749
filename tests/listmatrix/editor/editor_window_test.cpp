// The editor windows: scrolling clamps, taps, appending at the cursor with
// the window following, size changes and cursor repair.

#include "listmatrix/editor/editor_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "listmatrix_fixture.h"

namespace vexlor::testing {
namespace {

// Tests share calc and t from listmatrix_fixture and act on whichever list or matrix is currently
// selected, so a selection made inside a test decides what the following calls work on.
class editor_window_test : public listmatrix_fixture {
protected:
    // Looked up anew at each use rather than kept in a local: after a select_list or define_matrix
    // call a reference held from before could belong to another variable's window.
    list_editor_position& list_at() { return current_list_position(calc); }
    matrix_editor_position& matrix_at() { return current_matrix_position(calc); }

    // The selection must come first, because set_matrix_size takes no index and resizes the
    // current matrix. The matrix stays selected afterwards, so matrix_at() then refers to it.
    void define_matrix(int index, int rows, int cols) {
        select_matrix(calc, index);
        set_matrix_size(calc, rows, cols);
    }
};

// Offsets are zero-based, and the limits come from the largest sizes and not from the stored
// variable: 999 list rows with 8 visible give 991, 30 matrix rows with 8 visible give 22, and 30
// columns with 5 visible give 25. A page step is one window, so 985 + 8 = 993 is cut to 991, while
// 983 + 8 lands on 991 exactly.
TEST_F(editor_window_test, scrolling_stops_at_the_last_page_of_the_largest_size) {
    struct scroll_case {
        const char* what;
        int axis;  // 0 list rows, 1 matrix rows, 2 matrix columns
        int from;
        int direction;
        scroll_step step;
        int to;
    };
    const std::vector<scroll_case> cases{
        {"list page down", 0, 0, +1, scroll_step::PAGE, 8},
        {"list page down from 985", 0, 985, +1, scroll_step::PAGE, 991},
        {"list page down from 983", 0, 983, +1, scroll_step::PAGE, 991},
        {"list line down from 990", 0, 990, +1, scroll_step::LINE, 991},
        {"list line down at 991", 0, 991, +1, scroll_step::LINE, 991},
        {"list page up from 5", 0, 5, -1, scroll_step::PAGE, 0},
        {"list line up at 0", 0, 0, -1, scroll_step::LINE, 0},
        {"list to the last page", 0, 3, +1, scroll_step::FAR, 991},
        {"list to the first page", 0, 500, -1, scroll_step::FAR, 0},
        {"matrix rows page down from 15", 1, 15, +1, scroll_step::PAGE, 22},
        {"matrix rows line down at 22", 1, 22, +1, scroll_step::LINE, 22},
        {"matrix rows page up from 3", 1, 3, -1, scroll_step::PAGE, 0},
        {"matrix columns page right from 20", 2, 20, +1, scroll_step::PAGE, 25},
        {"matrix columns page right from 5", 2, 5, +1, scroll_step::PAGE, 10},
        {"matrix columns line right at 25", 2, 25, +1, scroll_step::LINE, 25},
        {"matrix columns to the last page", 2, 0, +1, scroll_step::FAR, 25},
        {"matrix columns page left from 4", 2, 4, -1, scroll_step::PAGE, 0},
    };
    for (const scroll_case& c : cases) {
        // Points at the one offset that this case starts from and checks; the scroll function
        // chosen below must match the same axis.
        int* at = c.axis == 0 ? &list_at().top_row : c.axis == 1 ? &matrix_at().top_row : &matrix_at().left_col;
        *at = c.from;
        const bool moved = c.axis == 0   ? scroll_list(calc, c.direction, c.step)
                           : c.axis == 1 ? scroll_matrix_rows(calc, c.direction, c.step)
                                         : scroll_matrix_columns(calc, c.direction, c.step);
        EXPECT_EQ(*at, c.to) << c.what;
        // The return value tells whether the offset really changed. A line down at 991 stays at
        // 991 and gives false, while a page cut short at the limit still gives true.
        EXPECT_EQ(moved, c.to != c.from) << c.what;
    }
}

// A tap gives a position within the window, and the window's offset is added to it to find the row
// or cell. A tap that hits nothing returns false and leaves the cursor where it was.
TEST_F(editor_window_test, a_tap_moves_the_cursor_only_onto_a_row_or_cell_that_exists) {
    set_real_list(0, {1, 2, 3});
    list_at().top_row = 0;
    EXPECT_TRUE(tap_list_row(calc, 2));
    EXPECT_EQ(list_at().cursor_row, 2);
    EXPECT_FALSE(tap_list_row(calc, 3));  // row 4 of a 3-row list
    EXPECT_EQ(list_at().cursor_row, 2);
    select_list(calc, 1);  // {B} is undefined
    EXPECT_FALSE(tap_list_row(calc, 0));

    define_matrix(2, 10, 7);
    matrix_at().top_row = 3;
    matrix_at().left_col = 2;
    // The visible column is passed first and the visible row second: column 2 + 4 = 6 and row 3 +
    // 6 = 9, both zero-based.
    EXPECT_TRUE(tap_matrix_cell(calc, 4, 6));  // column 7, row 10
    EXPECT_EQ(matrix_at().cursor_row, 9);
    EXPECT_EQ(matrix_at().cursor_col, 6);
    EXPECT_FALSE(tap_matrix_cell(calc, 4, 7));  // row 11
    EXPECT_FALSE(tap_matrix_cell(calc, 5, 0));  // no sixth visible column
}

TEST_F(editor_window_test, appending_to_a_list_advances_the_cursor_and_the_window_follows) {
    std::vector<double> zeros(12, 0.0);
    set_real_list(0, zeros);
    // Row 6 is the last but one of the 8 visible rows, so the first append moves the cursor to row
    // 7 without scrolling, and the second moves it to row 8, which needs top_row 8 - 7 = 1.
    list_at().cursor_row = 6;
    EXPECT_EQ(append_to_list(calc, real_value(7), result_kind::SCALAR), append_outcome::STORED);
    EXPECT_EQ(list_at().cursor_row, 7);
    EXPECT_EQ(list_at().top_row, 0);
    EXPECT_EQ(append_to_list(calc, calc_value{8, 1}, result_kind::SCALAR), append_outcome::STORED);
    EXPECT_EQ(list_at().cursor_row, 8);
    EXPECT_EQ(list_at().top_row, 1);                              // row 9 at the bottom of the window
    EXPECT_EQ(list_variable(0).elements[7], (calc_value{8, 1}));  // complex goes into a list
    EXPECT_TRUE(t.sys.boxes.empty());
}

// Appending writes at the cursor and then advances it, but it doesn't lengthen the list. With the
// cursor on the last row, 5 is written to row 3 and then replaced by 6, and both calls still
// report STORED.
TEST_F(editor_window_test, at_the_last_row_the_cursor_stays_and_further_results_overwrite_it) {
    set_real_list(0, {1, 2, 3});
    list_at().cursor_row = 2;
    EXPECT_EQ(append_to_list(calc, real_value(5), result_kind::SCALAR), append_outcome::STORED);
    EXPECT_EQ(append_to_list(calc, real_value(6), result_kind::SCALAR), append_outcome::STORED);
    EXPECT_EQ(list_at().cursor_row, 2);
    EXPECT_EQ(rows_of(list_variable(0)), (std::vector<calc_value>{real_value(1), real_value(2), real_value(6)}));
}

TEST_F(editor_window_test, what_cannot_be_appended_is_refused_or_ignored) {
    set_real_list(0, {1, 2});
    define_matrix(0, 2, 2);
    // A list or matrix result: the box, nothing stored.
    EXPECT_EQ(append_to_list(calc, real_value(0), result_kind::LIST), append_outcome::REFUSED);
    EXPECT_EQ(append_to_matrix(calc, real_value(0), result_kind::MATRIX), append_outcome::REFUSED);
    // A complex scalar is refused here although a list accepts one, because matrix cells hold real
    // numbers.
    EXPECT_EQ(append_to_matrix(calc, calc_value{1, 2}, result_kind::SCALAR), append_outcome::REFUSED);
    // Must stop the test on failure, since the lines below index the boxes directly.
    ASSERT_EQ(t.sys.boxes.size(), 3U);
    EXPECT_EQ(t.sys.boxes[0].caption, "List");
    EXPECT_EQ(t.sys.boxes[0].text, "Data type can't be inserted into a list.");
    EXPECT_EQ(t.sys.boxes[2].caption, "Matrix");
    EXPECT_EQ(t.sys.boxes[2].text, "Data type can't be inserted into a matrix.");
    // A refusal leaves the cursor in place too.
    EXPECT_EQ(matrix_at().cursor_col, 0);
    // An undefined variable or a pending error: silently nothing.
    select_list(calc, 3);
    EXPECT_EQ(append_to_list(calc, real_value(1), result_kind::SCALAR), append_outcome::NOTHING);
    select_list(calc, 0);
    // The error stays pending for the rest of the test, so the append below finds it and must
    // leave both the list and the count of boxes as they were.
    raise_error(calc, ERR_DOMAIN);
    EXPECT_EQ(append_to_list(calc, real_value(9), result_kind::SCALAR), append_outcome::NOTHING);
    EXPECT_EQ(rows_of(list_variable(0)), (std::vector<calc_value>{real_value(1), real_value(2)}));
    EXPECT_EQ(t.sys.boxes.size(), 3U);
}

// The cursor runs along a row and then to the first column of the next one. In the last cell it
// stays, so of the two values 5 and 6 appended there the second is what remains.
TEST_F(editor_window_test, appending_to_a_matrix_wraps_to_the_next_row_and_stops_at_the_last_cell) {
    define_matrix(0, 2, 3);
    matrix_at().cursor_col = 2;  // (1, 3)
    append_to_matrix(calc, real_value(4), result_kind::SCALAR);
    EXPECT_EQ(matrix_at().cursor_row, 1);
    EXPECT_EQ(matrix_at().cursor_col, 0);  // (2, 1)
    matrix_at().cursor_col = 2;
    append_to_matrix(calc, real_value(5), result_kind::SCALAR);
    append_to_matrix(calc, real_value(6), result_kind::SCALAR);
    EXPECT_EQ(matrix_at().cursor_row, 1);
    EXPECT_EQ(matrix_at().cursor_col, 2);
    EXPECT_EQ(current_matrix_var(calc).at(0, 2), 4.0);
    EXPECT_EQ(current_matrix_var(calc).at(1, 2), 6.0);

    // The column window follows to the right and goes back to 0 on a new row.
    define_matrix(1, 2, 12);
    // The append moves the cursor to column index 5. With five columns visible the window has to
    // start at 5 - 4 = 1 to show it.
    matrix_at().cursor_col = 4;
    append_to_matrix(calc, real_value(1), result_kind::SCALAR);
    EXPECT_EQ(matrix_at().left_col, 1);  // column 6 is the window's last
    // Column 11 is the last of 12 and the window 7 to 11 shows it, so the append wraps to column 0
    // of the next row and the window must jump all the way back.
    matrix_at().cursor_col = 11;
    matrix_at().left_col = 7;
    append_to_matrix(calc, real_value(1), result_kind::SCALAR);
    EXPECT_EQ(matrix_at().cursor_row, 1);
    EXPECT_EQ(matrix_at().left_col, 0);
}

TEST_F(editor_window_test, shrinking_and_growing_again_shows_zeros) {
    set_real_list(0, {1, 2, 3, 4, 5});
    // Rows 4 and 5 are cut off here. Growing back to five rows must not bring the old values 4 and
    // 5 to light again.
    set_list_size(calc, 3);
    set_list_size(calc, 5);
    EXPECT_EQ(rows_of(list_variable(0)),
              (std::vector<calc_value>{real_value(1), real_value(2), real_value(3), real_value(0), real_value(0)}));
    select_list(calc, 4);  // undefined: starts from zeros
    set_list_size(calc, 2);
    EXPECT_TRUE(list_variable(4).defined);
    // last_row is a zero-based index, so a list of two rows has last_row 1.
    EXPECT_EQ(list_variable(4).last_row, 1);
    set_list_size(calc, 1000);  // outside the limits: ignored
    EXPECT_EQ(list_variable(4).last_row, 1);

    define_matrix(0, 3, 3);
    // Cell (2, 2) falls outside the 2 by 2 size and is lost, while (0, 1) lies inside it and has
    // to survive both changes.
    current_matrix_var(calc).at(2, 2) = 9.0;
    current_matrix_var(calc).at(0, 1) = 7.0;
    set_matrix_size(calc, 2, 2);
    set_matrix_size(calc, 3, 3);
    EXPECT_EQ(current_matrix_var(calc).at(2, 2), 0.0);
    EXPECT_EQ(current_matrix_var(calc).at(0, 1), 7.0);
    // 31 rows exceed the limit of 30, so the whole request is dropped and the matrix keeps its
    // three rows.
    set_matrix_size(calc, 31, 1);
    EXPECT_EQ(current_matrix_var(calc).rows(), 3);
}

// Resizing may leave the cursor behind the end; the repair call puts it right. It goes to the
// start and not to the nearest valid row: cursor 4 in a list cut to 3 rows becomes 0, not 2.
TEST_F(editor_window_test, a_cursor_outside_the_variable_goes_back_to_the_start) {
    set_real_list(0, {1, 2, 3, 4, 5});
    list_at().cursor_row = 4;
    set_list_size(calc, 3);
    repair_list_cursor(calc);
    EXPECT_EQ(list_at().cursor_row, 0);
    define_matrix(0, 4, 4);
    matrix_at().cursor_row = 1;
    matrix_at().cursor_col = 3;
    // Only the column becomes invalid, as index 3 no longer exists among three columns. Row 1 is
    // still valid, yet both are set back to 0.
    set_matrix_size(calc, 4, 3);
    repair_matrix_cursor(calc);
    EXPECT_EQ(matrix_at().cursor_row, 0);
    EXPECT_EQ(matrix_at().cursor_col, 0);
}

// A move is cut to the last row or column and returns true if the cursor moved at all. The window
// scrolls just far enough: row 9 needs top_row 9 - 7 = 2, and row 19 needs 19 - 7 = 12.
TEST_F(editor_window_test, keyboard_moves_stop_at_the_edges_and_the_window_follows) {
    std::vector<double> rows(20, 1.0);
    set_real_list(0, rows);
    EXPECT_FALSE(move_list_cursor(calc, -1));
    EXPECT_TRUE(move_list_cursor(calc, 9));
    EXPECT_EQ(list_at().top_row, 2);
    EXPECT_TRUE(move_list_cursor(calc, 100));
    EXPECT_EQ(list_at().cursor_row, 19);
    EXPECT_EQ(list_at().top_row, 12);
    define_matrix(0, 3, 8);
    // The arguments are a row step and then a column step, the reverse of the order in
    // tap_matrix_cell. Column 6 needs left_col 6 - 4 = 2.
    EXPECT_TRUE(move_matrix_cursor(calc, 0, 6));
    EXPECT_EQ(matrix_at().left_col, 2);
    // Each direction is cut on its own: row 0 + 5 stops at 2 and column 6 + 5 stops at 7.
    EXPECT_TRUE(move_matrix_cursor(calc, 5, 5));
    EXPECT_EQ(matrix_at().cursor_row, 2);
    EXPECT_EQ(matrix_at().cursor_col, 7);
}

TEST_F(editor_window_test, clearing_a_variable_puts_its_editor_back_at_the_start) {
    set_real_list(0, std::vector<double>(30, 1.0));
    // Every field starts away from 0, so that a field which clearing forgets to reset shows up
    // below.
    list_at() = {20, 25};
    define_matrix(0, 30, 30);
    matrix_at() = {22, 25, 29, 29};
    clear_all_lists(calc);
    clear_all_matrices(calc);
    EXPECT_EQ(list_at().top_row, 0);
    EXPECT_EQ(list_at().cursor_row, 0);
    EXPECT_EQ(matrix_at().top_row, 0);
    EXPECT_EQ(matrix_at().left_col, 0);
    EXPECT_EQ(matrix_at().cursor_row, 0);
    EXPECT_EQ(matrix_at().cursor_col, 0);
}

}  // namespace
}  // namespace vexlor::testing
