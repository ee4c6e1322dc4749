#pragma once
// The delivery of an evaluation's result: slot 0 of an error-free run goes
// to the matrix answer, the list answer or Ans, and the result kind records
// which it was.

#include "core/value.h"

namespace vexlor {

struct calculator;

// Delivers slot 0 and returns its scalar value (0 for a matrix or list).
calc_value deliver_answer(calculator& calc);

}  // namespace vexlor
