#include "expression/fast/fast_run.h"

#include <cmath>
#include <cstddef>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/fast/fast_functions.h"
#include "expression/fast/fast_powers.h"
#include "format/fp_protection.h"

namespace vexlor {

namespace {

// The values the scalar step computes with: these mirror its comparison and
// logic rules for real operands.
double truth(bool b) { return b ? 1.0 : 0.0; }

// A value read from outside the segment that the tier computes with: real
// (an imaginary part of -0 too is left to the full path, which keeps it) and
// finite.
bool plain_real(calc_value v) { return v.im == 0.0 && !std::signbit(v.im) && std::isfinite(v.re); }

// A complex result: the full path works on complex numbers from here; an
// imaginary part of -0 it keeps.
bool real_result(calc_value w) { return w.im == 0.0 && !std::signbit(w.im); }

// The instructions; false as soon as the run must be given up. `called` is
// set when a library routine ran: only then can a watched flag have been
// raised without a result that is not finite (an operator on finite numbers
// raises overflow exactly when it gives an infinity, and invalid or division
// by zero never, the divisor 0 aside; the tier's own functions likewise).
bool run_instructions(calculator& calc, fast_program& p, const fast_segment& s, bool real_branch, bool& called) {
    double* const r = p.registers.data();
    const fast_angle& angle = p.angle;
    const fast_instruction* in = p.instructions.data() + s.first_instruction;
    const fast_instruction* const end = p.instructions.data() + s.end_instruction;
    for (; in != end; ++in) {
        const double a = r[in->a];
        const double b = r[in->b];
        double v = 0.0;
        switch (in->code) {
            case fast_code::LOAD_MEMORY: {
                const calc_value m = calc.memory.values[in->a];
                if (!plain_real(m)) {
                    return false;
                }
                r[in->dst] = m.re;
                continue;
            }
            case fast_code::LOAD_ANS:
                if (!plain_real(calc.memory.ans)) {
                    return false;
                }
                r[in->dst] = calc.memory.ans.re;
                continue;
            case fast_code::LOAD_SLOT: {
                const temp_slot& t = calc.expression.run.slots[in->a];
                if (t.type != TEMP_SCALAR || !plain_real(t.value)) {
                    return false;
                }
                r[in->dst] = t.value.re;
                continue;
            }
            case fast_code::ADD:
                v = a + b;
                break;
            case fast_code::SUBTRACT:
                v = a - b;
                break;
            case fast_code::MULTIPLY:
                v = a * b;
                break;
            case fast_code::DIVIDE:
                if (b == 0.0) {
                    return false;
                }
                v = a / b;
                break;
            case fast_code::EQUAL:
                r[in->dst] = truth(a == b);
                continue;
            case fast_code::NOT_EQUAL:
                r[in->dst] = truth(a != b);
                continue;
            case fast_code::GREATER:
                r[in->dst] = truth(a > b);
                continue;
            case fast_code::GREATER_EQUAL:
                r[in->dst] = truth(a >= b);
                continue;
            case fast_code::LESS:
                r[in->dst] = truth(a < b);
                continue;
            case fast_code::LESS_EQUAL:
                r[in->dst] = truth(a <= b);
                continue;
            case fast_code::AND:
                r[in->dst] = truth(static_cast<int>(a != 0.0) & static_cast<int>(b != 0.0));
                continue;
            case fast_code::OR:
                r[in->dst] = truth(static_cast<int>(a != 0.0) | static_cast<int>(b != 0.0));
                continue;
            case fast_code::XOR:
                r[in->dst] = truth((a != 0.0) != (b != 0.0));
                continue;
            case fast_code::NOT:
                r[in->dst] = truth(a == 0.0);
                continue;
            case fast_code::POWER_2:
                // What the real branch of the power gives for a nonzero base
                // and the exponent 2 or 3: pow itself.
                if (!power_2_as_pow(a, v) && !fast_real_power(a, b, v)) {
                    return false;
                }
                break;
            case fast_code::POWER_3:
                if (!power_3_as_pow(a, v) && !fast_real_power(a, b, v)) {
                    return false;
                }
                break;
            case fast_code::LIBRARY_CLEAN: {
                const calc_value w = in->routine(calc, real_value(a), real_value(b), real_branch);
                if (!real_result(w)) {
                    return false;
                }
                v = w.re;
                break;  // a result that is not finite tells of a raised flag
            }
            case fast_code::LIBRARY: {
                called = true;
                const calc_value w = in->routine(calc, real_value(a), real_value(b), real_branch);
                if (!real_result(w)) {
                    return false;
                }
                r[in->dst] = w.re;
                continue;
            }
            default:
                // The tier's own library functions.
                if (!fast_own_value(in->code, angle, a, b, v)) {
                    return false;
                }
                break;
        }
        if (!std::isfinite(v)) {
            return false;  // an overflow: the full path names it
        }
        r[in->dst] = v;
    }
    return true;
}

// The cancel check for the operations of the segment at once: the clock is
// read on every 256th operation, about as often in time as the full path's
// every 16th, since an operation here costs a tenth or less.
void poll_cancel_for(calculator& calc, int operations) {
    constexpr unsigned POLL_EVERY = 256;
    const unsigned before = calc.cancel.operations / POLL_EVERY;
    calc.cancel.operations += static_cast<unsigned>(operations);
    if (calc.cancel.operations / POLL_EVERY != before) {
        poll_cancel(calc);
    }
}

}  // namespace

namespace {

// The instructions of `s` with the tests of the watched flags around them:
// false, with every trace of the attempt gone, when the run must be given up.
bool run_checked(calculator& calc, fast_program& p, const fast_segment& s) {
    const bool real_branch = p.key.complex == ST_REAL || p.key.for_plot;
    // The watched flags are tested once, after a run that called a library
    // routine. Set then, they were raised by the run or were set before it:
    // the run is made once more with them saved and cleared, which tells,
    // and puts them back after.
    // A routine that raises an error writes the info text only while none is
    // kept; when the run is given up, the full path meets the same error (or
    // an earlier one) and writes everything else again.
    const bool info_was_empty = calc.errors.info.empty();
    bool called = false;
    bool ran = run_instructions(calc, p, s, real_branch, called);
    if (ran && !called) {
        return true;  // only operators and the tier's own functions: nothing raised
    }
    bool faulted = false;
    if (ran && !error_pending(calc) && watched_flags_set()) {
        const fp_protection guard = begin_fp_protection();
        ran = run_instructions(calc, p, s, real_branch, called);
        faulted = end_fp_watch(guard);
    }
    if (!ran || faulted || error_pending(calc)) {
        if (error_pending(calc)) {
            clear_error(calc);
            if (info_was_empty) {
                calc.errors.info.clear();
            }
        }
        // The flags this run raised cannot be told from any set before it;
        // none of them means anything to the full path, which protects each
        // of its steps on its own.
        clear_watched_flags();
        return false;
    }
    return true;
}

}  // namespace

bool run_fast_segment(calculator& calc, fast_program& p, int index) {
    const fast_segment& s = p.segments[static_cast<std::size_t>(index)];
    if (!run_checked(calc, p, s)) {
        return false;
    }
    const double* const r = p.registers.data();
    for (int k = s.first_writeback; k < s.end_writeback; ++k) {
        const fast_writeback& w = p.writeback[static_cast<std::size_t>(k)];
        calc.expression.run.slots[static_cast<std::size_t>(w.slot)] = {real_value(r[w.reg]), TEMP_SCALAR};
    }
    if (s.store_index >= 0) {
        memory_store(calc, s.store_index, real_value(r[s.store_register]));
    }
    poll_cancel_for(calc, s.end_op - s.first_op);
    return true;
}

bool run_fast_whole(calculator& calc, fast_program& p, calc_value& out) {
    const fast_segment& s = p.segments[0];
    if (!run_checked(calc, p, s)) {
        return false;
    }
    if (s.store_index >= 0) {
        // The index was checked when the list was lowered.
        calc.memory.values[static_cast<std::size_t>(s.store_index)] = real_value(p.registers[s.store_register]);
    }
    const calc_value v = real_value(p.registers[static_cast<std::size_t>(p.result_register)]);
    calc.expression.run.slots[0] = {v, TEMP_SCALAR};
    poll_cancel_for(calc, s.end_op - s.first_op);
    if (error_pending(calc)) {
        out = {};  // canceled: no answer
        return true;
    }
    calc.memory.ans = v;
    calc.memory.last_result = result_kind::SCALAR;
    out = v;
    return true;
}

}  // namespace vexlor
