#pragma once
// Where the dispatch hands the numerical-calculus functions (kind 5: fnInt,
// fnDeriv, fnMin, fnMax, fnEval, Seq, fnRoot, Summ, Prod and the plot forms
// 180-183), and the figure Error(1) reads from them.

#include "expression/dispatch/dispatch.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// One step of the calculus operation `op`; its arguments are in its call's
// argument vector as the separators collected them (last first), or, with
// no separator, its own operand.
dispatch_outcome run_calculus_operation(calculator& calc, const operation& op, bool for_plot);

// The absolute error estimate of the last completed fnInt (0 before the
// first), which Error(1) returns.
double last_fnint_error_estimate(const calculator& calc);

}  // namespace vexlor
