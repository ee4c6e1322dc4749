// The fast tier against the full path: random expressions and variable
// values under random settings must give the same value bits, the same first
// error (kind, message, info), the same Ans and the same memory on both; and
// the fast tier must actually take what it is meant to take.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "expression/fast/expression_generator.h"
#include "expression/fast/fast_cache.h"
#include "expression/fast/tier_comparison.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"
#include "expression_keys.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;

constexpr int INDEX_X = 59, INDEX_Y = 60;
constexpr key_code RECALL_Y = 860, GT = 391, FLOOR = 167, ABS = 19, COS = 6, TAN = 7, LN = 11, FN_INT = 468,
                   IMAGINARY = 120, MAX = 400;

// Two calculators in step: `calc` on the fast tier, `full` on the full path
// alone. Whatever a test sets in `calc` before compare() is copied to `full`.
struct fast_tier : ::testing::Test {
    std::unique_ptr<testing::test_calculator> t = std::make_unique<testing::test_calculator>();
    std::unique_ptr<testing::test_calculator> t_full = std::make_unique<testing::test_calculator>();
    calculator& calc = t->calc;
    calculator& full = t_full->calc;
    operation_list full_list;

    fast_tier() {
        full.expression.fast.enabled = false;
        calc.expression.fast.lower_at_first_run = true;  // every list on the fast tier from its first run
    }

    // The same evaluation in both, from the same settings and memory; the
    // difference, "" when none. With `list`, the list of `calc`; `full`
    // compiles its own from `keys` when `compile` is set.
    std::string compare(const std::vector<key_code>& keys, const operation_list* list, bool for_plot,
                        bool compile = true) {
        full.settings = calc.settings;
        full.memory = calc.memory;
        if (list != nullptr && compile) {
            begin_evaluation(full);
            testing::compile_list(full, keys, full_list);
        }
        const testing::tier_outcome a =
            testing::evaluate_in(full, keys, list == nullptr ? nullptr : &full_list, for_plot);
        const testing::tier_outcome b = testing::evaluate_in(calc, keys, list, for_plot);
        return testing::tier_difference(a, b);
    }

    const fast_program* lowered(const std::vector<key_code>& keys, operation_list& list, bool for_plot = false) {
        begin_evaluation(calc);
        testing::compile_list(calc, keys, list);
        return fast_program_for(calc, list, for_plot);
    }
};

double value_of(std::mt19937& rng) {
    constexpr double SPECIAL[] = {0.0,  -0.0,  1.0, -1.0, 0.5, 2.0, 90.0, 1e300, -1e300, 1e-310, 3.141592653589793,
                                  1e15, 170.0, -2.5};
    std::uniform_int_distribution<int> kind(0, 5);
    switch (kind(rng)) {
        case 0:
            return SPECIAL[std::uniform_int_distribution<int>(0, 13)(rng)];
        case 1:
            return std::uniform_int_distribution<int>(-5, 12)(rng);
        default:
            return std::uniform_real_distribution<double>(-4.0, 4.0)(rng);
    }
}

TEST_F(fast_tier, RandomExpressionsGiveTheSameOutcomeOnBothTiers) {
    std::mt19937 rng(20261224);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    testing::expression_generator<decltype(pick)> generator(pick);
    constexpr calc_face FACES[] = {COMP_MODE, PLOT_MODE, PROG_MODE};
    int whole = 0;
    for (int n = 0; n < 3000; ++n) {
        calc.settings.angle = static_cast<angle_unit>(pick(3));
        calc.settings.complex = static_cast<complex_format>(pick(3));
        calc.settings.face = FACES[pick(3)];
        const bool for_plot = pick(4) == 0;
        for (const int index : {10, 11, 36, 37, INDEX_X, INDEX_Y}) {
            memory_store(calc, index, {value_of(rng), pick(12) == 0 ? value_of(rng) : 0.0});
        }
        calc.memory.ans = {value_of(rng), 0.0};
        const std::vector<key_code> keys = generator.generate();
        // Through the execute entry point, then the compiled list again with
        // other values and, the last time, another angle unit.
        ASSERT_EQ(compare(keys, nullptr, for_plot), "") << "case " << n;
        operation_list list;
        begin_evaluation(calc);
        testing::compile_list(calc, keys, list);
        for (int pass = 0; pass < 3; ++pass) {
            memory_store(calc, INDEX_X, {value_of(rng), 0.0});
            if (pass == 2) {
                calc.settings.angle = static_cast<angle_unit>((calc.settings.angle + 1) % 3);
            }
            ASSERT_EQ(compare(keys, &list, for_plot, pass == 0), "") << "case " << n << " pass " << pass;
        }
        const fast_program* p = fast_program_for(calc, list, for_plot);
        whole += p != nullptr && p->whole ? 1 : 0;
    }
    // The generator is meant to feed the fast tier mostly.
    EXPECT_GT(whole, 300);
}

struct lowering_case {
    const char* what;
    std::vector<key_code> keys;
    bool whole;
    int instructions;  // of the first segment; -1: not counted
};

TEST_F(fast_tier, TakesWhatComputesOnRealNumbersAndFoldsConstants) {
    const lowering_case cases[] = {
        {"sin(x)/x", {SIN, RECALL_X, CLOSE, DIVIDE, RECALL_X}, true, 3},  // one read of x
        {"abs(x-1)+Floor(x)", {ABS, RECALL_X, MINUS, K1, CLOSE, PLUS, FLOOR, RECALL_X, CLOSE}, true, 5},
        {"x^2*(x>0)", {RECALL_X, POWER, K2, TIMES, OPEN, RECALL_X, GT, K0, CLOSE}, true, 4},
        {"max(x,y)", {MAX, RECALL_X, COMMA, RECALL_Y, CLOSE}, true, 3},
        {"2*pi+1: folded", {K2, TIMES, PI, PLUS, K1}, true, 0},
        {"x+1->A", {RECALL_X, PLUS, K1, STORE_A}, true, 2},
        {"x+i", {RECALL_X, PLUS, IMAGINARY}, false, -1},
        {"{1,2}+x", {OPEN_BRACE, K1, COMMA, K2, CLOSE_BRACE, PLUS, RECALL_X}, false, -1},
        {"1/0: left to the full path", {K1, DIVIDE, K0}, false, -1},
        {"fnInt(x^2,x,0,1)", {FN_INT, RECALL_X, POWER, K2, COMMA, RECALL_X, COMMA, K0, COMMA, K1, CLOSE}, false, 2},
    };
    memory_store(calc, INDEX_X, {2.0, 0.0});
    for (const lowering_case& c : cases) {
        operation_list list;
        const fast_program* p = lowered(c.keys, list);
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(p->whole, c.whole) << c.what;
        if (c.instructions >= 0) {
            ASSERT_GE(p->segment_count, 1) << c.what;
            EXPECT_EQ(p->segments[0].end_instruction - p->segments[0].first_instruction, c.instructions) << c.what;
        }
        EXPECT_EQ(compare(c.keys, &list, false), "") << c.what;
    }
}

struct fallback_case {
    const char* what;
    std::vector<key_code> keys;
    complex_format complex;
    angle_unit angle;
    calc_value x;
    int error;  // -1: none
};

TEST_F(fast_tier, FallsBackToTheFullPathForTheFirstErrorAndComplexResults) {
    constexpr double BIG = 1e200;
    const fallback_case cases[] = {
        {"x/(x-x): division by zero",
         {RECALL_X, DIVIDE, OPEN, RECALL_X, MINUS, RECALL_X, CLOSE},
         ST_REAL,
         RADIAN,
         {2.0, 0.0},
         ERR_DIVISION_BY_ZERO},
        {"x*x: overflow", {RECALL_X, TIMES, RECALL_X}, ST_REAL, RADIAN, {BIG, 0.0}, ERR_OVERFLOW},
        {"ln(x) of a negative: domain", {LN, RECALL_X, CLOSE}, ST_REAL, RADIAN, {-1.0, 0.0}, ERR_DOMAIN},
        {"ln(x) of a negative, complex results", {LN, RECALL_X, CLOSE}, ST_COMPLEX_R, RADIAN, {-1.0, 0.0}, -1},
        {"sqrt(x)*2 of a negative, complex results",
         {SQRT, RECALL_X, TIMES, K2},
         ST_COMPLEX_R,
         RADIAN,
         {-4.0, 0.0},
         -1},
        {"tan(x) at 90 degrees", {TAN, RECALL_X, CLOSE}, ST_REAL, DEGREE, {90.0, 0.0}, ERR_DOMAIN},
        {"x+1 of a complex x", {RECALL_X, PLUS, K1}, ST_COMPLEX_R, RADIAN, {1.0, 2.0}, -1},
        {"x*x*0: overflow before the zero",
         {RECALL_X, TIMES, RECALL_X, TIMES, K0},
         ST_REAL,
         RADIAN,
         {BIG, 0.0},
         ERR_OVERFLOW},
        {"x*x->A: no store after an overflow",
         {RECALL_X, TIMES, RECALL_X, STORE_A},
         ST_REAL,
         RADIAN,
         {BIG, 0.0},
         ERR_OVERFLOW},
        {"cos(x)->A", {COS, RECALL_X, CLOSE, STORE_A}, ST_REAL, RADIAN, {0.5, 0.0}, -1},
    };
    for (const calc_face face : {COMP_MODE, PLOT_MODE}) {
        for (const fallback_case& c : cases) {
            calc.settings.face = face;
            calc.settings.complex = c.complex;
            calc.settings.angle = c.angle;
            memory_store(calc, INDEX_X, c.x);
            memory_store(calc, 10, {7.0, 0.0});
            EXPECT_EQ(compare(c.keys, nullptr, false), "") << c.what;
            if (face == COMP_MODE) {  // the plot face computes some without snapping
                EXPECT_EQ(error_pending(calc) ? calc.errors.last_kind : -1, c.error) << c.what;
            }
        }
    }
}

TEST_F(fast_tier, ALoweredListFollowsTheAngleUnitAndTheFace) {
    // sin(30) is folded when lowered; the fold is made again for the new unit.
    const std::vector<key_code> keys = {SIN, K3, K0, CLOSE};
    operation_list list;
    testing::compile_list(calc, keys, list);
    calc.settings.angle = DEGREE;
    begin_evaluation(calc);
    EXPECT_NEAR(run_evaluation(calc, list, false).re, 0.5, 1e-15);
    EXPECT_EQ(compare(keys, &list, false), "");
    calc.settings.angle = RADIAN;
    begin_evaluation(calc);
    EXPECT_EQ(run_evaluation(calc, list, false).re, std::sin(30.0));
    EXPECT_EQ(compare(keys, &list, false), "");
    // sin(pi) is snapped to 0 except on the plot face.
    const std::vector<key_code> sin_pi = {SIN, PI, CLOSE};
    testing::compile_list(calc, sin_pi, list);
    begin_evaluation(calc);
    EXPECT_EQ(run_evaluation(calc, list, false).re, 0.0);
    calc.settings.face = PLOT_MODE;
    begin_evaluation(calc);
    EXPECT_NE(run_evaluation(calc, list, false).re, 0.0);
    EXPECT_EQ(compare(sin_pi, &list, false), "");
}

TEST_F(fast_tier, CalculusCallsRunTheirExpressionOnTheFastTier) {
    // fnInt(x^2*cos(x),x,0,1), and the same with a stray i in the integrand.
    const std::vector<key_code> real_integrand = {FN_INT, RECALL_X, POWER, K2, TIMES, COS, RECALL_X, CLOSE,
                                                  COMMA,  RECALL_X, COMMA, K0, COMMA, K1,  CLOSE};
    operation_list list;
    const fast_program* p = lowered(real_integrand, list);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->segment_count, 1);
    EXPECT_EQ(p->segment_at[0], 0);  // the integrand, where every repeat starts
    memory_store(calc, INDEX_X, {5.0, 0.0});
    EXPECT_EQ(compare(real_integrand, &list, false), "");
    memory_store(calc, INDEX_X, {5.0, 0.0});
    begin_evaluation(calc);
    const calc_value v = run_evaluation(calc, list, false);
    EXPECT_NEAR(v.re, 2.0 * std::cos(1.0) + std::sin(1.0) - 2.0 * std::sin(1.0), 1e-9);
    EXPECT_EQ(memory_recall(calc, INDEX_X).re, 5.0);  // x is put back
}

}  // namespace
}  // namespace vexlor
