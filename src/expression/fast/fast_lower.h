#pragma once
// Lowering an operation list into the fast tier's program (fast_program.h).

#include "expression/fast/fast_program.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Lowers `list` into `p` for the settings `key`: every run of consecutive
// operations in the fast subset becomes a segment, broken where a calculus
// call starts its repeats. An operation whose operands are all constants is
// computed now by the full path's scalar step and leaves its value as a
// constant; one that would fail is left to the full path. Lowering raises no
// error and leaves the error state as it was.
void lower_operation_list(calculator& calc, const operation_list& list, const fast_settings_key& key, fast_program& p);

}  // namespace vexlor
