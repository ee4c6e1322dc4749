#pragma once
// fnInt: a definite integral by adaptive Gauss-Kronrod quadrature. The
// 61-point rule is applied to the interval; while the summed error estimate
// is above the relative tolerance, the subinterval with the largest estimate
// is bisected and the rule applied to both halves. The estimates are floored
// with the double-precision machine constants, so the tolerance of 1e-9
// holds where the rule can reach it.
//
// When that bisection gives up short of the tolerance (the subinterval
// limit, roundoff detected, a subinterval too small to split) a second
// attempt starts from the rule over the whole interval: the same bisection,
// with the sequence of sums extrapolated by Wynn's epsilon algorithm each
// time only the smallest subintervals are left to bisect. That reaches the
// mass an end singularity keeps closer to the end than the doubles can
// sample (1/sqrt(1-x^2) near 1, x^-0.9 near 0). A plot, working to 0.002,
// makes no second attempt.
//
// An integral that still gives up returns its value when the estimate is
// within max(tolerance, 1e-6) of it or at the roundoff floor of the
// integral of |f|; otherwise (a divergent integral, an oscillation the
// subintervals cannot resolve) it fails with "Math Error".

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

// Wynn's epsilon algorithm over the sequence of sums: the latest elements of
// its table (indexed from 1; at most 50 are kept, two more are room for the
// update) and the latest three extrapolated values.
inline constexpr int EPSILON_LIMIT = 50;
struct epsilon_table {
    std::array<double, EPSILON_LIMIT + 3> entries{};
    int count = 0;  // elements in the table
    std::array<double, 3> latest{};
    int calls = 0;
};

// The second attempt. Subintervals no wider than `small` are the small
// ones; the larger ones are bisected first, until their summed estimate
// (`large_error`) is below `large_bound`, then the sum is extrapolated and
// `small` halved.
struct extrapolation_state {
    epsilon_table table;
    double small = 0.0;
    double large_error = 0.0;
    double large_bound = 0.0;
    double correction = 0.0;  // the estimate of the large subintervals at the best extrapolation
    double result = 0.0;      // the best extrapolated value so far
    double result_error = 0.0;
    int unimproved = 0;  // extrapolations since the best one
    int roundoff_1 = 0;  // roundoff counters: before, while, and after extrapolating
    int roundoff_2 = 0;
    int roundoff_3 = 0;
    bool extrapolation_roundoff = false;
    bool over_small = false;        // only small subintervals are left to bisect
    bool no_extrapolation = false;  // the table can give nothing more
    bool gave_up = false;
    bool same_sign = false;  // f keeps one sign, by the first rule
};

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
    // What a second attempt needs: the interval and the rule over it, and
    // the plain attempt's sum and estimate.
    bool for_plot = false;
    bool second_attempt = false;
    double lower = 0.0;
    double upper = 0.0;
    kronrod_result whole;
    double plain_result = 0.0;
    double plain_error = 0.0;
    extrapolation_state extrapolation;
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
