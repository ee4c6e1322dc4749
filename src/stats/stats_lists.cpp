#include "stats/stats_lists.h"

#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_storage.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

using column = std::array<double, STATS_MAX_POINTS>;

std::size_t slot(int i) { return static_cast<std::size_t>(i); }

// The y column exists only in two-variable statistics; the list is checked
// before the mode.
double list_to_column(calculator& calc, int ref, column& target, column& other, bool y_column) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return 0.0;
    }
    if (list_is_complex(*list)) {
        raise_error(calc, ERR_DATA_TYPE);
        return 0.0;
    }
    if (y_column && calc.settings.stats_var != STATS_DOUBLE_VAR) {
        raise_error(calc, ERR_NOT_2_VARIABLE_STATS);
        return 0.0;
    }
    stats_data& s = calc.stats;
    const int n = list->rows();  // a list holds at most as many rows as the data set points
    for (int i = 0; i < n; ++i) {
        target[slot(i)] = list->elements[slot(i)].re;
    }
    for (int i = s.n; i < n; ++i) {
        other[slot(i)] = 0.0;
    }
    s.n = n;
    // An x entered without its y belonged to the old count; the next value
    // starts a new point after the list's rows.
    s.next_is_x = true;
    update_window_title(calc);
    return 0.0;
}

void column_to_list(calculator& calc, const column& source) {
    list_var& result = calc.listmatrix.lists.list_result;
    const int n = calc.stats.n;
    for (int i = 0; i < n; ++i) {
        result.elements[slot(i)] = real_value(source[slot(i)]);
    }
    result.last_row = n - 1;
    result.defined = true;
}

}  // namespace

double listToX(calculator& calc, int ref) { return list_to_column(calc, ref, calc.stats.x, calc.stats.y, false); }

double listToY(calculator& calc, int ref) { return list_to_column(calc, ref, calc.stats.y, calc.stats.x, true); }

void XtoList(calculator& calc) {
    if (calc.stats.n < 1) {
        raise_error(calc, ERR_NO_STATS_DATA);
        return;
    }
    column_to_list(calc, calc.stats.x);
}

void YtoList(calculator& calc) {
    if (calc.stats.n < 1 || calc.settings.stats_var != STATS_DOUBLE_VAR) {
        raise_error(calc, ERR_NO_STATS_Y_DATA);
        return;
    }
    column_to_list(calc, calc.stats.y);
}

}  // namespace vexlor
