/*
 * Runs whole entry lines and checks what execution leaves behind: the result text, the error
 * state, Ans and the line itself. A line is set or typed, execute_entry evaluates it, and the
 * following key or refresh shows how that outcome carries over. A failed evaluation must leave
 * both the line and the earlier Ans intact.
 */
#include "expression/entry/entry_execute.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "entry_fixture.h"
#include "expression/entry/result_line_text.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::line_keys;
using testing::set_line;
using testing::test_calculator;
using testing::type_keys;

struct result_case {
    const char* what;
    std::vector<key_code> keys;
    const char* text;
    bool error;
};

TEST(ExecuteEntry, ShowsTheResultOrTheErrorInTheResultLine) {
    // The exponent text is split into two literals because a hexadecimal escape takes in every hex
    // digit after it, so the 25 would otherwise become part of the escape.
    const result_case cases[] = {
        {"2+3", {K2, PLUS, K3}, "5", false},
        {"1/3", {K1, DIVIDE, K3}, "0.3333333333", false},
        {"the exponent glyph",
         {K1, EXP, K2, K5},
         "1\x1b"
         "25",
         false},
        {"1/0", {K1, DIVIDE, K0}, "Division by Zero", true},
        {"an unfinished line", {K1, PLUS}, "Invalid Syntax", true},
        {"an unbalanced bracket", {OPEN, K1}, "Parenthesis Unbalanced", true},
    };
    for (const result_case& c : cases) {
        test_calculator t;
        set_line(t.calc, {K7});
        execute_entry(t.calc);  // Ans = 7
        // Starting at cursor 0 lets the end-of-line check below prove that execute_entry moved the
        // cursor.
        set_line(t.calc, c.keys, 0);
        execute_entry(t.calc);
        EXPECT_EQ(result_text(t.calc), c.text) << c.what;
        EXPECT_EQ(result_shows_error(t.calc), c.error) << c.what;
        EXPECT_EQ(error_pending(t.calc), c.error) << c.what;
        EXPECT_EQ(result_scroll(t.calc), 0) << c.what;
        // A failed line must not overwrite the 7 stored by the first execution.
        if (c.error) {
            EXPECT_EQ(t.calc.memory.ans, real_value(7.0)) << c.what;
        }
        // The line stays for correcting, done, with the cursor at its end.
        EXPECT_EQ(line_keys(t.calc), c.keys) << c.what;
        EXPECT_TRUE(t.calc.entry.line.entry_done) << c.what;
        EXPECT_EQ(t.calc.entry.line.cursor, t.calc.entry.line.count) << c.what;
        EXPECT_FALSE(t.calc.entry.line.cursor_shown) << c.what;
    }
}

TEST(ExecuteEntry, TwoPlusThreeIsFiveAndTheNextOperatorUsesIt) {
    test_calculator t;
    type_keys(t.calc, {K2, PLUS, K3});
    EXPECT_EQ(execute_entry(t.calc), real_value(5.0));
    EXPECT_EQ(result_text(t.calc), "5");
    EXPECT_EQ(t.calc.memory.ans, real_value(5.0));
    // The line is done and Ans holds 5, so times brings ANS with it and the second execution
    // computes 5 times 2.
    type_keys(t.calc, {TIMES, K2});
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{ANS, TIMES, K2}));
    EXPECT_EQ(result_text(t.calc), "");
    EXPECT_EQ(execute_entry(t.calc), real_value(10.0));
    EXPECT_EQ(result_text(t.calc), "10");
}

TEST(ExecuteEntry, AKeyAfterAnErrorClearsIt) {
    test_calculator t;
    type_keys(t.calc, {K1, DIVIDE, K0});
    execute_entry(t.calc);
    ASSERT_TRUE(error_pending(t.calc));
    // Reset after the failed execution, so that error_indicator can be set again only by the key
    // press that clears the error.
    t.calc.entry.redraw = {};
    EXPECT_TRUE(insert_key(t.calc, K4));
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_EQ(result_text(t.calc), "");
    EXPECT_FALSE(result_shows_error(t.calc));
    EXPECT_TRUE(t.calc.entry.redraw.error_indicator);
    EXPECT_EQ(line_keys(t.calc), std::vector<key_code>{K4});
    // A new evaluation reports its own outcome.
    execute_entry(t.calc);
    EXPECT_EQ(result_text(t.calc), "4");
}

TEST(ExecuteEntry, AMatrixResultShowsItsNoteAndPutsMAnsFirst) {
    test_calculator t;
    // The line has no OPEN key: the function key brings its own opening bracket and needs just the
    // closing one.
    set_line(t.calc, {1201, K2, CLOSE});  // Iden(2)
    execute_entry(t.calc);
    ASSERT_FALSE(error_pending(t.calc)) << t.calc.errors.message.view();
    ASSERT_TRUE(t.calc.memory.matrix_result());
    EXPECT_EQ(result_text(t.calc), "Result in Matrix Answer");
    insert_key(t.calc, PLUS);
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{M_ANS, PLUS}));
}

TEST(ResultLine, ShowsTheAnswerAgainOnlyWhenItShowsIt) {
    test_calculator t;
    type_keys(t.calc, {K1, K0});
    execute_entry(t.calc);
    // Changing the face does not touch the text by itself; the refresh formats the stored 10 anew,
    // now with the suffix d.
    t.calc.settings.face = BASE_MODE;
    refresh_shown_result(t.calc);
    EXPECT_EQ(result_text(t.calc), "10d");

    // This text is not the shown answer, so a refresh must leave it alone although Ans still holds
    // 10.
    set_result_text(t.calc, "A?");
    refresh_shown_result(t.calc);
    EXPECT_EQ(result_text(t.calc), "A?");

    // No result since AC: nothing to show.
    clear_entry_line(t.calc);
    show_last_result(t.calc);
    EXPECT_EQ(result_text(t.calc), "");
}

}  // namespace
}  // namespace vexlor
