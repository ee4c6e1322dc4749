/*
 * Collects statistics values one at a time and reads, overwrites or removes them by position. Both
 * entry functions check for a pending error and a full data set before handing over to
 * store_value, which relies on n being below the limit when it writes slot n. In two-variable mode
 * next_is_x carries the half-entered point from one call to the next, and each removal resets it.
 */
#include "stats/stats_entry.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "science/functions/scalar_helpers.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

// The next value goes to x[n] or y[n]; a point counts once it is complete.
void store_value(calculator& calc, double v) {
    stats_data& s = calc.stats;
    const bool two_variables = calc.settings.stats_var == STATS_DOUBLE_VAR;
    // With n = 4 in two-variable mode, 7 goes to x[4] and n stays 4; the following 9 goes to y[4]
    // and n becomes 5. One-variable mode ignores the flag and leaves it alone.
    if (s.next_is_x || !two_variables) {
        s.x[slot(s.n)] = v;
        if (two_variables) {
            s.next_is_x = false;
        } else {
            ++s.n;
        }
    } else {
        s.y[slot(s.n)] = v;
        ++s.n;
        s.next_is_x = true;
    }
    update_window_title(calc);
}

// The slot index of getStatsX and the like, or -1 after raising the error.
int slot_argument(calculator& calc, double i) {
    const int index = to_int_arg(calc, i, 1, STATS_MAX_POINTS, ERR_DOMAIN);
    // An error already pending before the call also gives -1, so the getters return 0 and the
    // setters store nothing.
    return error_pending(calc) ? -1 : index - 1;
}

}  // namespace

void stats_add_value(calculator& calc, calc_value value, bool scalar_result) {
    if (error_pending(calc)) {
        return;
    }
    if (calc.stats.n >= STATS_MAX_POINTS) {
        warning_box(calc, "Limit", "Reached statistics data limit");
        return;
    }
    if (!scalar_result || !value.is_real()) {
        warning_box(calc, "Stats", "Data type can't be inserted into a stats list.");
        return;
    }
    store_value(calc, value.re);
}

double entStats(calculator& calc, double value) {
    if (error_pending(calc)) {
        return 0.0;
    }
    if (calc.stats.n >= STATS_MAX_POINTS) {
        raise_error(calc, ERR_STATS_SIZE);
        return 0.0;
    }
    store_value(calc, value);
    return 0.0;
}

void stats_delete(calculator& calc, int i) {
    stats_data& s = calc.stats;
    if (i < 0 || i >= s.n) {
        return;
    }
    // Source and target overlap, which std::copy allows when moving towards the front. With n = 5
    // and i = 1, slots 2 to 4 move to 1 to 3. An x still waiting for its y is not moved; resetting
    // the flag drops it.
    std::copy(s.x.begin() + i + 1, s.x.begin() + s.n, s.x.begin() + i);
    std::copy(s.y.begin() + i + 1, s.y.begin() + s.n, s.y.begin() + i);
    --s.n;
    s.next_is_x = true;
    update_window_title(calc);
}

void stats_delete_last(calculator& calc) {
    stats_data& s = calc.stats;
    if (s.n > 0) {
        --s.n;
    }
    // Done even with no complete point, so a lone x is discarded as well.
    s.next_is_x = true;
    update_window_title(calc);
}

void stats_clear(calculator& calc) {
    stats_data& s = calc.stats;
    // Clearing the count alone would not do, as the getters can read slots beyond it.
    s.x.fill(0.0);
    s.y.fill(0.0);
    s.n = 0;
    s.next_is_x = true;
    update_window_title(calc);
}

double getStatsX(calculator& calc, double i) {
    const int k = slot_argument(calc, i);
    return k < 0 ? 0.0 : calc.stats.x[slot(k)];
}

double getStatsY(calculator& calc, double i) {
    const int k = slot_argument(calc, i);
    return k < 0 ? 0.0 : calc.stats.y[slot(k)];
}

double putStatsX(calculator& calc, double i, calc_value v) {
    const int k = slot_argument(calc, i);
    if (k >= 0) {
        calc.stats.x[slot(k)] = v.re;
    }
    return 0.0;
}

double putStatsY(calculator& calc, double i, calc_value v) {
    const int k = slot_argument(calc, i);
    if (k >= 0) {
        // Writing past the last point does not create one; later entry overwrites the slot when it
        // gets there.
        calc.stats.y[slot(k)] = v.re;
    }
    return 0.0;
}

}  // namespace vexlor
