// The ordering of the subintervals by their error estimates: the list
// `order` holds subinterval numbers, largest estimate first. After a
// bisection the subinterval bisected (now holding the half with the larger
// estimate) and the new one (the other half) are sorted back in by descending
// and ascending search.

#include <cstddef>

#include "science/calculus/calculus_integral_internal.h"

namespace vexlor {

namespace {

bool in_table(int i) { return i >= 0 && i < INTEGRAL_TABLE_SIZE; }

// Checked accesses: every index that reaches a table goes through these.
struct ordering {
    integral_state& s;
    bool ok = true;

    int& order_at(int i) {
        if (!in_table(i)) {
            ok = false;
            return s.order[0];
        }
        return s.order[static_cast<std::size_t>(i)];
    }
    double error_of(int subinterval) {
        if (!in_table(subinterval)) {
            ok = false;
            return 0.0;
        }
        return s.errors[static_cast<std::size_t>(subinterval)];
    }
};

}  // namespace

bool order_by_error(integral_state& s) {
    ordering o{s};
    if (s.last <= 2) {
        o.order_at(1) = 1;
        o.order_at(2) = 2;
    } else {
        const double error_max = o.error_of(s.max_error);
        // While extrapolating, the bisection may start further down the
        // list (order_top > 1): the subinterval moves up past smaller
        // estimates first.
        const int moves = s.order_top - 1;
        for (int i = 0; i < moves && o.ok; ++i) {
            const int before = o.order_at(s.order_top - 1);
            if (error_max <= o.error_of(before)) {
                break;
            }
            o.order_at(s.order_top) = before;
            --s.order_top;
        }
        // Only the ordering of the first limit + 3 - last entries matters
        // once fewer bisections remain than there are subintervals.
        const int top = s.last > s.limit / 2 + 2 ? s.limit + 3 - s.last : s.last;
        const double error_min = o.error_of(s.last);
        const int bottom = top - 1;
        int i = s.order_top + 1;
        bool found = false;
        for (; i <= bottom && o.ok; ++i) {
            const int next = o.order_at(i);
            if (error_max >= o.error_of(next)) {
                found = true;
                break;
            }
            o.order_at(i - 1) = next;
        }
        if (!found) {
            o.order_at(bottom) = s.max_error;
            o.order_at(top) = s.last;
        } else {
            o.order_at(i - 1) = s.max_error;
            int k = bottom;
            bool placed = false;
            for (int j = i; j <= bottom && o.ok; ++j) {
                const int next = o.order_at(k);
                if (error_min < o.error_of(next)) {
                    o.order_at(k + 1) = s.last;
                    placed = true;
                    break;
                }
                o.order_at(k + 1) = next;
                --k;
            }
            if (!placed) {
                o.order_at(i) = s.last;
            }
        }
    }
    s.max_error = o.order_at(s.order_top);
    s.error_max = o.error_of(s.max_error);
    return o.ok;
}

}  // namespace vexlor
