/*
 * Samples surfaces over a grid of two parameters, projects them and checks the picture, the trace
 * points and the view angles. The range in settings.plot.t serves the first parameter and
 * settings.plot.v the second. A surface takes three consecutive slots, and plot_it must run before
 * the bitmap or trace is read.
 */
#include "plot/surface/plot_3d.h"

#include "plot/render/grid_axes.h"
#include "plot/view/plot_cursor.h"
#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using namespace plot_keys;
using plot_3d_test = plot_fixture;

TEST_F(plot_3d_test, steps_are_clamped_to_51_values) {
    // 51 values from 0 to 1 mean 50 steps of 0.02. A step of 0.001 would need 1001 values, and one
    // of 2.0 overshoots the range; both end at 0.02.
    EXPECT_DOUBLE_EQ(surface_step(0.0, 1.0, 0.001), 0.02);
    EXPECT_DOUBLE_EQ(surface_step(0.0, 1.0, 2.0), 0.02);
    EXPECT_DOUBLE_EQ(surface_step(0.0, 1.0, 0.1), 0.1);
}

TEST_F(plot_3d_test, a_surface_is_drawn_only_with_all_three_functions) {
    calc.settings.plot.type = PLOT_3D;
    calc.settings.plot.t = {-5.0, 5.0, 0.5};
    calc.settings.plot.v = {-5.0, 5.0, 0.5};
    define(PLOT_3D, 0, {U});
    define(PLOT_3D, 1, {V});
    plot_it(calc);
    EXPECT_EQ(count_colour(calc.plot.plot, slot_colour(0)), 0);
    EXPECT_GT(count_colour(calc.plot.plot, AXIS_COLOUR), 20);  // the axes and their letters
    define(PLOT_3D, 2, {U, TIMES, V, DIVIDE, K5});
    plot_it(calc);
    EXPECT_GT(count_colour(calc.plot.plot, slot_colour(0)), 200);
    // From -5 to 5 in steps of 0.5 there are 21 values each way.
    EXPECT_EQ(calc.plot.trace_count, 21 * 21);
}

TEST_F(plot_3d_test, z_scale_stretches_the_vertical_coordinate) {
    // Seen from the default angles, a flat surface z = 1 moves when z is
    // scaled; its projection with z scale 2 equals z = 2 with scale 1.
    const projection pr = make_projection(0.0, 0.0);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    project(pr, 1.0, 1.0, 2.0, x1, y1);
    calc.settings.plot.type = PLOT_3D;
    calc.settings.plot.t = {0.0, 1.0, 1.0};
    calc.settings.plot.v = {0.0, 1.0, 1.0};
    // Three constants put every sample at the point (1, 1, 1), so trace[0] can be compared
    // whatever the sampling order.
    define(PLOT_3D, 0, {K1});
    define(PLOT_3D, 1, {K1});
    define(PLOT_3D, 2, {K1});
    calc.settings.plot.z_scale = 2.0;
    plot_it(calc);
    ASSERT_GT(calc.plot.trace_count, 0);
    x2 = calc.plot.trace[0].x;
    y2 = calc.plot.trace[0].y;
    EXPECT_NEAR(x1, x2, 1e-12);
    EXPECT_NEAR(y1, y2, 1e-12);
    EXPECT_DOUBLE_EQ(calc.plot.trace[0].label[2], 1.0);  // the labels show the function value
}

TEST_F(plot_3d_test, a_rotate_drag_adds_to_the_view_angles) {
    calc.settings.plot.type = PLOT_3D;
    calc.settings.plot.cursor = CURSOR_ROTATE;
    define(PLOT_3D, 0, {U});
    define(PLOT_3D, 1, {V});
    define(PLOT_3D, 2, {U});
    plot_it(calc);
    EXPECT_FALSE(plot_pen_down(calc, {60, 90}));
    EXPECT_TRUE(plot_pen_move(calc, {100, 95}));
    EXPECT_TRUE(calc.plot.cursor_shown);
    EXPECT_TRUE(plot_pen_move(calc, {140, 100}));
    EXPECT_FALSE(plot_pen_move(calc, {140, 100}));  // the same point again
    EXPECT_TRUE(plot_pen_up(calc));
    // The drag runs from (60, 90) to (140, 100), and the angles grow by one degree per pixel: 80
    // and 10.
    EXPECT_DOUBLE_EQ(calc.settings.plot.view_angle_h, 80.0);
    EXPECT_DOUBLE_EQ(calc.settings.plot.view_angle_v, 10.0);
    EXPECT_FALSE(calc.plot.cursor_shown);
}

}  // namespace
}  // namespace vexlor::testing
