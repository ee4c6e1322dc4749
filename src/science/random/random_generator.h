#pragma once
// The uniform random generator every random function draws from: two
// multiplicative congruential generators combined, with a 32-entry shuffle
// table, so that a seed fixes the whole sequence.

#include "science/random/random_state.h"

namespace vexlor {

struct calculator;

// One uniform draw in (0, 1), at most 1 - 1.2e-7 (the value of "Rand").
double random_uniform(random_state& state);
double random_number(calculator& calc);

// The integer seed randSeed derives from its argument: for s = 0 the clock
// (tick count shifted left 12 bits, or'ed with the seconds of the local time;
// negative when bit 19 of the tick count is set), otherwise s scaled by
// powers of ten to the largest product below 268435455 and truncated.
int random_seed_from(calculator& calc, double s);

// randSeed(s): 0 <= s < 1, else "Domain Error". Re-seeds from the seed above
// (a negative clock seed only advances the generator) and returns a uniform
// value that the next draw returns again.
double randSeed(calculator& calc, double s);

// The start-up seeding: randSeed(0).
void seed_random_at_start(calculator& calc);

}  // namespace vexlor
