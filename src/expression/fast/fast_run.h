#pragma once
// The fast tier's run loop over one segment of a lowered program.

#include "expression/fast/fast_program.h"

namespace vexlor {

struct calculator;

// Runs segment `index` of `p` over plain numbers: the watched floating-point
// flags are cleared once before and tested once after, nothing is
// classified, nothing allocated. On success the slots the segment computed
// are written back, its store is made, the cancel check is called as the
// full path would have called it over those operations, and it returns
// true. When anything is in doubt (a flag, a value read that is complex or
// not finite, a result that would be complex, a zero divisor, an error
// raised by a routine) it returns false having changed nothing the full path
// would not set again: run the same operations on the full path then.
// Call it only with no error pending.
bool run_fast_segment(calculator& calc, fast_program& p, int index);

}  // namespace vexlor
