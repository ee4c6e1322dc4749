#pragma once
// The record of the numerical-calculus functions, one member of the
// calculator: the state of each routine per calculus nesting level (a call
// nested in another's expression gets a level of its own from the parser's
// nest check, so their states never meet), the error estimate of the last
// fnInt, and the hand-over with the plot calculation.

#include <array>

#include "core/value.h"
#include "listmatrix/list/list_record.h"
#include "science/calculus/calculus_derivative.h"
#include "science/calculus/calculus_integral.h"
#include "science/calculus/calculus_min_max.h"
#include "science/calculus/calculus_root.h"

namespace vexlor {

inline constexpr int CALCULUS_LEVELS = 10;  // levels 0-9

// fnEval, Seq, Summ and Prod: the variable runs from `current` to `end` in
// steps of `direction`.
struct sequence_state {
    int current = 0;
    int end = 0;
    int direction = 1;
    calc_value accumulator;  // Summ, Prod
    int rows = 0;            // Seq: values so far
    // Seq builds its list here, not in the temporary list it delivers to:
    // the expression being repeated may itself use that temporary.
    std::array<calc_value, LIST_MAX_ROWS> values{};
};

struct calculus_level {
    sequence_state sequence;
    derivative_state derivative;
    min_max_state min_max;
    root_state root;
    integral_state integral;
};

// What a plot calculation sets before it evaluates one of the one-argument
// plot forms of fnMin, fnMax, fnRoot (the x range to search) and fnDeriv
// (the point).
struct plot_calculation_bounds {
    double lower = 0.0;
    double upper = 0.0;
    double point = 0.0;
};

struct calculus_state {
    std::array<calculus_level, CALCULUS_LEVELS> levels{};
    // The absolute error estimate of the last fnInt that finished (Error(1)).
    double last_fnint_error = 0.0;
    plot_calculation_bounds plot;
    // The function's value at the point the last fnMin or fnMax found.
    double extremum_value = 0.0;
};

}  // namespace vexlor
