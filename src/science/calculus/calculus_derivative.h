#pragma once
// fnDeriv: the derivative at a point by polynomial extrapolation of central
// differences (Ridders). The step starts at 0.01, whatever the point, and
// shrinks by 1.4 per column; each column costs two values of the function,
// f(x + h) first, and at most 15 columns are built.

#include <array>

#include "science/calculus/calculus_step.h"

namespace vexlor {

inline constexpr int DERIVATIVE_COLUMNS = 15;

struct derivative_state {
    double x = 0.0;                                     // the point
    double h = 0.0;                                     // the current step
    int column = 0;                                     // 1-based column being built
    bool have_plus = false;                             // f(x + h) of this column has arrived
    double f_plus = 0.0;                                // f(x + h)
    std::array<double, DERIVATIVE_COLUMNS> previous{};  // the last column: difference, then extrapolations
    std::array<double, DERIVATIVE_COLUMNS> current{};
    double best = 0.0;        // best estimate so far
    double best_error = 0.0;  // its error
};

// Resets the state for the derivative at `x` and asks for f(x + 0.01).
calculus_step derivative_start(derivative_state& s, double x);

// Takes the function's value at the point asked for last.
calculus_step derivative_step(derivative_state& s, double fx);

}  // namespace vexlor
