/*
 * Changes the visible window by zooming, panning, centring and stylus drags, and follows the trace
 * cursor. The direct calls work in bitmap pixels, while the plot_pen functions and trace_at take
 * screen points, which lie 7 columns and 6 rows further on. A drag goes through plot_pen_down,
 * plot_pen_move and plot_pen_up, and the view changes at the last of these. The tests read the
 * outcome from current_view, the return values and the cursor bitmap.
 */
#include "plot/view/view_navigation.h"

#include "plot/view/plot_cursor.h"
#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using namespace plot_keys;
using view_navigation = plot_fixture;

// Writes the limits straight into the settings, without validation and without asking for a
// replot, so tests can start from extreme views.
void set_view(calculator& calc, double x0, double x1, double y0, double y1) {
    calc.settings.plot.x_min = x0;
    calc.settings.plot.x_max = x1;
    calc.settings.plot.y_min = y0;
    calc.settings.plot.y_max = y1;
}

TEST_F(view_navigation, zoom_with_the_axis_locks) {
    struct row {
        bool lock_x, lock_y, in;
        double x0, x1, y0, y1;
    };
    // Zooming in halves a range about its centre and zooming out doubles it; a locked axis keeps
    // its limits.
    const row rows[] = {
        {false, false, true, -5, 5, -5, 5},   {false, false, false, -20, 20, -20, 20},
        {true, false, true, -10, 10, -5, 5},  {false, true, false, -20, 20, -10, 10},
        {true, true, true, -10, 10, -10, 10}, {true, true, false, -10, 10, -10, 10},
    };
    for (const row& r : rows) {
        set_view(calc, -10, 10, -10, 10);
        calc.plot.lock_x = r.lock_x;
        calc.plot.lock_y = r.lock_y;
        // Cleared per row, as an earlier zoom leaves it set and would hide a missing or unwanted
        // request.
        calc.settings.plot.replot_needed = false;
        EXPECT_EQ(zoom_view(calc, r.in), !(r.lock_x && r.lock_y));
        EXPECT_EQ(current_view(calc).x_min, r.x0);
        EXPECT_EQ(current_view(calc).x_max, r.x1);
        EXPECT_EQ(current_view(calc).y_min, r.y0);
        EXPECT_EQ(current_view(calc).y_max, r.y1);
        EXPECT_EQ(calc.settings.plot.replot_needed, !(r.lock_x && r.lock_y));
    }
}

TEST_F(view_navigation, centre_pan_and_validation) {
    set_view(calc, -2, 10, 1, 3);
    EXPECT_TRUE(cursor_pad_action(calc, 1));
    // Centring keeps the size: -2..10 is 12 wide and becomes -6..6. A quarter of that is 3, hence
    // the -3 after the pan.
    EXPECT_EQ(current_view(calc).x_min, -6);
    EXPECT_EQ(current_view(calc).x_max, 6);
    EXPECT_EQ(current_view(calc).y_min, -1);
    EXPECT_EQ(current_view(calc).y_max, 1);
    EXPECT_TRUE(cursor_pad_action(calc, 3));  // right by a quarter
    EXPECT_EQ(current_view(calc).x_min, -3);
    EXPECT_TRUE(cursor_pad_action(calc, 5));  // down
    EXPECT_EQ(current_view(calc).y_max, 0.5);
    // A view beyond +-1e100 is refused whole.
    set_view(calc, 0, 1e100, 0, 1);
    // A quarter pan would move the upper limit to 1.25e100, and zooming out would move it to
    // 1.5e100.
    EXPECT_FALSE(pan_view_quarter(calc, 1, 0));
    EXPECT_FALSE(zoom_view(calc, false));
    EXPECT_EQ(current_view(calc).x_max, 1e100);
    EXPECT_FALSE(valid_view({1, 1, 0, 1}));
}

TEST_F(view_navigation, z_scale_doubles_while_at_most_1e100) {
    calc.settings.plot.z_scale = 1e100;
    // The value before doubling is what gets tested, so 1e100 may still become 2e100, which is
    // then refused.
    EXPECT_TRUE(scale_z(calc, true));
    EXPECT_EQ(calc.settings.plot.z_scale, 2e100);
    EXPECT_FALSE(scale_z(calc, true));
    EXPECT_TRUE(scale_z(calc, false));
    EXPECT_EQ(calc.settings.plot.z_scale, 1e100);
}

TEST_F(view_navigation, box_zoom_needs_more_than_10_pixels_each_way) {
    EXPECT_FALSE(apply_box_zoom(calc, 20, 20, 30, 40));  // 10 wide
    EXPECT_FALSE(apply_box_zoom(calc, 20, 20, 40, 30));  // 10 high
    EXPECT_EQ(current_view(calc).x_min, -10);
    EXPECT_TRUE(apply_box_zoom(calc, 124, 101, 113, 90));  // 11 by 11, corners in any order
    // Column 113 and row 90 are the origin. The smaller row gives y_max because rows count
    // downwards.
    EXPECT_NEAR(current_view(calc).x_min, 0.0, 1e-12);
    EXPECT_NEAR(current_view(calc).x_max, 11.0 * 20 / 226, 1e-12);
    EXPECT_NEAR(current_view(calc).y_max, 10 - 90.0 * 20 / 180, 1e-12);
    EXPECT_NEAR(current_view(calc).y_min, 10 - 101.0 * 20 / 180, 1e-12);
}

TEST_F(view_navigation, pan_follows_the_stylus_and_ignores_a_pixel) {
    EXPECT_FALSE(apply_pan(calc, 50, 50, 51, 51));
    EXPECT_EQ(current_view(calc).x_min, -10);
    // The picture moves with the stylus: 113 columns right lower x_min by 10, and 90 rows down
    // raise y_min by 10.
    EXPECT_TRUE(apply_pan(calc, 50, 50, 163, 140));  // right half the width, down half the height
    EXPECT_NEAR(current_view(calc).x_min, -20, 1e-12);
    EXPECT_NEAR(current_view(calc).y_min, 0, 1e-12);
}

TEST_F(view_navigation, drags_of_the_box_zoom_and_pan_cursors) {
    calc.settings.plot.cursor = CURSOR_BOX_ZOOM;
    plot_it(calc);
    EXPECT_FALSE(plot_pen_down(calc, {20, 20}));
    EXPECT_FALSE(plot_pen_move(calc, {20, 20}));  // the first move only records the start
    EXPECT_TRUE(plot_pen_move(calc, {80, 70}));
    EXPECT_TRUE(calc.plot.cursor_shown);
    EXPECT_TRUE(plot_pen_up(calc));
    // Screen column 20 is bitmap column 13 after taking off the 7 column margin.
    EXPECT_NEAR(current_view(calc).x_min, -10 + 13.0 * 20 / 226, 1e-12);

    // A pan of one pixel shows the old plot again.
    calc.settings.plot.cursor = CURSOR_PAN;
    const view_window before = current_view(calc);
    plot_pen_down(calc, {100, 100});
    plot_pen_move(calc, {100, 100});
    plot_pen_move(calc, {101, 100});
    EXPECT_TRUE(calc.plot.cursor_shown);
    plot_pen_up(calc);
    EXPECT_FALSE(calc.plot.cursor_shown);
    EXPECT_EQ(current_view(calc).x_min, before.x_min);
    // Moves off the plot area are ignored.
    plot_pen_down(calc, {100, 100});
    // Column 239 less the margin is 232, past the last column, 225.
    EXPECT_FALSE(plot_pen_move(calc, {239, 100}));
}

TEST_F(view_navigation, trace_shows_nothing_without_a_trace_function) {
    plot_it(calc);
    EXPECT_FALSE(plot_pen_down(calc, {100, 100}));  // the tap goes on to the keypad
    define(PLOT_FUNCTION, 0, {X});
    plot_it(calc);
    EXPECT_TRUE(plot_pen_down(calc, {120, 100}));
    EXPECT_TRUE(calc.plot.cursor_shown);
    // The cursor crosses at the traced column and the row of f(x).
    const int row = 90;  // f(0)
    // The tap at screen column 120 is bitmap column 113, x = 0. Row 5 here and column 5 below are
    // far from the curve, so the colour there comes from the cursor lines.
    EXPECT_EQ(pixel_at(calc.plot.cursor, 113, 5), slot_colour(0));
    EXPECT_EQ(pixel_at(calc.plot.cursor, 5, row), slot_colour(0));
    EXPECT_EQ(pixel_at(calc.plot.cursor, 114, row + 1), BLACK);
    EXPECT_FALSE(plot_pen_down(calc, {100, 200}));  // off the plot area
    // Polar plots trace the nearest recorded point.
    calc.settings.plot.type = PLOT_POLAR;
    define(PLOT_POLAR, 0, {K5});
    plot_it(calc);
    // The tap falls one column right of the recorded point at column 169, so an exact hit is not
    // required.
    EXPECT_TRUE(trace_at(calc, {7 + 170, 6 + 90}));
}

}  // namespace
}  // namespace vexlor::testing
