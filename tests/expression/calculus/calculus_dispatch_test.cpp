// The calculus functions inside an evaluation: compiled from key codes and
// run by the run loop with a dispatcher that hands the calculus opcodes to
// dispatch_calculus and the rest to the basic operation dispatch.

#include "expression/calculus/calculus_dispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "core/memory.h"
#include "expression/run/evaluator.h"
#include "expression/tables/operator_facts.h"
#include "expression_keys.h"
#include "listmatrix/list/list_storage.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::test_calculator;
using keys = std::vector<key_code>;

constexpr key_code FN_INT = 468, FN_DERIV = 477, FN_MIN = 475, FN_MAX = 476, FN_EVAL = 478, PROD = 480, SEQ = 481,
                   FN_ROOT = 483, IMAGINARY = 120, RECALL_Y = 860, RECALL_T = 855;
// The plot forms take only the expression and a closing bracket. Variable, bounds and point are
// not typed but come from the plot type and calculus.plot, so call() does not fit them.
constexpr key_code PLOT_FN_DERIV = 1996, PLOT_FN_ROOT = 1997, PLOT_FN_MAX = 1998, PLOT_FN_MIN = 1999;

// The left side is taken by value and grows in that copy, so the shared constants below can stand
// in many sums unchanged. A bare brace list cannot be an operand, which is why single keys are
// wrapped as keys{...}.
keys operator+(keys a, const keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// f(expression, variable, arguments...) with the closing bracket.
keys call(key_code f, const keys& expression, key_code variable, std::initializer_list<keys> rest) {
    // call(FN_INT, X_SQUARED, RECALL_X, {{K0}, {K1}}) gives fnInt, x, times, x, comma, x, comma,
    // 0, comma, 1, close. Each inner brace list is one argument typed key by key, so {K1, K0} is
    // the number 10 and not two arguments.
    keys k = keys{f} + expression + keys{COMMA, variable};
    for (const keys& r : rest) {
        k = k + keys{COMMA} + r;
    }
    // The result carries its own closing bracket, so it can serve as the expression of another
    // call(), which is how the nested cases are built.
    return k + keys{CLOSE};
}

const keys X = {RECALL_X};
const keys X_SQUARED = {RECALL_X, TIMES, RECALL_X};
const keys MINUS_ONE = {NEG, K1};

// The kind of the opcode alone decides the route. for_plot goes on unchanged to both sides, so a
// test can ask for plot accuracy through the same function.
dispatch_outcome calculus_test_dispatch(calculator& calc, const operation& op, bool for_plot) {
    if (opcode_kind(op.opcode) == OPK_EXPR_ARG) {
        return dispatch_calculus(calc, op, for_plot);
    }
    return dispatch_operation(calc, op, for_plot);
}

// Starts the evaluation, compiles into the calculator's own operation list and runs that list.
// Errors are not looked at here: after a failure the returned value means nothing, and the caller
// has to ask error_pending. The same calculator may be run again after a failed run without
// clearing the error first, which the error estimate test relies on.
calc_value run(calculator& calc, const keys& k, bool for_plot = false) {
    begin_evaluation(calc);
    testing::compile_list(calc, k, calc.expression.operations);
    return run_evaluation(calc, calc.expression.operations, for_plot, calculus_test_dispatch);
}

// Samples of the expression made by call `id`: every step after set-up
// takes one value of the expression. (The pass before set-up comes on top.)
int samples_of(const calculator& calc, int id) {
    // The call records outlive the run, so the count can be read afterwards, but only until the
    // next run on the same calculator.
    return calc.expression.run.calls[static_cast<std::size_t>(id)].iterations;
}

// The tolerance applies to the real and the imaginary part alike, and 0 asks for exact equality.
// max_samples is an upper limit on the work, not the expected count.
struct value_case {
    const char* what;
    keys k;
    calc_value expected;
    double tolerance;
    int max_samples;  // of the outermost call (call id 0)
};

// Every case runs with x = 7 beforehand (and y = t = 0) and must leave them so.
TEST(CalculusDispatch, ResultsAndTheVariableAfterwards) {
    const double third = 1.0 / 3.0;
    // Some expected values by hand: the slope of x*x*x at 5 is 3*25 = 75. The integral of t*t from
    // 0 to x has the slope x*x, so 4 at x = 2. x*x is 1 and 4 at the ends -1 and 2, so no change
    // of sign shows the root at 0. Prod(x, x, 1, 0) counts down over two factors, 1*0 = 0. The
    // last case sums 1 + 3 + 6 = 10 and gives 2 + 10*2 = 22, with three samples counted for the
    // outer call.
    const value_case cases[] = {
        {"fnInt(x*x, x, 0, 1)", call(FN_INT, X_SQUARED, RECALL_X, {{K0}, {K1}}), {third, 0}, 1e-15, 61},
        {"fnInt(x*x, x, 0, 1, 1e-12): the tolerance is raised to 1e-9",
         call(FN_INT, X_SQUARED, RECALL_X, {{K0}, {K1}, {K1, EXP, NEG, K1, K2}}),
         {third, 0},
         1e-15,
         61},
        {"fnInt(x*x, x, 1, 0) backwards", call(FN_INT, X_SQUARED, RECALL_X, {{K1}, {K0}}), {-third, 0}, 1e-15, 61},
        {"fnInt(1/x, x, 1, 2) with y as the variable",
         call(FN_INT, {K1, DIVIDE, RECALL_Y}, RECALL_Y, {{K1}, {K2}}),
         {std::numbers::ln2, 0},
         1e-15,
         61 + 122 * 199},
        {"fnDeriv(x*x*x, x, 5)",
         call(FN_DERIV, X_SQUARED + keys{TIMES, RECALL_X}, RECALL_X, {{K5}}),
         {75, 0},
         1e-10,
         30},
        {"fnDeriv(3, x, 5): a constant", call(FN_DERIV, {K3}, RECALL_X, {{K5}}), {0, 0}, 0, 30},
        {"fnDeriv(fnInt(t*t, t, 0, x), x, 2)",
         call(FN_DERIV, call(FN_INT, {RECALL_T, TIMES, RECALL_T}, RECALL_T, {{K0}, X}), RECALL_X, {{K2}}),
         {4, 0},
         1e-9,
         30},
        {"fnRoot(x*x-2, x, 0, 2)",
         call(FN_ROOT, X_SQUARED + keys{MINUS, K2}, RECALL_X, {{K0}, {K2}}),
         {std::numbers::sqrt2, 0},
         1e-13,
         1998 + 2000},
        {"fnRoot(x*x, x, -1, 2): the minimum fallback",
         call(FN_ROOT, X_SQUARED, RECALL_X, {MINUS_ONE, {K2}}),
         {0, 0},
         1e-7,
         1998 + 1001 + 2000},
        {"fnMin((x-1)(x-1), x, -3, 3)",
         call(FN_MIN, {OPEN, RECALL_X, MINUS, K1, CLOSE, TIMES, OPEN, RECALL_X, MINUS, K1, CLOSE}, RECALL_X,
              {{NEG, K3}, {K3}}),
         {1, 0},
         1e-8,
         2001 + 2000},
        {"fnMin((x-1)(x-1), x, 3, -3)",
         call(FN_MIN, {OPEN, RECALL_X, MINUS, K1, CLOSE, TIMES, OPEN, RECALL_X, MINUS, K1, CLOSE}, RECALL_X,
              {{K3}, {NEG, K3}}),
         {1, 0},
         1e-8,
         2001 + 2000},
        {"fnMax(x(2-x), x, 5, -5)",
         call(FN_MAX, {RECALL_X, OPEN, K2, MINUS, RECALL_X, CLOSE}, RECALL_X, {{K5}, {NEG, K5}}),
         {1, 0},
         1e-8,
         2001 + 2000},
        {"Summ(x*x, x, 1, 10)", call(SUMM, X_SQUARED, RECALL_X, {{K1}, {K1, K0}}), {385, 0}, 0, 10},
        {"Summ(x, x, 10, 1) runs downwards", call(SUMM, X, RECALL_X, {{K1, K0}, {K1}}), {55, 0}, 0, 10},
        {"Prod(x*x, x, 1, 5)", call(PROD, X_SQUARED, RECALL_X, {{K1}, {K5}}), {14400, 0}, 0, 5},
        {"Prod(x, x, 1, 0)", call(PROD, X, RECALL_X, {{K1}, {K0}}), {0, 0}, 0, 2},
        {"Summ(x*i, x, 1, 3)", call(SUMM, {RECALL_X, TIMES, IMAGINARY}, RECALL_X, {{K1}, {K3}}), {0, 6}, 0, 3},
        {"fnEval(x*x+1, x, 2i)",
         call(FN_EVAL, X_SQUARED + keys{PLUS, K1}, RECALL_X, {{K2, TIMES, IMAGINARY}}),
         {-3, 0},
         0,
         1},
        {"2 + Summ(Summ(y, y, 1, x), x, 1, 3) * 2: nested, inside a larger expression",
         keys{K2, PLUS} + call(SUMM, call(SUMM, {RECALL_Y}, RECALL_Y, {{K1}, X}), RECALL_X, {{K1}, {K3}}) +
             keys{TIMES, K2},
         {22, 0},
         0,
         3},
    };
    for (const value_case& c : cases) {
        // A new calculator for each case keeps memory, answer and call records of one case out of
        // the next.
        test_calculator t;
        memory_store(t.calc, MEMORY_X, real_value(7.0));
        const calc_value v = run(t.calc, c.k);
        // A pending error ends the whole test here, since the value and the counts checked below
        // would say nothing about the case.
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        EXPECT_NEAR(v.re, c.expected.re, c.tolerance) << c.what;
        EXPECT_NEAR(v.im, c.expected.im, c.tolerance) << c.what;
        // A finished run also puts its value into the answer memory; the error cases further down
        // check that a failed run does not.
        EXPECT_EQ(t.calc.memory.ans, v) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(7.0)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_Y), calc_value{}) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_T), calc_value{}) << c.what;
        // Calls that borrow a variable must have given back its old value by the end. An entry
        // left here would mean that a save had no matching restore.
        EXPECT_EQ(t.calc.expression.run.saved.count, 0) << c.what;
        // At least one sample shows that the expression was really repeated after set-up; the
        // upper limit catches a method that still converges but does too much work.
        EXPECT_GE(samples_of(t.calc, 0), 1) << c.what;
        EXPECT_LE(samples_of(t.calc, 0), c.max_samples) << c.what;
    }
}

TEST(CalculusDispatch, FirstPassErrorsWithTheOldValueAreDropped) {
    // x = 0: the pass before set-up divides by zero; the result is ln 2.
    test_calculator t;
    // After set-up 1/x is sampled only between 1 and 2, where it is finite, so an error pending
    // below could only stem from the pass with x = 0.
    const calc_value v = run(t.calc, call(FN_INT, {K1, DIVIDE, RECALL_X}, RECALL_X, {{K1}, {K2}}));
    ASSERT_FALSE(error_pending(t.calc)) << t.calc.errors.message.view();
    EXPECT_NEAR(v.re, std::numbers::ln2, 1e-15);
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{});
}

TEST(CalculusDispatch, ANestedCallFailingInTheEnclosingFirstPassIsDropped) {
    struct nested_case {
        const char* what;
        keys k;
        double expected;
        double tolerance;
    };
    // x = -0.5 beforehand: in the first pass of the outer call the inner
    // one gets a bound that is no integer, or a function without a root.
    const nested_case cases[] = {
        {"Summ(Summ(y, y, 1, x), x, 1, 3)",
         call(SUMM, call(SUMM, {RECALL_Y}, RECALL_Y, {{K1}, X}), RECALL_X, {{K1}, {K3}}), 10, 0},
        {"fnInt(fnRoot(t*t-x, t, 0, 10), x, 1, 4)",
         call(FN_INT, call(FN_ROOT, {RECALL_T, TIMES, RECALL_T, MINUS, RECALL_X}, RECALL_T, {{K0}, {K1, K0}}), RECALL_X,
              {{K1}, {K4}}),
         14.0 / 3.0, 1e-12},
    };
    // Expected values: the inner sums for x = 1, 2, 3 are 1, 3 and 6, together 10. The root of t*t
    // - x is the square root of x, whose integral from 1 to 4 is 2/3 * (8 - 1) = 14/3. With x =
    // -0.5 the same function is t*t + 0.5, which has no root.
    for (const nested_case& c : cases) {
        test_calculator t;
        memory_store(t.calc, MEMORY_X, real_value(-0.5));
        const calc_value v = run(t.calc, c.k);
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        EXPECT_NEAR(v.re, c.expected, c.tolerance) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(-0.5)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_T), calc_value{}) << c.what;
        EXPECT_EQ(t.calc.expression.run.saved.count, 0) << c.what;
    }
    // Once the outer call repeats, the inner call's error ends the run:
    // Summ(Summ(y, y, 1, x/2), x, 1, 2) meets the bound 0.5 at x = 1.
    test_calculator t;
    // x is 0 before this run, so in the first pass the bound x/2 is 0, an integer, and nothing
    // fails yet. The error arises only when the outer call has set x to 1.
    run(t.calc, call(SUMM, call(SUMM, {RECALL_Y}, RECALL_Y, {{K1}, {RECALL_X, DIVIDE, K2}}), RECALL_X, {{K1}, {K2}}));
    EXPECT_EQ(t.calc.errors.message.view(), "Domain Error");
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{});
}

// The kind is turned into its text with error_message, so the cases do not depend on the wording
// of the messages.
struct error_case {
    const char* what;
    keys k;
    int kind;
};

TEST(CalculusDispatch, ErrorsEndTheRunAndRestoreTheVariables) {
    // Several cases sit right beside a limit: Seq from 1 to 1000 has one value more than the 999 a
    // list takes, and fnDeriv is given one argument too few and one too many around the three it
    // needs. Bounds of Seq must be integers, so 1.5 is a domain error.
    const error_case cases[] = {
        {"fnInt(fnInt(x*y, x, 0, 1), y, 0, 1)",
         call(FN_INT, call(FN_INT, {RECALL_X, TIMES, RECALL_Y}, RECALL_X, {{K0}, {K1}}), RECALL_Y, {{K0}, {K1}}),
         ERR_CANT_NEST_FNINT},
        {"fnRoot(x*x+1, x, -1, 1)", call(FN_ROOT, X_SQUARED + keys{PLUS, K1}, RECALL_X, {MINUS_ONE, {K1}}),
         ERR_NO_ROOT_FOUND},
        {"Seq(x, x, 1, 1000)", call(SEQ, X, RECALL_X, {{K1}, {K1, K0, K0, K0}}), ERR_LIST_SIZE},
        {"Seq(x, x, 1.5, 3)", call(SEQ, X, RECALL_X, {{K1, POINT, K5}, {K3}}), ERR_DOMAIN},
        {"Summ(x, x, 1, 2000000000)", call(SUMM, X, RECALL_X, {{K1}, {K2, EXP, K9}}), ERR_DOMAIN},
        {"Summ(1/(x-2), x, 1, 3) divides by zero while repeating",
         call(SUMM, {K1, DIVIDE, OPEN, RECALL_X, MINUS, K2, CLOSE}, RECALL_X, {{K1}, {K3}}), ERR_DIVISION_BY_ZERO},
        {"fnInt(x*i, x, 0, 1): a complex integrand", call(FN_INT, {RECALL_X, TIMES, IMAGINARY}, RECALL_X, {{K0}, {K1}}),
         ERR_FUNCTION_ARGUMENT_TYPE},
        {"fnInt(x, 2, 0, 1): no variable", call(FN_INT, X, K2, {{K0}, {K1}}), ERR_FUNCTION_ARGUMENT_TYPE},
        {"fnInt(x, x, 0, i)", call(FN_INT, X, RECALL_X, {{K0}, {IMAGINARY}}), ERR_FUNCTION_ARGUMENT_TYPE},
        {"fnDeriv(x, x)", keys{FN_DERIV, RECALL_X, COMMA, RECALL_X, CLOSE}, ERR_FUNCTION_ARGUMENT_COUNT},
        {"fnDeriv(x, x, 1, 2)", call(FN_DERIV, X, RECALL_X, {{K1}, {K2}}), ERR_FUNCTION_ARGUMENT_COUNT},
    };
    for (const error_case& c : cases) {
        test_calculator t;
        // With x = -5 the first pass of Summ(1/(x-2), x, 1, 3) computes 1/(-7) without trouble, so
        // its division by zero can come only from the repetition at x = 2.
        memory_store(t.calc, MEMORY_X, real_value(-5.0));
        memory_store(t.calc, MEMORY_Y, real_value(0.5));
        t.calc.memory.ans = real_value(8.0);
        run(t.calc, c.k);
        ASSERT_TRUE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(t.calc.errors.message.view(), error_message(c.kind)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(-5.0)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_Y), real_value(0.5)) << c.what;
        // The answer still holds the 8 set above: a failed run must not overwrite it with a
        // partial result.
        EXPECT_EQ(t.calc.memory.ans, real_value(8.0)) << c.what;
        EXPECT_EQ(t.calc.expression.run.saved.count, 0) << c.what;
    }
}

TEST(CalculusDispatch, SeqBuildsTheListAnswer) {
    struct seq_case {
        const char* what;
        keys k;
        std::vector<calc_value> rows;
    };
    // Rows keep the order of evaluation, so bounds from 5 to 1 give 5, 4, 3, 2, 1. Equal bounds
    // give a list with one row, here the complex value 2i.
    const seq_case cases[] = {
        {"Seq(x*x, x, 1, 4)",
         call(SEQ, X_SQUARED, RECALL_X, {{K1}, {K4}}),
         {real_value(1), real_value(4), real_value(9), real_value(16)}},
        {"Seq(x, x, 5, 1)",
         call(SEQ, X, RECALL_X, {{K5}, {K1}}),
         {real_value(5), real_value(4), real_value(3), real_value(2), real_value(1)}},
        {"Seq(x*i, x, 2, 2)", call(SEQ, {RECALL_X, TIMES, IMAGINARY}, RECALL_X, {{K2}, {K2}}), {{0, 2}}},
    };
    for (const seq_case& c : cases) {
        test_calculator t;
        t.calc.memory.ans = real_value(8.0);
        run(t.calc, c.k);
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        // A list result is flagged in the memory and lies in the LIST_ANSWER variable, while the
        // plain number answer keeps its earlier value, checked below.
        EXPECT_TRUE(t.calc.memory.list_result()) << c.what;
        const list_var& answer = t.calc.listmatrix.lists.list_vars[LIST_ANSWER];
        ASSERT_TRUE(answer.defined) << c.what;
        // The row count has to match before the loop, which would otherwise read elements beyond
        // the end of a list that came out too short.
        ASSERT_EQ(answer.rows(), static_cast<int>(c.rows.size())) << c.what;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(answer.elements[i], c.rows[i]) << c.what << " row " << i;
        }
        EXPECT_EQ(t.calc.memory.ans, real_value(8.0)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{}) << c.what;
    }
    // 999 values are the most.
    test_calculator t;
    run(t.calc, call(SEQ, X, RECALL_X, {{K1}, {K9, K9, K9}}));
    ASSERT_FALSE(error_pending(t.calc));
    EXPECT_EQ(t.calc.listmatrix.lists.list_vars[LIST_ANSWER].rows(), 999);
    // Seq takes exactly one sample for each row, so the count equals the length of the list.
    EXPECT_EQ(samples_of(t.calc, 0), 999);
}

TEST(CalculusDispatch, FnIntErrorEstimateAndPlotTolerance) {
    test_calculator t;
    EXPECT_EQ(t.calc.calculus.last_fnint_error, 0.0);
    run(t.calc, call(FN_INT, X_SQUARED, RECALL_X, {{K0}, {K1}}));
    // The estimate is kept to compare with after the failing run. It has to be above 0, because 0
    // is also its value before the first fnInt.
    const double estimate = t.calc.calculus.last_fnint_error;
    EXPECT_GT(estimate, 0.0);
    EXPECT_LT(estimate, 1e-5);
    // A failed run leaves the estimate of the last finished fnInt.
    run(t.calc, call(FN_INT, X_SQUARED, RECALL_X, {{K0}, {IMAGINARY}}));
    EXPECT_EQ(t.calc.calculus.last_fnint_error, estimate);
    // 1/(x*x + 0.0001) on [-1, 1] needs bisections; a plot stops at 0.002.
    const keys peak = call(FN_INT, {K1, DIVIDE, OPEN, RECALL_X, TIMES, RECALL_X, PLUS, POINT, K0, K0, K0, K1, CLOSE},
                           RECALL_X, {MINUS_ONE, {K1}});
    // The integral of 1/(x*x + a*a) from -1 to 1 is 2/a * atan(1/a). Here a*a = 0.0001, so a =
    // 0.01 and the value is 200 * atan(100), about 312.2. The tolerances below are therefore
    // scaled by it.
    const double exact = 2.0 * 100.0 * std::atan(100.0);
    EXPECT_NEAR(run(t.calc, peak).re, exact, 1e-9 * exact);
    // Read before the second run, which replaces the call records.
    const int full = samples_of(t.calc, 0);
    EXPECT_NEAR(run(t.calc, peak, true).re, exact, 0.002 * exact);
    // The smaller count is the real proof that the plot tolerance was used, since a result of full
    // accuracy would pass the wider check above as well.
    EXPECT_LT(samples_of(t.calc, 0), full);
}

TEST(CalculusDispatch, PlotFormsUseThePlotBoundsAndVariable) {
    struct plot_case {
        const char* what;
        plot_type type;
        keys k;
        double expected;
        double tolerance;
    };
    // f(v) = v*v - 2 over [0, 10], or at the point 3.
    auto f = [](key_code variable) { return keys{variable, TIMES, variable, MINUS, K2, CLOSE}; };
    // Minimum and maximum return the place, not the height: on [0, 10] the function is lowest at
    // 0, where it is -2, and highest at 10, where it is 98. The slope 2*v at 3 is 6.
    const plot_case cases[] = {
        {"root, function plot", PLOT_FUNCTION, keys{PLOT_FN_ROOT} + f(RECALL_X), std::numbers::sqrt2, 1e-13},
        {"minimum, polar plot (theta)", PLOT_POLAR, keys{PLOT_FN_MIN} + f(869), 0.0, 1e-7},
        {"maximum, parametric plot (t)", PLOT_PARAMETRIC, keys{PLOT_FN_MAX} + f(RECALL_T), 10.0, 1e-12},
        {"slope at 3", PLOT_FUNCTION, keys{PLOT_FN_DERIV} + f(RECALL_X), 6.0, 1e-10},
    };
    for (const plot_case& c : cases) {
        test_calculator t;
        t.calc.settings.plot.type = c.type;
        // In this order: lower bound, upper bound and the point used by the slope.
        t.calc.calculus.plot = {0.0, 10.0, 3.0};
        memory_store(t.calc, MEMORY_X, real_value(-4.0));
        const calc_value v = run(t.calc, c.k, true);
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        EXPECT_NEAR(v.re, c.expected, c.tolerance) << c.what;
        // x keeps its value also where the plot type makes theta or t the variable.
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(-4.0)) << c.what;
    }
    // The value at the point a minimum or maximum search found.
    test_calculator t;
    t.calc.calculus.plot = {-10.0, 10.0, 0.0};
    run(t.calc, keys{PLOT_FN_MAX, NEG, RECALL_X, TIMES, RECALL_X, PLUS, K5, CLOSE}, true);
    ASSERT_FALSE(error_pending(t.calc));
    // The function 5 - x*x peaks at x = 0 with height 5. The check can be this tight because near
    // the top a small error in the place enters the height only squared: 1e-8 in x changes it by
    // about 1e-16.
    EXPECT_DOUBLE_EQ(t.calc.calculus.extremum_value, 5.0);
}

}  // namespace
}  // namespace vexlor
