// Hours-minutes-seconds, the clock and calendar entry points, delay and
// Error(n).

#include <cstdint>

#include "core/cancel.h"
#include "core/errors.h"
#include "platform/platform.h"
#include "science/functions/date_time.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Must stay below 2^32, because delay_ms compares it with a 32-bit tick difference.
constexpr int DELAY_MAX_MS = 1000000000;

double hms_rule(time_op op, double x) { return op == time_op::TO_HMS ? to_hms(x) : from_hms(x); }

}  // namespace

// Packs the result as H.MMSS. 1.5125 hours leave 30.75 minutes, so m is 30 and s is 0.75 of a
// minute; 0.75 * 0.006 = 0.0045 stands for 45 seconds, giving 1.3045.
double to_hms(double x) {
    const double h = fuzzy_int_part(x);
    const double f = fuzzy_frac_part(x);
    // Both parts come from the same fuzzy split, so a product just under 15 counts as 15 minutes
    // with a tiny negative rest, not as 14 minutes and 60 seconds.
    const double m = fuzzy_int_part(f * 60.0);
    const double s = fuzzy_frac_part(f * 60.0);
    return h + m * 0.01 + s * 0.006;
}

// Reverses to_hms: 1.3045 gives h = 1, m = 30 and s = 0.45, so 1 + 0.5 + 0.0125 = 1.5125. The
// factor 1/36 is 100/3600, because s holds hundredths of the seconds count.
double from_hms(double x) {
    const double h = fuzzy_int_part(x);
    const double m = fuzzy_int_part((x - h) * 100.0);
    const double s = fuzzy_frac_part(x * 100.0);  // the seconds divided by 100
    return h + m * (1.0 / 60.0) + s * (1.0 / 36.0);
}

void delay_ms(calculator& calc, double ms) {
    const int n = to_int_arg(calc, ms, 0, DELAY_MAX_MS, ERR_DOMAIN);
    // to_int_arg returns 0 after an error, so a bad argument and a zero delay both leave without
    // waiting.
    if (n == 0 || error_pending(calc)) {
        return;
    }
    platform& sys = calc.system();
    const std::uint32_t start = sys.tick_count();
    const auto wait = static_cast<std::uint32_t>(n);
    // Unsigned differences keep the wait right across a wrap of the counter.
    while (sys.tick_count() - start < wait) {
        // Polled on every pass so that a cancel ends the wait early; the loop itself never sleeps.
        if (poll_cancel(calc)) {
            return;
        }
    }
}

calc_value time_function(calculator& calc, time_op op, calc_value z) {
    switch (op) {
        case time_op::TO_HMS:
        case time_op::FROM_HMS:
            // The conversion runs on each part separately, while the day of the week and the delay
            // read only the real part.
            return {hms_rule(op, z.re), z.is_real() ? 0.0 : hms_rule(op, z.im)};
        case time_op::DAY_OF_WEEK:
            return {day_of_week(calc, z.re), 0.0};
        case time_op::DELAY:
            delay_ms(calc, z.re);
            return {};
    }
    return {};
}

calc_value date_function2(calculator& calc, date2_op op, calc_value a, calc_value b) {
    switch (op) {
        case date2_op::DATE_ADD:
            return {date_add_days(calc, a.re, b.re), 0.0};
        case date2_op::DELTA_DAYS:
            return {date_diff_days(calc, a.re, b.re, false), 0.0};
        case date2_op::DELTA_DAYS30:
            return {date_diff_days(calc, a.re, b.re, true), 0.0};
    }
    return {};
}

calc_value time_now(calculator& calc) {
    const local_time t = calc.system().now();
    // Two decimal places per field: 14:05:09 becomes 14.0509.
    return {t.hour + t.minute * 0.01 + t.second * 0.0001, 0.0};
}

calc_value date_today(calculator& calc) {
    const local_time t = calc.system().now();
    // Same packing with the year in front: month 3 and day 7 add 0.0307 to it.
    return {t.year + t.month * 0.01 + t.day * 0.0001, 0.0};
}

calc_value fnint_error_estimate(calculator& calc, calc_value n, double last_fnint_error) {
    // The range 1 ... 1 makes 1 the sole accepted argument. The returned integer is ignored, since
    // only the error matters.
    to_int_arg(calc, n.re, 1, 1, ERR_DOMAIN);
    if (error_pending(calc)) {
        return {};
    }
    return {last_fnint_error, 0.0};
}

}  // namespace vexlor
