/*
 * Exercises the calculations on plotted functions and the table of their values. A calculation is
 * set up in the calculator's plot state, turned into a key expression of at most 99 keys and
 * evaluated, and its outcome tells whether a point was found to mark. The table keeps a start, a
 * delta and its computed rows, so that scrolling by a line evaluates just the row that comes into
 * view. Functions have to be defined, and the plot type set, before either is used.
 */
#include "plot/calculate/plot_calculate.h"

#include <cmath>

#include "core/errors.h"
#include "plot/calculate/plot_table.h"
#include "plot/render/custom_function.h"
#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using namespace plot_keys;

class plot_calculate_test : public plot_fixture {
protected:
    // Every input is written on each call, so nothing carries over from an earlier calculation.
    // The plot type is not among them: it comes from the settings and must already match the
    // functions defined.
    calculate_outcome calculate(int calculation, int function, double x = 0.0, int pair = 0) {
        plot_calculate_state& cs = calc.plot.calculate;
        cs.calculation = calculation;
        cs.function = function;
        cs.pair = pair;
        cs.x_value = x;
        return perform_calculation(calc);
    }
};

TEST_F(plot_calculate_test, searches_and_slopes_of_function_plots) {
    define(PLOT_FUNCTION, 0, {X, TIMES, X, MINUS, K2});  // x^2 - 2
    define(PLOT_FUNCTION, 1, {NEG, X, PLUS, K2});        // -x + 2
    define(PLOT_FUNCTION, 2, {X, PLUS, K1});             // x + 1
    define(PLOT_FUNCTION, 3, {X, PLUS, K2});             // x + 2, parallel to f3

    const calculate_outcome root = calculate(CALCULATE_ROOT, 0);
    EXPECT_TRUE(root.marked);
    // The function has roots at both 1.414 and -1.414 and the search may settle on either, hence
    // the absolute value.
    EXPECT_NEAR(std::fabs(root.first), std::sqrt(2.0), 1e-9);
    EXPECT_EQ(root.second, 0.0);  // |y| below 1e-14 shows as 0
    EXPECT_TRUE(calc.plot.cursor_shown);

    const calculate_outcome minimum = calculate(CALCULATE_MINIMUM, 0);
    EXPECT_NEAR(minimum.first, 0.0, 1e-6);
    EXPECT_NEAR(minimum.second, -2.0, 1e-9);
    const calculate_outcome maximum = calculate(CALCULATE_MAXIMUM, 1);  // a line: the maximum at the left edge
    EXPECT_NEAR(maximum.first, -10.0, 1e-6);

    const calculate_outcome slope = calculate(CALCULATE_SLOPE, 0, 3.0);
    // The derivative 2x is 6 at x = 3, and the function itself is 9 - 2 = 7 there.
    EXPECT_NEAR(slope.slope, 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(slope.second, 7.0);

    // f1 & f2: x^2 - 2 = -x + 2 at x = 1.5616 or -2.5616.
    const calculate_outcome crossing = calculate(CALCULATE_INTERSECTION, 0, 0.0, 0);
    EXPECT_TRUE(crossing.marked);
    // Either crossing is accepted: the check puts x into both functions and wants the same y,
    // rather than a particular x.
    EXPECT_NEAR(crossing.first * crossing.first - 2.0, 2.0 - crossing.first, 1e-9);
    EXPECT_NEAR(crossing.second, crossing.first * crossing.first - 2.0, 1e-12);
    // f3 & f4 (pair 2 * 5 + 2) never meet.
    int a = 0;
    int b = 0;
    intersection_pair(12, a, b);
    ASSERT_EQ(a, 2);
    ASSERT_EQ(b, 3);
    const calculate_outcome parallel = calculate(CALCULATE_INTERSECTION, 0, 0.0, 12);
    EXPECT_FALSE(parallel.marked);
    EXPECT_EQ(parallel.first_error, ERR_NO_INTERSECTION_FOUND);
}

TEST_F(plot_calculate_test, intersection_pairs_are_ordered_and_never_a_function_with_itself) {
    std::vector<std::string> entries;
    // Each function has five partners, so p / 5 picks the first and the remainder the second,
    // counted without the first itself. Pair 5 is f2 with remainder 0, f1; pair 12 is f3 with
    // remainder 2, which steps over f3 to f4.
    for (int p = 0; p < INTERSECTION_PAIR_COUNT; ++p) {
        int a = 0;
        int b = 0;
        intersection_pair(p, a, b);
        EXPECT_NE(a, b);
        entries.emplace_back(intersection_pair_entry(p).view());
    }
    EXPECT_EQ(entries[0], "f1(x) & f2(x)");
    EXPECT_EQ(entries[4], "f1(x) & f6(x)");
    EXPECT_EQ(entries[5], "f2(x) & f1(x)");
    EXPECT_EQ(entries[29], "f6(x) & f5(x)");
    EXPECT_EQ(calculate_function_entry(PLOT_PARAMETRIC, 1).view(), "X2(t), Y2(t)");
}

TEST_F(plot_calculate_test, the_value_of_an_empty_slot_marks_nothing) {
    const calculate_outcome v = calculate(CALCULATE_VALUE, 4, 3.0);
    // Evaluating an empty slot counts as performed, with an undefined value; only a refusal such
    // as the size limit leaves performed false.
    EXPECT_TRUE(v.performed);
    EXPECT_FALSE(v.marked);
    EXPECT_TRUE(is_undefined(v.second));
    EXPECT_EQ(v.second_error, -1);  // shown as "SMALL_UNDEFINED"
}

TEST_F(plot_calculate_test, the_expression_size_limit) {
    std::vector<key_code> keys(98, K1);  // 111...1: 98 keys
    define(PLOT_FUNCTION, 0, keys);
    // The calculation wraps the function in two more keys, and 98 + 2 = 100 is one too many. It is
    // refused with a message box before anything is evaluated.
    EXPECT_FALSE(calculate(CALCULATE_ROOT, 0).performed);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Limit");
    EXPECT_EQ(t.sys.boxes[0].text, "Reached expression size limit");
    keys.pop_back();
    define(PLOT_FUNCTION, 0, keys);  // 97 + 2 = 99 keys fit
    EXPECT_TRUE(build_calculate_expression(calc, CALCULATE_ROOT, 0, 0));
    EXPECT_EQ(calc.plot.calculate.expression.count, 99);
    EXPECT_EQ(calc.plot.calculate.expression.keys[0], 1997);
    // The wrapping keys sit at both ends: one opens the expression at index 0 and the closing
    // parenthesis takes the last index, 98.
    EXPECT_EQ(calc.plot.calculate.expression.keys[98], CLOSE);
    // An intersection takes both functions and seven keys more.
    define(PLOT_FUNCTION, 1, std::vector<key_code>(46, K1));
    define(PLOT_FUNCTION, 2, std::vector<key_code>(46, K1));
    // 46 + 46 + 7 = 99 just fits; one key more in f3 below makes 100.
    EXPECT_TRUE(build_calculate_expression(calc, CALCULATE_INTERSECTION, 0, 6));  // f2 & f3: 99 keys
    EXPECT_EQ(calc.plot.calculate.expression.count, 99);
    define(PLOT_FUNCTION, 2, std::vector<key_code>(47, K1));
    EXPECT_FALSE(build_calculate_expression(calc, CALCULATE_INTERSECTION, 0, 6));
    // One box from the root search and one from this refusal: the builds that fitted raised none.
    EXPECT_EQ(t.sys.boxes.size(), 2U);
}

TEST_F(plot_calculate_test, polar_and_parametric_values) {
    calc.settings.plot.type = PLOT_POLAR;
    define(PLOT_POLAR, 1, {K2});
    // The radius is the constant 2, so the result is the same at any angle.
    const calculate_outcome polar = calculate(CALCULATE_VALUE, 1, std::numbers::pi / 2);
    EXPECT_TRUE(polar.marked);
    EXPECT_EQ(polar.second, 2.0);
    calc.settings.plot.type = PLOT_PARAMETRIC;
    // A parametric function takes two slots, x then y: function 1 uses slots 2 and 3, and function
    // 2 below uses 4 and 5. At t = 0 the cosine gives x = 1 and the sine y = 0.
    define(PLOT_PARAMETRIC, 2, {COS, T, CLOSE});
    define(PLOT_PARAMETRIC, 3, {SIN, T, CLOSE});
    const calculate_outcome param = calculate(CALCULATE_VALUE, 1, 0.0);
    EXPECT_TRUE(param.marked);
    EXPECT_EQ(param.second, 1.0);
    EXPECT_EQ(param.third, 0.0);
    const calculate_outcome missing = calculate(CALCULATE_VALUE, 2, 0.0);  // pair 3 is empty
    EXPECT_FALSE(missing.marked);
}

TEST_F(plot_calculate_test, calculating_leaves_ans_and_the_error_state) {
    define(PLOT_FUNCTION, 0, {X, TIMES, X, MINUS, K2});
    calc.memory.ans = {7.0, 0.0};
    // An error is raised beforehand so that a calculation which cleared or replaced it would be
    // noticed; before is a copy taken ahead of both calls.
    raise_error(calc, ERR_DOMAIN);
    const error_state before = calc.errors;
    calculate(CALCULATE_ROOT, 0);
    calculate(CALCULATE_SLOPE, 0, 1.0);
    EXPECT_EQ(calc.memory.ans.re, 7.0);
    EXPECT_EQ(calc.errors.last_kind, before.last_kind);
    EXPECT_EQ(calc.errors.message.view(), before.message.view());
}

TEST_F(plot_calculate_test, the_table_pages_and_scrolls_by_lines) {
    define(PLOT_FUNCTION, 0, {K1, DIVIDE, X});
    define(PLOT_FUNCTION, 2, {SQRT, X});
    open_plot_table(calc);
    EXPECT_EQ(calc.plot.calculate.table.start, -10.0);
    EXPECT_EQ(calc.plot.calculate.table.delta, 0.1);
    int slots[6] = {};
    ASSERT_EQ(plot_table_columns(calc, slots), 2);  // the empty slots have no column
    // Columns are packed, so the second column belongs to slot 2. The cell calls below take the
    // row and then the slot, not the column.
    EXPECT_EQ(slots[1], 2);
    fill_plot_table(calc);
    // Ten rows by two defined functions.
    EXPECT_EQ(calc.plot.calculate.table.evaluations, 20);
    EXPECT_EQ(plot_table_cell_text(calc, 0, 0).view(), "-0.1");
    EXPECT_EQ(plot_table_cell_text(calc, 0, 2).view(), "Domain");  // a root of a negative number
    // Kept as a string of its own, since the table is refilled before the comparison.
    const std::string second_row(plot_table_cell_text(calc, 1, 0).view());

    ASSERT_TRUE(scroll_plot_table_line(calc, true));
    fill_plot_table(calc);
    EXPECT_EQ(calc.plot.calculate.table.evaluations, 22);  // only the new last row
    EXPECT_EQ(plot_table_cell_text(calc, 0, 0).view(), second_row);
    ASSERT_TRUE(scroll_plot_table_line(calc, false));
    fill_plot_table(calc);
    // The row scrolled off the top was not kept, so going back costs two evaluations again.
    EXPECT_EQ(calc.plot.calculate.table.evaluations, 24);
    ASSERT_TRUE(scroll_plot_table_pages(calc, 1));
    fill_plot_table(calc);
    EXPECT_EQ(calc.plot.calculate.table.evaluations, 44);  // all ten rows again
    // The line down and the line up cancel, and a page is ten rows: -10 + 10 * 0.1 = -9. The
    // tolerance allows for the rounding of repeated steps of 0.1.
    EXPECT_NEAR(calc.plot.calculate.table.start, -9.0, 1e-12);

    reset_plot_table(calc, 0.0, 1.0);
    fill_plot_table(calc);
    EXPECT_EQ(plot_table_row_value(calc, 3).view(), "3");
    EXPECT_EQ(plot_table_cell_text(calc, 0, 0).view(), "Div by Zero");
    // Row 4 stands at x = 0 + 4 * 1, whose square root is 2.
    EXPECT_EQ(plot_table_cell_text(calc, 4, 2).view(), "2");
    // A delta too small to move the start changes nothing.
    reset_plot_table(calc, 1e20, 1.0);
    // Near 1e20 neighbouring doubles lie 16384 apart, so adding 1, or 10 for a page, gives the
    // same number back. Both calls report false instead of pretending to have moved.
    EXPECT_FALSE(scroll_plot_table_line(calc, true));
    EXPECT_FALSE(scroll_plot_table_pages(calc, -1));
}

TEST_F(plot_calculate_test, table_error_words) {
    EXPECT_EQ(table_error_word(ERR_OVERFLOW), "Overflow");
    EXPECT_EQ(table_error_word(ERR_MATH), "Domain");
    EXPECT_EQ(table_error_word(ERR_PARENTHESIS_UNBALANCED), "Syntax");
    EXPECT_EQ(table_error_word(ERR_NO_STATS_Y_DATA), "No Stats y Data");
    EXPECT_EQ(table_error_word(ERR_FUNCTION_ARGUMENT_TYPE), "Data Type");
    EXPECT_EQ(table_error_word(ERR_NO_INTERSECTION_FOUND), "No Intersection Found");
    // An error without a word of its own in the table falls back to the general one.
    EXPECT_EQ(table_error_word(ERR_OPERATION_CANCELED), "Error");
}

}  // namespace
}  // namespace vexlor::testing
