#pragma once
// fnRoot: a zero of a function on an interval. Both ends are evaluated, then
// a scan in steps of 1/2000 of the interval looks for a change of sign
// against the upper end, and Brent's root finder closes in on the zero in
// the bracket found. Without a change of sign the routine falls back on the
// minimum and then the maximum over a 1000-interval grid, either of which
// is taken when the function is within 1e-14 of zero there (a zero where
// the function touches the axis without crossing it).

#include <cstdint>

#include "science/calculus/calculus_min_max.h"
#include "science/calculus/calculus_step.h"

namespace vexlor {

inline constexpr int ROOT_SCAN_ADVANCES = 1996;  // scan steps before giving up on a change of sign
inline constexpr int ROOT_ITERATIONS = 2000;     // Brent steps at most

enum class root_phase : std::uint8_t { LOWER_END, UPPER_END, SCAN, BRENT, FALLBACK_MIN, FALLBACK_MAX };

struct root_state {
    root_phase phase = root_phase::LOWER_END;
    double lower = 0.0;  // the interval, lower <= upper
    double upper = 0.0;
    double f_lower = 0.0;
    double f_upper = 0.0;
    double scan_x = 0.0;
    double scan_f = 0.0;
    double scan_step = 0.0;
    int advances = 0;
    // Brent: b the best estimate, a the previous one, c the other end of the
    // bracket around the zero; d the last step, e the one before.
    double a = 0.0, b = 0.0, c = 0.0;
    double fa = 0.0, fb = 0.0, fc = 0.0;
    double d = 0.0, e = 0.0;
    int iterations = 0;
    min_max_state fallback;
};

// Resets the state for the interval between `lower` and `upper` (either
// order) and asks for the value at the lower end.
calculus_step root_start(root_state& s, double lower, double upper);

// Takes the function's value at the point asked for last. Fails with "No
// Root Found" when neither the scan nor the fallback finds a zero.
calculus_step root_step(root_state& s, double fx);

}  // namespace vexlor
