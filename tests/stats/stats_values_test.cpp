/*
 * Feeds small data sets through stats_add_value and checks the derived statistics and the kind of
 * error left behind. The fixture enters the data, and its value() clears the error state before
 * each read, so a fault of one type cannot show up under the next. Added values accumulate, so
 * cases that need different data within one test build another calculator.
 */
#include "stats/stats_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <span>

#include "core/errors.h"
#include "stats/stats_entry.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

struct stats_values : ::testing::Test {
    testing::test_calculator t;
    calculator& calc = t.calc;

    // Takes x and y in turn, so it needs an even count: {1, 2, 2, 4, 3, 6} enters the points
    // (1,2), (2,4) and (3,6).
    void points(std::initializer_list<double> xy) {
        calc.settings.stats_var = STATS_DOUBLE_VAR;
        for (const double v : xy) {
            stats_add_value(calc, real_value(v));
        }
    }
    // Leaves the entry mode alone; its callers rely on a fresh calculator starting with one
    // variable.
    void values(std::span<const double> x) {
        for (const double v : x) {
            stats_add_value(calc, real_value(v));
        }
    }
    // The value of a type on a fresh error state; the kind of its error, or -1.
    double value(int type, int& error) {
        clear_error(calc);
        const double v = stats_value(calc, type);
        error = error_pending(calc) ? calc.errors.last_kind : -1;
        return v;
    }
};

TEST_F(stats_values, AllTwentyOneValuesOfALine) {
    points({1, 2, 2, 4, 3, 6});
    // Indexed by value type, so the order must follow the type constants. The points lie on y =
    // 2x: S(xy) = 2 + 8 + 18 = 28 and S(x^2) = 1 + 4 + 9 = 14. The x values deviate from their
    // mean by -1, 0 and 1, which gives sqrt(2/3) over n and 1 over n - 1.
    const double expected[STATS_VALUE_COUNT] = {
        28, 28.0 / 12, 28.0 / 6, 2, 6, 14, std::sqrt(2.0 / 3), 1, 4, 12, 56, std::sqrt(8.0 / 3), 2, 1, 3,
        2,  6,         2,        0, 1, 3,
    };
    for (int type = 0; type < STATS_VALUE_COUNT; ++type) {
        int error = 0;
        // The absolute part keeps the bound above zero for the expected value that is 0.
        EXPECT_NEAR(value(type, error), expected[type], 1e-15 * std::fabs(expected[type]) + 1e-15) << type;
        EXPECT_EQ(error, -1) << type;
    }
}

TEST_F(stats_values, WithoutDataOnlyTheCountIsDefined) {
    for (const auto mode : {STATS_SINGLE_VAR, STATS_DOUBLE_VAR}) {
        calc.settings.stats_var = mode;
        for (int type = 0; type < STATS_VALUE_COUNT; ++type) {
            int error = 0;
            EXPECT_EQ(value(type, error), 0.0);
            // Holds for the y types in one-variable mode too: empty data is reported ahead of
            // missing y data.
            EXPECT_EQ(error, type == STAT_N ? -1 : ERR_NO_STATS_DATA) << type;
        }
    }
}

TEST_F(stats_values, OneVariableDataHasNoYValues) {
    constexpr double x[] = {4, 8, 6};
    values(x);
    for (int type = 0; type < STATS_VALUE_COUNT; ++type) {
        int error = 0;
        const double v = value(type, error);
        if (stats_value_needs_y(type)) {
            EXPECT_EQ(error, ERR_NO_STATS_Y_DATA) << type;
        } else {
            EXPECT_EQ(error, -1) << type;
        }
        if (type == STAT_X_MIN) {
            EXPECT_EQ(v, 4.0);
        }
        if (type == STAT_X_SD_1) {
            // The mean is 6 and the deviations are -2, 2 and 0, so 8 / (3 - 1) = 4 and its root is
            // 2.
            EXPECT_EQ(v, 2.0);
        }
    }
}

TEST_F(stats_values, ArithmeticFaults) {
    int error = 0;
    value(-1, error);
    EXPECT_EQ(error, ERR_UNEXPECTED);
    value(STATS_VALUE_COUNT, error);
    EXPECT_EQ(error, ERR_UNEXPECTED);

    clear_error(calc);
    constexpr double one[] = {5};
    values(one);
    // A single value has a spread of 0 over n = 1; only the n - 1 form has no result.
    EXPECT_EQ(value(STAT_X_SD, error), 0.0);
    EXPECT_EQ(error, -1);
    value(STAT_X_SD_1, error);  // n - 1 = 0
    EXPECT_EQ(error, ERR_DIVISION_BY_ZERO);

    testing::test_calculator u;
    u.calc.settings.stats_var = STATS_DOUBLE_VAR;
    // Enters the points (1,-1) and (2,1), whose y values cancel.
    for (const double v : {1, -1, 2, 1}) {
        stats_add_value(u.calc, real_value(v));
    }
    stats_value(u.calc, STAT_X_MEAN_W);  // S(y) = 0
    EXPECT_EQ(u.calc.errors.last_kind, ERR_DIVISION_BY_ZERO);

    testing::test_calculator big;
    // The square of 1e200 would be 1e400, beyond the largest double of about 1.8e308.
    constexpr double huge[] = {1e200, 1e200};
    for (const double v : huge) {
        stats_add_value(big.calc, real_value(v));
    }
    stats_value(big.calc, STAT_X_SUM_SQ);
    EXPECT_EQ(big.calc.errors.last_kind, ERR_OVERFLOW);
}

TEST_F(stats_values, ExtremesKeepTheFirstOfEqualValues) {
    // -0 and 0 compare equal; the scan keeps the first it met.
    constexpr double x[] = {0.0, -0.0, 3, -0.0};
    values(x);
    int error = 0;
    // The sign bit is tested because an equality check would accept -0 for 0.
    EXPECT_FALSE(std::signbit(value(STAT_X_MIN, error)));
    EXPECT_EQ(value(STAT_X_MAX, error), 3.0);
}

// Data with a large mean and a small spread. The raw-sum form
// S(x^2) - S(x)^2/n loses every digit here (for the first set it gives
// 0.1443... instead of 0.0816..., for the second 0). Expected values: exact
// rational arithmetic on the doubles as written (Python's fractions module),
// the final square root in 40 digits (mpmath), computed once.
TEST_F(stats_values, DeviationsOfDataWithALargeMean) {
    struct data_set {
        std::initializer_list<double> x;
        double sd;
        double sd_1;
    };
    // In the second set the deviations are -1.5, -0.5, 0.5 and 1.5, their squares add up to 5, and
    // the results are sqrt(5/4) and sqrt(5/3). The first set misses a round 0.1 because doubles
    // near 1e7 lie about 1.9e-9 apart.
    const data_set sets[] = {
        {{10000000.1, 10000000.2, 10000000.3}, 0.08164965854902562, 0.10000000055879354},
        {{1e9 + 0.5, 1e9 + 1.5, 1e9 + 2.5, 1e9 + 3.5}, 1.118033988749895, 1.2909944487358056},
    };
    for (const data_set& s : sets) {
        testing::test_calculator u;
        for (const double v : s.x) {
            stats_add_value(u.calc, real_value(v));
        }
        EXPECT_NEAR(stats_value(u.calc, STAT_X_SD), s.sd, 1e-12 * s.sd);
        EXPECT_NEAR(stats_value(u.calc, STAT_X_SD_1), s.sd_1, 1e-12 * s.sd_1);
        EXPECT_FALSE(error_pending(u.calc));
    }
}

TEST_F(stats_values, EqualValuesHaveNoSpread) {
    constexpr double x[] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    values(x);
    int error = 0;
    // Exactly 0 is required, although 0.1 has no exact double and a rounded mean could differ from
    // the data.
    EXPECT_EQ(value(STAT_X_SD, error), 0.0);
    EXPECT_EQ(value(STAT_X_SD_1, error), 0.0);
    EXPECT_EQ(error, -1);
}

}  // namespace
}  // namespace vexlor
