#pragma once
// Evaluating a key sequence from start to end: the entry line's execute key,
// the batch front end, plot and program evaluations.

#include <span>

#include "core/value.h"
#include "expression/parse/operation_list.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;

// Compiles `keys` and parses them into `out`. An error of either stage is
// recorded in `out` (running it raises that error again), so the list can be
// cached and run later with run_evaluation. Returns the error kind or 0
// (an overflow is kind 0 too: test out.compile_error).
int compile_key_sequence(calculator& calc, std::span<const key_code> keys, operation_list& out);

// Starts an evaluation (the pending error is cleared), compiles `keys` into
// the calculator's current operation list and runs it. The result goes to
// Ans, the matrix answer or the list answer, and the result kind records
// which; after an error they keep their old values and the error state
// holds the first error. Returns the scalar result (0 after an error or for
// a list or matrix). `for_plot` forces the real branch.
calc_value execute_key_sequence(calculator& calc, std::span<const key_code> keys, bool for_plot = false);

}  // namespace vexlor
