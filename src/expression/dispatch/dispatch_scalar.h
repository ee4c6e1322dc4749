#pragma once
// The scalar route of an operation: compute_scalar once, or once per row
// when an operand is a list, each step under floating-point protection.

#include "expression/dispatch/dispatch_operands.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Without list operands the result is one scalar. With lists, every list
// operand must have the same number of rows ("List Size Mismatch") and the
// result slot must be 0-9 ("Memory Limit Error"); a scalar operand is used
// with every row, and the results form a list in the slot's list temporary.
// A drawing function runs once per row and leaves the scalar 0. A
// floating-point fault of a step raises its error and the result is
// discarded.
void dispatch_scalar_operation(calculator& calc, const operation& op, const operation_operands& operands,
                               bool for_plot);

}  // namespace vexlor
