#pragma once
// The fast tier's run loop over one segment of a lowered program.

#include "expression/fast/fast_program.h"

namespace vexlor {

struct calculator;

// Runs segment `index` of `p` over plain numbers: the watched floating-point
// flags are tested once after the run, nothing is classified, nothing
// allocated. On success the slots the segment computed
// are written back, its store is made, the cancel check is called as the
// full path would have called it over those operations, and it returns
// true. When anything is in doubt (a flag, a value read that is complex or
// not finite, a result that would be complex, a zero divisor, an error
// raised by a routine) it returns false having changed nothing the full path
// would not set again (the watched flags are left clear): run the same
// operations on the full path then.
// Call it only with no error pending.
bool run_fast_segment(calculator& calc, fast_program& p, int index);

// The whole list of `p` (p.whole with a result register) at once: as
// run_fast_segment for its one segment, and on success it also delivers the
// answer as the full path does for a real result (slot 0, Ans, the kind of
// the last result) and gives it in `out`. A run ended by cancel leaves the
// error pending and returns true.
bool run_fast_whole(calculator& calc, fast_program& p, calc_value& out);

// Builds the threaded form (p.steps) of the lowered instructions of `p`.
void thread_program(fast_program& p);

}  // namespace vexlor
