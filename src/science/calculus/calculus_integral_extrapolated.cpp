// The second attempt of the integration driver, made when the plain
// bisection gives up short of the tolerance. It starts again from the rule
// over the whole interval (no new evaluations for it) and bisects the same
// way, but it tells small subintervals (no wider than `small`) from large
// ones: while the large ones hold more than the tolerance, they are bisected
// first; then the sum of all areas is a new element of the epsilon table,
// `small` is halved and the process repeats. The sequence of sums is what an
// end singularity makes converge slowly (the subinterval at the end loses a
// fixed fraction of its mass per halving), and its extrapolation reaches the
// mass that lies closer to the end than the doubles can sample.
//
// It ends when the sum or the extrapolation meets the tolerance, or gives up
// on the same tests as the plain bisection (roundoff counted separately
// before and while extrapolating), when five extrapolations bring no better
// value, or at the subinterval limit. The result is then the better of the
// extrapolation and the sum, by relative estimate (or the plain attempt's
// sum, when its estimate is smaller still); a result far off the sum, or an
// estimate above the sum itself, means a divergent integral.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "core/error_state.h"
#include "science/calculus/calculus_integral_internal.h"

namespace vexlor {

namespace {

constexpr int ROUNDOFF_LIMIT = 10;         // roundoff before plus while extrapolating
constexpr int ROUNDOFF_3_LIMIT = 20;       // growing estimates
constexpr int EXTRAPOLATION_ROUNDOFF = 5;  // roundoff while extrapolating
constexpr int UNIMPROVED_LIMIT = 5;
constexpr double SMALL_FRACTION = 0.375;  // of the interval: the first `small`
constexpr double DIVERGENCE_RATIO = 100.0;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double width_of(const integral_state& s, int subinterval) {
    return std::fabs(s.upper_ends[at(subinterval)] - s.lower_ends[at(subinterval)]);
}

calculus_step bisect_next(integral_state& s) {
    ++s.last;
    return start_bisection(s);
}

// Short of the tolerance after both attempts: the value with the smaller
// estimate, if that is within reach of it.
calculus_step give_up_with(integral_state& s, double result, double abs_error) {
    if (s.plain_error < abs_error) {
        return finish_integral(s, s.plain_result, s.plain_error, false);
    }
    return finish_integral(s, result, abs_error, false);
}

// The end of the second attempt: chooses between the extrapolated value and
// the sum, and tests for divergence.
calculus_step conclude(integral_state& s) {
    extrapolation_state& e = s.extrapolation;
    const double sum = sum_of_areas(s);
    if (e.result_error == DBL_MAX) {
        return give_up_with(s, sum, s.error_sum);  // no extrapolation made
    }
    bool use_sum = false;
    bool test_divergence = true;
    if (e.gave_up || e.extrapolation_roundoff) {
        if (e.extrapolation_roundoff) {
            e.result_error += e.correction;
        }
        e.gave_up = true;
        if (e.result != 0.0 && s.area != 0.0) {
            use_sum = e.result_error / std::fabs(e.result) > s.error_sum / std::fabs(s.area);
        } else if (e.result_error > s.error_sum) {
            use_sum = true;
        } else if (s.area == 0.0) {
            test_divergence = false;
        }
    }
    if (use_sum) {
        return give_up_with(s, sum, s.error_sum);
    }
    if (test_divergence &&
        !(!e.same_sign && std::max(std::fabs(e.result), std::fabs(s.area)) <= 0.01 * s.abs_integral)) {
        const double ratio = e.result / s.area;
        if (ratio < 1.0 / DIVERGENCE_RATIO || ratio > DIVERGENCE_RATIO || s.error_sum > std::fabs(s.area)) {
            return failed_with(ERR_MATH);
        }
    }
    return e.gave_up ? give_up_with(s, e.result, e.result_error) : finish_integral(s, e.result, e.result_error, true);
}

// A new sum for the table: extrapolate, keep the best value, then go back to
// bisecting the largest estimate with `small` halved.
calculus_step extrapolate(integral_state& s) {
    extrapolation_state& e = s.extrapolation;
    ++e.table.count;
    if (e.table.count > EPSILON_LIMIT) {
        return failed_with(ERR_DOMAIN);
    }
    e.table.entries[at(e.table.count)] = s.area;
    double value = 0.0;
    double error = 0.0;
    if (!epsilon_extrapolate(e.table, value, error)) {
        return failed_with(ERR_DOMAIN);
    }
    ++e.unimproved;
    if (e.unimproved > UNIMPROVED_LIMIT && e.result_error < 1e-3 * s.error_sum) {
        e.gave_up = true;  // the extrapolations stopped improving
    }
    if (error < e.result_error) {
        e.unimproved = 0;
        e.result_error = error;
        e.result = value;
        e.correction = e.large_error;
        e.large_bound = std::max(0.0, s.tolerance * std::fabs(value));
        if (e.result_error <= e.large_bound) {
            return conclude(s);
        }
    }
    if (e.table.count == 1) {
        e.no_extrapolation = true;
    }
    if (e.gave_up) {
        return conclude(s);
    }
    s.max_error = s.order[1];
    if (s.max_error < 0 || s.max_error >= INTEGRAL_TABLE_SIZE) {
        return failed_with(ERR_DOMAIN);
    }
    s.error_max = s.errors[at(s.max_error)];
    s.order_top = 1;
    e.over_small = false;
    e.small *= 0.5;
    e.large_error = s.error_sum;
    return bisect_next(s);
}

}  // namespace

calculus_step extrapolation_start(integral_state& s) {
    const kronrod_result& r = s.whole;
    s.second_attempt = true;
    s.extrapolation = {};
    extrapolation_state& e = s.extrapolation;
    s.lower_ends[1] = s.lower;
    s.upper_ends[1] = s.upper;
    s.areas[1] = r.integral;
    s.errors[1] = r.error;
    s.order[1] = 1;
    s.last = 1;
    s.roundoff_1 = 0;
    s.roundoff_2 = 0;
    const double bound = std::max(0.0, s.tolerance * std::fabs(r.integral));
    if ((r.error <= 100.0 * MACHINE_EPSILON * r.abs_integral && r.error > bound) || s.limit == 1) {
        return give_up_with(s, r.integral, r.error);
    }
    e.table.entries[1] = r.integral;
    e.table.count = 2;
    e.result_error = DBL_MAX;
    e.same_sign = std::fabs(r.integral) >= (1.0 - 50.0 * MACHINE_EPSILON) * r.abs_integral;
    s.error_max = r.error;
    s.max_error = 1;
    s.area = r.integral;
    s.error_sum = r.error;
    s.order_top = 1;
    s.last = 2;
    return start_bisection(s);
}

calculus_step extrapolation_after_halves(integral_state& s, const kronrod_result& right) {
    extrapolation_state& e = s.extrapolation;
    const kronrod_result& left = s.left;
    const int m = s.max_error;
    const int last = s.last;
    const double last_error_max = s.error_max;
    const double area12 = left.integral + right.integral;
    const double error12 = left.error + right.error;
    s.error_sum = s.error_sum + error12 - s.error_max;
    s.area = s.area + area12 - s.areas[at(m)];
    if (left.abs_deviation != left.error && right.abs_deviation != right.error) {
        if (std::fabs(s.areas[at(m)] - area12) <= ROUNDOFF_AREA_CHANGE * std::fabs(area12) &&
            error12 >= ROUNDOFF_ERROR_RATIO * s.error_max) {
            ++(e.over_small ? e.roundoff_2 : e.roundoff_1);
        }
        if (last > ROUNDOFF_2_AFTER && error12 > s.error_max) {
            ++e.roundoff_3;
        }
    }
    s.areas[at(m)] = left.integral;
    s.areas[at(last)] = right.integral;
    const double bound = std::max(0.0, s.tolerance * std::fabs(s.area));
    if (e.roundoff_1 + e.roundoff_2 >= ROUNDOFF_LIMIT || e.roundoff_3 >= ROUNDOFF_3_LIMIT) {
        e.gave_up = true;
    }
    if (e.roundoff_2 >= EXTRAPOLATION_ROUNDOFF) {
        e.extrapolation_roundoff = true;
    }
    if (last == s.limit || too_small_to_split(s)) {
        e.gave_up = true;
    }
    const double left_width = std::fabs(s.b1 - s.a1);
    store_halves(s, right);
    if (!order_by_error(s)) {
        return failed_with(ERR_DOMAIN);
    }
    if (s.error_sum <= bound) {
        return finish_integral(s, sum_of_areas(s), s.error_sum, true);
    }
    if (e.gave_up) {
        return conclude(s);
    }
    if (last == 2) {
        e.small = std::fabs(s.upper - s.lower) * SMALL_FRACTION;
        e.large_error = s.error_sum;
        e.large_bound = bound;
        e.table.entries[2] = s.area;
        return bisect_next(s);
    }
    if (e.no_extrapolation) {
        return bisect_next(s);
    }
    e.large_error -= last_error_max;
    if (left_width > e.small) {
        e.large_error += error12;
    }
    if (!e.over_small) {
        // Extrapolate only once the subinterval to bisect next is small.
        if (width_of(s, s.max_error) > e.small) {
            return bisect_next(s);
        }
        e.over_small = true;
        s.order_top = 2;
    }
    if (!e.extrapolation_roundoff && e.large_error > e.large_bound) {
        // The large subintervals hold too much error: bisect the largest of
        // them first.
        const int first = s.order_top;
        const int top = last > 2 + s.limit / 2 ? s.limit + 3 - last : last;
        for (int k = first; k <= top; ++k) {
            if (s.order_top < 0 || s.order_top >= INTEGRAL_TABLE_SIZE) {
                return failed_with(ERR_DOMAIN);
            }
            s.max_error = s.order[at(s.order_top)];
            if (s.max_error < 0 || s.max_error >= INTEGRAL_TABLE_SIZE) {
                return failed_with(ERR_DOMAIN);
            }
            s.error_max = s.errors[at(s.max_error)];
            if (width_of(s, s.max_error) > e.small) {
                return bisect_next(s);
            }
            ++s.order_top;
        }
    }
    return extrapolate(s);
}

}  // namespace vexlor
