#pragma once
// fnInt: a definite integral by adaptive Gauss-Kronrod quadrature. The
// 61-point rule is applied to the interval; while the summed error estimate
// is above the relative tolerance, the subinterval with the largest estimate
// is bisected and the rule applied to both halves. The estimates are floored
// with the double-precision machine constants, so the tolerance of 1e-9
// holds where the rule can reach it.
//
// Giving up (the subinterval limit, roundoff detected, a subinterval too
// small to split) returns the sum at that point when its estimate is within
// max(tolerance, 1e-6) of it or at the roundoff floor of the integral of
// |f|; otherwise (a divergent integral, an oscillation the subintervals
// cannot resolve) it fails with "Math Error".

#include <array>
#include <cstdint>

#include "science/calculus/calculus_step.h"

namespace vexlor {

inline constexpr int INTEGRAL_LIMIT = 200;       // subintervals at most
inline constexpr int INTEGRAL_PLOT_LIMIT = 100;  // when a plot draws the integral
inline constexpr double INTEGRAL_MIN_TOLERANCE = 1e-9;
inline constexpr double INTEGRAL_PLOT_TOLERANCE = 0.002;
inline constexpr int KRONROD_POINTS = 61;

// One application of the 61-point rule, a point at a time: the centre, the
// 15 pairs of Gauss points, then the 15 other pairs of Kronrod points, each
// pair as centre - half_length * abscissa, then centre + half_length *
// abscissa.
struct kronrod_rule_state {
    double centre = 0.0;
    double half_length = 0.0;  // negative when the interval runs backwards
    double low_end = 0.0;      // the interval's ends, low_end <= high_end
    double high_end = 0.0;
    int position = 0;  // the point asked for last, 0 ... 60
    double f_centre = 0.0;
    std::array<double, 30> f_minus{};  // by abscissa
    std::array<double, 30> f_plus{};
};

struct kronrod_result {
    double integral = 0.0;
    double error = 0.0;
    double abs_integral = 0.0;   // integral of |f|
    double abs_deviation = 0.0;  // integral of |f - mean|
};

enum class integral_stage : std::uint8_t { WHOLE, LEFT_HALF, RIGHT_HALF };

// The subinterval tables are indexed from 1; index 0 is unused, so a valid
// index lies in 0 ... 200.
inline constexpr int INTEGRAL_TABLE_SIZE = INTEGRAL_LIMIT + 1;

struct integral_state {
    double tolerance = 0.0;  // relative
    int limit = INTEGRAL_LIMIT;
    integral_stage stage = integral_stage::WHOLE;
    kronrod_rule_state rule;
    std::array<double, INTEGRAL_TABLE_SIZE> lower_ends{};
    std::array<double, INTEGRAL_TABLE_SIZE> upper_ends{};
    std::array<double, INTEGRAL_TABLE_SIZE> areas{};
    std::array<double, INTEGRAL_TABLE_SIZE> errors{};
    std::array<int, INTEGRAL_TABLE_SIZE> order{};  // subintervals by decreasing error estimate
    int last = 0;                                  // subintervals in use
    int max_error = 0;                             // the subinterval being bisected
    int order_top = 1;                             // position in `order` of the subinterval to bisect next
    double error_max = 0.0;
    double area = 0.0;       // sum of the areas
    double error_sum = 0.0;  // sum of the error estimates
    int roundoff_1 = 0;
    int roundoff_2 = 0;
    // The bisection under way: the two halves and the rule on the left one.
    double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;
    kronrod_result left;
    double abs_integral = 0.0;  // the integral of |f| by the rule over the whole interval
    double abs_error = 0.0;     // the error estimate of the result, when done
};

// Resets the state for the integral from `lower` to `upper` (lower > upper
// gives the negated integral) to the relative `tolerance`, which is raised
// to 1e-9 (to 0.002 for a plot, whose limit is 100 subintervals).
calculus_step integral_start(integral_state& s, double lower, double upper, double tolerance, bool for_plot);

// Takes the function's value at the point asked for last. When done,
// `abs_error` holds the absolute error estimate. Giving up with a large
// estimate fails with "Math Error"; an ordering index outside its table with
// "Domain Error".
calculus_step integral_step(integral_state& s, double fx);

// The rule on its own (tests and the driver).
double kronrod_start(kronrod_rule_state& r, double lower, double upper);
// Takes the value at the point asked for last; returns whether all 61 are in,
// else sets `next` to the next point.
bool kronrod_take(kronrod_rule_state& r, double fx, double& next);
kronrod_result kronrod_finish(const kronrod_rule_state& r);

}  // namespace vexlor
