#pragma once
// The values of the time-value-of-money solver: one set for the program,
// kept from start-up to exit across openings of the solver and never saved.
// Any value may hold UNDEFINED_VALUE (core/value.h), the mark of a failed
// solve, shown as "Error".

namespace vexlor {

struct tvm_set {
    double n = 0.0;             // number of payment periods
    double i_pct = 0.0;         // nominal annual interest rate in per cent
    double pv = 0.0;            // present value
    double pmt = 0.0;           // payment per period
    double fv = 0.0;            // future value
    double p_y = 1.0;           // payment periods per year
    double c_y = 1.0;           // compounding periods per year
    bool pmt_at_begin = false;  // payments at the beginning of each period

    // The ratios 1 / C/Y and C/Y / P/Y, kept between residual evaluations of
    // one scan (tvm_residual's `recompute`).
    double inv_c_y = 1.0;
    double c_y_per_p_y = 1.0;
};

}  // namespace vexlor
