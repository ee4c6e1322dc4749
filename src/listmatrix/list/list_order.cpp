// Ordering: listMax, listMin, listMedian and the sorts.

#include <array>
#include <cmath>
#include <utility>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_internal.h"
#include "listmatrix/list/list_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using list_detail::at;

namespace list_detail {

double order_key(calc_value v, bool complex_list) { return complex_list ? complex_modulus(v) : v.re; }

namespace {

void swap_rows(list_var& list, std::span<int> carried, int i, int j) {
    std::swap(list.elements[at(i)], list.elements[at(j)]);
    if (!carried.empty()) {
        std::swap(carried[at(i)], carried[at(j)]);
    }
}

// The selection sort as written: a scan of the unsorted rows per position.
// Kept for keys that do not compare (NaN), where only the scan defines the
// order.
void scanning_selection_sort(list_var& list, bool descending, std::span<int> carried, bool complex_list) {
    const int n = list.rows();
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        double best_key = order_key(list.elements[at(i)], complex_list);
        for (int j = i + 1; j < n; ++j) {
            const double key = order_key(list.elements[at(j)], complex_list);
            if (descending ? key > best_key : key < best_key) {
                best = j;
                best_key = key;
            }
        }
        if (best != i) {
            swap_rows(list, carried, i, best);
        }
    }
}

// A tournament over the rows not yet in place: every node holds the row that
// wins its range, the first row holding the smallest (largest) key, which
// is the row the scan would pick. After an exchange only the paths of the two
// rows involved are replayed, so a sort costs n log n comparisons.
constexpr int TOURNAMENT_LEAVES = 1024;
static_assert(TOURNAMENT_LEAVES >= LIST_ROOM);
constexpr int NO_ROW = -1;

struct tournament {
    bool descending = false;
    int leaves = 1;
    std::array<double, TOURNAMENT_LEAVES> key{};      // by row
    std::array<int, 2 * TOURNAMENT_LEAVES> winner{};  // node 1 is the root, leaves from `leaves` on

    // The left row covers the earlier rows, so a tie goes to it.
    [[nodiscard]] int play(int left, int right) const {
        if (left == NO_ROW || right == NO_ROW) {
            return left == NO_ROW ? right : left;
        }
        const double a = key[at(left)];
        const double b = key[at(right)];
        return (descending ? b > a : b < a) ? right : left;
    }

    void replay_from(int row) {
        for (int node = (leaves + row) / 2; node >= 1; node /= 2) {
            winner[at(node)] = play(winner[at(2 * node)], winner[at(2 * node + 1)]);
        }
    }
};

}  // namespace

void selection_sort(list_var& list, bool descending, std::span<int> carried) {
    const bool complex_list = list_is_complex(list);
    const int n = list.rows();
    tournament t;  // on the stack: a sort allocates nothing
    t.descending = descending;
    while (t.leaves < n) {
        t.leaves *= 2;
    }
    for (int r = 0; r < n; ++r) {
        t.key[at(r)] = order_key(list.elements[at(r)], complex_list);
        if (std::isnan(t.key[at(r)])) {
            scanning_selection_sort(list, descending, carried, complex_list);
            return;
        }
    }
    for (int leaf = 0; leaf < t.leaves; ++leaf) {
        t.winner[at(t.leaves + leaf)] = leaf < n ? leaf : NO_ROW;
    }
    for (int node = t.leaves - 1; node >= 1; --node) {
        t.winner[at(node)] = t.play(t.winner[at(2 * node)], t.winner[at(2 * node + 1)]);
    }
    for (int i = 0; i < n - 1; ++i) {
        const int best = t.winner[1];
        if (best != i) {
            swap_rows(list, carried, i, best);
            // Row `best` now holds what was row i, still unsorted.
            t.key[at(best)] = t.key[at(i)];
            t.replay_from(best);
        }
        t.winner[at(t.leaves + i)] = NO_ROW;
        t.replay_from(i);
    }
}

int list_row_arg(calculator& calc, const list_var& list, double row) {
    const int r = to_int_arg(calc, row - 1.0, 0, list.last_row, ERR_LIST_INDEX_RANGE);
    return error_pending(calc) ? -1 : r;
}

}  // namespace list_detail

namespace {

// The first row whose key is strictly beyond the best so far.
calc_value extreme_row(calculator& calc, int ref, bool largest) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    const bool complex_list = list_is_complex(*list);
    calc_value best = list->elements[0];
    double best_key = list_detail::order_key(best, complex_list);
    for (int i = 1; i <= list->last_row; ++i) {
        const calc_value v = list->elements[at(i)];
        const double key = list_detail::order_key(v, complex_list);
        if (largest ? key > best_key : key < best_key) {
            best = v;
            best_key = key;
        }
    }
    return best;
}

// Sorts a copy of the list into list_result.
void sorted_copy(calculator& calc, int ref, bool descending) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    copy_list(result, *list);
    list_detail::selection_sort(result, descending, {});
}

}  // namespace

calc_value list_max(calculator& calc, int ref) { return extreme_row(calc, ref, true); }

calc_value list_min(calculator& calc, int ref) { return extreme_row(calc, ref, false); }

calc_value list_median(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    list_var sorted;
    copy_list(sorted, *list);
    list_detail::selection_sort(sorted, false, {});
    const int k = sorted.last_row / 2;
    if (sorted.last_row % 2 == 1) {
        const calc_value sum = complex_add(sorted.elements[at(k)], sorted.elements[at(k + 1)]);
        return list_detail::finite_or_overflow(calc, complex_div(calc, sum, real_value(2.0)));
    }
    return sorted.elements[at(k)];
}

void list_sort_ascending(calculator& calc, int ref) { sorted_copy(calc, ref, false); }

void list_sort_descending(calculator& calc, int ref) { sorted_copy(calc, ref, true); }

void list_sort_key_init(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    list_var sorted;
    copy_list(sorted, *list);
    std::array<int, LIST_ROOM> rows{};
    for (int i = 0; i <= sorted.last_row; ++i) {
        rows[at(i)] = i;
    }
    list_detail::selection_sort(sorted, false, std::span<int>(rows.data(), at(sorted.rows())));
    list_var& result = calc.listmatrix.lists.list_result;
    result.defined = true;
    result.last_row = sorted.last_row;
    for (int i = 0; i <= sorted.last_row; ++i) {
        result.elements[at(i)] = real_value(static_cast<double>(rows[at(i)] + 1));
    }
}

void list_sort_key(calculator& calc, int key_ref, int ref) {
    const list_var* keys = get_list_ref(calc, key_ref);
    if (keys == nullptr) {
        return;
    }
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    if (list_is_complex(*keys)) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    for (int i = 0; i <= keys->last_row; ++i) {
        const int row = list_detail::list_row_arg(calc, *list, keys->elements[at(i)].re);
        if (row < 0) {
            return;
        }
        result.elements[at(i)] = list->elements[at(row)];
    }
    result.last_row = keys->last_row;
    result.defined = true;
}

}  // namespace vexlor
