#pragma once
// The numerical-calculus functions inside an evaluation: fnInt, fnDeriv,
// fnMin, fnMax, fnEval, Seq, fnRoot, Summ and Prod (opcodes 149-157) and the
// one-argument plot forms of fnMin, fnMax, fnRoot and fnDeriv (180-183).
// Each dispatch runs one step of the routine: it either sets the call's
// variable to its next sample and asks the run loop for another pass over
// the expression, or it finishes and writes the result slot.

#include "expression/dispatch/dispatch.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Runs one step of the calculus operation `op` (a kind-5 opcode) as the run
// loop hands it over: it fetches its own operand, takes its arguments from
// its call's argument vector as the separators left them (last first) and
// checks them against the opcode's descriptor itself, so the dispatcher
// routes these opcodes here before its own argument check. The vector is
// left as it was; the run loop empties it after the call. Any error raised
// here, or already pending on entry, comes back with `stop` set.
// `for_plot` is set when a plot evaluates its function (fnInt then works to
// a plot's coarser tolerance).
dispatch_outcome dispatch_calculus(calculator& calc, const operation& op, bool for_plot);

}  // namespace vexlor
