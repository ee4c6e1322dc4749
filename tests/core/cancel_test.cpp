/*
 * Checks how a long calculation notices that the user wants to stop. Presses, paints and cancel
 * requests are queued on the scripted platform, then check_cancel or one of the polls is called to
 * handle them. A cancel shows up as a pending error in the calculator, and the polls limit how
 * often the clock and the queue are looked at.
 */
#include "core/cancel.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Stands in for a button test: x = 10 cancels and x = 200 does not.
bool left_half_cancels(const calculator&, face_point p) { return p.x < 120; }

TEST(Cancel, ATapOnACancellingButtonCancelsOthersAreDropped) {
    testing::test_calculator t;
    t.calc.cancel.is_cancel_tap = left_half_cancels;
    t.sys.queue_press({200, 100});
    EXPECT_FALSE(check_cancel(t.calc));
    EXPECT_EQ(t.calc.cancel.dropped_presses, 1);
    EXPECT_FALSE(error_pending(t.calc));
    t.sys.queue_press({10, 100});
    EXPECT_TRUE(check_cancel(t.calc));
    EXPECT_EQ(t.calc.errors.message.view(), "Operation Canceled");
}

TEST(Cancel, WithoutATapTestNoTapCancelsAndPaintsAreHandled) {
    testing::test_calculator t;
    t.sys.queue_press({10, 100});
    EXPECT_FALSE(check_cancel(t.calc));
    t.sys.queue_paint();
    EXPECT_FALSE(check_cancel(t.calc));
    EXPECT_EQ(t.sys.paints_processed, 1);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(Cancel, EveryTenthCallLooksForACancelRequest) {
    testing::test_calculator t;
    // Queued before the first call, so the nine false results show that the request waits for the
    // tenth call.
    t.sys.queue_cancel_request();
    for (int i = 1; i < 10; ++i) {
        EXPECT_FALSE(check_cancel(t.calc)) << i;
    }
    EXPECT_TRUE(check_cancel(t.calc));
    EXPECT_TRUE(error_pending(t.calc));
}

TEST(Cancel, PollLooksOnlyAfterHalfASecondOrAWrap) {
    testing::test_calculator t;
    t.sys.set_ticks(1000);
    reset_cancel_clock(t.calc);
    t.sys.queue_paint();
    t.sys.set_ticks(1500);
    poll_cancel(t.calc);
    EXPECT_EQ(t.sys.paints_processed, 0);  // exactly 500 ms: not yet
    t.sys.set_ticks(1501);
    poll_cancel(t.calc);
    EXPECT_EQ(t.sys.paints_processed, 1);
    t.sys.queue_paint();
    // A reading below the earlier 1501 must count as time passed, or polling would stall after a
    // wrap.
    t.sys.set_ticks(3);  // the counter wrapped
    poll_cancel(t.calc);
    EXPECT_EQ(t.sys.paints_processed, 2);
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

TEST(Cancel, TheSometimesPollReadsTheClockOnEverySixteenthCall) {
    testing::test_calculator t;
    // Fifteen calls must leave the clock alone; the sixteenth makes the single reading.
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(poll_cancel_sometimes(t.calc));
    }
    EXPECT_EQ(t.sys.tick_reads(), 0U);
    poll_cancel_sometimes(t.calc);
    EXPECT_EQ(t.sys.tick_reads(), 1U);
}

}  // namespace
}  // namespace vexlor
