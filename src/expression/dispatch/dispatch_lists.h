#pragma once
// The list dispatch: the list functions, the whole-list comparisons and the
// store of a list into {A}-{J} go to the list code as a whole, and their
// result (a scalar, a list in the slot's list temporary, or the matrix of
// listToMatrix) comes back into the operation's result slot.

#include "expression/dispatch/dispatch_operands.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// A list function: a function whose descriptor declares a list argument, or
// initList(, XtoList() and YtoList().
bool is_list_function(int opcode);

// Whether the list code takes `op` as a whole: a list function, a store of a
// list into {A}-{J}, or "=" and "<>" between two lists.
bool is_whole_list_operation(const operation& op, const operation_operands& operands);

void dispatch_list_operation(calculator& calc, const operation& op, const operation_operands& operands);

}  // namespace vexlor
