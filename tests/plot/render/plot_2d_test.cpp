/*
 * Plots curves into the bitmap and checks individual pixels, colour counts and recorded trace
 * points. The expected positions rest on the default view of -10..10 both ways and an area of 226
 * by 180 pixels, which puts the origin at column 113, row 90. Each test changes the settings and
 * functions first and then calls plot_it, since the bitmap and trace are read from its result.
 * Googletest builds a new fixture per test, so settings do not carry over.
 */
#include <cmath>
#include <numbers>

#include "plot/render/grid_axes.h"
#include "plot/render/plot_2d.h"
#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using namespace plot_keys;
using plot_2d = plot_fixture;

// Each row pairs a range with its spacing. Most are a tenth of the range, but a range of 3 gives
// 0.5, not 0.3.
TEST_F(plot_2d, grid_spacing_and_first_line) {
    const double spacings[][2] = {{20, 2}, {10, 1}, {1, 0.1}, {5, 0.5}, {3, 0.5}, {100, 10}, {0.02, 0.002}};
    for (const auto& r : spacings) {
        EXPECT_NEAR(grid_spacing(r[0]), r[1], r[1] * 1e-12) << r[0];
    }
    // The distance from the low end to the first multiple of the spacing.
    const double firsts[][3] = {{-10, 2, 0}, {-9, 2, 1}, {1.5, 2, 0.5}, {4, 2, 0}, {3, 2, 1}, {-0.3, 0.1, 0}};
    // For a low end of -9 and spacing 2 the first multiple is -8, a distance of 1. With -0.3 and
    // 0.1 rounding must not push the result to a whole spacing.
    for (const auto& r : firsts) {
        EXPECT_NEAR(first_grid_line(r[0], r[1]), r[2], 1e-9) << r[0] << " " << r[1];
    }
}

TEST_F(plot_2d, grid_lines_every_2_and_the_y_axis_at_column_113) {
    plot_it(calc);
    const surface& s = calc.plot.plot;
    // x = -10, -8, ..., 8 at columns 0, 22, 45, ...; x = 10 is past the area.
    for (int k = 0; k < 10; ++k) {
        // The cast cuts off the fraction: k = 1 gives 22.6 and column 22, k = 5 gives exactly 113.
        // Row 100 lies between horizontal lines, so only vertical ones can colour it.
        const int col = static_cast<int>(2.0 * k / 20.0 * PLOT_WIDTH);
        const colour expected = k == 5 ? AXIS_COLOUR : GRID_COLOUR;
        EXPECT_EQ(pixel_at(s, col, 100), expected) << k;
    }
    EXPECT_EQ(pixel_at(s, 113, 100), AXIS_COLOUR);
    EXPECT_EQ(pixel_at(s, 112, 100), WHITE);
    EXPECT_EQ(pixel_at(s, 100, 90), AXIS_COLOUR);  // the x axis
}

TEST_F(plot_2d, grid_off_draws_neither_grid_axes_nor_labels) {
    calc.settings.plot.grid = false;
    plot_it(calc);
    EXPECT_EQ(calc.plot.shown, plot_shown::CANVAS);  // nothing to plot: the canvas alone
    define(PLOT_FUNCTION, 0, {X});
    plot_it(calc);
    EXPECT_EQ(calc.plot.shown, plot_shown::PLOT);
    EXPECT_EQ(count_colour(calc.plot.plot, GRID_COLOUR), 0);
    EXPECT_EQ(count_colour(calc.plot.plot, AXIS_COLOUR), 0);
    EXPECT_GT(count_colour(calc.plot.plot, slot_colour(0)), 150);
}

TEST_F(plot_2d, sqrt_starts_exactly_at_column_113) {
    define(PLOT_FUNCTION, 2, {SQRT, X});
    plot_it(calc);
    const colour green = slot_colour(2);
    EXPECT_TRUE(rows_with(112, green).empty());
    const std::vector<int> rows = rows_with(113, green);
    ASSERT_FALSE(rows.empty());
    // rows_with collects rows from the top down, so back() is the lowest pixel on screen.
    EXPECT_EQ(rows.back(), 90);  // the value at the domain edge, near 0
    EXPECT_FALSE(rows_with(200, green).empty());
}

TEST_F(plot_2d, connect_off_plots_one_pixel_per_column) {
    calc.settings.plot.connect = false;
    define(PLOT_FUNCTION, 0, {X, TIMES, X});
    plot_it(calc);
    int drawn = 0;
    for (int col = 0; col < PLOT_WIDTH; ++col) {
        const std::size_t n = rows_with(col, slot_colour(0)).size();
        EXPECT_LE(n, 1U) << col;
        drawn += static_cast<int>(n);
    }
    // x * x stays within y = 10 for |x| up to about 3.16, roughly 71 columns, so not every column
    // can hold a pixel.
    EXPECT_GT(drawn, 50);
}

TEST_F(plot_2d, polar_point_count_follows_the_parameter_steps) {
    calc.settings.plot.type = PLOT_POLAR;
    define(PLOT_POLAR, 0, {K5});
    plot_it(calc);
    const parameter_range& r = calc.settings.plot.t;
    int expected = 0;
    // The count repeats the addition of the step because accumulated rounding decides whether the
    // last angle still fits.
    for (double th = r.min; th <= r.max; th += r.step) {
        ++expected;
    }
    EXPECT_TRUE(expected == 1000 || expected == 1001);
    EXPECT_EQ(calc.plot.trace_count, expected);
    // A circle of radius 5 in a view of -10..10 passes the point (5, 0).
    EXPECT_EQ(calc.plot.trace[0].pixel_x, 169);
    // The column is (5 + 10) / 20 * 226 = 169.5, cut to 169.
    EXPECT_EQ(calc.plot.trace[0].pixel_y, 90);
    EXPECT_EQ(pixel_at(calc.plot.plot, 169, 90), slot_colour(0));
}

TEST_F(plot_2d, parametric_pairs_need_both_functions) {
    calc.settings.plot.type = PLOT_PARAMETRIC;
    // A hundredth of a turn per step gives 101 points with both ends, and index 25 is a quarter
    // turn.
    calc.settings.plot.t = {0.0, 2.0 * std::numbers::pi, 2.0 * std::numbers::pi / 100.0};
    define(PLOT_PARAMETRIC, 0, {K4, TIMES, COS, T, CLOSE});
    define(PLOT_PARAMETRIC, 1, {K4, TIMES, SIN, T, CLOSE});
    define(PLOT_PARAMETRIC, 2, {T});  // X2 without Y2
    plot_it(calc);
    EXPECT_GT(count_colour(calc.plot.plot, slot_colour(0)), 100);
    EXPECT_EQ(count_colour(calc.plot.plot, slot_colour(2)), 0);
    EXPECT_EQ(calc.plot.trace_count, 101);
    EXPECT_NEAR(calc.plot.trace[25].label[1], 0.0, 1e-9);  // x at t = π/2
    EXPECT_NEAR(calc.plot.trace[25].label[2], 4.0, 1e-9);
}

TEST_F(plot_2d, angle_factor_by_unit) {
    calc.settings.angle = DEGREE;
    EXPECT_DOUBLE_EQ(angle_factor(calc), std::numbers::pi / 180.0);
    calc.settings.angle = GRADIAN;
    EXPECT_DOUBLE_EQ(angle_factor(calc), std::numbers::pi / 200.0);
}

}  // namespace
}  // namespace vexlor::testing
