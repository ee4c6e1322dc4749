/*
 * Checks how errors are recorded in a calculator and how boxes reach the platform. raise_error
 * stores the kind, the message and the place it was raised, and the first error stays in force
 * until clear_error is called. While a program runs, the message also names the program line;
 * while plotting, the first recorded place is kept.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace vexlor {
namespace {

TEST(Errors, MessagesByKind) {
    // The rows cover both ends of the table: 42 is the last kind with its own text, while 43 and
    // above, like negative kinds, fall back to the general message.
    const struct {
        int kind;
        const char* message;
    } cases[] = {
        {0, "Overflow"},
        {1, "Overflow"},
        {2, "Division by Zero"},
        {20, "Matrix Not Positive Def."},
        {32, "toHMS not Last"},
        {34, "Undefined Function Var "},  // the trailing blank belongs to it
        {42, "Invalid Date"},
        {43, "Unexpected Error"},
        {50, "Unexpected Error"},
        {-1, "Unexpected Error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_message(c.kind), c.message) << c.kind;
    }
}

TEST(Errors, TheFirstErrorWinsAndRecordsWhereItWasRaised) {
    testing::test_calculator t;
    EXPECT_FALSE(error_pending(t.calc));
    // Must stay directly above the first raise_error call, because the recorded place has to name
    // that call's line.
    const int line = __LINE__ + 1;
    EXPECT_EQ(raise_error(t.calc, ERR_DIVISION_BY_ZERO), 1);
    // Still returns 1, but kind, message and place remain those of the first error.
    EXPECT_EQ(raise_error(t.calc, ERR_OVERFLOW), 1);
    EXPECT_TRUE(error_pending(t.calc));
    EXPECT_EQ(t.calc.errors.last_kind, ERR_DIVISION_BY_ZERO);
    EXPECT_EQ(t.calc.errors.message.view(), "Division by Zero");
    EXPECT_EQ(t.calc.errors.info.view(), "v2.6A, errors_test.cpp, " + std::to_string(line));
    EXPECT_FALSE(t.calc.errors.result_is_number);

    clear_error(t.calc);
    EXPECT_FALSE(error_pending(t.calc));
    raise_error(t.calc, 50);
    EXPECT_EQ(t.calc.errors.message.view(), "Unexpected Error");
}

TEST(Errors, InAProgramTheMessageNamesTheLine) {
    testing::test_calculator t;
    error_state& e = t.calc.errors;
    e.program_running = true;
    e.program_current_line = 2;  // the third line
    e.running_program_name.assign(t.sys, "QUAD");
    raise_error(t.calc, ERR_DOMAIN);
    EXPECT_EQ(e.message.view(), "Domain Error (line 3)");
    EXPECT_TRUE(e.in_program);
    EXPECT_EQ(e.program_name.view(), "QUAD");
    EXPECT_EQ(e.program_line, 2);

    // Waiting for input, the line that asked is the one before.
    clear_error(t.calc);
    e.program_waiting_for_input = true;
    e.program_message.assign(t.sys, "bad input");
    raise_error(t.calc, ERR_PROGRAM_MESSAGE);
    EXPECT_EQ(e.message.view(), "bad input (line 2)");

    clear_error(t.calc);
    // The program name and the waiting flag stay set; the running flag alone decides that the line
    // suffix is left out.
    e.program_running = false;
    raise_error(t.calc, ERR_MATH);
    EXPECT_EQ(e.message.view(), "Math Error");
    EXPECT_FALSE(e.in_program);
}

TEST(Errors, WhilePlottingTheFirstInfoIsKept) {
    testing::test_calculator t;
    t.calc.settings.face = PLOT_MODE;
    raise_error(t.calc, ERR_DOMAIN);
    const std::string first(t.calc.errors.info.view());
    clear_error(t.calc);
    // Raised on a different source line, so an overwritten info would differ from the saved one.
    // The message, unlike the info, is replaced.
    raise_error(t.calc, ERR_MATH);
    EXPECT_EQ(t.calc.errors.info.view(), first);
    EXPECT_EQ(t.calc.errors.message.view(), "Math Error");
}

TEST(Errors, BoxesGoThroughThePlatform) {
    testing::test_calculator t;
    array_index_bug(t.calc, "list_get", 1000);
    warning_box(t.calc, "Limit", "Reached expression size limit");
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Array Index Bug");
    EXPECT_EQ(t.sys.boxes[0].text, "list_get @ 1000");
    EXPECT_EQ(t.sys.boxes[0].icon, box_icon::ERROR);
    EXPECT_EQ(t.sys.boxes[1].caption, "Limit");
    EXPECT_EQ(t.sys.boxes[1].icon, box_icon::WARNING);
}

TEST(Calculator, TwoCalculatorsDoNotShareState) {
    testing::test_calculator a;
    testing::test_calculator b;
    a.calc.settings.angle = DEGREE;
    raise_error(a.calc, ERR_DOMAIN);
    EXPECT_EQ(b.calc.settings.angle, RADIAN);
    EXPECT_FALSE(error_pending(b.calc));
    // Raised after the error in the first calculator, so shared state would overwrite the kind
    // checked next.
    raise_error(b.calc, ERR_MATH);
    EXPECT_EQ(a.calc.errors.last_kind, ERR_DOMAIN);
    EXPECT_TRUE(b.sys.boxes.empty() && a.sys.boxes.empty());
}

}  // namespace
}  // namespace vexlor
