#pragma once
// The record of the expression engine, one member of the calculator: the
// compiler's state, the current operation list and the state of a run.

#include <cstdint>

#include "expression/compile/item_list.h"
#include "expression/fast/fast_program.h"
#include "expression/parse/operation_list.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct expression_state {
    compiler_state compiler;
    operation_list operations;  // the list of the expression evaluated last
    evaluation_state run;
    std::uint32_t list_revisions = 0;  // the revision the parser gave last
    fast_tier_state fast;              // the lowered forms of the lists run lately
};

}  // namespace vexlor
