/*
 * Evaluates the cash-flow equation for one set of trial values, turning the annual rate into the
 * periodic rate i and that into the discount factor v. Each return after begin_fp_protection first
 * goes through end_fp_protection, which also reports a fault.
 */
#include "core/calculator.h"
#include "core/value.h"
#include "format/fp_protection.h"
#include "science/functions/scalar_helpers.h"
#include "tools/tvm/tvm.h"

namespace vexlor {

tvm_residual_result tvm_residual(calculator& calc, tvm_set& set, double n, double i_pct, double pv, double pmt,
                                 double fv, bool recompute) {
    constexpr tvm_residual_result undefined{UNDEFINED_VALUE, UNDEFINED_VALUE};
    if (set.p_y == 0.0 || set.c_y == 0.0) {
        return undefined;
    }
    const fp_protection guard = begin_fp_protection();
    if (recompute) {
        set.inv_c_y = 1.0 / set.c_y;
        set.c_y_per_p_y = set.c_y / set.p_y;
    }
    // With I% = 12, C/Y = 12 and P/Y = 4, r is 0.01 and i is 1.01^3 - 1 = 0.030301.
    const double r = i_pct * 0.01 * set.inv_c_y;
    if (1.0 + r <= 0.0) {
        (void)end_fp_protection(calc, guard);
        return undefined;
    }
    const double i = real_power(calc, 1.0 + r, set.c_y_per_p_y) - 1.0;
    // 1 + i is positive unless the power underflowed to 0, where (1 + i)^-N
    // has no value.
    if (1.0 + i == 0.0) {
        (void)end_fp_protection(calc, guard);
        return undefined;
    }
    const double v = real_power(calc, 1.0 + i, -n);
    double residual = 0.0;
    bool defined = true;
    if (pmt == 0.0) {
        residual = pv + fv * v;
    } else if (i == 0.0) {
        defined = false;
    } else {
        const double b = set.pmt_at_begin ? 1.0 : 0.0;
        residual = pv + pmt * (1.0 + i * b) * (1.0 - v) / i + fv * v;
    }
    // The guard is ended first, so it is closed even when `defined` is false.
    if (end_fp_protection(calc, guard) || !defined) {
        return undefined;
    }
    return {residual, i};
}

}  // namespace vexlor
