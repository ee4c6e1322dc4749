// The calculus functions typed as keys and run through the whole engine,
// with the elementary and list functions of the full dispatch.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "core/memory.h"
#include "expression_keys.h"
#include "listmatrix/list/list_storage.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::test_calculator;
using keys = std::vector<key_code>;

constexpr key_code FN_INT = 468, FN_DERIV = 477, FN_MIN = 475, FN_MAX = 476, SEQ = 481, FN_ROOT = 483,
                   ERROR_ESTIMATE = 482, E_POWER = 111, SQUARED = 9, LIST_SUM = 456, RECALL_Y = 860;

keys operator+(keys a, const keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Joins the keys in typing order, expression first, then the variable, then one comma before each
// further argument. A nested call passes as an argument or expression because it brings its own
// closing bracket.
keys call(key_code f, const keys& expression, key_code variable, std::initializer_list<keys> rest) {
    keys k = keys{f} + expression + keys{COMMA, variable};
    for (const keys& r : rest) {
        k = k + keys{COMMA} + r;
    }
    return k + keys{CLOSE};
}

// The SIN key already stands for the name with its opening bracket, so the sequence must end with
// CLOSE.
const keys SIN_X = {SIN, RECALL_X, CLOSE};
// 3.14 lies just short of pi, so the interval from -3.14 to 3.14 holds one minimum of the sine, at
// -pi/2, and one maximum, at pi/2. Neither lies at a bound.
const keys PI_314 = {K3, POINT, K1, K4};
const keys MINUS_PI_314 = {NEG, K3, POINT, K1, K4};

struct value_case {
    const char* what;
    keys k;
    double expected;
    double tolerance;
};

TEST(CalculusEndToEnd, WithElementaryFunctions) {
    // For fnRoot the function is e - 3, below 0, at 1 and e*e - 4, above 0, at 2, so the bounds
    // enclose a change of sign.
    const value_case cases[] = {
        {"fnMin(sin(x), x, -3.14, 3.14)", call(FN_MIN, SIN_X, RECALL_X, {MINUS_PI_314, PI_314}), -std::numbers::pi / 2,
         1e-7},
        {"fnMin(sin(x), x, 3.14, -3.14)", call(FN_MIN, SIN_X, RECALL_X, {PI_314, MINUS_PI_314}), -std::numbers::pi / 2,
         1e-7},
        {"fnMax(sin(x), x, -3.14, 3.14)", call(FN_MAX, SIN_X, RECALL_X, {MINUS_PI_314, PI_314}), std::numbers::pi / 2,
         1e-7},
        // mpmath: findroot(exp(x) - x - 2, 1.5) = 1.1461932206205825852
        {"fnRoot(e^x - x - 2, x, 1, 2)",
         call(FN_ROOT, {E_POWER, RECALL_X, MINUS, RECALL_X, MINUS, K2}, RECALL_X, {{K1}, {K2}}), 1.1461932206205826,
         1e-13},
        {"fnInt(x^2, x, 0, 1)", call(FN_INT, {RECALL_X, SQUARED}, RECALL_X, {{K0}, {K1}}), 1.0 / 3.0, 1e-15},
        {"fnDeriv(sin(x), x, 0)", call(FN_DERIV, SIN_X, RECALL_X, {{K0}}), 1.0, 1e-12},
        {"fnInt(sin(x), x, 0, pi)", call(FN_INT, SIN_X, RECALL_X, {{K0}, {PI}}), 2.0, 1e-14},
        // An inner Seq inside the expression of an outer Seq, summed up:
        // listSum(Seq(listSum(Seq(y, y, 1, x)), x, 1, 4)) = 1 + 3 + 6 + 10.
        {"nested Seq",
         keys{LIST_SUM} +
             call(SEQ, keys{LIST_SUM} + call(SEQ, {RECALL_Y}, RECALL_Y, {{K1}, {RECALL_X}}) + keys{CLOSE}, RECALL_X,
                  {{K1}, {K4}}) +
             keys{CLOSE},
         20.0, 0},
    };
    for (const value_case& c : cases) {
        test_calculator t;
        memory_store(t.calc, MEMORY_X, real_value(0.25));
        // testing::execute takes the place of the separate compile and run steps with a special
        // dispatcher.
        const calc_value v = testing::execute(t.calc, c.k);
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        EXPECT_NEAR(v.re, c.expected, c.tolerance) << c.what;
        // All results here are real, so the imaginary part must be exactly 0, whatever the
        // tolerance of the case.
        EXPECT_EQ(v.im, 0.0) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(0.25)) << c.what;
        EXPECT_EQ(memory_recall(t.calc, MEMORY_Y), calc_value{}) << c.what;
    }
}

TEST(CalculusEndToEnd, ErrorOneReadsTheLastEstimate) {
    test_calculator t;
    testing::execute(t.calc, call(FN_INT, {RECALL_X, SQUARED}, RECALL_X, {{K0}, {K1}}));
    ASSERT_FALSE(error_pending(t.calc));
    // The second expression is run on the same calculator, because the estimate has to outlast the
    // evaluation that made it.
    const calc_value estimate = testing::execute(t.calc, {ERROR_ESTIMATE, K1, CLOSE});
    ASSERT_FALSE(error_pending(t.calc)) << t.calc.errors.message.view();
    EXPECT_GT(estimate.re, 0.0);
    EXPECT_LT(estimate.re, 1e-5);
}

TEST(CalculusEndToEnd, ACancelStopsALongIntegral) {
    test_calculator t;
    memory_store(t.calc, MEMORY_X, real_value(3.0));
    t.sys.set_tick_step(501);  // every look at the clock finds the period over
    // Queued before the start, so the request is already waiting when the integral first looks at
    // the clock. The integral itself is short; the large tick step is what makes a check fall
    // within it.
    t.sys.queue_cancel_request();
    testing::execute(t.calc, call(FN_INT, SIN_X, RECALL_X, {{K0}, {K1}}));
    EXPECT_EQ(t.calc.errors.message.view(), "Operation Canceled");
    // A cancel ends the run like any other error, so the borrowed variable has to get its old
    // value back.
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(3.0));
}

}  // namespace
}  // namespace vexlor
