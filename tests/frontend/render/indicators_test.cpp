// The key-state indicators and the pressed look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/render/indicators.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// "name@x,y", with "*" after a picture that takes the skin suffix.
std::vector<std::string> drawn(const indicator_drawing& d) {
    // Only the first count entries are read, in their stored order, so each expected list also
    // checks the order in which the pictures are placed.
    std::vector<std::string> out;
    for (int i = 0; i < d.count; ++i) {
        const picture_placement& p = d.pictures[static_cast<std::size_t>(i)];
        out.push_back(std::string{p.name} + (p.per_skin ? "*" : "") + "@" + std::to_string(p.x) + "," +
                      std::to_string(p.y));
    }
    return out;
}

using list = std::vector<std::string>;

// gtest builds a new fixture object for each test, so the settings and ctx start from their
// defaults. Within one test they carry over, and draw leaves the face it was given in the settings
// for later calls.
class indicators_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    keypad_context ctx;
    list draw(calc_face face, int type) {
        t.calc.settings.face = face;
        return drawn(indicator_pictures(t.calc, type, ctx));
    }
};

TEST_F(indicators_test, shift_keys_by_face) {
    // The three flags are orange, blue and hyp, as the results show. With orange and hyp on, the
    // orange key takes its shift picture, the blue key stays a dot and the hyp key turns into the
    // white dot; the second state further down swaps all three.
    t.calc.keypad.shifts = shift_state{true, false, true};
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_SHIFT_KEYS),
              (list{"orange_shift_button_gif*@44,72", "blue_dot_button_gif*@83,72", "white_dot_button_gif@122,72"}));
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_ORANGE_SHIFT), (list{"orange_shift_button_gif*@44,72"}));
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_HYP), (list{"white_dot_button_gif@122,72"}));
    EXPECT_EQ(draw(BASE_MODE, INDICATOR_SHIFT_KEYS), (list{"blue_dot_button_gif*@44,72"}));
    EXPECT_EQ(draw(STATS_MODE, INDICATOR_HYP), list{});
    EXPECT_EQ(draw(PROG_MODE, INDICATOR_BLUE_SHIFT), (list{"blue_dot_button_gif*@44,211"}));
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_SHIFT_KEYS), list{});
    t.calc.keypad.shifts = shift_state{false, true, false};
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_SHIFT_KEYS),
              (list{"orange_dot_button_gif*@44,72", "blue_shift_button_gif*@83,72", "hyp_button_gif@122,72"}));
}

TEST_F(indicators_test, settings_shown_on_small_keys) {
    t.calc.settings.base = U_HEX;
    t.calc.settings.bits = BITS_32;
    t.calc.settings.angle = GRADIAN;
    t.calc.settings.stats_var = STATS_DOUBLE_VAR;
    t.calc.settings.regression = R_POWER;
    // Each setting is drawn as two pictures at the same point: the blank key first, with the skin
    // suffix, then its label without one. The order matters, since a label placed first would lie
    // under its key.
    EXPECT_EQ(draw(BASE_MODE, INDICATOR_BASE_UNIT), (list{"small_button_gif*@83,72", "hex_gif@83,72"}));
    EXPECT_EQ(draw(BASE_MODE, INDICATOR_BITS), (list{"small_button_gif*@122,72", "32_bit_gif@122,72"}));
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_ANGLE), (list{"small_button_gif*@200,132", "grad_gif@200,132"}));
    EXPECT_EQ(draw(STATS_MODE, INDICATOR_STATS_VAR), (list{"small_button_gif*@83,72", "2_var_gif@83,72"}));
    EXPECT_EQ(draw(STATS_MODE, INDICATOR_REGRESSION), (list{"small_light_button_gif*@161,102", "powr_gif@161,102"}));
    // Only in their own faces.
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_BASE_UNIT), list{});
    EXPECT_EQ(draw(BASE_MODE, INDICATOR_ANGLE), list{});
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_REGRESSION), list{});
}

TEST_F(indicators_test, a_value_without_a_picture_is_out_of_range) {
    // The settings are written directly instead of through draw, because the strings it returns
    // would lose value_out_of_range. A base of 4 has no label, and the result is then an empty
    // list with the flag set, not a blank key.
    t.calc.settings.face = BASE_MODE;
    t.calc.settings.base = static_cast<number_base>(4);
    const indicator_drawing d = indicator_pictures(t.calc, INDICATOR_BASE_UNIT, ctx);
    EXPECT_TRUE(d.value_out_of_range);
    EXPECT_EQ(d.count, 0);

    t.calc.settings.face = PLOT_MODE;
    t.calc.settings.plot.cursor = static_cast<plot_cursor>(4);
    EXPECT_TRUE(indicator_pictures(t.calc, INDICATOR_CURSOR_LEDS, ctx).value_out_of_range);
    EXPECT_EQ(indicator_pictures(t.calc, 14, ctx).count, 0);
}

TEST_F(indicators_test, error_keys_and_run_stop) {
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_ERROR_KEYS),
              (list{"ac_button_gif*@194,192", "left_arrow_button_gif@161,162", "right_arrow_button_gif@200,162"}));
    EXPECT_EQ(draw(STATS_MODE, INDICATOR_RUN_STOP), (list{"small_button_gif*@5,72", "run_button_gif@5,72"}));
    ctx.program_running = true;
    EXPECT_EQ(draw(BASE_MODE, INDICATOR_RUN_STOP), (list{"stop_button_gif*@5,72"}));

    EXPECT_FALSE(error_keys_need_redraw(t.calc, false));
    EXPECT_TRUE(error_keys_need_redraw(t.calc, true));
    raise_error(t.calc, ERR_MATH);
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_ERROR_KEYS),
              (list{"red_ac_button_gif*@194,192", "left_arrow_button_red_gif@161,162",
                    "right_arrow_button_red_gif@200,162"}));
    // Building the picture list does not count as drawing it. The need for a redraw lasts until
    // note_error_keys_drawn is called, and then ends although nothing here has cleared the error.
    EXPECT_TRUE(error_keys_need_redraw(t.calc, false));
    note_error_keys_drawn(t.calc);
    EXPECT_FALSE(error_keys_need_redraw(t.calc, false));
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_ERROR_KEYS), list{});
}

TEST_F(indicators_test, plot_leds_by_plot_type) {
    ctx.lock_x = true;
    t.calc.settings.plot.cursor = CURSOR_PAN;
    // With lock_x alone set, the upper lock LED is green and the lower one red. The pan cursor
    // lights the third of the cursor LEDs, at x 54.
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_LOCK_LEDS), (list{"green_led_gif@102,250", "red_led_gif@102,269"}));
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_CURSOR_LEDS),
              (list{"grey_trace_led@12,221", "grey_trace_led@33,221", "green_trace_led@54,221"}));
    // A 2D plot shows rotate as trace.
    t.calc.settings.plot.cursor = CURSOR_ROTATE;
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_CURSOR_LEDS),
              (list{"green_trace_led@12,221", "grey_trace_led@33,221", "grey_trace_led@54,221"}));
    // A 3D plot has a fourth cursor LED, 21 pixels after the third (54 + 21 = 75), and the rotate
    // cursor that lit the first LED before now lights that one. The two lock LEDs move up as well,
    // from y 250 and 269 to 242 and 259.
    t.calc.settings.plot.type = PLOT_3D;
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_LOCK_LEDS), (list{"green_led_gif@102,242", "red_led_gif@102,259"}));
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_CURSOR_LEDS), (list{"grey_trace_led@12,221", "grey_trace_led@33,221",
                                                            "grey_trace_led@54,221", "green_trace_led@75,221"}));
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_LOCK_LEDS), list{});
}

TEST_F(indicators_test, caps_only_on_the_alpha_keyboard) {
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_CAPS), list{});
    t.calc.keypad.alpha.active = true;
    EXPECT_EQ(draw(PLOT_MODE, INDICATOR_CAPS), (list{"alpha_shift_button@185,152"}));
    t.calc.keypad.alpha.caps = true;
    EXPECT_EQ(draw(COMP_MODE, INDICATOR_CAPS), (list{"dot_alpha_shift_button@185,152"}));
}

TEST_F(indicators_test, a_full_redraw_restores_the_pressed_button_first) {
    show_button_pressed(t.calc, make_rect(3, 192, 45, 213));
    redraw_indicator(t.calc, INDICATOR_SHIFT_KEYS, false);
    EXPECT_TRUE(t.calc.keypad.pressed.shown);
    redraw_indicator(t.calc, INDICATOR_ANGLE, true);
    EXPECT_FALSE(t.calc.keypad.pressed.shown);
    // Requests gather as bits: 2 + 512 = 514, so the full redraw kept the bit the first call had
    // set.
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, (1U << 1) | (1U << 9));
}

TEST(pressed_look, moves_the_key_face_one_pixel_up_and_left) {
    // A small key, 36 by 18: (w - 5) by (h - 4).
    const pressed_copy small = pressed_look_copy(make_rect(5, 72, 40, 89));
    // Both corners belong to the rectangle, so 5 to 40 is 36 columns and 72 to 89 is 18 rows. The
    // copied area starts 3 pixels inside the corner and lands 2 pixels inside it, which makes the
    // move of one pixel; its size is 36 - 5 = 31 by 18 - 4 = 14.
    EXPECT_EQ(small.source_x, 8);
    EXPECT_EQ(small.source_y, 75);
    EXPECT_EQ(small.width, 31);
    EXPECT_EQ(small.height, 14);
    EXPECT_EQ(small.dest_x, 7);
    EXPECT_EQ(small.dest_y, 74);
    // A big key, 43 by 22 (higher than 20): (h - 5).
    const pressed_copy big = pressed_look_copy(make_rect(3, 192, 45, 213));
    EXPECT_EQ(big.width, 38);
    EXPECT_EQ(big.height, 17);
    // Exactly 20 high still takes h - 4.
    EXPECT_EQ(pressed_look_copy(make_rect(0, 0, 9, 19)).height, 16);
}

TEST(pressed_look, one_button_at_a_time) {
    testing::test_calculator t;
    show_button_pressed(t.calc, make_rect(5, 72, 40, 89));
    // The first button is not restored in between; the new rectangle simply replaces the old one
    // in the state.
    show_button_pressed(t.calc, make_rect(3, 192, 45, 213));
    EXPECT_EQ(t.calc.keypad.pressed.rect, make_rect(3, 192, 45, 213));
    restore_pressed_button(t.calc);
    EXPECT_FALSE(t.calc.keypad.pressed.shown);
    // Counted after the first restore, so the comparison covers the second call alone.
    const int repaints = t.sys.repaint_requests;
    restore_pressed_button(t.calc);  // nothing pressed: nothing to show
    EXPECT_EQ(t.sys.repaint_requests, repaints);
}

}  // namespace
}  // namespace vexlor
