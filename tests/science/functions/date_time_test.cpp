// Hours-minutes-seconds, the calendar functions, TIME(), DATE(), delay and
// Error(n).

#include "science/functions/date_time.h"

#include "science/functions/math_functions.h"
#include "science_test_support.h"

namespace vexlor {
namespace {

using testing::NO_ERROR;
using date_time = testing::science_test;

// The packed form is H.MMSS, so the digits after the point are minutes and seconds, not a decimal
// fraction. For 1.2575 the fraction gives 0.2575 * 60 = 15.45 minutes, and the remaining 0.45 * 60
// = 27 seconds, packed as 1.1527. A negative input gives the mirrored result.
TEST_F(date_time, HoursMinutesSecondsOnEachPart) {
    EXPECT_NEAR(to_hms(8.5), 8.3, 1e-12);
    EXPECT_NEAR(from_hms(8.30), 8.5, 1e-12);
    EXPECT_NEAR(to_hms(1.2575), 1.1527, 1e-12);  // 1 h 15 min 27 s
    EXPECT_NEAR(from_hms(1.1527), 1.2575, 1e-12);
    EXPECT_NEAR(to_hms(-8.5), -8.3, 1e-12);
    // Through time_function the real and imaginary parts are converted independently, so 1.25 in
    // the imaginary slot becomes 1.15 just as it would on its own.
    const calc_value h = time_function(calc, time_op::TO_HMS, {8.5, 1.25});
    EXPECT_NEAR(h.re, 8.3, 1e-12);
    EXPECT_NEAR(h.im, 1.15, 1e-12);
    const calc_value d = time_function(calc, time_op::FROM_HMS, {8.3, 1.15});
    EXPECT_NEAR(d.re, 8.5, 1e-12);
    EXPECT_NEAR(d.im, 1.25, 1e-12);
}

// 1900 and 2000 pin the century rule: a year divisible by 100 is a leap year only when 400 divides
// it too. Month 13 yields 0 days, which marks a bad month. The last argument selects the mode
// where February also has 30 days.
TEST(DaysInMonth, CalendarAndThirtyDayMode) {
    EXPECT_EQ(days_in_month(2004, 2, false), 29);
    EXPECT_EQ(days_in_month(1900, 2, false), 28);
    EXPECT_EQ(days_in_month(2000, 2, false), 29);
    EXPECT_EQ(days_in_month(2003, 4, false), 30);
    EXPECT_EQ(days_in_month(2003, 12, false), 31);
    EXPECT_EQ(days_in_month(2003, 13, false), 0);
    EXPECT_EQ(days_in_month(2003, 2, true), 30);
}

struct date_row {
    // The operation decides what b means: a signed day count for DATE_ADD, a second date for the
    // two difference operations. Dates are packed as YYYY.MMDD.
    date2_op op;
    double a;
    double b;
    double expected;
    int error;
};

TEST_F(date_time, DateArithmeticInBothDirectionsAndDayDifferences) {
    // For 2004.0717 plus 100 days, 14 days finish July, 31 August and 30 September, and the last
    // 25 give 2004.1025. A fractional or too large count is ERR_DOMAIN, while a count of
    // 1000000000 is accepted and then fails with ERR_INVALID_DATE because the result leaves the
    // calendar. With 30-day months, 2003.1230 to 2005.0101 is 2 * 360 - 11 * 30 - 29 = 361; there
    // February 30 is valid and January 31 is not.
    const date_row rows[] = {
        {date2_op::DATE_ADD, 2004.0228, 1.0, 2004.0229, NO_ERROR},
        {date2_op::DATE_ADD, 2003.0228, 1.0, 2003.0301, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0301, -1.0, 2004.0229, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0717, 100.0, 2004.1025, NO_ERROR},
        {date2_op::DATE_ADD, 4.0717, 100.0, 2004.1025, NO_ERROR},  // two-digit year
        {date2_op::DATE_ADD, 2004.0101, -366.0, 2002.1231, NO_ERROR},
        {date2_op::DATE_ADD, 2004.1231, 1.0, 2005.0101, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0315, -15.0, 2004.0229, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0315, -14.0, 2004.0301, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0315, 0.0, 2004.0315, NO_ERROR},
        {date2_op::DATE_ADD, 9999.1231, 1.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 2001.0101, -1000000.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 2000.0101, 1000000000.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 2000.0101, 2914634.0, 9979.1231, NO_ERROR},
        {date2_op::DATE_ADD, 2004.0230, 1.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 2004.1301, 1.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, -2004.0101, 1.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 1e300, 1.0, 0.0, ERR_INVALID_DATE},
        {date2_op::DATE_ADD, 2004.0101, 1.5, 0.0, ERR_DOMAIN},
        {date2_op::DATE_ADD, 2004.0101, 1000000001.0, 0.0, ERR_DOMAIN},
        {date2_op::DELTA_DAYS, 1941.1207, 2001.0911, 21828.0, NO_ERROR},
        {date2_op::DELTA_DAYS, 2001.0911, 1941.1207, -21828.0, NO_ERROR},
        {date2_op::DELTA_DAYS30, 1941.1207, 2001.0911, 21514.0, NO_ERROR},
        {date2_op::DELTA_DAYS, 2004.0301, 2004.0315, 14.0, NO_ERROR},
        {date2_op::DELTA_DAYS, 2004.0115, 2004.0315, 60.0, NO_ERROR},
        {date2_op::DELTA_DAYS, 2004.0315, 2004.0315, 0.0, NO_ERROR},
        {date2_op::DELTA_DAYS, 2003.1231, 2005.0101, 367.0, NO_ERROR},
        {date2_op::DELTA_DAYS30, 2003.1230, 2005.0101, 361.0, NO_ERROR},
        {date2_op::DELTA_DAYS30, 2001.0131, 2001.0201, 0.0, ERR_INVALID_DATE},
        {date2_op::DELTA_DAYS, 2001.0230, 2001.0301, 0.0, ERR_INVALID_DATE},
        {date2_op::DELTA_DAYS30, 2001.0230, 2001.0301, 1.0, NO_ERROR},
    };
    // Rows that expect NO_ERROR follow failing ones, so an error must not carry over from one row
    // to the next. The value is checked on failure too and has to be 0.
    for (const date_row& r : rows) {
        const calc_value v = run([&] { return date_function2(calc, r.op, {r.a, 0.0}, {r.b, 0.0}); });
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " " << r.a << ", " << r.b;
        EXPECT_EQ(error(), r.error) << label;
        // One day is 0.0001 in the packed form, so this tolerance cannot hide a result that is off
        // by a day.
        EXPECT_NEAR(v.re, r.expected, 1e-9) << label;
    }
}

TEST_F(date_time, DayOfWeekCountsFromToday) {
    // The last field is the clock's weekday with Sunday as 0, whereas the function answers 1 for
    // Monday to 7 for Sunday. From Thursday, 2026.0105 lies four days ahead: 4 + 4 = 8 wraps to 1.
    // Four days back, 2025.1228 reaches 0, which has to come out as 7.
    t.sys.set_now({2026, 1, 1, 12, 0, 0, 0, 4});  // a Thursday
    const double rows[][2] = {{1941.1207, 7.0}, {2026.0101, 4.0}, {2026.0105, 1.0},
                              {2025.1231, 3.0}, {2025.1228, 7.0}, {2026.0104, 7.0}};
    for (const auto& r : rows) {
        EXPECT_EQ(time_function(calc, time_op::DAY_OF_WEEK, {r[0], 0.0}).re, r[1]) << r[0];
    }
    t.sys.set_now({2026, 1, 4, 12, 0, 0, 0, 0});  // a Sunday
    EXPECT_EQ(time_function(calc, time_op::DAY_OF_WEEK, {2026.0105, 0.0}).re, 1.0);
    EXPECT_EQ(time_function(calc, time_op::DAY_OF_WEEK, {2026.0104, 0.0}).re, 7.0);
    EXPECT_FALSE(error_pending(calc));
    // An invalid date returns 0, which lies outside the 1 to 7 range of real answers, and leaves
    // the error pending.
    EXPECT_EQ(time_function(calc, time_op::DAY_OF_WEEK, {2026.0230, 0.0}).re, 0.0);
    EXPECT_EQ(error(), ERR_INVALID_DATE);
}

TEST_F(date_time, TimeAndDateFromTheLocalClock) {
    t.sys.set_now({2026, 3, 14, 15, 9, 26, 535, 6});
    // 15:09:26 packs to 15.0926. The tolerance is tight enough to show that the 535 milliseconds
    // do not leak into the result.
    EXPECT_NEAR(time_now(calc).re, 15.0926, 1e-12);
    EXPECT_NEAR(date_today(calc).re, 2026.0314, 1e-9);
    EXPECT_EQ(time_now(calc).im, 0.0);
}

TEST_F(date_time, DelayBusyWaitsOnTheTickCount) {
    t.sys.set_ticks(1000);
    const auto reads = t.sys.tick_reads();
    EXPECT_EQ(time_function(calc, time_op::DELAY, {0.0, 0.0}), (calc_value{}));
    EXPECT_EQ(t.sys.tick_reads(), reads);  // returned at once
    EXPECT_FALSE(error_pending(calc));

    // Fractional and negative waits are refused. The error stays pending until cleared, so without
    // clear_error in between the second check could pass on the first call's error.
    time_function(calc, time_op::DELAY, {2.5, 0.0});
    EXPECT_EQ(error(), ERR_DOMAIN);
    clear_error(calc);
    time_function(calc, time_op::DELAY, {-1.0, 0.0});
    EXPECT_EQ(error(), ERR_DOMAIN);
    clear_error(calc);

    // The wait ends only because the fake counter moves on while it is polled. In steps of 7 the
    // first value at or past 1000 is 1001, and the upper bound leaves room for about four more
    // reads.
    t.sys.set_tick_step(7);
    const std::uint32_t start = t.sys.tick_count();
    time_function(calc, time_op::DELAY, {1000.0, 0.0});
    const std::uint32_t elapsed = t.sys.tick_count() - start;
    EXPECT_GE(elapsed, 1000u);
    EXPECT_LE(elapsed, 1030u);
    EXPECT_FALSE(error_pending(calc));
}

TEST_F(date_time, DelayWaitsRightAcrossAWrapOfTheCounter) {
    // The counter starts 0x100 = 256 ticks before it wraps to 0, so after 1000 ms it should read
    // 1000 - 256 = 744. A wait that compared against an absolute end tick, instead of an unsigned
    // difference, would stop too early or too late here.
    t.sys.set_ticks(0xFFFFFF00u);
    t.sys.set_tick_step(10);
    reset_cancel_clock(calc);
    delay_ms(calc, 1000.0);
    EXPECT_FALSE(error_pending(calc));
    const std::uint32_t now = t.sys.tick_count();
    EXPECT_GE(now, 1000u - 0x100u);
    EXPECT_LE(now, 1000u - 0x100u + 40u);
}

TEST_F(date_time, DelayStopsOnACancel) {
    // Every point counts as a cancel tap, so the test does not depend on where the press lands on
    // the face.
    t.calc.cancel.is_cancel_tap = [](const calculator&, face_point) { return true; };
    t.sys.set_ticks(0);
    reset_cancel_clock(calc);
    t.sys.set_tick_step(50);
    t.sys.queue_press({10, 10});
    delay_ms(calc, 100000.0);
    EXPECT_EQ(error(), ERR_OPERATION_CANCELED);
    EXPECT_LT(t.sys.tick_count(), 2000u);  // it looked after half a second, not at the end
}

// The first argument is a selector: 1 returns the estimate that was passed in, unchanged, and 2
// gives zero with ERR_DOMAIN.
TEST_F(date_time, ErrorOfTheLastIntegral) {
    EXPECT_EQ(fnint_error_estimate(calc, {1.0, 0.0}, 3.5e-12), (calc_value{3.5e-12, 0.0}));
    EXPECT_FALSE(error_pending(calc));
    EXPECT_EQ(fnint_error_estimate(calc, {2.0, 0.0}, 3.5e-12), (calc_value{}));
    EXPECT_EQ(error(), ERR_DOMAIN);
}

}  // namespace
}  // namespace vexlor
