// The key dispatcher in the COMP face, driven by taps on the buttons.

#include <gtest/gtest.h>

#include "core/errors.h"
#include "frontend/catalog/catalog_dialogs.h"
#include "frontend/dispatch/key_dispatch.h"
#include "frontend/render/indicators.h"
#include "scenario_harness.h"

namespace vexlor {
namespace {

using namespace testing::calc_key;
using testing::scenario;

TEST(key_dispatch_comp, two_plus_three_and_the_answer_before_the_next_operator) {
    scenario s;
    s.taps({D2, PLUS, D3, EQUALS});
    EXPECT_EQ(s.result(), "5");
    EXPECT_EQ(s.t.calc.memory.ans.re, 5.0);
    EXPECT_EQ(s.outcomes.back().result, KEY_DONE);

    s.tap(TIMES);
    EXPECT_EQ(s.line_keys(), (std::vector<int>{41, 31}));  // Ans×
    EXPECT_EQ(s.result(), "");
}

TEST(key_dispatch_comp, ac_clears_the_line_and_the_answer) {
    scenario s;
    s.taps({D7, TIMES, D6, EQUALS, AC});
    EXPECT_TRUE(s.line_keys().empty());
    EXPECT_EQ(s.result(), "");
    EXPECT_EQ(s.t.calc.memory.ans.re, 0.0);
    // After AC an operator starts the line without the answer.
    s.tap(TIMES);
    EXPECT_EQ(s.line_keys(), std::vector<int>{31});
}

TEST(key_dispatch_comp, blue_then_orange_and_the_one_shot_rule) {
    scenario s;
    const shift_state& sh = s.t.calc.keypad.shifts;

    EXPECT_EQ(s.tap(COMP_BLUE).result, KEY_NOTHING);
    EXPECT_TRUE(sh.blue);
    EXPECT_TRUE(s.indicator_asked(INDICATOR_BLUE_SHIFT));
    s.forget_indicators();
    s.tap(COMP_ORANGE);
    EXPECT_TRUE(sh.orange);
    EXPECT_FALSE(sh.blue);
    EXPECT_TRUE(s.indicator_asked(INDICATOR_ORANGE_SHIFT));
    EXPECT_TRUE(s.indicator_asked(INDICATOR_BLUE_SHIFT));

    s.tap(NEG);  // orange: e
    EXPECT_EQ(s.line_keys(), std::vector<int>{217});
    EXPECT_FALSE(sh.orange);

    s.taps({COMP_BLUE, NEG});  // blue: π
    EXPECT_EQ(s.line_keys(), (std::vector<int>{217, 117}));
    EXPECT_FALSE(sh.blue);

    // The shift key again turns the shift off and does nothing else.
    s.taps({COMP_BLUE, COMP_BLUE});
    EXPECT_FALSE(sh.blue);
    EXPECT_EQ(s.line_keys().size(), 2U);
}

TEST(key_dispatch_comp, hyp_serves_one_trig_key_and_goes_off) {
    scenario s;
    const shift_state& sh = s.t.calc.keypad.shifts;

    s.tap(HYP);
    EXPECT_TRUE(sh.hyp);
    s.tap(D2);  // not a trig key: Hyp stays on
    EXPECT_TRUE(sh.hyp);
    s.forget_indicators();
    s.tap(SIN);
    EXPECT_EQ(s.line_keys(), (std::vector<int>{34, 205}));
    EXPECT_FALSE(sh.hyp);
    EXPECT_TRUE(s.indicator_asked(INDICATOR_HYP));

    s.taps({HYP, COMP_BLUE, TAN});  // Hyp and blue: the inverse hyperbolic key
    EXPECT_EQ(s.line_keys().back(), 307);
    EXPECT_FALSE(sh.hyp);
    EXPECT_FALSE(sh.blue);

    s.taps({HYP, HYP, COS});  // toggled off again: the plain key
    EXPECT_EQ(s.line_keys().back(), 6);
}

TEST(key_dispatch_comp, angle_key_cycles_radians_gradians_degrees) {
    scenario s;
    angle_unit& a = s.t.calc.settings.angle;
    constexpr std::array<angle_unit, 4> cycle{GRADIAN, DEGREE, RADIAN, GRADIAN};
    for (const angle_unit expected : cycle) {
        s.forget_indicators();
        EXPECT_EQ(s.tap(ANGLE).result, KEY_DONE);
        EXPECT_EQ(a, expected);
        EXPECT_TRUE(s.indicator_asked(INDICATOR_ANGLE));
    }
    EXPECT_TRUE(s.line_keys().empty());

    // Blue: the angle mark of the current unit (gradians now).
    s.taps({COMP_BLUE, ANGLE});
    EXPECT_EQ(s.line_keys(), std::vector<int>{216});
    EXPECT_EQ(a, GRADIAN);
}

TEST(key_dispatch_comp, keys_while_an_error_is_shown) {
    scenario s;
    s.taps({D1, DIVIDE, D0, EQUALS});
    ASSERT_TRUE(error_pending(s.t.calc));
    const std::string message = s.result();

    // Key codes are dropped, equals does nothing, the dialog keys are refused.
    const tap_outcome five = s.tap(D5);
    EXPECT_EQ(five.result, 29);
    EXPECT_EQ(five.route, tap_route::NONE);
    s.tap(EQUALS);
    s.tap(RCL);
    EXPECT_TRUE(s.t.sys.dialogs.empty());
    EXPECT_EQ(s.line_keys(), (std::vector<int>{33, 32, 38}));
    EXPECT_EQ(s.result(), message);
    EXPECT_TRUE(error_pending(s.t.calc));

    // A cursor key clears the error and the line can be edited again.
    s.tap(LEFT);
    EXPECT_FALSE(error_pending(s.t.calc));
    s.tap(DEL);  // deletes the 0 at the cursor's end of the line
    s.taps({D5, EQUALS});
    EXPECT_EQ(s.result(), "0.2");
}

TEST(key_dispatch_comp, ac_clears_an_error) {
    scenario s;
    s.taps({D1, DIVIDE, D0, EQUALS, AC});
    EXPECT_FALSE(error_pending(s.t.calc));
    s.taps({D4, EQUALS});
    EXPECT_EQ(s.result(), "4");
}

TEST(key_dispatch_comp, cursor_and_delete_edit_the_line) {
    scenario s;
    s.taps({D1, D2, D3, LEFT, DEL});  // the cursor on the 3: it goes
    EXPECT_EQ(s.line_keys(), (std::vector<int>{33, 34}));
    s.taps({LEFT, LEFT, D9});  // at the start
    EXPECT_EQ(s.line_keys(), (std::vector<int>{25, 33, 34}));
}

TEST(key_dispatch_comp, a_running_program_refuses_every_key_but_run) {
    scenario s;
    s.t.calc.errors.program_running = true;
    s.ctx.program_running = true;
    s.forget_indicators();
    EXPECT_EQ(s.tap(ANGLE).result, KEY_DONE);
    EXPECT_EQ(s.tap(COMP_BLUE).result, KEY_DONE);
    s.taps({D2, EQUALS, AC, MODE_DYNAMIC});
    EXPECT_EQ(s.t.calc.settings.angle, RADIAN);
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);
    EXPECT_FALSE(s.indicator_asked(INDICATOR_ANGLE));
    EXPECT_TRUE(s.line_keys().empty());
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);

    // A program waiting for input takes the keys as usual.
    s.t.calc.errors.program_waiting_for_input = true;
    s.ctx.waiting_for_input = true;
    s.tap(ANGLE);
    EXPECT_EQ(s.t.calc.settings.angle, GRADIAN);
    s.tap(D2);
    EXPECT_EQ(s.line_keys(), std::vector<int>{34});
}

TEST(key_dispatch_comp, display_arrows_scroll_a_cut_result_line) {
    scenario s;
    s.taps({D2, EQUALS});
    s.t.calc.entry.result.cut = true;  // as drawn when it did not fit
    const tap_outcome on = s.tap(ARROW_ON);
    EXPECT_EQ(on.result, KEY_NOTHING);
    EXPECT_FALSE(s.t.calc.keypad.pressed.shown);  // restored at once
    EXPECT_EQ(s.t.calc.entry.result.scroll, 0);   // "2" has no second character
    s.t.calc.entry.result.scroll = 1;
    s.tap(ARROW_BACK);
    EXPECT_EQ(s.t.calc.entry.result.scroll, 0);
}

TEST(key_dispatch_comp, test_math_and_vars_click_and_open_their_catalogs) {
    scenario s;
    s.t.calc.settings.key_click = true;
    struct case_row {
        bool blue;
        bool orange;
        int key;
        int dialog;
    };
    constexpr std::array<case_row, 3> rows{{{true, false, ROOT, TEST_CATALOG_DIALOG},
                                            {true, false, D9, FUNCTION_CATALOG_DIALOG},
                                            {false, true, D9, VARIABLE_CATALOG_DIALOG}}};
    for (const case_row& r : rows) {
        s.t.calc.keypad.shifts.blue = r.blue;
        s.t.calc.keypad.shifts.orange = r.orange;
        const std::size_t clicks = s.t.sys.sounds.size();
        const tap_outcome out = s.tap(r.key);  // unscripted: the dialog is cancelled
        EXPECT_EQ(out.result, KEY_DONE) << r.key;
        EXPECT_EQ(s.t.sys.sounds.size(), clicks + 1);
        ASSERT_FALSE(s.t.sys.dialogs.empty());
        EXPECT_EQ(s.t.sys.dialogs.back().number, r.dialog);
    }
    EXPECT_TRUE(s.line_keys().empty());
}

TEST(key_dispatch_comp, plot_variable_by_plot_type) {
    scenario s;
    constexpr std::array<std::pair<plot_type, int>, 3> rows{
        {{PLOT_FUNCTION, 2059}, {PLOT_POLAR, 2069}, {PLOT_PARAMETRIC, 2055}}};
    for (const auto& [type, code] : rows) {
        s.t.calc.settings.plot.type = type;
        s.taps({COMP_ORANGE, SIGMA_PLUS});
        EXPECT_EQ(s.line_keys().back(), code);
    }
    s.t.calc.settings.plot.type = PLOT_3D;
    s.taps({COMP_ORANGE, SIGMA_PLUS});
    EXPECT_EQ(s.line_keys().size(), 3U);
}

TEST(key_dispatch_comp, plot_key_stores_the_line_as_a_plot_function) {
    scenario s;
    s.taps({D2, TIMES, D3, COMP_BLUE, SIGMA_PLUS});
    EXPECT_EQ(s.t.calc.functions.plot[0].count, 3);
    EXPECT_EQ(s.result(), "6");
    // An empty line stores nothing.
    s.taps({AC, COMP_BLUE, SIGMA_PLUS});
    EXPECT_FALSE(s.t.calc.functions.plot[1].defined());
}

TEST(key_dispatch_comp, sigma_plus_adds_to_the_statistics_and_blue_ac_removes) {
    scenario s;
    s.taps({D4, SIGMA_PLUS, D5, SIGMA_PLUS});
    ASSERT_EQ(s.t.calc.stats.n, 2);
    EXPECT_EQ(s.t.calc.stats.x[1], 5.0);
    s.taps({COMP_BLUE, AC});
    EXPECT_EQ(s.t.calc.stats.n, 1);
    EXPECT_EQ(s.line_keys(), std::vector<int>{29});  // the line stays
}

TEST(key_dispatch_comp, mode_buttons) {
    scenario s;
    s.t.calc.settings.key_click = true;
    const tap_outcome dyn = s.tap(MODE_DYNAMIC);
    EXPECT_EQ(dyn.result, KEY_DONE);
    EXPECT_TRUE(dyn.repaint);
    EXPECT_EQ(s.t.calc.settings.face, STATS_MODE);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0)");
    s.tap(MODE_COMP);
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);

    // PROG asks for the program ("Select Program", cancelled here
    // unscripted) and stays in COMP; the menu answers -1 whatever was
    // chosen (here it is cancelled).
    EXPECT_EQ(s.tap(MODE_PROG).result, KEY_DONE);
    EXPECT_EQ(s.t.sys.dialogs.back().caption, "Select Program");
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);
    s.t.calc.keypad.shifts.blue = true;
    EXPECT_EQ(s.tap(MODE_MENU).result, KEY_NOTHING);
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);  // a key that did nothing clears the shifts
    // SETUP opens Setup Options (cancelled here unscripted).
    EXPECT_EQ(s.tap(MODE_SETUP).result, KEY_DONE);
    EXPECT_EQ(s.t.sys.dialogs.back().caption, "Setup Options");
    // PLOT switches, after the "Note" dialog when there is nothing to plot.
    EXPECT_EQ(s.tap(MODE_PLOT).result, KEY_DONE);
    EXPECT_EQ(s.t.calc.settings.face, PLOT_MODE);
    EXPECT_EQ(s.t.sys.dialogs.back().number, 187);
}

TEST(key_dispatch_comp, run_key_does_nothing_while_an_error_is_shown) {
    scenario s;
    s.taps({D1, DIVIDE, D0, EQUALS});
    EXPECT_EQ(s.tap(RUN).result, KEY_DONE);
    EXPECT_TRUE(error_pending(s.t.calc));
    EXPECT_TRUE(s.t.sys.dialogs.empty());
}

TEST(key_dispatch_comp, an_unknown_face_is_reported) {
    scenario s;
    s.t.calc.settings.face = static_cast<calc_face>(9);
    bool repaint = false;
    EXPECT_EQ(s.t.calc.keypad.key_pressed_decoder(s.t.calc, repaint, EQUALS), KEY_NOTHING);
    EXPECT_TRUE(repaint);
    ASSERT_EQ(s.t.sys.boxes.size(), 1U);
    EXPECT_EQ(s.t.sys.boxes[0].caption, "key_pressed_decoder");
    EXPECT_EQ(s.t.sys.boxes[0].text, "Invalid calculator mode");
}

}  // namespace
}  // namespace vexlor
