// The adaptive integration driver: the rule over the whole interval, then
// bisection of the subinterval with the largest error estimate until the
// summed estimate meets the relative tolerance or the driver gives up; then
// the second attempt with extrapolation (calculus_integral_extrapolated.cpp).
// Giving up with a large estimate is "Math Error", not a result.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/error_state.h"
#include "science/calculus/calculus_integral_internal.h"

namespace vexlor {

namespace {

constexpr int ROUNDOFF_1_LIMIT = 6;
constexpr int ROUNDOFF_2_LIMIT = 20;
constexpr double GIVE_UP_TOLERANCE = 1e-6;
constexpr double GIVE_UP_ROUNDOFF_FACTOR = 100.0;  // estimates within it of the floor are roundoff

std::size_t at(int i) { return static_cast<std::size_t>(i); }

calculus_step finish(integral_state& s, double result, double abs_error) {
    s.abs_error = abs_error;
    return finished_with(result);
}

// Giving up short of the tolerance is a failure when the estimate is above
// max(tolerance, 1e-6) of the result and not at the roundoff floor of the
// integral of |f| (an integral that cancels to about 0, such as sin x over
// whole periods, is as good as double arithmetic allows).
calculus_step give_up(integral_state& s, double result, double abs_error) {
    const double bound = std::max(s.tolerance, GIVE_UP_TOLERANCE) * std::fabs(result);
    const double roundoff = GIVE_UP_ROUNDOFF_FACTOR * 50.0 * MACHINE_EPSILON * s.abs_integral;
    if (abs_error > bound && abs_error > roundoff) {
        return failed_with(ERR_MATH);
    }
    return finish(s, result, abs_error);
}

// The rule over the whole interval is done: accept it or start bisecting.
calculus_step after_whole(integral_state& s, const kronrod_result& r) {
    s.last = 1;
    s.areas[1] = r.integral;
    s.errors[1] = r.error;
    s.order[1] = 1;
    s.abs_integral = r.abs_integral;
    s.whole = r;
    const double bound = std::max(0.0, s.tolerance * std::fabs(r.integral));
    const bool roundoff = r.error <= 50.0 * MACHINE_EPSILON * r.abs_integral && r.error > bound;
    // An estimate equal to the deviation integral is the cap of the rule's
    // estimate, not a measure of its error.
    if ((r.error <= bound && r.error != r.abs_deviation) || r.error == 0.0) {
        return finish(s, r.integral, r.error);
    }
    if (roundoff || s.limit == 1) {
        return give_up(s, r.integral, r.error);
    }
    s.error_max = r.error;
    s.max_error = 1;
    s.area = r.integral;
    s.error_sum = r.error;
    s.order_top = 1;
    s.last = 2;
    return start_bisection(s);
}

// Both halves are done: update the tables, test for the end, go on.
calculus_step after_halves(integral_state& s, const kronrod_result& right) {
    const kronrod_result& left = s.left;
    const int m = s.max_error;
    const int last = s.last;
    const double area12 = left.integral + right.integral;
    const double error12 = left.error + right.error;
    s.error_sum = s.error_sum + error12 - s.error_max;
    s.area = s.area + area12 - s.areas[at(m)];
    if (left.abs_deviation != left.error && right.abs_deviation != right.error) {
        if (std::fabs(s.areas[at(m)] - area12) <= ROUNDOFF_AREA_CHANGE * std::fabs(area12) &&
            error12 >= ROUNDOFF_ERROR_RATIO * s.error_max) {
            ++s.roundoff_1;
        }
        if (last > ROUNDOFF_2_AFTER && error12 > s.error_max) {
            ++s.roundoff_2;
        }
    }
    s.areas[at(m)] = left.integral;
    s.areas[at(last)] = right.integral;
    const double bound = std::max(0.0, s.tolerance * std::fabs(s.area));
    bool giving_up = false;
    if (s.error_sum > bound) {
        giving_up = s.roundoff_1 >= ROUNDOFF_1_LIMIT || s.roundoff_2 >= ROUNDOFF_2_LIMIT || last == s.limit ||
                    too_small_to_split(s);
    }
    store_halves(s, right);
    if (!order_by_error(s)) {
        return failed_with(ERR_DOMAIN);
    }
    if (s.error_sum <= bound) {
        return finish(s, sum_of_areas(s), s.error_sum);
    }
    if (giving_up) {
        s.plain_result = sum_of_areas(s);
        s.plain_error = s.error_sum;
        return s.for_plot ? give_up(s, s.plain_result, s.plain_error) : extrapolation_start(s);
    }
    ++s.last;
    return start_bisection(s);
}

}  // namespace

bool too_small_to_split(const integral_state& s) {
    return std::max(std::fabs(s.a1), std::fabs(s.b2)) <=
           (1.0 + 100.0 * MACHINE_EPSILON) * (std::fabs(s.a2) + 1000.0 * UNDERFLOW_LIMIT);
}

calculus_step start_bisection(integral_state& s) {
    const int m = s.max_error;
    s.a1 = s.lower_ends[at(m)];
    s.b1 = 0.5 * (s.lower_ends[at(m)] + s.upper_ends[at(m)]);
    s.a2 = s.b1;
    s.b2 = s.upper_ends[at(m)];
    s.stage = integral_stage::LEFT_HALF;
    return sample_at(kronrod_start(s.rule, s.a1, s.b1));
}

// The bisected subinterval keeps the half with the larger estimate.
void store_halves(integral_state& s, const kronrod_result& right) {
    const kronrod_result& left = s.left;
    const int m = s.max_error;
    const int last = s.last;
    if (right.error > left.error) {
        s.lower_ends[at(m)] = s.a2;
        s.lower_ends[at(last)] = s.a1;
        s.upper_ends[at(last)] = s.b1;
        s.areas[at(m)] = right.integral;
        s.areas[at(last)] = left.integral;
        s.errors[at(m)] = right.error;
        s.errors[at(last)] = left.error;
    } else {
        s.lower_ends[at(last)] = s.a2;
        s.upper_ends[at(m)] = s.b1;
        s.upper_ends[at(last)] = s.b2;
        s.errors[at(m)] = left.error;
        s.errors[at(last)] = right.error;
    }
}

double sum_of_areas(const integral_state& s) {
    double sum = 0.0;
    for (int k = 1; k <= s.last; ++k) {
        sum += s.areas[at(k)];
    }
    return sum;
}

calculus_step finish_integral(integral_state& s, double result, double abs_error, bool converged) {
    return converged ? finish(s, result, abs_error) : give_up(s, result, abs_error);
}

calculus_step integral_start(integral_state& s, double lower, double upper, double tolerance, bool for_plot) {
    s = {};
    s.tolerance = std::max(std::fabs(tolerance), INTEGRAL_MIN_TOLERANCE);
    s.limit = INTEGRAL_LIMIT;
    if (for_plot) {
        s.tolerance = std::max(s.tolerance, INTEGRAL_PLOT_TOLERANCE);
        s.limit = INTEGRAL_PLOT_LIMIT;
    }
    s.for_plot = for_plot;
    s.lower = lower;
    s.upper = upper;
    s.lower_ends[1] = lower;
    s.upper_ends[1] = upper;
    s.stage = integral_stage::WHOLE;
    return sample_at(kronrod_start(s.rule, lower, upper));
}

calculus_step integral_step(integral_state& s, double fx) {
    double next = 0.0;
    if (!kronrod_take(s.rule, fx, next)) {
        return sample_at(next);
    }
    const kronrod_result r = kronrod_finish(s.rule);
    switch (s.stage) {
        case integral_stage::WHOLE:
            return after_whole(s, r);
        case integral_stage::LEFT_HALF:
            s.left = r;
            s.stage = integral_stage::RIGHT_HALF;
            return sample_at(kronrod_start(s.rule, s.a2, s.b2));
        case integral_stage::RIGHT_HALF:
            return s.second_attempt ? extrapolation_after_halves(s, r) : after_halves(s, r);
    }
    return failed_with(ERR_UNEXPECTED);
}

}  // namespace vexlor
