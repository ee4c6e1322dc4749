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

}  // namespace vexlor
