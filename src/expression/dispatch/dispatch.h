#pragma once
// The hand-over of one operation from the run loop to the operation
// dispatch, which fetches its operands, computes it and writes its result
// slot.

#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

struct dispatch_outcome {
    bool repeat = false;  // a calculus function asks for another pass over its expression
    bool stop = false;    // a calculus function asks to end the run
};

// Runs `op` (an operation of the list being run) and writes its result slot,
// unless it raises an error. `for_plot` forces the real branch.
dispatch_outcome dispatch_operation(calculator& calc, const operation& op, bool for_plot);

// The dispatcher the run loop calls; tests stand in their own for the
// calculus step routines.
using operation_dispatcher = dispatch_outcome (*)(calculator& calc, const operation& op, bool for_plot);

}  // namespace vexlor
