/*
 * Checks whether an amortization schedule can be listed, words the refusal, and computes the rows
 * one at a time. The running balance is the caller's variable, changed by tvm_schedule_step, so
 * rows must be asked for in order from k = 0.
 */
#include "core/calculator.h"
#include "core/value.h"
#include "format/fp_protection.h"
#include "tools/tvm/tvm.h"

namespace vexlor {

tvm_schedule_refusal tvm_schedule_check(const tvm_set& set) {
    if (set.pv == UNDEFINED_VALUE || set.pmt == UNDEFINED_VALUE || set.i_pct == UNDEFINED_VALUE ||
        set.n == UNDEFINED_VALUE) {
        return tvm_schedule_refusal::VALUE_UNDEFINED;
    }
    // N of exactly 2000 still passes.
    if (set.n > TVM_SCHEDULE_MAX_PERIODS) {
        return tvm_schedule_refusal::TOO_MANY_PERIODS;
    }
    if (set.p_y == 0.0) {
        return tvm_schedule_refusal::NO_PERIODS_PER_YEAR;
    }
    return tvm_schedule_refusal::NONE;
}

const char* tvm_schedule_message(tvm_schedule_refusal refusal) {
    switch (refusal) {
        case tvm_schedule_refusal::VALUE_UNDEFINED:
            return "Can't create schedule due to a TVM value having an error.";
        case tvm_schedule_refusal::TOO_MANY_PERIODS:
            return "Can't create schedule due to the TVM N value being greater than 2000.";
        case tvm_schedule_refusal::NO_PERIODS_PER_YEAR:
            return "Can't create schedule due to the TVM P/Y value being equal to 0.";
        case tvm_schedule_refusal::NONE:
            break;
    }
    return "";
}

tvm_schedule_row tvm_schedule_step(calculator& calc, const tvm_set& set, int k, double& balance) {
    const fp_protection guard = begin_fp_protection();
    // With a balance of 1000, I% = 12, P/Y = 12 and PMT = -100, interest is 10, principal -90 and
    // the new balance 910; the row shows the interest as -10.
    const double interest = k == 0 && set.pmt_at_begin ? 0.0 : set.i_pct * 0.01 * (balance / set.p_y);
    const double principal = set.pmt + interest;
    balance += principal;
    const bool opposite = (set.pmt > 0.0 && interest < 0.0) || (set.pmt < 0.0 && interest > 0.0);
    (void)end_fp_protection(calc, guard);
    return {principal, opposite ? -interest : interest, balance};
}

}  // namespace vexlor
