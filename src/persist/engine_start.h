#pragma once
// Bringing a new calculator to the state of a first start: what every front
// end (the desktop program, the batch front end, tests of whole sessions)
// does once after constructing a calculator and before the first key.

namespace vexlor {

struct calculator;

// Checks the operator tables (boxes on an inconsistency), seeds the random
// generator with randSeed(0), reads the built-in units and constants, and
// sets the plot settings to their defaults. The start-up settings of the
// settings store are not read here; the desktop program reads them after
// this call.
void start_engine(calculator& calc);

}  // namespace vexlor
