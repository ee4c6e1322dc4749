// The desktop keyboard and clipboard in the list and matrix editors.

#include <gtest/gtest.h>

#include <string>

#include "editor_scenario.h"
#include "frontend/editors/editor_keyboard.h"

namespace vexlor::testing {
namespace {

using namespace editor_key;

key_press ctrl(char c) { return key_press{named_key::NONE, static_cast<unsigned char>(c), false, true, false, false}; }

std::string column_of(int n, double value) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += std::to_string(static_cast<int>(value)) + "\n";
    }
    return text;
}

TEST(scenario_editors_keyboard, typing_and_return_store_into_the_cursor_cell) {
    editor_scenario s(LIST_MODE);
    s.size_list(4);
    s.enter("-5");      // a new expression: the minus is the negation sign
    s.enter("2*-3");    // after an operator too
    s.enter("1.5e-2");  // the exponent's sign
    s.type("7-2");      // after an operand it subtracts
    s.key(named_key::BACKSPACE);
    s.type("1");
    s.key(named_key::ENTER);
    EXPECT_EQ(rows_of(s.list()), reals({-5, -6, 0.015, 6}));
    // Up and Down move the cursor row, Escape clears the entry line.
    s.key(named_key::UP);
    s.key(named_key::UP);
    EXPECT_TRUE(s.title_is("Vexlor (A{2})"));
    s.type("9");
    s.key(named_key::ESCAPE);
    EXPECT_TRUE(s.entry_keys_are({}));
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_editors_keyboard, the_arrows_move_the_matrix_cursor_and_the_window_follows) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(12, 9);
    for (int i = 0; i < 8; ++i) {
        s.key(named_key::RIGHT);
    }
    s.key(named_key::RIGHT);  // the last column: the cursor stays
    for (int i = 0; i < 11; ++i) {
        s.key(named_key::DOWN);
    }
    EXPECT_TRUE(s.title_is("Vexlor (A[12,9])"));
    EXPECT_EQ(s.matrix_at().left_col, 4);
    EXPECT_EQ(s.matrix_at().top_row, 4);
    s.key(named_key::PAGE_UP);
    EXPECT_EQ(s.matrix_at().top_row, 0);
    s.key(named_key::END);
    EXPECT_EQ(s.matrix_at().top_row, 22);
}

TEST(scenario_editors_keyboard, copy_gives_tab_separated_rows_at_full_precision) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(2, 2);
    s.enter("1/3");
    s.enter("-2");
    s.enter("1e-7");
    s.enter("2.5");
    s.key(ctrl('c'));
    EXPECT_EQ(s.sys().clipboard, "0.3333333333333333\t-2\n1e-07\t2.5\n");

    editor_scenario l(LIST_MODE);
    l.size_list(2);
    l.enter("1+2i");
    l.enter("-i");
    l.key(ctrl('c'));
    EXPECT_EQ(l.sys().clipboard, "1+2(i)\n-(i)\n");
    // What was copied pastes back as it was.
    l.tap_key(TAB_A + 1);
    l.key(ctrl('v'));
    EXPECT_EQ(rows_of(l.list(1)), (std::vector<calc_value>{{1, 2}, {0, -1}}));
    // An undefined variable copies nothing of its own: the result line goes.
    l.tap_key(TAB_A + 2);
    l.sys().clipboard.clear();
    l.key(ctrl('c'));
    EXPECT_EQ(l.sys().clipboard, "-i");
}

TEST(scenario_editors_keyboard, paste_fills_from_the_cursor_and_grows_within_the_limits) {
    editor_scenario s(LIST_MODE);
    s.sys().clipboard = column_of(999, 4);
    s.key(ctrl('v'));  // into an undefined list: from row 1
    EXPECT_EQ(s.list().rows(), 999);
    EXPECT_EQ(s.list().elements[998], (calc_value{4, 0}));
    EXPECT_TRUE(s.title_is("Vexlor (A{1})"));
    // One more row from row 2 would pass 999: refused, nothing changed.
    s.key(named_key::DOWN);
    s.sys().clipboard = column_of(999, 5);
    s.key(ctrl('v'));
    ASSERT_EQ(s.sys().boxes.size(), 1U);
    EXPECT_EQ(s.sys().boxes[0].caption, "Paste");
    EXPECT_EQ(s.list().elements[1], (calc_value{4, 0}));
    // Tabs, commas and blanks separate; a list takes the cells in reading
    // order. A line with tabs is split at its tabs only, so a cell "2,5"
    // there is no number under the decimal point.
    s.tap_key(TAB_A + 1);
    s.sys().clipboard = "1\t2\n3,4 5;6\r\n";
    s.key(ctrl('v'));
    EXPECT_EQ(rows_of(s.list(1)), reals({1, 2, 3, 4, 5, 6}));
    s.sys().boxes.clear();
    s.sys().clipboard = "7\t2,5\n";
    s.key(ctrl('v'));
    EXPECT_TRUE(s.boxes_are({{"Paste", "Cannot read '2,5' (line 1, cell 2) as a number. Nothing was pasted."}}));
    EXPECT_EQ(s.list(1).elements[0], (calc_value{1, 0}));
}

TEST(scenario_editors_keyboard, paste_into_a_matrix_refuses_what_it_cannot_take) {
    editor_scenario s(MATRIX_MODE);
    s.size_matrix(2, 2);
    s.key(named_key::RIGHT);  // the cursor at (1, 2)
    s.sys().clipboard = "7\t8\n9\t10\n";
    s.key(ctrl('v'));
    EXPECT_EQ(s.matrix().rows(), 2);
    EXPECT_EQ(s.matrix().cols(), 3);  // grown by a column, the new cells 0
    EXPECT_EQ(s.matrix().at(0, 1), 7.0);
    EXPECT_EQ(s.matrix().at(1, 2), 10.0);
    EXPECT_EQ(s.matrix().at(0, 0), 0.0);
    EXPECT_TRUE(s.no_boxes());

    struct refusal {
        std::string text;
        std::string box;
    };
    std::string rows31;
    for (int i = 0; i < 31; ++i) {
        rows31 += "1\t2\n";
    }
    for (const refusal& r :
         {refusal{rows31,
                  "A matrix holds at most 30 by 30 numbers: 31 by 2 from row 1, column 2 would not fit. "
                  "Nothing was pasted."},
          refusal{"1\t2\n3\tx4\n", "Cannot read 'x4' (line 2, cell 2) as a number. Nothing was pasted."},
          refusal{"1\t\t2\n", "Cannot read '' (line 1, cell 2) as a number. Nothing was pasted."},
          refusal{"1 2+3i\n", "A matrix holds real numbers only (line 1, cell 2). Nothing was pasted."}}) {
        s.sys().boxes.clear();
        s.sys().clipboard = r.text;
        s.key(ctrl('v'));
        EXPECT_TRUE(s.boxes_are({{"Paste", r.box}})) << r.text;
        EXPECT_EQ(s.matrix().rows(), 2);
        EXPECT_EQ(s.matrix().cols(), 3);
        EXPECT_EQ(s.matrix().at(1, 1), 9.0);
    }
}

}  // namespace
}  // namespace vexlor::testing
