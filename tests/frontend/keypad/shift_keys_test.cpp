// The shift rules: one-shot, exclusive, and the indicators they redraw.

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "frontend/keypad/shift_keys.h"
#include "frontend/render/indicators.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Turns an indicator number into its bit in the redraw mask, for example 3 into 8. The shift is
// done unsigned, and the number must lie between 0 and 31.
std::uint32_t bit(int type) { return 1U << static_cast<unsigned>(type); }

// The tests call the shift functions directly, without a key press, then compare the flags and the
// whole redraw mask, so an extra indicator fails as well as a missing one.
class shift_keys_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    // A reference into t, which must therefore be declared first. It shows the live flags after
    // each call, and writing through it sets up a starting state.
    shift_state& s = t.calc.keypad.shifts;
    void face(calc_face f) { t.calc.settings.face = f; }
};

TEST_F(shift_keys_test, blue_toggles_off_again) {
    face(BASE_MODE);
    toggle_blue_shift(t.calc);
    EXPECT_TRUE(s.blue);
    // In BASE the toggle asks for the combined shift indicator; in COMP, tested next, blue and
    // orange each have their own.
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, bit(INDICATOR_SHIFT_KEYS));
    toggle_blue_shift(t.calc);
    EXPECT_FALSE(s.blue);
    EXPECT_FALSE(s.orange);
}

TEST_F(shift_keys_test, blue_and_orange_exclude_each_other_in_comp) {
    face(COMP_MODE);
    toggle_blue_shift(t.calc);
    // Emptied so that the next check sees just the bits set by the orange toggle.
    t.calc.keypad.indicators_to_redraw = 0;
    toggle_orange_shift(t.calc);
    EXPECT_TRUE(s.orange);
    EXPECT_FALSE(s.blue);
    // Two bits, because two indicators changed: orange came on and blue went off.
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, bit(INDICATOR_ORANGE_SHIFT) | bit(INDICATOR_BLUE_SHIFT));

    t.calc.keypad.indicators_to_redraw = 0;
    toggle_blue_shift(t.calc);
    EXPECT_TRUE(s.blue);
    EXPECT_FALSE(s.orange);
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, bit(INDICATOR_BLUE_SHIFT) | bit(INDICATOR_ORANGE_SHIFT));

    // Turning one off leaves the other off too.
    toggle_blue_shift(t.calc);
    EXPECT_FALSE(s.blue);
    EXPECT_FALSE(s.orange);
}

TEST_F(shift_keys_test, a_key_that_acts_clears_blue_and_orange_but_not_hyp) {
    face(COMP_MODE);
    s = shift_state{false, true, true};
    EXPECT_TRUE(clear_shifts_after_key(t.calc, false));
    EXPECT_FALSE(s.orange);
    EXPECT_TRUE(s.hyp);
    // Clearing asks for the combined indicator even in COMP, unlike the toggles.
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, bit(INDICATOR_SHIFT_KEYS));

    // Nothing on: nothing redrawn.
    t.calc.keypad.indicators_to_redraw = 0;
    // Hyp is still on at this point, yet the result is false: it reports blue and orange alone.
    EXPECT_FALSE(clear_shifts_after_key(t.calc, false));
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, 0U);

    // A full repaint coming: no separate redraw.
    s.blue = true;
    EXPECT_TRUE(clear_shifts_after_key(t.calc, true));
    EXPECT_FALSE(s.blue);
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, 0U);
}

TEST_F(shift_keys_test, hyp_stays_until_used_or_toggled) {
    face(COMP_MODE);
    toggle_hyp_shift(t.calc);
    EXPECT_TRUE(s.hyp);
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, bit(INDICATOR_HYP));
    // Returns whether Hyp was on and switches it off in the same call, so a second call returns
    // false.
    EXPECT_TRUE(use_hyp_shift(t.calc));
    EXPECT_FALSE(s.hyp);
    EXPECT_FALSE(use_hyp_shift(t.calc));
    toggle_hyp_shift(t.calc);
    toggle_hyp_shift(t.calc);
    EXPECT_FALSE(s.hyp);
}

}  // namespace
}  // namespace vexlor
