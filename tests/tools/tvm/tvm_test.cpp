// The TVM equation, the solver's scans and closed forms, and the
// amortization schedule.

#include "tools/tvm/tvm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"
#include "core/value.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Checks the TVM solver, its residual and the amortization schedule against cases that can be
// worked by hand. The fixture owns a calculator, and a test writes its inputs into that
// calculator's set before it solves for one unknown or steps through schedule rows. The residual
// and schedule calls are also handed the set directly. Googletest builds a new fixture for each
// test, so neither inputs nor a pending error pass from one test to the next.
class tvm_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    // Returns a reference, so assignments through it change the very set that tvm_solve reads from
    // the calculator.
    tvm_set& set() { return t.calc.tools.tvm; }
    void loan() {  // 30 years monthly at 6 %
        set() = tvm_set{};
        set().n = 360;
        set().i_pct = 6;
        set().pv = 100000;
        set().p_y = 12;
        set().c_y = 12;
    }
};

TEST_F(tvm_test, solves_the_payment_and_back_the_rate_of_a_loan) {
    loan();
    // The monthly rate is 6 / 12 = 0.5 percent, so the payment is 100000 * 0.005 / (1 -
    // 1.005^-360) = 599.55, negative because it flows against the loan received.
    const double pmt = tvm_solve(t.calc, TVM_PMT);
    EXPECT_NEAR(pmt, -599.5505, 1e-4);
    set().pmt = -599.55;  // as the dialog reads it back
    // The payment is now rounded to the cent, so these three results can only come near the loan's
    // terms, hence the wider tolerances.
    EXPECT_NEAR(tvm_solve(t.calc, TVM_I_PCT), 6.0, 0.005);
    EXPECT_NEAR(tvm_solve(t.calc, TVM_N), 360.0, 0.01);
    EXPECT_NEAR(tvm_solve(t.calc, TVM_PV), 100000.0, 1.0);
    set().pmt = pmt;
    // This needs the unrounded payment: an error of 0.0005 per month grows to about 0.5 over 360
    // payments, far outside 1e-6.
    EXPECT_NEAR(tvm_solve(t.calc, TVM_FV), 0.0, 1e-6);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST_F(tvm_test, payments_at_the_beginning_earn_one_period_less) {
    loan();
    set().pmt_at_begin = true;
    // Each payment comes a month earlier, which lowers the amount needed by the factor 1.005, to
    // about -596.57.
    EXPECT_NEAR(tvm_solve(t.calc, TVM_PMT), -599.5505 / 1.005, 1e-3);
}

TEST_F(tvm_test, unsolvable_problems_give_the_undefined_value) {
    struct problem {
        const char* what;
        tvm_set values;
        tvm_unknown unknown;
    };
    tvm_set zero_rate{};
    zero_rate.n = 10;
    zero_rate.pv = 1000;
    zero_rate.pmt = -100;
    // Both flows are positive, so 1000 + 1000 / (1 + i)^10 stays above zero for any rate over -100
    // percent.
    tvm_set one_sign{};
    one_sign.pv = 1000;
    one_sign.fv = 1000;
    one_sign.n = 10;
    tvm_set too_large{};
    too_large.n = 10;
    too_large.fv = -5e9;
    // The nonzero rate rules out the zero-rate case above, leaving P/Y as the only reason for
    // failure.
    tvm_set no_periods = zero_rate;
    no_periods.i_pct = 5;
    no_periods.p_y = 0;
    const problem problems[] = {
        {"a zero rate with a payment", zero_rate, TVM_N},
        {"no negative cash flow", one_sign, TVM_I_PCT},
        {"a solution beyond 1e9", too_large, TVM_PV},
        {"P/Y = 0", no_periods, TVM_N},
        {"P/Y = 0", no_periods, TVM_I_PCT},
        {"P/Y = 0", no_periods, TVM_PV},
        {"P/Y = 0", no_periods, TVM_PMT},
        {"P/Y = 0", no_periods, TVM_FV},
    };
    for (const problem& p : problems) {
        set() = p.values;
        EXPECT_EQ(tvm_solve(t.calc, p.unknown), UNDEFINED_VALUE) << p.what << " " << p.unknown;
    }
}

TEST_F(tvm_test, at_a_zero_rate_only_the_payment_solves) {
    set() = tvm_set{};
    set().n = 10;
    set().pv = 1000;
    // With no future value the payment is -PV / N = -1000 / 10.
    EXPECT_DOUBLE_EQ(tvm_solve(t.calc, TVM_PMT), -100.0);  // the scan's one valid point is PMT = 0
    // With a payment the equation has no value at a zero rate.
    set().pmt = -100;
    for (const tvm_unknown u : {TVM_N, TVM_PV, TVM_FV}) {
        EXPECT_EQ(tvm_solve(t.calc, u), UNDEFINED_VALUE) << u;
    }
    // Just above zero the small-rate forms give the answer.
    set().i_pct = 1e-12;
    set().fv = 0;
    EXPECT_NEAR(tvm_solve(t.calc, TVM_FV), 0.0, 1e-6);
    EXPECT_NEAR(tvm_solve(t.calc, TVM_N), 10.0, 1e-9);
}

TEST_F(tvm_test, the_residual_is_undefined_where_the_equation_has_no_value) {
    set() = tvm_set{};
    // At -100 percent the growth factor 1 + i is 0, and discounting over ten periods would divide
    // by it.
    const tvm_residual_result at_minus_100 = tvm_residual(t.calc, set(), 10, -100, 1, 0, 1, true);
    EXPECT_EQ(at_minus_100.residual, UNDEFINED_VALUE);
    // The flows balance: -100 * 1.1^2 + 121 = 0.
    const tvm_residual_result plain = tvm_residual(t.calc, set(), 2, 10, -100, 0, 121, true);
    EXPECT_NEAR(plain.residual, 0.0, 1e-9);
    EXPECT_NEAR(plain.rate, 0.1, 1e-15);
    // An overflowing power is a fault: undefined, and the solver's caller
    // clears the error it raised.
    const tvm_residual_result huge = tvm_residual(t.calc, set(), -1e6, 100, 1, 0, 1, true);
    EXPECT_EQ(huge.residual, UNDEFINED_VALUE);
    // Unlike tvm_solve, the residual leaves the error pending for its caller.
    EXPECT_TRUE(error_pending(t.calc));
}

TEST_F(tvm_test, the_solver_leaves_no_error_behind) {
    set() = tvm_set{};
    set().n = 100000;  // (1 + i)^N overflows at many trial rates
    set().pv = 1;
    set().fv = -2;
    (void)tvm_solve(t.calc, TVM_I_PCT);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST_F(tvm_test, the_schedule_lists_principal_interest_and_balance) {
    set() = tvm_set{};
    set().pv = 1000;
    set().pmt = -100;
    set().i_pct = 12;
    set().p_y = 12;
    set().n = 12;
    ASSERT_EQ(tvm_schedule_check(set()), tvm_schedule_refusal::NONE);
    double balance = set().pv;
    // Interest is 12 / 12 = 1 percent of 1000, and the other 90 of the payment reduces the balance
    // to 910.
    const tvm_schedule_row end = tvm_schedule_step(t.calc, set(), 0, balance);
    EXPECT_DOUBLE_EQ(end.principal, -90.0);
    EXPECT_DOUBLE_EQ(end.interest, -10.0);
    EXPECT_DOUBLE_EQ(end.balance, 910.0);
    // The balance carries over between calls, so rows must be stepped in order: 1 percent of 910
    // is 9.1, leaving 90.9 for principal.
    const tvm_schedule_row second = tvm_schedule_step(t.calc, set(), 1, balance);
    EXPECT_DOUBLE_EQ(second.interest, -9.1);
    EXPECT_DOUBLE_EQ(second.balance, 910.0 - 90.9);

    set().pmt_at_begin = true;
    // Start again from the present value, or the new schedule would continue from 819.10.
    balance = set().pv;
    // The first payment falls before any interest has accrued, so all of it is principal.
    const tvm_schedule_row begin = tvm_schedule_step(t.calc, set(), 0, balance);
    EXPECT_DOUBLE_EQ(begin.principal, -100.0);
    EXPECT_DOUBLE_EQ(begin.interest, 0.0);
    EXPECT_DOUBLE_EQ(begin.balance, 900.0);
}

TEST_F(tvm_test, the_schedule_refuses_in_the_order_of_its_checks) {
    struct refusal_case {
        double n;
        double pmt;
        double p_y;
        tvm_schedule_refusal expected;
    };
    // Rows with two faults pin the order: 2001 periods with P/Y = 0 reports the period count, and
    // an undefined N is reported ahead of P/Y. The limit of 2000 is inclusive and compared without
    // truncation, so 2000.5 is refused.
    const refusal_case cases[] = {
        {2000, -1, 12, tvm_schedule_refusal::NONE},
        {2000.5, -1, 12, tvm_schedule_refusal::TOO_MANY_PERIODS},
        {2001, -1, 0, tvm_schedule_refusal::TOO_MANY_PERIODS},
        {12, -1, 0, tvm_schedule_refusal::NO_PERIODS_PER_YEAR},
        {UNDEFINED_VALUE, -1, 0, tvm_schedule_refusal::VALUE_UNDEFINED},
        {12, UNDEFINED_VALUE, 12, tvm_schedule_refusal::VALUE_UNDEFINED},
    };
    for (const refusal_case& c : cases) {
        set() = tvm_set{};
        set().n = c.n;
        set().pmt = c.pmt;
        set().p_y = c.p_y;
        EXPECT_EQ(tvm_schedule_check(set()), c.expected) << c.n << " " << c.pmt << " " << c.p_y;
    }
    EXPECT_STREQ(tvm_schedule_message(tvm_schedule_refusal::NO_PERIODS_PER_YEAR),
                 "Can't create schedule due to the TVM P/Y value being equal to 0.");
}

}  // namespace
}  // namespace vexlor
