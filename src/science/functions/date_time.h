#pragma once
// Hours-minutes-seconds conversion, the calendar functions on YYYY.MMDD
// numbers, and the busy-wait delay.
//
// A date is the real number YYYY.MMDD; a year 0 ... 99 means 2000 ... 2099.
// In thirty-day mode every month has 30 days (a year 360).

#include "core/calculator.h"

namespace vexlor {

// Decimal hours to H.MMSS: toHMS(8.5) = 8.3.
double to_hms(double x);
// H.MMSS to decimal hours: fromHMS(8.30) = 8.5.
double from_hms(double x);

// 28 ... 31 (30 for every month in thirty-day mode); 0 for a month outside 1 ... 12.
int days_in_month(int year, int month, bool thirty);
// 1 <= year <= 9999, 1 <= month <= 12, 1 <= day <= days_in_month; otherwise
// raises "Invalid Date" and returns false.
bool is_valid_date(calculator& calc, int year, int month, int day, bool thirty);

// The date n days after `date` (n an integer -1e9 ... 1e9, else "Domain
// Error"); "Invalid Date" for a bad date or a result outside years 1 ... 9999.
double date_add_days(calculator& calc, double date, double n);
// Days from date1 to date2 (negative when date2 is earlier).
double date_diff_days(calculator& calc, double date1, double date2, bool thirty);
// 1 Monday ... 7 Sunday, counted from today's date and weekday.
double day_of_week(calculator& calc, double date);

// Busy-waits `ms` milliseconds (an integer 0 ... 1e9, else "Domain Error") on
// the tick count, looking for a cancel ("Operation Canceled") every 500 ms.
void delay_ms(calculator& calc, double ms);

}  // namespace vexlor
