// Calendar arithmetic on YYYY.MMDD numbers.

#include <cmath>

#include "core/errors.h"
#include "platform/platform.h"
#include "science/functions/date_time.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Splits YYYY.MMDD numbers into year, month and day, checks them, and moves or counts days by
// stepping through month and year lengths, with no running day number in between. The split does
// not reject bad fields, so a validity check has to come before the arithmetic. A failed check
// raises an error on the calculator and the result is then 0, which is also a genuine day count,
// so error_pending tells the two apart. Day counts can use the thirty-day calendar; adding days
// and finding the weekday use the real one.
constexpr int DAY_SHIFT_MAX = 1000000000;
constexpr int YEAR_MIN = 1;
constexpr int YEAR_MAX = 9999;
constexpr int TWO_DIGIT_YEAR_BASE = 2000;
// Numbers this large are no date; the bound keeps the year inside an int.
constexpr double DATE_MAGNITUDE_LIMIT = 1e9;

struct calendar_date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// A century is a leap year only when 400 divides it: 2000 is, 1900 is not.
bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Splits YYYY.MMDD; the factor 100.01 lifts a day of 16.9999 to 17.
calendar_date parse_date(double d) {
    // The negated test also catches NaN, which would pass a plain >= check and reach the cast to
    // int.
    if (!(std::fabs(d) < DATE_MAGNITUDE_LIMIT)) {
        return {};  // year 0: invalid
    }
    calendar_date c;
    const double whole = fuzzy_int_part(d);
    c.year = static_cast<int>(whole);
    c.month = static_cast<int>(fuzzy_int_part((d - whole) * 100.0));
    // For 2024.0315 the fraction of d * 100 is .15, and .15 * 100.01 = 15.0015 truncates to 15.
    c.day = static_cast<int>(fuzzy_frac_part(d * 100.0) * 100.01);
    if (c.year >= 0 && c.year <= 99) {
        c.year += TWO_DIGIT_YEAR_BASE;
    }
    return c;
}

double date_number(const calendar_date& c) { return c.year + c.month * 0.01 + c.day * 0.0001; }

bool valid(calculator& calc, const calendar_date& c, bool thirty) {
    return is_valid_date(calc, c.year, c.month, c.day, thirty);
}

bool is_earlier(const calendar_date& a, const calendar_date& b) {
    if (a.year != b.year) {
        return a.year < b.year;
    }
    if (a.month != b.month) {
        return a.month < b.month;
    }
    return a.day < b.day;
}

int days_in_year(int year, bool thirty) {
    if (thirty) {
        return 360;
    }
    return is_leap_year(year) ? 366 : 365;
}

// Days of months first ... last of a year (none when last < first).
double month_days(int year, int first, int last, bool thirty) {
    double sum = 0.0;
    for (int m = first; m <= last; ++m) {
        sum += days_in_month(year, m, thirty);
    }
    return sum;
}

// Days from a to b, a not later than b.
double days_between(const calendar_date& a, const calendar_date& b, bool thirty) {
    if (a.year == b.year && a.month == b.month) {
        return b.day - a.day;
    }
    if (a.year == b.year) {
        // January 30 to March 1, 2024: -30 + (31 + 29) + 1 = 31.
        return -a.day + month_days(a.year, a.month, b.month - 1, thirty) + b.day;
    }
    double sum = -a.day + month_days(a.year, a.month, 12, thirty);
    for (int y = a.year + 1; y < b.year; ++y) {
        sum += days_in_year(y, thirty);
    }
    return sum + month_days(b.year, 1, b.month - 1, thirty) + b.day;
}

double signed_days(calculator& calc, const calendar_date& a, const calendar_date& b, bool thirty) {
    if (!valid(calc, a, thirty) || !valid(calc, b, thirty)) {
        return 0.0;
    }
    // days_between needs its dates in order, so a later start is swapped and the count negated;
    // equal dates give 0.
    return is_earlier(b, a) ? -days_between(b, a, thirty) : days_between(a, b, thirty);
}

}  // namespace

int days_in_month(int year, int month, bool thirty) {
    if (thirty) {
        return 30;
    }
    switch (month) {
        case 2:
            return is_leap_year(year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 0;
    }
}

bool is_valid_date(calculator& calc, int year, int month, int day, bool thirty) {
    // The month range is tested separately because thirty-day mode gives 30 days for any month
    // number.
    if (year >= YEAR_MIN && year <= YEAR_MAX && month >= 1 && month <= 12 && day > 0 &&
        day <= days_in_month(year, month, thirty)) {
        return true;
    }
    raise_error(calc, ERR_INVALID_DATE);
    return false;
}

double date_add_days(calculator& calc, double date, double n) {
    const int shift = to_int_arg(calc, n, -DAY_SHIFT_MAX, DAY_SHIFT_MAX, ERR_DOMAIN);
    if (error_pending(calc)) {
        return 0.0;
    }
    calendar_date c = parse_date(date);
    if (!valid(calc, c, false)) {
        return 0.0;
    }
    if (shift >= 0) {
        // k counts days from the first of the current month, starting at 0. January 30, 2024 plus
        // 5 gives k = 34; taking off 31 leaves 3, which is February 4.
        int k = c.day + shift - 1;
        for (int length = days_in_month(c.year, c.month, false); k >= length;
             length = days_in_month(c.year, c.month, false)) {
            k -= length;
            if (++c.month > 12) {
                c.month = 1;
                ++c.year;
            }
        }
        c.day = k + 1;
    } else if (c.day + shift >= 1) {
        c.day += shift;
    } else {
        // v is how far the target lies before the last day of the previous month. March 1, 2024
        // minus 30 gives v = 29; February takes 29, leaving 0, so January 31.
        int v = -shift - c.day;
        for (;;) {
            if (--c.month < 1) {
                c.month = 12;
                --c.year;
            }
            const int length = days_in_month(c.year, c.month, false);
            if (v < length) {
                c.day = length - v;
                break;
            }
            v -= length;
        }
    }
    // The loops let the year run past either limit, so the result is checked again here.
    if (!valid(calc, c, false)) {
        return 0.0;
    }
    return date_number(c);
}

double date_diff_days(calculator& calc, double date1, double date2, bool thirty) {
    const double d = signed_days(calc, parse_date(date1), parse_date(date2), thirty);
    return error_pending(calc) ? 0.0 : d;
}

double day_of_week(calculator& calc, double date) {
    const local_time now = calc.system().now();
    const calendar_date today{now.year, now.month, now.day};
    const double k = signed_days(calc, today, parse_date(date), false);
    if (error_pending(calc)) {
        return 0.0;
    }
    // Monday 0 ... Sunday 6
    const int w = now.day_of_week == 0 ? 6 : now.day_of_week - 1;
    const double d = w + k;
    if (d >= 0.0) {
        return std::fmod(d, 7.0) + 1.0;
    }
    // Keeps days before this week's Monday in 1 ... 7: d = -1 gives 7 (Sunday), d = -7 gives 7 - 6
    // = 1 (Monday).
    return 7.0 - std::fmod(-d - 1.0, 7.0);
}

}  // namespace vexlor
