/*
 * Finds one unknown of the equation in two stages. The scanner feeds trial values to tvm_residual
 * and keeps the one whose residual is nearest zero; closed_form then computes the answer from the
 * periodic rate of that point. For I% the scan thereby finds the rate itself, while for the other
 * unknowns the rate is the same at each trial and the scan serves to reject problems without a
 * usable solution.
 */
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/value.h"
#include "format/fp_protection.h"
#include "tools/tvm/tvm.h"

namespace vexlor {

namespace {

constexpr double SMALL_RATE = 1e-14;
constexpr double VALUE_BOUND = 1e9;
constexpr double RATE_BOUND = 100.0;

struct best_point {
    bool found = false;
    double residual = UNDEFINED_VALUE;
    double trial = 0.0;
    double rate = 0.0;
};

class scanner {
public:
    scanner(calculator& calc, tvm_unknown unknown) : calc_(calc), set_(calc.tools.tvm), unknown_(unknown) {}

    // One trial value of the unknown, the other values from the set.
    void try_point(double trial, bool recompute) {
        double values[5] = {set_.n, set_.i_pct, set_.pv, set_.pmt, set_.fv};
        // The enumerator is the index, so the array order must match tvm_unknown.
        values[unknown_] = trial;
        const tvm_residual_result r =
            tvm_residual(calc_, set_, values[0], values[1], values[2], values[3], values[4], recompute);
        if (r.residual == UNDEFINED_VALUE) {
            return;
        }
        // The strict comparison keeps the earlier trial on a tie.
        if (!best_.found || std::fabs(r.residual) < std::fabs(best_.residual)) {
            best_ = {true, r.residual, trial, r.rate};
        }
    }

    // I%: from -101 in steps of 0.1 below 101, then six passes around the
    // best point, each ten times finer.
    void scan_rate() {
        double step = 0.1;
        double low = -101.0;
        double high = 101.0;
        bool first = true;
        for (int pass = 0; pass < 7; ++pass) {
            if (pass > 0) {
                if (!best_.found) {
                    return;
                }
                // Pass 1 covers best - 0.1 to best + 0.1 in steps of 0.01, and pass 6 ends with
                // steps of 1e-7.
                low = best_.trial - step;
                high = best_.trial + step;
                step *= 0.1;
            }
            for (int k = 0;; ++k) {
                // Multiplying by k keeps rounding errors of the step from adding up.
                const double x = low + k * step;
                if (x >= high) {
                    break;
                }
                try_point(x, first);
                first = false;
            }
        }
    }

    // N, PV, PMT, FV: 16 passes of 21 points, from -range to range, each
    // pass around the best point with a tenth of the step.
    void scan_value(double range) {
        double step = range;
        double low = -range;
        for (int pass = 0; pass < 16; ++pass) {
            step *= 0.1;
            for (int k = 0; k <= 20; ++k) {
                try_point(low + k * step, k == 0);
            }
            // For N the first step is 1000; a best trial of 3000 makes the next pass run from 2000
            // to 4000 in steps of 100. With nothing found yet, the passes shrink around 0.
            low = best_.found ? best_.trial - step : -step;
            // The next pass runs from low to low + 20 * (step / 10), that is
            // to best + step.
        }
    }

    [[nodiscard]] const best_point& best() const { return best_; }

private:
    calculator& calc_;
    tvm_set& set_;
    tvm_unknown unknown_;
    best_point best_;
};

// The unknown from the best point's rate; NaN when the arithmetic faults.
double closed_form(calculator& calc, tvm_unknown unknown, double i) {
    const tvm_set& s = calc.tools.tvm;
    const double k = 1.0 + i * (s.pmt_at_begin ? 1.0 : 0.0);
    // The general formulas divide by i or by a quantity that vanishes with it, so a rate near 0
    // takes the limit, where the payments simply add up.
    const bool small = std::fabs(i) <= SMALL_RATE;
    const fp_protection guard = begin_fp_protection();
    double x = 0.0;
    switch (unknown) {
        case TVM_N:
            x = small ? -(s.fv + s.pv) / s.pmt
                      : std::log((k * s.pmt - s.fv * i) / (k * s.pmt + s.pv * i)) / std::log(1.0 + i);
            break;
        case TVM_I_PCT:
            // Undoes the conversion in tvm_residual: i = 0.01 with P/Y = C/Y = 12 gives 12.
            x = (std::exp(std::log(1.0 + i) * s.p_y / s.c_y) - 1.0) * s.c_y * 100.0;
            break;
        case TVM_PV:
            x = small ? -(s.pmt * s.n + s.fv) : (k * s.pmt / i - s.fv) / std::pow(1.0 + i, s.n) - k * s.pmt / i;
            break;
        case TVM_PMT:
            x = small ? -(s.fv + s.pv) / s.n : -(i / k) * (s.pv + (s.pv + s.fv) / (std::pow(1.0 + i, s.n) - 1.0));
            break;
        case TVM_FV:
            x = small ? -(s.pmt * s.n + s.pv) : k * s.pmt / i - std::pow(1.0 + i, s.n) * (s.pv + k * s.pmt / i);
            break;
    }
    if (end_fp_protection(calc, guard) || !std::isfinite(x)) {
        return UNDEFINED_VALUE;
    }
    return x;
}

int sign_of(double x) { return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0); }

// A rate exists only for cash flows of both signs.
bool has_both_signs(const tvm_set& s) {
    // PV = 1000, FV = 0, N = 12 and PMT = -100 give 1, 0 and -1, so the search goes ahead.
    const int signs[3] = {sign_of(s.pv), sign_of(s.fv), sign_of(s.n) * sign_of(s.pmt)};
    bool negative = false;
    bool positive = false;
    for (const int sign : signs) {
        negative = negative || sign < 0;
        positive = positive || sign > 0;
    }
    return negative && positive;
}

double solve_after_check(calculator& calc, tvm_unknown unknown) {
    scanner scan(calc, unknown);
    if (unknown == TVM_I_PCT) {
        scan.scan_rate();
    } else {
        scan.scan_value(unknown == TVM_N ? 10000.0 : VALUE_BOUND);
    }
    const best_point& best = scan.best();
    if (!best.found || std::fabs(best.trial) >= VALUE_BOUND) {
        return UNDEFINED_VALUE;
    }
    // The rate scan reaches past 100 on both sides, so a best point out there is seen and refused
    // here.
    if (unknown == TVM_I_PCT && std::fabs(best.trial) > RATE_BOUND) {
        return UNDEFINED_VALUE;
    }
    return closed_form(calc, unknown, best.rate);
}

}  // namespace

double tvm_solve(calculator& calc, tvm_unknown unknown) {
    if (unknown == TVM_I_PCT && !has_both_signs(calc.tools.tvm)) {
        return UNDEFINED_VALUE;
    }
    const bool error_before = error_pending(calc);
    const double x = solve_after_check(calc, unknown);
    if (!error_before) {
        clear_error(calc);
    }
    return x;
}

}  // namespace vexlor
