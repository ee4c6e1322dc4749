/*
 * Checks two small helpers: a clamp that keeps values within 1e100 either way, and a busy wait
 * driven by a scripted tick counter.
 */
#include "core/frame_utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scripted/scripted_platform.h"

namespace vexlor {
namespace {

TEST(FrameUtilities, ClampKeepsValuesWithinTenToTheHundred) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.0, 0.0},       {1e100, 1e100},
                 {-1e100, -1e100}, {1.0000001e100, 1e100},
                 {-1e300, -1e100}, {std::numeric_limits<double>::infinity(), 1e100}};
    for (const auto& c : cases) {
        EXPECT_EQ(clamp_to_1e100(c.in), c.out) << c.in;
    }
    // Not a number has no nearest limit and must pass through unchanged.
    EXPECT_TRUE(std::isnan(clamp_to_1e100(std::nan(""))));
}

TEST(FrameUtilities, BusyWaitEndsAfterTheTimeEvenAcrossAWrap) {
    scripted_platform sys;
    // Sixteen ticks before the 32-bit counter wraps. After six steps of 3 it reads 2, and unsigned
    // subtraction still gives 18 elapsed.
    sys.set_ticks(0xFFFFFFF0U);
    sys.set_tick_step(3);
    busy_wait(sys, 40);
    // The start reading, then one every 3 ms until 40 have passed (3 ... 42).
    EXPECT_EQ(sys.tick_reads(), 15U);
    busy_wait(sys, 0);
}

}  // namespace
}  // namespace vexlor
