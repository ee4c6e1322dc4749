#pragma once
// The scalar step of an operation: basic arithmetic, stores, unit
// conversion, comparison and logic, the integer operators of Base-n mode,
// and the hand-over of every other scalar opcode to the scientific,
// statistics, random, distribution, plotting and drawing code. The list
// dispatch also runs it once per row.

#include <span>

#include "core/value.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Computes `op` on its scalar operands (an operator's operands left to
// right, a function's arguments in written order). In Base-n mode every
// operand part is cut to the word size before and the result after. The
// real form is chosen when every operand is real; the real branch (the
// functions whose real domain is narrower) also needs the real complex
// format, unless `for_plot`. Raises its errors and returns 0 after one; an
// opcode without a scalar rule is "Unexpected Error". Floating-point faults
// are left to the caller's protection.
calc_value compute_scalar(calculator& calc, const operation& op, std::span<const calc_value> operands, bool for_plot);

// The drawing functions (Line ... lineTo, initDraw): they draw as a side
// effect, return 0 and make no list when given lists.
bool is_drawing_opcode(int opcode);

}  // namespace vexlor
