#pragma once
// What the integration driver, its rule and its ordering share.

#include "science/calculus/calculus_integral.h"

namespace vexlor {

// The double-precision machine constants (2^-52 and the smallest normal
// double) floor the error estimates and drive the roundoff tests, so that a
// relative tolerance of 1e-9 can be met.
inline constexpr double MACHINE_EPSILON = 0x1p-52;
inline constexpr double UNDERFLOW_LIMIT = 0x1p-1022;
inline constexpr double UNDERFLOW_OVER_50_EPMACH = UNDERFLOW_LIMIT / (50.0 * MACHINE_EPSILON);

// Keeps `order` sorted by decreasing error estimate after a bisection put
// its halves into subintervals `max_error` and `last`, and picks the next
// subinterval to bisect (max_error, error_max). Only as much of the list is
// kept ordered as the remaining bisections can reach. Returns false when an
// index would leave the tables.
bool order_by_error(integral_state& s);

// Roundoff tests of a bisection and the smallest subinterval worth splitting.
inline constexpr double ROUNDOFF_AREA_CHANGE = 1e-5;
inline constexpr double ROUNDOFF_ERROR_RATIO = 0.99;
inline constexpr int ROUNDOFF_2_AFTER = 10;  // subintervals before growing estimates count
bool too_small_to_split(const integral_state& s);

// Starts the rule on the left half of subinterval `max_error`.
calculus_step start_bisection(integral_state& s);
// Files the halves of a bisection into subintervals `max_error` and `last`,
// the one with the larger estimate into `max_error`.
void store_halves(integral_state& s, const kronrod_result& right);
// The sum of the subinterval areas.
double sum_of_areas(const integral_state& s);
// Finishes with `result` (estimate `abs_error`); when the integral gave up,
// only if the estimate is within reach of the result (else "Math Error").
calculus_step finish_integral(integral_state& s, double result, double abs_error, bool converged);

// The second attempt, from the rule over the whole interval, and its
// handling of both halves of a bisection.
calculus_step extrapolation_start(integral_state& s);
calculus_step extrapolation_after_halves(integral_state& s, const kronrod_result& right);

// Adds the latest sum (already in the table at `count`) to the epsilon
// table and gives the extrapolated value with its estimate (the largest
// double until three extrapolations allow one). Returns false when the
// table's count is out of range.
bool epsilon_extrapolate(epsilon_table& t, double& result, double& abs_error);

}  // namespace vexlor
