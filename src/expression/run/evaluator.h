#pragma once
// Running an operation list: every operation goes through the operation
// dispatch in order, calculus functions make the run go back over their
// expression, and the result of slot 0 becomes Ans, the matrix answer or
// the list answer.
//
// Both entry points pick the tier themselves: a list (or a run of its
// operations) that computes on plain real numbers runs on the fast tier
// (expression/fast) from its lowered form, kept for the list and lowered
// again when the angle unit, the complex format, the face or the plot flag
// change; everything else, and anything the fast tier gives up on, runs on
// the full path through the dispatcher, with the same result bits, the same
// first error and the same Ans and memory either way. A dispatcher other
// than dispatch_operation sees every operation (the full path only).

#include "core/value.h"
#include "expression/dispatch/dispatch.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Starts an evaluation: the pending error is cleared and the cancel clock
// starts afresh (at the first look for a cancel). The entry line, each plot evaluation and each program
// statement start so.
void begin_evaluation(calculator& calc);

// Runs `list` and delivers its result (below). A compile error recorded in
// the list is raised; an error leaves Ans and the answers as they were.
// Returns the scalar result (0 when the result is a list or matrix, or after
// an error). `for_plot` forces the real branch.
calc_value run_evaluation(calculator& calc, const operation_list& list, bool for_plot,
                          operation_dispatcher dispatch = dispatch_operation);

// The run loop itself, without the set-up and the delivery of the result.
void execute_operations(calculator& calc, const operation_list& list, bool for_plot,
                        operation_dispatcher dispatch = dispatch_operation);

// Where the run continues when the calculus operation `at` of `list`
// repeats: the first of the operations just before it whose key lies inside
// its brackets.
int calculus_repeat_start(const operation_list& list, int at);

}  // namespace vexlor
