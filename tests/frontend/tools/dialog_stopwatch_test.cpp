// The stopwatch dialog on the scripted clock.

#include "frontend/tools/dialog_stopwatch.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vexlor {
namespace {

TEST(stopwatch_dialog, counts_without_the_stopped_time_and_lists_laps) {
    testing::test_calculator t;
    // Every reading of the clock moves it on by 5 s, so each event of the
    // script happens 5 s after the one before.
    t.sys.set_tick_step(5000);
    t.sys.queue_dialog(dialog_script(STOPWATCH_DIALOG)
                           .tick(STOPWATCH_TIMER)           // opened at 0 s, shown at 5 s: 00:00.00
                           .click(STOPWATCH_START_LAP_ID)   // 10 s: start
                           .click(STOPWATCH_STOP_RESET_ID)  // 15 s: stop after 5 s
                           .tick(STOPWATCH_TIMER)           // 20 s: still 00:05.00
                           .click(STOPWATCH_START_LAP_ID)   // 25 s: resume after 10 s stopped
                           .click(STOPWATCH_START_LAP_ID)   // 30 s: lap 1 of 10 s
                           .tick(STOPWATCH_TIMER)           // 35 s: 00:15.00
                           .click(STOPWATCH_START_LAP_ID)   // 40 s: lap 2 of 10 s
                           .ok());
    run_stopwatch_dialog(t.calc);
    const recorded_dialog& d = t.sys.dialogs.back();
    EXPECT_EQ(d.control(STOPWATCH_ELAPSED_ID, true)->text, "00:15.00");
    const scripted_control* laps = d.control(STOPWATCH_LAPS_ID, true);
    ASSERT_EQ(laps->row_count(), 2);
    EXPECT_EQ(laps->rows[0], (std::vector<std::string>{"1", "00:10.00"}));
    EXPECT_EQ(laps->rows[1], (std::vector<std::string>{"2", "00:10.00"}));
    EXPECT_EQ(laps->column_titles, (std::vector<std::string>{"Lap", "Time"}));
    EXPECT_EQ(d.refused_actions, 0);
}

TEST(stopwatch_dialog, reset_clears_the_laps_and_the_display) {
    testing::test_calculator t;
    t.sys.set_tick_step(1000);
    t.sys.queue_dialog(dialog_script(STOPWATCH_DIALOG)
                           .click(STOPWATCH_START_LAP_ID)
                           .click(STOPWATCH_START_LAP_ID)
                           .click(STOPWATCH_STOP_RESET_ID)
                           .tick(STOPWATCH_TIMER)
                           .click(STOPWATCH_STOP_RESET_ID)
                           .tick(STOPWATCH_TIMER)
                           .ok());
    run_stopwatch_dialog(t.calc);
    const recorded_dialog& d = t.sys.dialogs.back();
    EXPECT_EQ(d.control(STOPWATCH_LAPS_ID, true)->row_count(), 0);
    EXPECT_EQ(d.control(STOPWATCH_ELAPSED_ID, true)->text, "00:00.00");
    EXPECT_EQ(d.caption, "Stopwatch");
}

}  // namespace
}  // namespace vexlor
