#pragma once
// Function arguments: the "," operator collects them into the argument
// vector of its call, the braces' separators collect the elements of a list
// written in braces, and the argument check fits a call's arguments to the
// function's descriptor before the function runs.

#include "expression/dispatch/dispatch_operands.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// "," (opcode 252): appends to the argument vector of the separator's call:
// the first separator of a call to run (the rightmost) brings its right
// operand and then its left one, the others only their left one, so the
// vector holds the arguments last first. A seventh argument is "Function
// Argument Count". The result slot is not written.
void collect_argument(calculator& calc, const operation& op, const argument_record& left, const argument_record& right);

// The list separators 253, 254 and 255 of a list written in braces. Each
// appends its scalar operands to the list under construction (a list or
// matrix element is "Data Type Error"); 253 and 255, the last separator of
// the braces to run, complete the list: its elements go in written order to
// the list temporary of the result slot, which must be 0-9 ("Memory Limit
// Error").
void build_list_element(calculator& calc, const operation& op, const argument_record& left,
                        const argument_record& right);

// The argument check of a function (kinds 3-8). `operand` is the function's
// own operand, its only argument when no separator ran for the call. The
// arguments come out in written order, a left-out optional last argument
// filled in (1e-9 for fnInt, else 0). Raises "Function Argument Count" for a
// count the descriptor does not allow and "Function Argument Type" for an
// argument that does not fit its declared type. A variable argument's
// memory index becomes the call's variable (its call record). The argument
// vector itself is left as the separators filled it. Returns false after an
// error.
bool check_function_arguments(calculator& calc, const operation& op, const argument_record& operand,
                              operation_operands& out);

}  // namespace vexlor
