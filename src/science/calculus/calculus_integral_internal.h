#pragma once
// What the integration driver, its rule and its ordering share.

#include "science/calculus/calculus_integral.h"

namespace vexlor {

// Single-precision machine constants: the error estimates are made with them.
inline constexpr double MACHINE_EPSILON = 1.19209e-07;
inline constexpr double UNDERFLOW_LIMIT = 1.17549e-38;
inline constexpr double UNDERFLOW_OVER_50_EPMACH = 1.9721497537937567e-33;  // UNDERFLOW_LIMIT / (50 MACHINE_EPSILON)

// Keeps `order` sorted by decreasing error estimate after a bisection put
// its halves into subintervals `max_error` and `last`, and picks the next
// subinterval to bisect (max_error, error_max). Only as much of the list is
// kept ordered as the remaining bisections can reach. Returns false when an
// index would leave the tables.
bool order_by_error(integral_state& s);

}  // namespace vexlor
