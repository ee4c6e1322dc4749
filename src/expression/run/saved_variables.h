#pragma once
// The variables the calculus functions change while they run. A calculus
// call saves its variable before its first change and puts it back when it
// finishes; whatever is left is put back at the end of every run, also after
// an error, so the variable always has its old value afterwards.

namespace vexlor {

struct calculator;

// Saves the current value of scalar variable `memory_index` (0-89). An 11th
// saved variable raises "Memory Limit Error" and returns false.
bool push_saved_variable(calculator& calc, int memory_index, bool fn_int);

// Writes the last saved value back and drops it (a calculus call finishing).
void pop_saved_variable(calculator& calc);

// Whether a running fnInt has saved its variable (an fnInt inside it is
// refused).
bool fn_int_active(const calculator& calc);

// Writes every saved value back, the last saved first, and empties the
// stack.
void restore_saved_variables(calculator& calc);

}  // namespace vexlor
