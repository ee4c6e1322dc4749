#pragma once
// Fetching the operands of an operation: a temporary gives its slot's value
// (or, for a list or matrix temporary, the reference of that temporary); a
// direct operand gives its value by source.

#include "expression/parse/operation_list.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct calculator;

// The operand `d` now. A memory index 0-89 gives the variable's value and
// the index, 90-99 the matrix [A]-[J], 100-109 the list {A}-{J}, any other
// "Unexpected Error"; a random operand draws a new number; statistics
// results and setup variables are read from their subsystems (which raise
// their own errors). The result is empty after an error.
argument_record fetch_operand(calculator& calc, const operand_descriptor& d);

}  // namespace vexlor
