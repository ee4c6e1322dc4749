#pragma once
// Entering, reading and removing statistics data. Every change of the data
// set ends by refreshing the window title (stats_title.h).

#include "core/value.h"

namespace vexlor {

struct calculator;

// The STATS-mode data key: stores the real part of `value` (the result just
// evaluated). Refused with the box "Reached statistics data limit" (caption
// "Limit") when the data is full, and with "Data type can't be inserted into
// a stats list." (caption "Stats") for a complex value or when the result was
// a list or matrix (`scalar_result` false). Does nothing while an error is
// pending.
void stats_add_value(calculator& calc, calc_value value, bool scalar_result = true);

// entStats(value): stores like the data key, but a full data set raises
// "Stats Size Error". The result is 0.
double entStats(calculator& calc, double value);

// Removes point i (0-based; both x and y), moving later points down. An index
// outside the points is ignored.
void stats_delete(calculator& calc, int i);
// Removes the last point, if any.
void stats_delete_last(calculator& calc);
// Empties the data set and zeroes every stored value (also clrMem(2)).
void stats_clear(calculator& calc);

// getStatsX(i), getStatsY(i): slot i - 1 (i an integer 1-999, else "Domain
// Error"), whatever the number of points.
double getStatsX(calculator& calc, double i);
double getStatsY(calculator& calc, double i);
// putStatsX(i, v), putStatsY(i, v): store the real part of v into slot i - 1;
// the count, the next-is-x flag and the title stay as they are. Result 0.
double putStatsX(calculator& calc, double i, calc_value v);
double putStatsY(calculator& calc, double i, calc_value v);

}  // namespace vexlor
