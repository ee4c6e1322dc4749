#include "expression/fast/fast_run.h"

#include <cmath>
#include <cstddef>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/fast/fast_powers.h"
#include "format/fp_protection.h"

namespace vexlor {

namespace {

// The values the scalar step computes with: these mirror its comparison and
// logic rules for real operands.
calc_value truth(bool b) { return real_value(b ? 1.0 : 0.0); }
bool is_true(calc_value z) { return z.re != 0.0 || z.im != 0.0; }

// A value read from outside the segment that the tier computes with.
bool plain_real(calc_value v) { return v.im == 0.0 && std::isfinite(v.re); }

// The instructions; false as soon as the run must be given up.
bool run_instructions(calculator& calc, fast_program& p, const fast_segment& s, bool real_branch) {
    calc_value* const r = p.registers.data();
    const fast_instruction* in = p.instructions.data() + s.first_instruction;
    const fast_instruction* const end = p.instructions.data() + s.end_instruction;
    for (; in != end; ++in) {
        const calc_value& a = r[in->a];
        const calc_value& b = r[in->b];
        calc_value& d = r[in->dst];
        switch (in->code) {
            case fast_code::LOAD_MEMORY:
                d = calc.memory.values[in->a];
                if (!plain_real(d)) {
                    return false;
                }
                break;
            case fast_code::LOAD_ANS:
                d = calc.memory.ans;
                if (!plain_real(d)) {
                    return false;
                }
                break;
            case fast_code::LOAD_SLOT: {
                const temp_slot& t = calc.expression.run.slots[in->a];
                if (t.type != TEMP_SCALAR || !plain_real(t.value)) {
                    return false;
                }
                d = t.value;
                break;
            }
            case fast_code::ADD:
                d = real_value(a.re + b.re);
                break;
            case fast_code::SUBTRACT:
                d = real_value(a.re - b.re);
                break;
            case fast_code::MULTIPLY:
                d = real_value(a.re * b.re);
                break;
            case fast_code::DIVIDE:
                if (b.re == 0.0) {
                    return false;
                }
                d = real_value(a.re / b.re);
                break;
            case fast_code::EQUAL:
                d = truth(a == b);
                break;
            case fast_code::NOT_EQUAL:
                d = truth(a != b);
                break;
            case fast_code::GREATER:
                d = truth(a.re > b.re);
                break;
            case fast_code::GREATER_EQUAL:
                d = truth(a.re >= b.re);
                break;
            case fast_code::LESS:
                d = truth(a.re < b.re);
                break;
            case fast_code::LESS_EQUAL:
                d = truth(a.re <= b.re);
                break;
            case fast_code::AND:
                d = truth(is_true(a) && is_true(b));
                break;
            case fast_code::OR:
                d = truth(is_true(a) || is_true(b));
                break;
            case fast_code::XOR:
                d = truth(is_true(a) != is_true(b));
                break;
            case fast_code::NOT:
                d = truth(!is_true(a));
                break;
            case fast_code::POWER_2:
            case fast_code::POWER_3: {
                // What the real branch of the power gives for a nonzero base
                // and the exponent 2 or 3: pow itself.
                double v = 0.0;
                if (in->code == fast_code::POWER_2 ? power_2_as_pow(a.re, v) : power_3_as_pow(a.re, v)) {
                    d = real_value(v);
                    break;
                }
                [[fallthrough]];
            }
            case fast_code::LIBRARY: {
                bool handled = false;
                const calc_value v = compute_library_call(calc, in->opcode, a, b, real_branch, handled);
                if (v.im != 0.0 || !handled) {
                    return false;  // a complex result: the full path works on complex numbers from here
                }
                d = v;
                break;
            }
        }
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

bool run_fast_segment(calculator& calc, fast_program& p, int index) {
    const fast_segment& s = p.segments[static_cast<std::size_t>(index)];
    const bool real_branch = p.key.complex == ST_REAL || p.key.for_plot;
    // A routine that raises an error writes the info text only while none is
    // kept; when the run is given up, the full path meets the same error (or
    // an earlier one) and writes everything else again.
    const bool info_was_empty = calc.errors.info.empty();
    const fp_protection guard = begin_fp_protection();
    const bool ran = run_instructions(calc, p, s, real_branch);
    const bool faulted = end_fp_watch(guard);
    if (!ran || faulted || error_pending(calc)) {
        if (error_pending(calc)) {
            clear_error(calc);
            if (info_was_empty) {
                calc.errors.info.clear();
            }
        }
        return false;
    }
    const calc_value* const r = p.registers.data();
    for (int k = s.first_writeback; k < s.end_writeback; ++k) {
        const fast_writeback& w = p.writeback[static_cast<std::size_t>(k)];
        calc.expression.run.slots[static_cast<std::size_t>(w.slot)] = {r[w.reg], TEMP_SCALAR};
    }
    if (s.store_index >= 0) {
        memory_store(calc, s.store_index, r[s.store_register]);
    }
    poll_cancel_for(calc, s.end_op - s.first_op);
    return true;
}

}  // namespace vexlor
