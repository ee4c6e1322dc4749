// The stopwatch's texts and its accounting of stopped time.

#include "tools/stopwatch/stopwatch.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

TEST(stopwatch, formats_hundredths) {
    struct text_case {
        std::uint32_t hundredths;
        const char* text;
    };
    const text_case cases[] = {
        {0, "00:00.00"},           {5950, "00:59.50"},        {372304, "01:02:03.04"},
        {35999999, "99:59:59.99"}, {36000000, "--:--:--.--"}, {4294967295U, "--:--:--.--"},
    };
    for (const text_case& c : cases) {
        EXPECT_EQ(format_elapsed(c.hundredths).view(), c.text) << c.hundredths;
    }
}

TEST(stopwatch, shows_nothing_new_until_started) {
    stopwatch_state w;
    stopwatch_reset(w, 10000);
    EXPECT_EQ(stopwatch_tick(w, 10000), std::optional<std::uint32_t>(0));
    EXPECT_EQ(stopwatch_tick(w, 15000), std::nullopt);  // still 00:00.00
}

TEST(stopwatch, stopped_periods_count_neither_in_the_total_nor_in_the_lap) {
    stopwatch_state w;
    stopwatch_reset(w, 0);
    EXPECT_EQ(stopwatch_start_lap(w, 1000), std::nullopt);  // the first start
    EXPECT_EQ(stopwatch_tick(w, 6000), std::optional<std::uint32_t>(500));
    EXPECT_FALSE(stopwatch_stop_reset(w, 6000));             // a stop after 5 s
    EXPECT_EQ(stopwatch_tick(w, 16000), std::nullopt);       // the display keeps the stop's time
    EXPECT_EQ(stopwatch_start_lap(w, 16000), std::nullopt);  // resumed 10 s later
    EXPECT_EQ(stopwatch_tick(w, 21000), std::optional<std::uint32_t>(1000));
    EXPECT_EQ(stopwatch_start_lap(w, 21000), std::optional<std::uint32_t>(1000));  // lap 1: 00:10.00
    EXPECT_EQ(w.lap_count, 1);
    EXPECT_EQ(stopwatch_start_lap(w, 24000), std::optional<std::uint32_t>(300));     // counts from the lap
    EXPECT_TRUE(!stopwatch_stop_reset(w, 24000) && stopwatch_stop_reset(w, 25000));  // stop, then reset
    EXPECT_TRUE(w.fresh);
    EXPECT_EQ(w.lap_count, 0);
    EXPECT_EQ(stopwatch_tick(w, 26000), std::optional<std::uint32_t>(0));
}

TEST(stopwatch, a_wrapping_tick_count_still_gives_the_span) {
    stopwatch_state w;
    const std::uint32_t before_wrap = 0xFFFFFFFFU - 499;  // half a second before the wrap
    stopwatch_reset(w, before_wrap);
    stopwatch_start_lap(w, before_wrap);
    EXPECT_EQ(stopwatch_tick(w, before_wrap + 1500), std::optional<std::uint32_t>(150));
}

}  // namespace
}  // namespace vexlor
