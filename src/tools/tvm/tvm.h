#pragma once
// The time-value-of-money equation and its solver. The values are signed
// cash flows: a solution makes
//   PV + PMT * (1 + i*b) * (1 - (1+i)^-N) / i + FV * (1+i)^-N = 0
// with the periodic rate i from the annual rate I%, the payment and
// compounding periods per year (P/Y, C/Y) and b = 1 for payments at the
// beginning of each period. Whatever cannot be computed is UNDEFINED_VALUE.

#include "tools/tvm/tvm_set.h"

namespace vexlor {

struct calculator;

// The unknowns of tvm_solve.
enum tvm_unknown : int { TVM_N = 0, TVM_I_PCT = 1, TVM_PV = 2, TVM_PMT = 3, TVM_FV = 4 };

struct tvm_residual_result {
    double residual;  // the left side of the equation
    double rate;      // the periodic rate i
};

// The equation's left side for the five values given, with P/Y, C/Y and the
// payment timing of `set`. With `recompute` the ratios derived from P/Y and
// C/Y are computed again (they are kept in `set` between calls). Both
// results are UNDEFINED_VALUE when P/Y or C/Y is 0, when 1 + I%/100/C/Y is
// not positive, when the rate is exactly 0 with a payment, or when the
// arithmetic faults (the fault also raises its calculator error).
tvm_residual_result tvm_residual(calculator& calc, tvm_set& set, double n, double i_pct, double pv, double pmt,
                                 double fv, bool recompute);

// Solves `unknown` from the other values of calc.tools.tvm: a scan over
// trial values validates the problem (and, for I%, finds the rate), then a
// closed form gives the value. UNDEFINED_VALUE when the problem has no
// solution the scan can find, the solution is 1e9 or more in magnitude (I%:
// more than 100), or the arithmetic faults. The result is not stored. An
// error raised by a fault while solving never reaches the calculator
// display: the pending error is cleared again at the end (unless one was
// pending before).
double tvm_solve(calculator& calc, tvm_unknown unknown);

// --- The amortization schedule ---

enum class tvm_schedule_refusal : unsigned char {
    NONE,
    VALUE_UNDEFINED,      // PV, PMT, I% or N holds UNDEFINED_VALUE
    TOO_MANY_PERIODS,     // N > 2000
    NO_PERIODS_PER_YEAR,  // P/Y = 0
};

inline constexpr double TVM_SCHEDULE_MAX_PERIODS = 2000.0;

// Why the schedule of `set` cannot be listed, in the order the checks run.
tvm_schedule_refusal tvm_schedule_check(const tvm_set& set);

// The message of a refusal ("" for NONE); its caption is "Amortization
// Schedule".
const char* tvm_schedule_message(tvm_schedule_refusal refusal);

struct tvm_schedule_row {
    double principal;
    double interest;  // as shown: negated when it and PMT have opposite signs
    double balance;
};

// Row k (from 0) of the schedule; `balance` is the balance before the row
// (PV for k = 0) and becomes the balance after it. The interest per period
// is I% / 100 / P/Y of the balance; with payments at the beginning the first
// period earns none. A fault raises its calculator error; the row still
// holds what was computed. Rows run while k < N.
tvm_schedule_row tvm_schedule_step(calculator& calc, const tvm_set& set, int k, double& balance);

}  // namespace vexlor
