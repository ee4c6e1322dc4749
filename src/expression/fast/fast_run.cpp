#include "expression/fast/fast_run.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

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

}  // namespace

// What a run's steps share.
struct fast_step_context {
    calculator* calc = nullptr;
    const fast_instruction* instructions = nullptr;
    const fast_angle* angle = nullptr;
    bool real_branch = false;
    bool called = false;  // a library routine ran
    bool failed = false;  // the run was given up
};

namespace {

// One instruction's computation on its operand values; false as soon as
// the run must be given up. The flags: an operator on finite numbers raises
// overflow exactly when it gives an infinity, and invalid or division by
// zero never, the divisor 0 aside; the tier's own functions likewise. Only
// LIBRARY calls a routine that may raise a flag with a finite result: it
// notes that in the context, and the flags are tested after the run.
template <fast_code CODE>
[[gnu::always_inline]] inline bool compute(const fast_thread_step* step, double a, double b, fast_step_context& cx,
                                           double& v) {
    calculator& calc = *cx.calc;
    if constexpr (CODE == fast_code::LOAD_MEMORY) {
        const calc_value m = calc.memory.values[step->a];
        v = m.re;
        return plain_real(m);
    } else if constexpr (CODE == fast_code::LOAD_ANS) {
        v = calc.memory.ans.re;
        return plain_real(calc.memory.ans);
    } else if constexpr (CODE == fast_code::LOAD_SLOT) {
        const temp_slot& t = calc.expression.run.slots[step->a];
        v = t.value.re;
        return t.type == TEMP_SCALAR && plain_real(t.value);
    } else if constexpr (CODE == fast_code::EQUAL) {
        v = truth(a == b);
        return true;
    } else if constexpr (CODE == fast_code::NOT_EQUAL) {
        v = truth(a != b);
        return true;
    } else if constexpr (CODE == fast_code::GREATER) {
        v = truth(a > b);
        return true;
    } else if constexpr (CODE == fast_code::GREATER_EQUAL) {
        v = truth(a >= b);
        return true;
    } else if constexpr (CODE == fast_code::LESS) {
        v = truth(a < b);
        return true;
    } else if constexpr (CODE == fast_code::LESS_EQUAL) {
        v = truth(a <= b);
        return true;
    } else if constexpr (CODE == fast_code::AND) {
        v = truth(static_cast<int>(a != 0.0) & static_cast<int>(b != 0.0));
        return true;
    } else if constexpr (CODE == fast_code::OR) {
        v = truth(static_cast<int>(a != 0.0) | static_cast<int>(b != 0.0));
        return true;
    } else if constexpr (CODE == fast_code::XOR) {
        v = truth((a != 0.0) != (b != 0.0));
        return true;
    } else if constexpr (CODE == fast_code::NOT) {
        v = truth(a == 0.0);
        return true;
    } else if constexpr (CODE == fast_code::LIBRARY) {
        cx.called = true;
        const calc_value w =
            cx.instructions[step->instruction].routine(calc, real_value(a), real_value(b), cx.real_branch);
        v = w.re;
        return real_result(w);
    } else {
        if constexpr (CODE == fast_code::ADD) {
            v = a + b;
        } else if constexpr (CODE == fast_code::SUBTRACT) {
            v = a - b;
        } else if constexpr (CODE == fast_code::MULTIPLY) {
            v = a * b;
        } else if constexpr (CODE == fast_code::DIVIDE) {
            if (b == 0.0) {
                return false;
            }
            v = a / b;
        } else if constexpr (CODE == fast_code::POWER_2) {
            // What the real branch of the power gives for the exponent 2
            // or 3: pow itself where the check cannot tell.
            if (!power_2_as_pow(a, v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::POWER_3) {
            if (!power_3_as_pow(a, v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::POWER_N) {
            if (!power_n_as_pow(a, static_cast<int>(b), v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::POWER_2_FMA) {
            if (!power_2_as_pow_fma(a, v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::POWER_3_FMA) {
            if (!power_3_as_pow_fma(a, v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::POWER_N_FMA) {
            if (!power_n_as_pow_fma(a, static_cast<int>(b), v) && !fast_real_power(a, b, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::SQUARE_ROOT_FMA) {
            if (!fast_square_root<true>(a, v)) {
                return false;
            }
        } else if constexpr (CODE == fast_code::LIBRARY_CLEAN) {
            const calc_value w =
                cx.instructions[step->instruction].routine(calc, real_value(a), real_value(b), cx.real_branch);
            if (!real_result(w)) {
                return false;
            }
            v = w.re;
        } else if (!fast_own_value(CODE, *cx.angle, a, b, v)) {
            return false;
        }
        return std::isfinite(v);  // an overflow: the full path names it
    }
}

// Where a step takes its operands: both from registers, or the first or the
// second as the value the step before gave (still in a machine register).
enum step_mode : int { FROM_REGISTERS, A_FROM_BEFORE, B_FROM_BEFORE, STEP_MODE_COUNT };

template <fast_code CODE, int MODE>
double run_step(const fast_thread_step* step, double* r, double acc, fast_step_context& cx) {
    const double a = MODE == A_FROM_BEFORE ? acc : r[step->a];
    const double b = MODE == B_FROM_BEFORE ? acc : r[step->b];
    double v = 0.0;
    if (!compute<CODE>(step, a, b, cx, v)) {
        cx.failed = true;
        return 0.0;
    }
    r[step->dst] = v;
    return step[1].run(step + 1, r, v, cx);
}

// The step after a segment's last.
double end_of_steps(const fast_thread_step* /*step*/, double* /*r*/, double acc, fast_step_context& /*cx*/) {
    return acc;
}

inline constexpr int FAST_CODE_COUNT = static_cast<int>(fast_code::SQUARE_ROOT_FMA) + 1;

template <int... CODES>
constexpr std::array<fast_handler, FAST_CODE_COUNT * STEP_MODE_COUNT> handlers_of(
    std::integer_sequence<int, CODES...>) {
    return {&run_step<static_cast<fast_code>(CODES / STEP_MODE_COUNT), CODES % STEP_MODE_COUNT>...};
}

constexpr std::array<fast_handler, FAST_CODE_COUNT* STEP_MODE_COUNT> handlers =
    handlers_of(std::make_integer_sequence<int, FAST_CODE_COUNT * STEP_MODE_COUNT>{});

bool is_load(fast_code code) {
    return code == fast_code::LOAD_MEMORY || code == fast_code::LOAD_ANS || code == fast_code::LOAD_SLOT;
}

// The instructions of the segment; false as soon as the run must be given up.
[[gnu::always_inline]] inline bool run_instructions(calculator& calc, fast_program& p, const fast_segment& s,
                                                    bool real_branch, bool& called) {
    fast_step_context cx{&calc, p.instructions.data(), &p.angle, real_branch, false, false};
    const fast_thread_step* first = p.steps.data() + s.first_step;
    first->run(first, p.registers.data(), 0.0, cx);
    called = cx.called;
    return !cx.failed;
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
[[gnu::always_inline]] inline bool run_checked(calculator& calc, fast_program& p, const fast_segment& s) {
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

namespace {

// The code a step runs for instruction code `code`: the checks built for
// fused multiply-adds where the processor has them.
fast_code step_code(fast_code code, bool fma) {
    if (!fma) {
        return code;
    }
    switch (code) {
        case fast_code::POWER_2:
            return fast_code::POWER_2_FMA;
        case fast_code::POWER_3:
            return fast_code::POWER_3_FMA;
        case fast_code::POWER_N:
            return fast_code::POWER_N_FMA;
        case fast_code::SQUARE_ROOT:
            return fast_code::SQUARE_ROOT_FMA;
        default:
            return code;
    }
}

}  // namespace

void thread_program(fast_program& p) {
    const bool fma = fast_has_fma();
    int next = 0;
    for (int k = 0; k < p.segment_count; ++k) {
        fast_segment& s = p.segments[static_cast<std::size_t>(k)];
        s.first_step = static_cast<std::int16_t>(next);
        int before = -1;  // the register the step before wrote
        for (int i = s.first_instruction; i < s.end_instruction; ++i) {
            const fast_instruction& in = p.instructions[static_cast<std::size_t>(i)];
            int mode = FROM_REGISTERS;
            if (!is_load(in.code) && before >= 0) {
                if (in.a == before) {
                    mode = A_FROM_BEFORE;
                } else if (in.b == before) {
                    mode = B_FROM_BEFORE;
                }
            }
            p.steps[static_cast<std::size_t>(next++)] = {
                handlers[static_cast<std::size_t>(static_cast<int>(step_code(in.code, fma)) * STEP_MODE_COUNT + mode)],
                in.dst, in.a, in.b, static_cast<std::uint16_t>(i)};
            before = in.dst;
        }
        p.steps[static_cast<std::size_t>(next++)] = {&end_of_steps, 0, 0, 0, 0};
    }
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
    // The parts are written one by one: a value put together on the stack
    // and copied whole costs a stalled load.
    const double v = p.registers[static_cast<std::size_t>(p.result_register)];
    temp_slot& slot0 = calc.expression.run.slots[0];
    slot0.value.re = v;
    slot0.value.im = 0.0;
    slot0.type = TEMP_SCALAR;
    poll_cancel_for(calc, s.end_op - s.first_op);
    if (error_pending(calc)) {
        out = {};  // canceled: no answer
        return true;
    }
    calc.memory.ans.re = v;
    calc.memory.ans.im = 0.0;
    calc.memory.last_result = result_kind::SCALAR;
    out.re = v;
    out.im = 0.0;
    return true;
}

}  // namespace vexlor
