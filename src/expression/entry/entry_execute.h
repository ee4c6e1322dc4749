#pragma once
// Executing the entry line: the execute key of the keypad, the batch front
// end and the input statements of programs all go through here.

#include "core/value.h"

namespace vexlor {

struct calculator;

// Evaluates the entry line as one step of the calculator:
//  1. a new evaluation starts (the pending error is cleared);
//  2. the keys are compiled; a line that compiled into items goes into the
//     history (not while a program waits for input: that line answers it);
//  3. the items are parsed and run; the result goes to Ans, the matrix
//     answer or the list answer, or an error leaves them as they were;
//  4. the line enters the done state (drawn without its cursor, the cursor
//     at its end) and the answer may again go in front of an operator;
//  5. the result line shows the result in the current formats, or the
//     error's message.
// Returns the scalar result (0 for a matrix or list result and after an
// error: test error_pending). `for_plot` evaluates in the real branch, as
// plot functions are.
calc_value execute_entry(calculator& calc, bool for_plot = false);

}  // namespace vexlor
