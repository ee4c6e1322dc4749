// The key dispatcher in the BASE-n and STATS faces, the face switch and the
// answer to settings stored by expressions.

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/setup_variables.h"
#include "frontend/dispatch/key_dispatch.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/render/indicators.h"
#include "scenario_harness.h"

namespace vexlor {
namespace {

using namespace testing::calc_key;
using testing::scenario;

// Drives the key dispatcher through a scenario that sets up a calculator in one face, taps its
// buttons and records the effects: settings, entry line, result line, titles, indicators, sounds,
// dialogs and boxes. Every test builds its own scenario, so counts such as n start from nothing.
// The first tests reach the code by taps, while the later ones call set_face or store_setting
// directly and then read the same recorded state. Loops call forget_indicators before a tap, so
// that the indicator seen afterwards belongs to that tap and not to an earlier one.
TEST(key_dispatch_base, base_unit_key_cycles_and_shows_the_result_again) {
    scenario s(BASE_MODE);
    s.taps({D1, D0, EQUALS});
    ASSERT_EQ(s.t.calc.settings.base, U_DEC);
    const std::string decimal = s.result();
    // The order starts with the unit after decimal, so the fourth tap comes back to decimal and
    // its text can be compared with the one read before the loop.
    constexpr std::array<number_base, 4> cycle{U_HEX, U_OCT, U_BIN, U_DEC};
    std::vector<std::string> seen;
    for (const number_base b : cycle) {
        s.forget_indicators();
        EXPECT_EQ(s.tap(BASE_UNIT).result, KEY_DONE);
        EXPECT_EQ(s.t.calc.settings.base, b);
        EXPECT_TRUE(s.indicator_asked(INDICATOR_BASE_UNIT));
        seen.push_back(s.result());
    }
    EXPECT_EQ(decimal, "10d");
    // Leading zeros fill the word size: 16 bits make four hex digits and six octal digits. So 10
    // is 000A, and 1 * 8 + 2 gives 000 012 in octal.
    EXPECT_EQ(seen[0], "000Ah");
    EXPECT_EQ(seen[1], "000 012o");
    EXPECT_TRUE(seen[2].ends_with("1010b")) << seen[2];
    EXPECT_EQ(seen[3], decimal);
}

TEST(key_dispatch_base, bits_key_cycles_and_shows_the_result_again) {
    scenario s(BASE_MODE);
    s.taps({D3, D0, D0, EQUALS});  // 300 does not fit 8 bits
    ASSERT_EQ(s.t.calc.settings.bits, BITS_16);
    // The text at 16 bits is the reference for the whole cycle 16, 32, 8, 16, since a decimal
    // result has no padding that changes with the size.
    const std::string in_16 = s.result();
    s.tap(BITS);
    EXPECT_EQ(s.t.calc.settings.bits, BITS_32);
    EXPECT_TRUE(s.indicator_asked(INDICATOR_BITS));
    EXPECT_EQ(s.result(), in_16);
    s.tap(BITS);
    EXPECT_EQ(s.t.calc.settings.bits, BITS_8);
    // 300 is 256 + 44, so a byte keeps only the 44.
    EXPECT_NE(s.result(), in_16);  // shown cut to a byte
    s.tap(BITS);
    EXPECT_EQ(s.t.calc.settings.bits, BITS_16);
    // The full 300 is back, which shows that the cut at 8 bits touched the shown text and not the
    // answer behind it.
    EXPECT_EQ(s.result(), in_16);
}

TEST(key_dispatch_base, setting_keys_while_running_change_nothing) {
    scenario s(BASE_MODE);
    // The running state is held twice, in the calculator and in the scenario's context, so both
    // are set to agree.
    s.t.calc.errors.program_running = true;
    s.ctx.program_running = true;
    s.taps({BASE_UNIT, BITS});
    EXPECT_EQ(s.t.calc.settings.base, U_DEC);
    EXPECT_EQ(s.t.calc.settings.bits, BITS_16);
    EXPECT_FALSE(s.indicator_asked(INDICATOR_BASE_UNIT));
}

TEST(key_dispatch_base, the_unlabelled_key_and_the_base_keys) {
    scenario s(BASE_MODE);
    s.t.calc.settings.key_click = true;
    const tap_outcome none = s.tap(NO_KEY);
    EXPECT_EQ(none.result, KEY_NOTHING);
    // The click sounds once even though the key answers that it did nothing.
    EXPECT_EQ(s.t.sys.sounds.size(), 1U);
    s.taps({LN, BLUE, SIN, NEG});  // hex A, Mod, to decimal
    // Four taps leave three codes: the blue key adds none of its own and only changes what the
    // next key gives.
    EXPECT_EQ(s.line_keys(), (std::vector<int>{511, 605, 517}));
}

TEST(key_dispatch_base, sigma_plus_adds_and_blue_sigma_plus_removes) {
    scenario s(BASE_MODE);
    s.taps({D7, SIGMA_PLUS});
    ASSERT_EQ(s.t.calc.stats.n, 1);
    EXPECT_EQ(s.t.calc.stats.x[0], 7.0);
    // No number is typed before this tap, yet n goes from 1 back to 0.
    s.taps({BLUE, SIGMA_PLUS});
    EXPECT_EQ(s.t.calc.stats.n, 0);
}

TEST(key_dispatch_stats, var_key_toggles_and_sets_the_title) {
    scenario s(STATS_MODE);
    s.tap(STATS_VAR);
    EXPECT_EQ(s.t.calc.settings.stats_var, STATS_DOUBLE_VAR);
    EXPECT_TRUE(s.indicator_asked(INDICATOR_STATS_VAR));
    // With two variables the title also names the coordinate that the next data key will take;
    // with one variable it shows n alone.
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0, x)");
    s.tap(STATS_VAR);
    EXPECT_EQ(s.t.calc.settings.stats_var, STATS_SINGLE_VAR);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0)");
}

TEST(key_dispatch_stats, regression_key_cycles) {
    scenario s(STATS_MODE);
    constexpr std::array<regression_model, 4> cycle{R_LOGARITHMIC, R_EXPON, R_POWER, R_LINEAR};
    for (const regression_model expected : cycle) {
        s.forget_indicators();
        s.tap(REGRESSION);
        EXPECT_EQ(s.t.calc.settings.regression, expected);
        EXPECT_TRUE(s.indicator_asked(INDICATOR_REGRESSION));
    }
    s.taps({BLUE, REGRESSION});  // r
    EXPECT_EQ(s.line_keys(), std::vector<int>{1109});
    // The blue key gave the code for r, so the model must still be linear and not have moved on to
    // logarithmic.
    EXPECT_EQ(s.t.calc.settings.regression, R_LINEAR);
}

TEST(key_dispatch_stats, two_variable_data_entry_and_the_title) {
    scenario s(STATS_MODE);
    s.tap(STATS_VAR);
    // The first tap only holds 3 as the x of a pair. n stays 0 until the second tap supplies the
    // y, and the title asks for it meanwhile.
    s.taps({D3, SIGMA_PLUS});
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0, y)");
    s.taps({D4, SIGMA_PLUS});
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=1, x)");
    EXPECT_EQ(s.t.calc.stats.x[0], 3.0);
    EXPECT_EQ(s.t.calc.stats.y[0], 4.0);
    s.taps({D5, SIGMA_PLUS, D6, SIGMA_PLUS});
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=2, x)");

    // One tap takes away the whole pair (5, 6), so n drops from 2 to 1 and the title asks for an x
    // again.
    s.tap(SIGMA_MINUS);
    EXPECT_EQ(s.t.calc.stats.n, 1);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=1, x)");
    s.tap(CLEAR_SIGMA);
    EXPECT_EQ(s.t.calc.stats.n, 0);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0, x)");
}

TEST(key_dispatch_stats, data_keys_are_refused_while_an_error_is_shown) {
    scenario s(STATS_MODE);
    s.taps({D2, SIGMA_PLUS, D8, SIGMA_PLUS});
    ASSERT_EQ(s.t.calc.stats.n, 2);
    // Dividing 1 by 0 leaves a pending error. The data entered before it must survive, so n is
    // compared with the 2 from above.
    s.taps({D1, DIVIDE, D0, EQUALS});
    ASSERT_TRUE(error_pending(s.t.calc));
    s.taps({SIGMA_PLUS, SIGMA_MINUS, CLEAR_SIGMA});
    EXPECT_EQ(s.t.calc.stats.n, 2);
    // The list key: a done key while the error is shown.
    s.t.calc.keypad.shifts.blue = true;
    EXPECT_EQ(s.tap(STATS_LIST).result, KEY_DONE);
    // The shift is used up even while the error is shown, so it cannot change the meaning of the
    // next key.
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);
}

TEST(key_dispatch_stats, list_summary_and_plot_keys_open_their_dialogs) {
    scenario s(STATS_MODE);
    s.t.calc.keypad.shifts.blue = true;
    EXPECT_EQ(s.tap(D7).result, KEY_DONE);  // Summary
    ASSERT_EQ(s.t.sys.dialogs.size(), 1U);
    EXPECT_EQ(s.t.sys.dialogs.back().caption, "Stats Summary");
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);
    // The Summary key has used up the shift, so it is set again for the next tap.
    s.t.calc.keypad.shifts.blue = true;
    EXPECT_EQ(s.tap(D8).result, KEY_DONE);  // Stats Plot without data: a box, no chooser
    ASSERT_EQ(s.t.sys.boxes.size(), 1U);
    EXPECT_EQ(s.t.sys.boxes.back().caption, "Stats");
    EXPECT_EQ(s.t.sys.boxes.back().text, "No Stats Data");
    // Still the one Summary dialog from above: without data the plot key ends at the message box.
    EXPECT_EQ(s.t.sys.dialogs.size(), 1U);
    EXPECT_EQ(s.tap(STATS_LIST).result, KEY_DONE);
    EXPECT_EQ(s.t.sys.dialogs.back().caption, "Stats List");
}

TEST(set_face, switches_between_the_calculator_faces) {
    scenario s(COMP_MODE);
    s.taps({D1, D2, EQUALS});
    // The taps above may have asked for repaints too, so only growth beyond this count proves that
    // the switch asked for one.
    const int repaints = s.t.sys.repaint_requests;
    EXPECT_EQ(set_face(s.t.calc, BASE_MODE, true), face_switch::SWITCHED);
    EXPECT_EQ(s.t.calc.settings.face, BASE_MODE);
    // This field holds the face that the fourth mode button opens, apart from the face now shown.
    EXPECT_EQ(s.t.calc.keypad.dynamic_mode, BASE_MODE);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0)");
    EXPECT_EQ(s.result(), "12d");  // shown again in the Base-n form
    EXPECT_GT(s.t.sys.repaint_requests, repaints);

    // The fourth mode button now opens BASE-n.
    s.tap(MODE_COMP);
    // Passing through COMP did not overwrite the remembered face, so the button returns to BASE-n.
    s.tap(MODE_DYNAMIC);
    EXPECT_EQ(s.t.calc.settings.face, BASE_MODE);

    // The titles are counted because writing the same title twice would not show in its text.
    const std::size_t titles = s.t.sys.titles.size();
    EXPECT_EQ(set_face(s.t.calc, BASE_MODE, true), face_switch::UNCHANGED);
    EXPECT_EQ(s.t.sys.titles.size(), titles);

    // PROG asks which program first (cancelled here unscripted); the
    // periodic table comes with its own switch.
    EXPECT_EQ(set_face(s.t.calc, PROG_MODE, true), face_switch::UNCHANGED);
    EXPECT_EQ(s.t.sys.dialogs.back().caption, "Select Program");
    EXPECT_EQ(set_face(s.t.calc, PERIODIC_MODE, true), face_switch::NOT_BUILT);
    // Neither the cancelled program choice nor the refused table may leave a half-made switch, so
    // both fields are checked.
    EXPECT_EQ(s.t.calc.settings.face, BASE_MODE);
    EXPECT_EQ(s.t.calc.keypad.dynamic_mode, BASE_MODE);
    // The list and matrix editors become the fourth mode button's face.
    for (const calc_face f : {MATRIX_MODE, LIST_MODE}) {
        // LIST_MODE has to come last in the loop, because the PLOT check below expects it as the
        // remembered face.
        EXPECT_EQ(set_face(s.t.calc, f, true), face_switch::SWITCHED);
        EXPECT_EQ(s.t.calc.settings.face, f);
        EXPECT_EQ(s.t.calc.keypad.dynamic_mode, f);
    }
    // PLOT keeps the fourth mode button's face and shows the plot's title.
    EXPECT_EQ(set_face(s.t.calc, PLOT_MODE, false), face_switch::SWITCHED);
    EXPECT_EQ(s.t.calc.settings.face, PLOT_MODE);
    EXPECT_EQ(s.t.calc.keypad.dynamic_mode, LIST_MODE);  // the last editor shown
    EXPECT_EQ(s.t.sys.last_title(), "Function (trace)");
}

TEST(set_face, a_result_line_that_is_not_the_answer_stays) {
    scenario s(COMP_MODE);
    s.taps({D1, D2, EQUALS, D3});  // typing empties the result line
    // The result line is already empty here, so the switch must not bring the 12 back from the
    // stored answer.
    set_face(s.t.calc, STATS_MODE, true);
    EXPECT_EQ(s.result(), "");
}

TEST(setting_hook, stores_by_expressions_reach_the_screen) {
    scenario s(COMP_MODE);
    // The setting arrives as a complex number whose real part picks the face: 5 gives BASE-n here
    // and 2 gives PLOT further down.
    store_setting(s.t.calc, SETTING_CALC_MODE, {5.0, 0.0});  // Base-n
    EXPECT_EQ(s.t.calc.settings.face, BASE_MODE);
    EXPECT_EQ(s.t.calc.keypad.dynamic_mode, BASE_MODE);
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0)");

    store_setting(s.t.calc, SETTING_BASE_TYPE, {4.0, 0.0});
    EXPECT_TRUE(s.indicator_asked(INDICATOR_BASE_UNIT));
    store_setting(s.t.calc, SETTING_STATS_VAR, {2.0, 0.0});
    EXPECT_TRUE(s.indicator_asked(INDICATOR_STATS_VAR));
    // The title follows the new setting although the calculator is in the BASE-n face, not in
    // STATS.
    EXPECT_EQ(s.t.sys.last_title(), "Vexlor (n=0, x)");

    // Cleared first, so that finding it set afterwards proves that the store asked for the new
    // plot.
    s.t.calc.settings.plot.replot_needed = false;
    store_setting(s.t.calc, SETTING_CALC_MODE, {2.0, 0.0});  // Plot
    EXPECT_EQ(s.t.calc.settings.face, PLOT_MODE);
    EXPECT_TRUE(s.t.calc.settings.plot.replot_needed);

    // In the PLOT face the mode buttons still lead out.
    bool repaint = false;
    // Calls the decoder directly with a button number instead of tapping, so the wish to repaint
    // comes back through the reference argument.
    EXPECT_EQ(s.t.calc.keypad.key_pressed_decoder(s.t.calc, repaint, 12), KEY_DONE);
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);
    EXPECT_TRUE(repaint);
}

}  // namespace
}  // namespace vexlor
