/*
 * Pins the rules that keep a plot's ranges usable: what a reset restores, how the parameter range
 * follows the angle unit, which steps are accepted and how a new range end is stored. Resets run
 * on a fresh calculator, while the range functions work on plain values. Storing a parameter end
 * combines the end rules with the step rules, so the tests for those two come first and the last
 * one chains them on a single range.
 */
#include "core/plot_settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "core/calculator.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using testing::test_calculator;

constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(InitPlot, RestoresTheDefaultsAndKeepsThe3DTypeAndPadKey) {
    test_calculator t;
    plot_settings& p = t.calc.settings.plot;
    p.type = PLOT_PARAMETRIC;
    p.type_3d = PLOT_3D_SPHERICAL;
    p.cursor = CURSOR_PAN;
    p.grid = p.connect = p.plots_on = false;
    p.x_min = 1;
    p.x_max = 2;
    p.y_min = -100;
    p.y_max = 0;
    p.t = {1, 2, 0.5};
    p.v = {3, 4, 0.5};
    p.z_scale = 8;
    p.trace_function = {5, 3, 4, 3};
    p.view_angle_h = 30;
    p.view_angle_v = -15;
    p.plot_pad_key = 2;
    // Cleared so that only init_plot can have set it again by the final check.
    p.replot_needed = false;

    init_plot(t.calc);

    plot_settings expected;  // the first-start defaults, in radians
    expected.type_3d = PLOT_3D_SPHERICAL;
    expected.plot_pad_key = 2;
    EXPECT_TRUE(p == expected);
    // Checked by itself, so the flag is covered whether or not operator== compares it.
    EXPECT_TRUE(p.replot_needed);
}

// The step is a thousandth of the maximum: 360 degrees give 0.36. EXPECT_EQ on doubles allows no
// rounding difference.
TEST(InitPlot, ParameterRangeFollowsTheAngleUnit) {
    const struct {
        angle_unit unit;
        double max;
        double step;
    } rows[] = {
        {RADIAN, 2.0 * std::numbers::pi, 2.0 * std::numbers::pi / 1000.0},
        {DEGREE, 360.0, 0.36},
        {GRADIAN, 400.0, 0.4},
    };
    for (const auto& r : rows) {
        test_calculator t;
        t.calc.settings.angle = r.unit;
        init_plot(t.calc);
        const plot_settings& p = t.calc.settings.plot;
        EXPECT_EQ(p.t, (parameter_range{0.0, r.max, r.step})) << int{r.unit};
        EXPECT_EQ(p.v, p.t) << int{r.unit};
    }
}

// Both limits are themselves valid. For 0 to 10, steps from 0.01 to 10 are kept; 0.001, 20, 0,
// negatives, NaN and infinity all become 0.01. The width counts, not the ends: -5 to -3 is 2 wide,
// so 1.5 stays.
TEST(StepValidation, StepsOutsideAThousandthToTheWholeRangeBecomeAThousandth) {
    const struct {
        double min;
        double max;
        double step;
        double result;
    } rows[] = {
        {0, 10, 0.001, 0.01}, {0, 10, 20, 0.01},        {0, 10, 0.5, 0.5},   {0, 10, 0.01, 0.01},
        {0, 10, 10, 10},      {0, 10, 0, 0.01},         {0, 10, -0.5, 0.01}, {0, 10, NAN_VALUE, 0.01},
        {0, 10, INF, 0.01},   {-1e100, 1e100, 1, 2e97}, {-5, -3, 1.5, 1.5},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(validated_step(r.min, r.max, r.step), r.result) << r.min << " " << r.max << " " << r.step;
    }
}

TEST(RangeEnds, StoredSortedAndClampedUnlessEmpty) {
    struct row {
        double min;
        double max;
        range_end end;
        double value;
        double new_min;
        double new_max;
        // The expected return value: true only if the stored range differs afterwards, so a value
        // clamped back to the old end counts as no change.
        bool changed;
    };
    const row rows[] = {
        {-10, 10, range_end::MIN, 20, 10, 20, true},  // above the maximum: the ends swap
        {-10, 10, range_end::MAX, -20, -20, -10, true},
        {-10, 10, range_end::MAX, 10, -10, 10, false},  // the current value
        {-10, 10, range_end::MIN, 10, -10, 10, false},  // would leave no range
        {-10, 10, range_end::MAX, 5, -10, 5, true},
        {-10, 10, range_end::MIN, -1e200, -1e100, 10, true},
        {-10, 10, range_end::MAX, INF, -10, 1e100, true},
        {-10, 10, range_end::MIN, -INF, -1e100, 10, true},
        {-10, 1e100, range_end::MAX, 2e100, -10, 1e100, false},  // clamped to what it was
        {5, 1e100, range_end::MIN, 3e100, 5, 1e100, false},      // both ends clamp to 1e100
        {-10, 10, range_end::MIN, NAN_VALUE, -10, 10, false},
    };
    for (const row& r : rows) {
        // Copies, because store_range_end writes the new ends through its arguments.
        double min = r.min;
        double max = r.max;
        EXPECT_EQ(store_range_end(min, max, r.end, r.value), r.changed) << r.min << " " << r.max << " " << r.value;
        EXPECT_EQ(min, r.new_min) << r.min << " " << r.max << " " << r.value;
        EXPECT_EQ(max, r.new_max) << r.min << " " << r.max << " " << r.value;
    }
}

// The steps build on one another. After the swap the range 1 to 3 is 2 wide, so its smallest step
// is 0.002. At the end, 100 exceeds that width and falls back to 0.002, which still counts as a
// change because the step was 0.5.
TEST(ParameterRange, EndStoresRevalidateTheStep) {
    parameter_range r{0, 10, 5};
    EXPECT_TRUE(store_parameter_end(r, range_end::MAX, 1));  // step 5 now exceeds the range
    EXPECT_EQ(r, (parameter_range{0, 1, 0.001}));
    EXPECT_FALSE(store_parameter_end(r, range_end::MIN, 1));  // no range left: nothing changes
    EXPECT_EQ(r, (parameter_range{0, 1, 0.001}));
    EXPECT_TRUE(store_parameter_end(r, range_end::MIN, 3));  // the ends swap; 0.001 is now too small
    EXPECT_EQ(r, (parameter_range{1, 3, 0.002}));
    EXPECT_FALSE(store_parameter_step(r, 0.002));
    EXPECT_TRUE(store_parameter_step(r, 0.5));
    EXPECT_TRUE(store_parameter_step(r, 100));
    EXPECT_EQ(r.step, 0.002);
}

}  // namespace
}  // namespace vexlor
