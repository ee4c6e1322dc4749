// The hit test and the cancel tap test.

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/find_button.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

struct hit_case {
    calc_face face;
    bool alpha;
    bool plot_3d;
    face_point p;
    int index;
};

class find_button_test : public ::testing::Test {
protected:
    testing::test_calculator t;

    int hit(const hit_case& c) {
        t.calc.settings.face = c.face;
        t.calc.keypad.alpha.active = c.alpha;
        t.calc.settings.plot.type = c.plot_3d ? PLOT_3D : PLOT_POLAR;
        return find_button(t.calc, c.p).index;
    }
};

TEST_F(find_button_test, corners_and_borders_are_inclusive) {
    const hit_case cases[] = {
        // The Run key (5,72)-(40,89): its four corners, and just outside.
        {COMP_MODE, false, false, {5, 72}, 49},
        {COMP_MODE, false, false, {40, 72}, 49},
        {COMP_MODE, false, false, {5, 89}, 49},
        {COMP_MODE, false, false, {40, 89}, 49},
        {COMP_MODE, false, false, {4, 72}, -1},
        {COMP_MODE, false, false, {41, 80}, -1},
        {COMP_MODE, false, false, {20, 71}, -1},
        {COMP_MODE, false, false, {20, 90}, -1},
        // The screen's corners hit nothing; the last big key reaches x 236.
        {COMP_MODE, false, false, {0, 0}, -1},
        {COMP_MODE, false, false, {239, 319}, -1},
        {COMP_MODE, false, false, {236, 291}, 42},
        {COMP_MODE, false, false, {237, 291}, -1},
        {BASE_MODE, false, false, {99, 270}, 40},
        {STATS_MODE, false, false, {223, 27}, 51},
        // PROG.
        {PROG_MODE, false, false, {5, 211}, 0},
        {PROG_MODE, false, false, {235, 288}, 17},
        {PROG_MODE, false, false, {235, 205}, 23},
        // The editor is tested one pixel lower than stored: stored y0 52 of
        // the COMP mode button misses, 53 hits, and 65 (stored y1 + 1) hits.
        {MATRIX_MODE, false, false, {4, 52}, -1},
        {MATRIX_MODE, false, false, {4, 53}, 0},
        {MATRIX_MODE, false, false, {40, 65}, 0},
        {LIST_MODE, false, false, {22, 104}, 32},
        // A shared border row of two editor cells goes to the upper cell;
        // the next row down is the lower cell's.
        {MATRIX_MODE, false, false, {30, 119}, 32},
        {MATRIX_MODE, false, false, {30, 120}, 37},
        {LIST_MODE, false, false, {226, 209}, 66},
        {LIST_MODE, false, false, {226, 224}, 71},
        {LIST_MODE, false, false, {226, 225}, -1},
        // The plot placeholder at exactly (7,7), first of the rows there.
        {PLOT_MODE, false, false, {7, 7}, 0},
        {PLOT_MODE, false, true, {7, 7}, 0},
        {PLOT_MODE, false, false, {8, 7}, -1},
        {PLOT_MODE, false, false, {97, 240}, 3},
        {PLOT_MODE, false, true, {97, 240}, -1},
        {PLOT_MODE, false, true, {97, 214}, 3},
        {PLOT_MODE, false, true, {122, 286}, 18},
        {PLOT_MODE, false, false, {122, 286}, -1},
        // The alpha keyboard covers any face, moved by (3, 55).
        {COMP_MODE, true, false, {12, 84}, 0},
        {COMP_MODE, true, false, {11, 84}, -1},
        {PLOT_MODE, true, true, {185, 152}, 36},
        {PERIODIC_MODE, true, false, {179, 219}, 41},
        // Periodic: the Data Table button wins over the lower rows of cell 110.
        {PERIODIC_MODE, false, false, {80, 147}, 111},
        {PERIODIC_MODE, false, false, {80, 155}, 1},
        {PERIODIC_MODE, false, false, {90, 155}, 111},
        {PERIODIC_MODE, false, false, {198, 3}, 2},
        {PERIODIC_MODE, false, false, {62, 286}, 0},
    };
    for (const hit_case& c : cases) {
        EXPECT_EQ(hit(c), c.index) << "face " << int{c.face} << " alpha " << c.alpha << " 3d " << c.plot_3d << " at ("
                                   << c.p.x << "," << c.p.y << ")";
    }
}

TEST_F(find_button_test, gives_the_shifted_rectangle_and_flags) {
    t.calc.settings.face = LIST_MODE;
    const button_hit h = find_button(t.calc, {9, 28});
    EXPECT_EQ(h.index, 19);
    EXPECT_EQ(h.table, EDITOR_TABLE);
    EXPECT_EQ(h.rect, make_small_rect(9, 28, 17, 43));

    t.calc.settings.face = PLOT_MODE;
    const button_hit zoom = find_button(t.calc, {100, 220});
    EXPECT_EQ(zoom.index, 3);
    EXPECT_TRUE(zoom.rect.no_cancel);
}

TEST_F(find_button_test, an_unknown_face_has_no_buttons) {
    t.calc.settings.face = static_cast<calc_face>(9);
    EXPECT_EQ(find_button(t.calc, {20, 80}).index, -1);
    EXPECT_FALSE(is_cancel_tap(t.calc, {20, 80}));
}

TEST_F(find_button_test, cancel_tap_per_face) {
    struct cancel_case {
        calc_face face;
        bool alpha;
        face_point p;
        bool cancels;
    };
    const cancel_case cases[] = {
        {COMP_MODE, false, {20, 80}, true},   // Run
        {COMP_MODE, false, {20, 60}, true},   // COMP mode button
        {COMP_MODE, false, {2, 2}, false},    // no button
        {BASE_MODE, false, {60, 280}, true},  // the unlabelled key 39 still cancels
        {PROG_MODE, false, {20, 215}, true},   {PERIODIC_MODE, false, {198, 3}, true},
        {MATRIX_MODE, false, {30, 110}, true}, {PLOT_MODE, false, {20, 250}, true},  // Plot Setup
        {PLOT_MODE, false, {20, 200}, true},                                         // mode button
        {PLOT_MODE, false, {7, 7}, true},       // the placeholder is first and cancels
        {PLOT_MODE, false, {100, 225}, false},  // zoom in
        {PLOT_MODE, false, {190, 250}, false},  // cursor pad Home
        {PLOT_MODE, false, {15, 225}, false},   // trace
        {PLOT_MODE, false, {80, 225}, false},   // Calc / rotate
        {PLOT_MODE, true, {70, 210}, true},     // the alpha keyboard's OK over the plot
    };
    for (const cancel_case& c : cases) {
        t.calc.settings.face = c.face;
        t.calc.keypad.alpha.active = c.alpha;
        EXPECT_EQ(is_cancel_tap(t.calc, c.p), c.cancels)
            << "face " << int{c.face} << " at (" << c.p.x << "," << c.p.y << ")";
    }
}

TEST(cancel_tap, installed_test_cancels_a_long_computation) {
    testing::test_calculator t;
    install_cancel_tap(t.calc);
    ASSERT_EQ(t.calc.cancel.is_cancel_tap, &is_cancel_tap);
    t.calc.settings.face = PLOT_MODE;

    t.sys.queue_press({100, 225});  // zoom in: dropped, the plot goes on
    EXPECT_FALSE(check_cancel(t.calc));
    EXPECT_EQ(t.calc.cancel.dropped_presses, 1);
    EXPECT_FALSE(error_pending(t.calc));

    t.sys.queue_press({20, 250});  // Plot Setup: cancels
    EXPECT_TRUE(check_cancel(t.calc));
    EXPECT_TRUE(error_pending(t.calc));
}

}  // namespace
}  // namespace vexlor
