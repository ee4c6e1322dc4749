// fnEval, Seq, Summ and Prod: the variable takes one given value (fnEval) or
// runs through the integers from a start to an end, upwards or downwards.

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/calculus/calculus_opcodes.h"
#include "expression/calculus/calculus_routines.h"
#include "listmatrix/list/list_record.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Start and end are limited to this size either way, so both fit in an int.
constexpr int RANGE_LIMIT = 1000000000;

routine_step sample(calc_value v) { return {step_status::SAMPLE, v, false, 0}; }
routine_step done(calc_value v) { return {step_status::DONE, v, false, 0}; }
routine_step failed(int error) { return {step_status::FAILED, {}, false, error}; }

}  // namespace

routine_step sequence_start(calculator& calc, int opcode, const calculus_arguments& a, sequence_state& s,
                            int result_slot) {
    // The level's state is reused by later calls, so what an earlier one left is cleared first.
    // The old entries in `values` may stay, as only the first `rows` count.
    s.rows = 0;
    s.accumulator = {};
    if (opcode == OP_FN_EVAL) {
        // fnEval needs no integer: its value goes to the variable as given, complex or not.
        return sample(a.args[2].value);
    }
    const int begin = to_int_arg(calc, a.args[2].value.re, -RANGE_LIMIT, RANGE_LIMIT, ERR_DOMAIN);
    const int end = to_int_arg(calc, a.args[3].value.re, -RANGE_LIMIT, RANGE_LIMIT, ERR_DOMAIN);
    // One test covers both conversions, which report a bad bound through the pending error.
    if (error_pending(calc)) {
        return failed(calc.errors.last_kind);
    }
    // Seq delivers to the temporary list with the slot's number, so a slot without one is refused
    // before any sampling.
    if (opcode == OP_SEQ && (result_slot < 0 || result_slot >= LIST_TEMP_COUNT)) {
        return failed(ERR_MEMORY_LIMIT);
    }
    s.current = begin;
    s.end = end;
    // Equal bounds count as upwards and give one term; from 5 to 2 the variable takes 5, 4, 3, 2.
    s.direction = begin <= end ? 1 : -1;
    // The product starts from 1 and the sum from 0, so the first term enters unchanged.
    s.accumulator = real_value(opcode == OP_PROD ? 1.0 : 0.0);
    return sample(real_value(begin));
}

routine_step sequence_step(int opcode, calc_value f, sequence_state& s) {
    switch (opcode) {
        case OP_FN_EVAL:
            return done(f);
        case OP_SEQ:
            // Tested before the write, so a full list fails on the next value instead of writing
            // past the array.
            if (s.rows >= LIST_MAX_ROWS) {
                return failed(ERR_LIST_SIZE);
            }
            s.values[static_cast<std::size_t>(s.rows)] = f;
            ++s.rows;
            break;
        case OP_SUMM:
            s.accumulator = complex_add(s.accumulator, f);
            break;
        case OP_PROD:
            s.accumulator = complex_mul(s.accumulator, f);
            break;
        default:
            return failed(ERR_UNEXPECTED);
    }
    // Tested after the value was taken in, so the end itself is included: Summ of x from 1 to 3
    // adds 1, 2 and 3. Steps of one towards the end cannot jump over it, so equality is enough.
    if (s.current == s.end) {
        routine_step r = done(s.accumulator);
        r.list = opcode == OP_SEQ;
        return r;
    }
    s.current += s.direction;
    return sample(real_value(s.current));
}

}  // namespace vexlor
