#pragma once
// fnMin and fnMax: where a function takes its smallest (largest) value on an
// interval. A grid search picks the best of N + 1 equally spaced points;
// Brent's minimisation (golden sections with parabolic steps) then refines it
// on the whole interval with tolerance 0, so it runs until the bracket is a
// single double or for 2000 steps. A maximum is the minimum of the negated
// values.

#include "science/calculus/calculus_step.h"

namespace vexlor {

inline constexpr int MIN_MAX_GRID = 2000;        // grid intervals of fnMin and fnMax
inline constexpr int ROOT_FALLBACK_GRID = 1000;  // grid intervals when fnRoot falls back on them
inline constexpr int MIN_MAX_ITERATIONS = 2000;  // Brent steps at most

struct min_max_state {
    bool maximum = false;
    bool grid_search = true;  // still on the grid, else in Brent's loop
    double a = 0.0;           // the bracket, a <= b
    double b = 0.0;
    double grid_step = 0.0;
    int grid_points = 0;  // N: points 0 ... N
    int grid_index = 0;   // the point asked for last
    double best_x = 0.0;  // the best grid point so far and its (negated for fnMax) value
    double best_f = 0.0;
    // Brent: x the best point, w the second best, v the previous w; u the
    // point asked for last; d the last step, e the one before.
    double x = 0.0, w = 0.0, v = 0.0, u = 0.0;
    double fx = 0.0, fw = 0.0, fv = 0.0;
    double d = 0.0, e = 0.0;
    int iterations = 0;
};

// Resets the state for the interval between `lower` and `upper` (either
// order) with `grid` intervals, and asks for the first grid point.
calculus_step min_max_start(min_max_state& s, double lower, double upper, bool maximum, int grid);

// Takes the function's value at the point asked for last. Finishes with the
// point found.
calculus_step min_max_step(min_max_state& s, double fx);

// The function's value at the point found (not negated).
double min_max_value(const min_max_state& s);

}  // namespace vexlor
