#pragma once
// The calculus routines behind the dispatch: each is started once per call
// with the call's arguments and then stepped with each new value of the
// expression, until it finishes with its result or fails.

#include "core/value.h"
#include "expression/calculus/calculus_arguments.h"
#include "expression/calculus/calculus_state.h"
#include "science/calculus/calculus_step.h"

namespace vexlor {

struct calculator;

struct routine_step {
    step_status status = step_status::SAMPLE;
    calc_value value;   // SAMPLE: the variable's next value; DONE: the scalar result
    bool list = false;  // DONE: the result is the list in the level's sequence values (Seq)
    int error = 0;      // FAILED
};

// The variable of a call: the plot forms take x, θ or t by the plot type,
// the others their second argument.
int calculus_variable(const calculator& calc, int opcode, const calculus_arguments& a);

// Starts the routine of `opcode` with its arguments at nesting level
// `level`. `result_slot` is the operation's (Seq delivers its list to that
// slot's temporary list, which must exist).
routine_step start_routine(calculator& calc, int opcode, const calculus_arguments& a, calculus_level& level,
                           int result_slot, bool for_plot);

// Steps the routine with the expression's value `f` at the last sample.
routine_step continue_routine(int opcode, calc_value f, calculus_level& level);

// fnEval, Seq, Summ and Prod.
routine_step sequence_start(calculator& calc, int opcode, const calculus_arguments& a, sequence_state& s,
                            int result_slot);
routine_step sequence_step(int opcode, calc_value f, sequence_state& s);

}  // namespace vexlor
