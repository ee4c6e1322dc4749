#pragma once
// The matrix dispatch: an operation with a matrix operand or argument (and
// Iden, initMatrix, randMatrix) goes to the matrix and linear-algebra code,
// and its result comes back into the operation's result slot: a matrix in
// the slot's matrix temporary, a scalar (below 1e-14 in magnitude made 0), or
// the list of matixToList.

#include "expression/dispatch/dispatch_operands.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Whether `op` with these operands is a matrix operation.
bool is_matrix_operation(const operation& op, const operation_operands& operands);

// Runs the matrix operation. A complex scalar or a list operand, and an
// operator or function without a matrix form, is "Data Type Error".
void dispatch_matrix_operation(calculator& calc, const operation& op, const operation_operands& operands);

}  // namespace vexlor
