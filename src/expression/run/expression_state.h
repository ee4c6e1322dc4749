#pragma once
// The record of the expression engine, one member of the calculator: the
// compiler's state, the current operation list and the state of a run.

#include <cstdint>

#include "expression/compile/item_list.h"
#include "expression/fast/fast_program.h"
#include "expression/parse/operation_list.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct calculator;

// Calls into the program layer, which stands above this one and installs
// them (install_program_engine). Until then a custom function call is
// "Program Not Found".
//   custom_call: runs custom function `op` (Func1 or Func2) whose own
//     operand is `operand` (its only argument when no separator ran) and
//     writes its result slot;
//   entry_evaluation: the entry line is about to be evaluated.
using custom_call_hook = void (*)(calculator& calc, const operation& op, const argument_record& operand);
using entry_evaluation_hook = void (*)(calculator& calc);

struct program_engine_hooks {
    custom_call_hook custom_call = nullptr;
    entry_evaluation_hook entry_evaluation = nullptr;
};

struct expression_state {
    program_engine_hooks programs;
    compiler_state compiler;
    operation_list operations;  // the list of the expression evaluated last
    evaluation_state run;
    std::uint32_t list_revisions = 0;  // the revision the parser gave last
    fast_tier_state fast;              // the lowered forms of the lists run lately
};

}  // namespace vexlor
