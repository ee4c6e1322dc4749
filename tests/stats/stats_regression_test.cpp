/*
 * Checks the fitted coefficients a, b and r of the four regression models and the estimates made
 * from them in both directions. Points are entered as alternating x and y values, and the model is
 * a setting read when a result is asked for, so the same data can be fitted again after changing
 * it. Expected values come from curves with known coefficients, from small data sets worked by
 * hand, or from exact arithmetic. Errors stay pending, so a test clears them or takes a new
 * calculator before checking the next one.
 */
#include "stats/stats_regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/errors.h"
#include "stats/stats_entry.h"
#include "stats/stats_values.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

struct stats_regression : ::testing::Test {
    testing::test_calculator t;
    calculator& calc = t.calc;

    // xy lists the points flat, as x1, y1, x2, y2 and so on, so its length should be even.
    // Two-variable mode is set first because it decides how each entered value is stored.
    void points(std::initializer_list<double> xy, regression_model model) {
        calc.settings.stats_var = STATS_DOUBLE_VAR;
        calc.settings.regression = model;
        for (const double v : xy) {
            stats_add_value(calc, real_value(v));
        }
    }
};

TEST_F(stats_regression, EachModelRecoversItsCurve) {
    // The roles of a and b follow the curves in the table: a is the slope or exponent, and b the
    // constant term or, for the exponential and power models, the factor in front.
    struct model_case {
        regression_model model;
        double a;
        double b;
        double (*curve)(double);
    };
    const model_case cases[] = {
        {R_LINEAR, -1.5, 4, [](double x) { return -1.5 * x + 4; }},
        {R_LOGARITHMIC, 4, 1, [](double x) { return 4 * std::log(x) + 1; }},
        {R_EXPON, 0.5, 3, [](double x) { return 3 * std::exp(0.5 * x); }},
        {R_POWER, 1.5, 2, [](double x) { return 2 * std::pow(x, 1.5); }},
    };
    for (const model_case& c : cases) {
        // Each model gets its own calculator, since points from an earlier curve would spoil the
        // fit.
        testing::test_calculator u;
        u.calc.settings.stats_var = STATS_DOUBLE_VAR;
        u.calc.settings.regression = c.model;
        // All x are positive and each curve that needs the logarithm of y stays positive, so every
        // model can be fitted.
        for (const double x : {1.0, 2.0, 4.0, 8.0}) {
            stats_add_value(u.calc, real_value(x));
            stats_add_value(u.calc, real_value(c.curve(x)));
        }
        EXPECT_NEAR(stats_value(u.calc, STAT_A), c.a, 1e-13) << c.model;
        EXPECT_NEAR(stats_value(u.calc, STAT_B), c.b, 1e-12) << c.model;
        // The falling line gives r = -1, so only the size is compared.
        EXPECT_NEAR(std::fabs(stats_value(u.calc, STAT_R)), 1.0, 1e-14) << c.model;
        // 3 is not one of the fitted points, so this goes through the fitted curve. The next check
        // goes back the other way, from the curve's value at 5 to 5.
        EXPECT_NEAR(regress_y(u.calc, real_value(3)), c.curve(3), 1e-11) << c.model;
        EXPECT_NEAR(regress_x(u.calc, real_value(c.curve(5))), 5.0, 1e-11) << c.model;
        EXPECT_FALSE(error_pending(u.calc)) << c.model;
    }
}

// The points lie exactly on y = 2x, and the results are compared without tolerance. The estimates
// are then 2 * 5 = 10 and 8 / 2 = 4.
TEST_F(stats_regression, ALineThroughTheOrigin) {
    points({1, 2, 2, 4, 3, 6}, R_LINEAR);
    const regression_fit f = regression(calc, true);
    EXPECT_EQ(f.a, 2.0);
    EXPECT_EQ(f.b, 0.0);
    EXPECT_EQ(f.r, 1.0);
    EXPECT_EQ(regress_y(calc, real_value(5)), 10.0);
    EXPECT_EQ(regress_x(calc, real_value(8)), 4.0);
}

TEST_F(stats_regression, LogarithmsOfNonPositiveDataFailOnlyTheirModels) {
    // Only y holds a negative value, -4. The exponential and power models take the logarithm of y
    // and fail; the linear and logarithmic ones use y as it is, and all x are positive.
    points({1, 2, 2, -4, 3, 6}, R_EXPON);
    stats_value(calc, STAT_A);
    EXPECT_EQ(calc.errors.last_kind, ERR_DOMAIN);
    for (const regression_model m : {R_LINEAR, R_LOGARITHMIC}) {
        clear_error(calc);
        calc.settings.regression = m;
        stats_value(calc, STAT_A);
        EXPECT_FALSE(error_pending(calc)) << m;
    }
    clear_error(calc);
    calc.settings.regression = R_POWER;
    stats_value(calc, STAT_B);
    EXPECT_EQ(calc.errors.last_kind, ERR_DOMAIN);
}

TEST_F(stats_regression, EstimatesNeedRealArgumentsAndYData) {
    points({1, 2, 2, 4}, R_LINEAR);
    regress_y(calc, {1, 1});
    EXPECT_EQ(calc.errors.last_kind, ERR_DATA_TYPE);
    clear_error(calc);
    // The points with their y values are still stored; changing the mode alone makes them count as
    // missing.
    calc.settings.stats_var = STATS_SINGLE_VAR;
    regress_x(calc, real_value(1));
    EXPECT_EQ(calc.errors.last_kind, ERR_NO_STATS_Y_DATA);

    testing::test_calculator empty;
    empty.calc.settings.stats_var = STATS_DOUBLE_VAR;
    regress_y(empty.calc, real_value(1));
    EXPECT_EQ(empty.calc.errors.last_kind, ERR_NO_STATS_DATA);
}

TEST_F(stats_regression, DegenerateData) {
    // All x equal: no slope.
    points({2, 1, 2, 5}, R_LINEAR);
    stats_value(calc, STAT_A);
    EXPECT_EQ(calc.errors.last_kind, ERR_DIVISION_BY_ZERO);

    // All y equal: slope 0, no correlation; rx of a flat line divides by 0.
    testing::test_calculator flat;
    flat.calc.settings.stats_var = STATS_DOUBLE_VAR;
    for (const double v : {1, 3, 2, 3, 4, 3}) {
        stats_add_value(flat.calc, real_value(v));
    }
    EXPECT_EQ(stats_value(flat.calc, STAT_A), 0.0);
    EXPECT_EQ(stats_value(flat.calc, STAT_B), 3.0);
    // Checked before r is asked for, so that the division by zero below cannot come from a or b.
    EXPECT_FALSE(error_pending(flat.calc));
    stats_value(flat.calc, STAT_R);
    EXPECT_EQ(flat.calc.errors.last_kind, ERR_DIVISION_BY_ZERO);
    // Without this the error left by r would satisfy the last check even if regress_x raised none.
    clear_error(flat.calc);
    regress_x(flat.calc, real_value(3));
    EXPECT_EQ(flat.calc.errors.last_kind, ERR_DIVISION_BY_ZERO);
}

// A line with a large offset and small residuals. The raw-sum formulas give
// a = 2.48699..., b = 3013002.37..., r = 0.998535... here. Expected values:
// exact rational arithmetic on the doubles as written (Python's fractions
// module), r's square root in 40 digits (mpmath), computed once.
TEST_F(stats_regression, DataWithALargeMeanKeepsItsDigits) {
    // The squares of x add up to about 1e13, where neighbouring doubles are about 0.002 apart,
    // while the squared deviations from the mean add up to only 0.825. Subtracting large sums
    // would lose most of the digits.
    points({1000000.1,   5500000.263, 1000000.2,   5500000.479, 1000000.3,   5500000.758, 1000000.4,
            5500001.017, 1000000.5,   5500001.239, 1000000.6,   5500001.496, 1000000.7,   5500001.769,
            1000000.8,   5500001.984, 1000000.9,   5500002.252, 1000001.0,   5500002.493},
           R_LINEAR);
    const regression_fit f = regression(calc, true);
    ASSERT_FALSE(error_pending(calc));
    EXPECT_NEAR(f.a, 2.492363636057747, 1e-9 * 2.49);
    // The bounds on a and b are relative, one part in 1e9. For b that is about 0.003, whereas the
    // raw sums miss by more than 5000.
    EXPECT_NEAR(f.b, 3007636.3681422533, 1e-9 * 3007636.37);
    EXPECT_NEAR(f.r, 0.9998320463467139, 1e-12);
    // The two deviations use different divisors: the one for y divides by n = 10, the one for x by
    // n - 1, giving sqrt(0.825 / 9) = 0.30277.
    EXPECT_NEAR(stats_value(calc, STAT_Y_SD), 0.7159972066311515, 1e-10 * 0.716);
    EXPECT_NEAR(stats_value(calc, STAT_X_SD_1), 0.30276503541829375, 1e-10 * 0.303);
}

}  // namespace
}  // namespace vexlor
