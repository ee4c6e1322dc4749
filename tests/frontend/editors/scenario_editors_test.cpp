// Whole-calculator scenarios of the LIST and MATRIX faces: taps on the
// editors' buttons, their dialogs, COMP's append key, the desktop keyboard
// and clipboard, checked on the variables, the title and the rendered face.

#include <gtest/gtest.h>

#include <string>

#include "editor_scenario.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/editors/dialog_editor_vars.h"

namespace vexlor::testing {
namespace {

using namespace editor_key;

// Runs a whole calculator through taps, typed values and dialogs, then reads the list or matrix,
// the cursor and the title back. Each test builds its own editor_scenario, so sizes, cursors and
// tabs never carry over from one test to the next. A variable has no size until the size dialog is
// answered, and values entered before that are lost, so most scenarios size first. Titles count
// rows and columns from 1, while cursor_row, cursor_col, top_row and left_col count from 0.
TEST(scenario_editors, the_size_dialog_defines_a_list_and_appends_fill_it_to_the_last_row) {
    editor_scenario s(LIST_MODE);
    EXPECT_TRUE(s.title_is("Vexlor (A{Undefined})"));
    s.enter("7");  // no size yet: silently nothing
    EXPECT_FALSE(s.list().defined);
    s.size_list(3);
    EXPECT_TRUE(s.title_is("Vexlor (A{1})"));
    s.enter("1");
    s.enter("2");
    EXPECT_TRUE(s.title_is("Vexlor (A{3})"));
    s.enter("5");  // the last row: written, the cursor stays
    EXPECT_EQ(s.list_at().cursor_row, 2);
    s.enter("6");
    EXPECT_EQ(rows_of(s.list()), reals({1, 2, 6}));
    EXPECT_TRUE(s.title_is("Vexlor (A{3})"));
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_editors, size_five_three_five_shows_zeros_and_cancel_changes_nothing) {
    editor_scenario s(LIST_MODE);
    s.size_list(5);
    for (const char* v : {"1", "2", "3", "4", "5"}) {
        s.enter(v);
    }
    // Shrinking to 3 drops the values 4 and 5 for good, and growing back to 5 adds zeros: 1 2 3 4
    // 5 ends as 1 2 3 0 0.
    s.size_list(3);
    s.size_list(5);
    EXPECT_EQ(rows_of(s.list()), reals({1, 2, 3, 0, 0}));
    // The answer is queued before SIZE is tapped, since the tap opens the dialog. It selects
    // another size and then cancels, so five rows must remain.
    s.sys().queue_dialog(dialog_script(LIST_SIZE_DIALOG).select(LIST_ROWS_ID, 998).cancel());
    s.tap_key(SIZE);
    EXPECT_EQ(s.list().rows(), 5);
    EXPECT_EQ(s.sys().unanswered_dialogs(), 0);
}

TEST(scenario_editors, a_complex_result_goes_into_a_list_but_not_into_a_matrix) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(2, 2);
    s.type("1+2i");
    s.tap_key(APPEND);
    // The refused value leaves both the cell and the cursor alone, so the next append still aims
    // at (1, 1).
    EXPECT_TRUE(s.boxes_are({{"Matrix", "Data type can't be inserted into a matrix."}}));
    EXPECT_EQ(s.matrix().at(0, 0), 0.0);
    EXPECT_EQ(s.matrix_at().cursor_col, 0);

    editor_scenario l(LIST_MODE);
    l.size_list(1);
    l.type("1+2i");
    l.tap_key(APPEND);
    EXPECT_TRUE(l.no_boxes());
    EXPECT_EQ(rows_of(l.list()), (std::vector<calc_value>{{1, 2}}));
}

TEST(scenario_editors, appending_past_the_last_column_wraps_to_the_next_row) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(2, 3);
    EXPECT_TRUE(s.title_is("Vexlor (A[1,1])"));
    // tap_cell takes the column first, matrix().at takes the row first: the tap (2, 0) and at(0,
    // 2) mean the same cell.
    s.tap_cell(2, 0);  // (1, 3)
    EXPECT_TRUE(s.title_is("Vexlor (A[1,3])"));
    s.enter("4");
    EXPECT_TRUE(s.title_is("Vexlor (A[2,1])"));
    EXPECT_EQ(s.matrix().at(0, 2), 4.0);
    s.tap_cell(3, 0);  // column 4 does not exist: nothing moves
    EXPECT_EQ(s.matrix_at().cursor_col, 0);
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_editors, page_down_from_985_lands_on_the_last_page) {
    editor_scenario s(LIST_MODE);
    s.list_at().top_row = 985;
    s.tap_key(PAGE_DOWN);
    // Eight rows are visible, so a page from 985 would reach 993. It stops at 991, which shows
    // rows 991 to 998, the last of 999. The list has no size here, so the limit does not come from
    // its rows.
    EXPECT_EQ(s.list_at().top_row, 991);
    s.tap_key(PAGE_DOWN);
    EXPECT_EQ(s.list_at().top_row, 991);
    s.tap_key(FIRST_ROW);
    EXPECT_EQ(s.list_at().top_row, 0);
    s.tap_key(PAGE_RIGHT);  // the list face has no horizontal scrolling
    s.tap_key(LAST_COLUMN);
    EXPECT_EQ(s.list_at().top_row, 0);
    EXPECT_EQ(s.matrix_at().left_col, 0);
}

TEST(scenario_editors, the_tabs_choose_the_variable_and_the_title_follows) {
    editor_scenario s(LIST_MODE);
    s.tap_key(TAB_A + 1);
    EXPECT_EQ(s.calc().listmatrix.lists.editor_current, 1);
    EXPECT_TRUE(s.title_is("Vexlor (B{Undefined})"));
    s.tap_key(TAB_ANSWER);
    EXPECT_TRUE(s.title_is("Vexlor (L Ans{Undefined})"));
    s.expression("{1,2,3}");
    // The entry line is evaluated before the type is checked. The append is refused, but the
    // evaluation has already stored the list answer, and the title shows it.
    s.tap_key(APPEND);
    EXPECT_TRUE(s.boxes_are({{"List", "Data type can't be inserted into a list."}}));
    EXPECT_TRUE(s.title_is("Vexlor (L Ans{1})"));  // the list answer now holds the list

    editor_scenario m(MATRIX_MODE);
    m.tap_key(TAB_ANSWER);
    EXPECT_TRUE(m.title_is("Vexlor (M Ans[Undefined])"));
    m.tap_key(TAB_A + 9);
    EXPECT_TRUE(m.title_is("Vexlor (J[Undefined])"));
}

TEST(scenario_editors, comp_append_key_feeds_the_editor_of_the_fourth_mode_button) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(1, 2);
    s.tap_key(MODE_COMP);
    EXPECT_TRUE(s.face_is(COMP_MODE));
    s.press({calc_key::D3, calc_key::SIGMA_PLUS, calc_key::D4, calc_key::SIGMA_PLUS});
    EXPECT_EQ(s.matrix().at(0, 0), 3.0);
    EXPECT_EQ(s.matrix().at(0, 1), 4.0);
    EXPECT_TRUE(s.title_is("Vexlor (A[1,2])"));
    // The key must feed the matrix in place of the statistics, so their count stays 0.
    EXPECT_EQ(s.calc().stats.n, 0);
}

TEST(scenario_editors, vars_gives_the_recall_and_store_keys_and_math_does_nothing_yet) {
    struct vars_case {
        calc_face face;
        int entry;
        int key;
    };
    // The entries stand on both sides of the jumps in the codes: list entry 10 gives 2109, entry
    // 11 gives 3100.
    for (const vars_case c :
         {vars_case{MATRIX_MODE, 0, 1299}, vars_case{MATRIX_MODE, 1, 2090}, vars_case{MATRIX_MODE, 20, 3099},
          vars_case{LIST_MODE, 0, 1300}, vars_case{LIST_MODE, 10, 2109}, vars_case{LIST_MODE, 11, 3100}}) {
        editor_scenario s(c.face);
        const int dialog = c.face == MATRIX_MODE ? MATRIX_VARS_DIALOG : LIST_VARS_DIALOG;
        s.sys().queue_dialog(dialog_script(dialog).select(EDITOR_VARS_LIST_ID, c.entry).ok());
        s.tap_key(VARS);
        EXPECT_TRUE(s.entry_keys_are({c.key})) << c.entry;
        s.tap_key(MATH);
        EXPECT_TRUE(s.entry_keys_are({c.key}));
        EXPECT_TRUE(s.no_boxes());
    }
}

TEST(scenario_editors, clearing_the_lists_and_matrices_resets_their_editors) {
    editor_scenario s(LIST_MODE);
    s.size_list(20);
    s.tap_key(PAGE_DOWN);
    s.tap_cell(0, 3);
    // One page down is 8 rows, and the tap is on visible row 3: 8 + 3 = 11.
    EXPECT_EQ(s.list_at().cursor_row, 11);
    editor_scenario m(MATRIX_MODE);
    m.size_matrix(30, 30);
    m.tap_key(LAST_ROW);
    m.tap_key(LAST_COLUMN);
    // Scrolled to its end, the matrix shows rows 23 to 30 and columns 26 to 30, so the last
    // visible cell is (30, 30).
    m.tap_cell(4, 7);
    EXPECT_TRUE(m.title_is("Vexlor (A[30,30])"));
    s.expression("clrMem(3)");
    s.tap_key(EQUALS);
    m.expression("clrMem(4)");
    m.tap_key(EQUALS);
    EXPECT_FALSE(s.list().defined);
    EXPECT_EQ(s.list_at().top_row, 0);
    EXPECT_EQ(s.list_at().cursor_row, 0);
    EXPECT_FALSE(m.matrix().defined);
    EXPECT_EQ(m.matrix_at().top_row, 0);
    EXPECT_EQ(m.matrix_at().left_col, 0);
    EXPECT_EQ(m.matrix_at().cursor_row, 0);
    EXPECT_EQ(m.matrix_at().cursor_col, 0);
    EXPECT_TRUE(m.title_is("Vexlor (A[Undefined])"));
}

TEST(scenario_editors, clearing_the_lists_from_comp_sets_the_title_of_the_list_view) {
    editor_scenario s(LIST_MODE);
    s.size_list(4);
    s.tap_key(MODE_COMP);
    // COMP keeps the title of the editor it was reached from, so clearing the lists there has to
    // update it without a return to LIST.
    EXPECT_TRUE(s.title_is("Vexlor (A{1})"));
    s.sys().queue_dialog(dialog_script(CLEAR_ITEMS_DIALOG).click(CLEAR_ITEM_BOX_IDS[2]).ok());
    s.press({calc_key::COMP_ORANGE, calc_key::AC});
    EXPECT_FALSE(s.list().defined);
    EXPECT_TRUE(s.title_is("Vexlor (A{Undefined})"));
}

}  // namespace
}  // namespace vexlor::testing
