#pragma once
// The lowered programs of the operation lists run lately, kept in the fast
// tier's record by the list's revision (a number the parser gives every list
// it writes; copies share it) and lowered again when the settings the
// arithmetic reads change.

#include "expression/fast/fast_program.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// The program of `list` for the current settings and `for_plot`, lowered now
// when it is not kept yet. Null when the tier is switched off, or every
// entry is in use by runs around this one: then run the full path. A list
// without a revision (built by hand) is lowered afresh into a scratch entry.
fast_program* fast_program_for(calculator& calc, const operation_list& list, bool for_plot);

}  // namespace vexlor
