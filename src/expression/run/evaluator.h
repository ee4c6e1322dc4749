#pragma once
// Running an operation list: every operation goes through the operation
// dispatch in order, calculus functions make the run go back over their
// expression, and the result of slot 0 becomes Ans, the matrix answer or
// the list answer.

#include "core/value.h"
#include "expression/dispatch/dispatch.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Starts an evaluation: the pending error is cleared and the cancel clock
// starts afresh. The entry line, each plot evaluation and each program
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

}  // namespace vexlor
