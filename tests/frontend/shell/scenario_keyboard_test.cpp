// The desktop keyboard as a person uses it: Backspace and Delete as in a
// text field, Escape always the plain AC, and no shift left on by a key that
// did nothing.

#include <gtest/gtest.h>

#include "frontend/keypad/keypad_state.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

TEST(scenario_keyboard, backspace_deletes_before_the_cursor_and_delete_at_it) {
    shell_scenario s;
    s.type("123");
    s.key(named_key::LEFT);  // between 2 and 3
    s.key(named_key::BACKSPACE);
    EXPECT_TRUE(s.entry_keys_are({33, 35}));  // 1 3
    s.key(named_key::DELETE);                 // the 3 at the cursor
    EXPECT_TRUE(s.entry_keys_are({33}));
    s.key(named_key::DELETE);  // nothing at the cursor at the line's end
    EXPECT_TRUE(s.entry_keys_are({33}));
    s.key(named_key::LEFT);
    s.key(named_key::BACKSPACE);  // nothing before the cursor at the start
    EXPECT_TRUE(s.entry_keys_are({33}));
    s.key(named_key::DELETE);
    EXPECT_TRUE(s.entry_keys_are({}));
}

TEST(scenario_keyboard, a_key_that_does_nothing_clears_a_shift_and_escape_is_the_plain_ac) {
    shell_scenario s(STATS_MODE);
    for (int i = 0; i < 5; ++i) {
        s.type("4");
        s.press(SIGMA_PLUS);
    }
    ASSERT_EQ(s.calc().stats.n, 5);
    s.key(named_key::F1);  // blue shift
    ASSERT_TRUE(s.calc().keypad.shifts.blue);
    s.press(NO_KEY);  // does nothing
    EXPECT_FALSE(s.calc().keypad.shifts.blue);
    s.key(named_key::ESCAPE);
    EXPECT_EQ(s.calc().stats.n, 5);
    // Escape with the shift on is still the plain AC.
    s.key(named_key::F1);
    ASSERT_TRUE(s.calc().keypad.shifts.blue);
    s.key(named_key::ESCAPE);
    EXPECT_EQ(s.calc().stats.n, 5);
    EXPECT_FALSE(s.calc().keypad.shifts.blue);
    // The shift keys themselves still work.
    s.key(named_key::F1);
    EXPECT_TRUE(s.calc().keypad.shifts.blue);
    s.key(named_key::F1);
    EXPECT_FALSE(s.calc().keypad.shifts.blue);
}

}  // namespace
}  // namespace vexlor::testing

namespace vexlor::testing {
namespace {

TEST(scenario_keyboard, plot_on_an_empty_entry_line_stores_nothing_and_shows_no_error) {
    shell_scenario s;
    s.key(named_key::F1);
    s.press(calc_key::SIGMA_PLUS);  // blue Σ+: Plot
    EXPECT_TRUE(s.result_is(""));
    EXPECT_FALSE(s.calc().errors.error_pending);
    EXPECT_TRUE(s.no_boxes());
}

}  // namespace
}  // namespace vexlor::testing
