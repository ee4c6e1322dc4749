// Sums, products, mean, variance and standard deviation of a list, and the
// running sums and differences. Everything is complex arithmetic, so a real
// list gives real results and a complex list complex ones.

#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_internal.h"
#include "listmatrix/list/list_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using list_detail::at;
using list_detail::finite_or_overflow;

namespace list_detail {

calc_value finite_or_overflow(calculator& calc, calc_value v) {
    if (std::isfinite(v.re) && std::isfinite(v.im)) {
        return v;
    }
    raise_error(calc, ERR_OVERFLOW);
    return {};
}

}  // namespace list_detail

namespace {

calc_value sum_of(const list_var& list) {
    calc_value s{};
    for (int i = 0; i <= list.last_row; ++i) {
        s = complex_add(s, list.elements[at(i)]);
    }
    return s;
}

// (Q − S·S/n) / (n − 1); one row divides by zero.
calc_value variance_of(calculator& calc, const list_var& list) {
    calc_value q{};
    for (int i = 0; i <= list.last_row; ++i) {
        q = complex_add(q, complex_mul(list.elements[at(i)], list.elements[at(i)]));
    }
    const calc_value s = sum_of(list);
    const double n = static_cast<double>(list.rows());
    const calc_value s2_over_n = complex_div(calc, complex_mul(s, s), real_value(n));
    const calc_value v = complex_div(calc, complex_sub(q, s2_over_n), real_value(n - 1.0));
    if (error_pending(calc)) {
        return {};
    }
    return finite_or_overflow(calc, v);
}

}  // namespace

calc_value list_sum(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    return list == nullptr ? calc_value{} : finite_or_overflow(calc, sum_of(*list));
}

calc_value list_prod(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    calc_value p = real_value(1.0);
    for (int i = 0; i <= list->last_row; ++i) {
        p = complex_mul(p, list->elements[at(i)]);
    }
    return finite_or_overflow(calc, p);
}

calc_value list_mean(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    const calc_value m = complex_div(calc, sum_of(*list), real_value(static_cast<double>(list->rows())));
    return finite_or_overflow(calc, m);
}

calc_value list_variance(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    return list == nullptr ? calc_value{} : variance_of(calc, *list);
}

calc_value list_std_dev(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    const calc_value v = variance_of(calc, *list);
    if (error_pending(calc)) {
        return {};
    }
    if (v.im == 0.0) {
        // The variance of real rows cannot be negative: a value below 0 is the
        // rounding of Q − S²/n for rows that are (nearly) all equal.
        if (v.re < 0.0 && !list_is_complex(*list)) {
            return {};
        }
        // A negative real variance of a complex list ({i, -i} gives -2) has no
        // real root; the real power would leave a NaN for the caller's
        // protection to find, so the error is named here.
        if (v.re < 0.0) {
            raise_error(calc, ERR_DOMAIN);
            return {};
        }
        const double root = real_sqrt(calc, v.re);
        return error_pending(calc) ? calc_value{} : real_value(root);
    }
    const calc_value root = complex_power(calc, v, real_value(0.5));
    return error_pending(calc) ? calc_value{} : root;
}

void list_cum_sum(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    calc_value s{};
    for (int i = 0; i <= list->last_row; ++i) {
        s = finite_or_overflow(calc, complex_add(s, list->elements[at(i)]));
        if (error_pending(calc)) {
            return;
        }
        result.elements[at(i)] = s;
    }
    result.last_row = list->last_row;
    result.defined = true;
}

void list_delta(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    if (list->rows() < 2) {
        raise_error(calc, ERR_LIST_SIZE);
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    for (int i = 1; i <= list->last_row; ++i) {
        result.elements[at(i - 1)] =
            finite_or_overflow(calc, complex_sub(list->elements[at(i)], list->elements[at(i - 1)]));
    }
    result.last_row = list->last_row - 1;
    result.defined = true;
}

}  // namespace vexlor
