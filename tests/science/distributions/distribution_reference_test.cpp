// Every distribution against independent reference values.
//
// The reference values were computed once from the defining formulas in
// 50-digit arithmetic with the mpmath library (npdf/ncdf, gamma, betainc and
// gammainc with regularized=True, binomial, factorial; the discrete
// cumulative functions as sums of their probabilities), taking each argument
// as the double written here. They are not recomputed by the build.
//
// Tolerances are relative. The log-gamma function behind the Gamma-based
// distributions is the six-term Lanczos approximation, good to about 2e-10
// relative in Gamma (the rows here come out within 2e-10), so those rows
// carry 1e-9; rows built on the elementary functions alone carry 1e-13.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "science/distributions/distribution_functions.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs a table of density and cumulative calls through the two distribution entry points and
// compares the results with stored values. Each row carries an opcode, whose parity decides which
// entry point is called, the arguments in the order that function takes them, and the expected
// result. The row's name plays no part in the call; it selects the tolerance and labels failures.
// A single calculator serves the whole table, so a row depends on the earlier ones having left no
// error pending, while the floating-point flags are cleared afresh for each row.
struct reference_case {
    // Must be spelled as tolerance_of() expects, because the tolerance is looked up from this text
    // and not from the opcode. A name that doesn't match there still runs, but under the looser
    // bound.
    std::string_view name;
    // Selects the function under test; an even value is run as a density and an odd one as a
    // cumulative function.
    int opcode;
    // Positional, with a meaning that changes by function: normalCdf takes lower, upper, mean,
    // deviation, while binomCdf takes x, n, p. Slots a function has no use for are filled with
    // 0.0.
    distribution_args args;
    // Also the divisor of the relative error, except that a 0.0 here turns the check into an
    // absolute one.
    double expected;
};

// A bound of 1e+99 or -1e+99 plays the part of infinity, so normalCdf from -1e+99 to 0 is 0.5.
// Bounds in reverse order must give the same positive probability as in rising order: normalCdf
// from 1.0 down to 0.5 expects 0.1498..., the same figure as the row from 2 to 3 with mean 1 and
// deviation 2, which standardises to 0.5 and 1. Other rows sit on edges, such as binomCdf with x =
// 7 above n = 5, which is 1, and geometPdf with p = 1 at x = 10, which is 0.
constexpr reference_case REFERENCE[] = {
    {"normalPdf", OP_NORMAL_PDF, {0.0, 0.0, 1.0, 0.0}, 0.3989422804014327},
    {"normalPdf", OP_NORMAL_PDF, {1.5, 0.0, 1.0, 0.0}, 0.12951759566589172},
    {"normalPdf", OP_NORMAL_PDF, {-2.0, 1.0, 0.5, 0.0}, 1.215176569964657e-08},
    {"normalPdf", OP_NORMAL_PDF, {10.0, 0.0, 1.0, 0.0}, 7.694598626706419e-23},
    {"normalPdf", OP_NORMAL_PDF, {3.0, 2.0, 4.0, 0.0}, 0.0966670292007123},
    {"normalCdf", OP_NORMAL_CDF, {-1e+99, 0.0, 0.0, 1.0}, 0.5},
    {"normalCdf", OP_NORMAL_CDF, {-1.0, 1.0, 0.0, 1.0}, 0.6826894921370859},
    {"normalCdf", OP_NORMAL_CDF, {0.0, 1.96, 0.0, 1.0}, 0.47500210485177957},
    {"normalCdf", OP_NORMAL_CDF, {-1e+99, -5.0, 0.0, 1.0}, 2.866515718791939e-07},
    {"normalCdf", OP_NORMAL_CDF, {2.0, 3.0, 1.0, 2.0}, 0.14988228479452984},
    {"normalCdf", OP_NORMAL_CDF, {-1e+99, -8.0, 0.0, 1.0}, 6.220960574271784e-16},
    {"normalCdf", OP_NORMAL_CDF, {1.0, 0.5, 0.0, 1.0}, 0.14988228479452984},
    {"normalCdf", OP_NORMAL_CDF, {6.0, 1e+99, 0.0, 1.0}, 9.86587645037698e-10},
    {"tPdf", OP_T_PDF, {0.0, 1.0, 0.0, 0.0}, 0.3183098861837907},
    {"tPdf", OP_T_PDF, {1.0, 1.0, 0.0, 0.0}, 0.15915494309189535},
    {"tPdf", OP_T_PDF, {2.5, 5.0, 0.0, 0.0}, 0.03332623888702283},
    {"tPdf", OP_T_PDF, {-1.0, 30.0, 0.0, 0.0}, 0.23799334232287983},
    {"tPdf", OP_T_PDF, {0.5, 1000.0, 0.0, 0.0}, 0.351938830615914},
    {"tPdf", OP_T_PDF, {3.0, 0.5, 0.0, 0.0}, 0.029633133748884072},
    {"tPdf", OP_T_PDF, {1.0, 1000000.0, 0.0, 0.0}, 0.2419706035338315},
    {"tCdf", OP_T_CDF, {-1e+99, 2.0, 5.0, 0.0}, 0.9490302605850708},
    {"tCdf", OP_T_CDF, {-1.0, 1.0, 10.0, 0.0}, 0.6591068676979401},
    {"tCdf", OP_T_CDF, {2.0, 1e+99, 3.0, 0.0}, 0.0696629842794216},
    {"tCdf", OP_T_CDF, {-1e+99, -20.0, 2.5, 0.0}, 0.00039969412225121693},
    {"tCdf", OP_T_CDF, {0.5, -0.25, 7.0, 0.0}, 0.278913639231432},
    {"chiSqPdf", OP_CHISQ_PDF, {1.0, 1.0, 0.0, 0.0}, 0.24197072451914334},
    {"chiSqPdf", OP_CHISQ_PDF, {0.0, 2.0, 0.0, 0.0}, 0.5},
    {"chiSqPdf", OP_CHISQ_PDF, {3.0, 4.0, 0.0, 0.0}, 0.16734762011132237},
    {"chiSqPdf", OP_CHISQ_PDF, {10.0, 3.0, 0.0, 0.0}, 0.008500366602520341},
    {"chiSqPdf", OP_CHISQ_PDF, {50.0, 60.0, 0.0, 0.0}, 0.027247671078071332},
    {"chiSqPdf", OP_CHISQ_PDF, {800.0, 800.0, 0.0, 0.0}, 0.009971479402516525},
    {"chiSqCdf", OP_CHISQ_CDF, {0.0, 3.84, 1.0, 0.0}, 0.9499564787512949},
    {"chiSqCdf", OP_CHISQ_CDF, {0.0, 1.0, 2.0, 0.0}, 0.3934693402873666},
    {"chiSqCdf", OP_CHISQ_CDF, {2.0, 10.0, 5.0, 0.0}, 0.7739097899380974},
    {"chiSqCdf", OP_CHISQ_CDF, {100.0, 1e+99, 50.0, 0.0}, 3.454931382984864e-05},
    {"chiSqCdf", OP_CHISQ_CDF, {0.0, 3000.0, 2000.0, 0.0}, 1.0},
    {"chiSqCdf", OP_CHISQ_CDF, {1500.0, 1700.0, 1500.0, 0.0}, 0.49492248533872507},
    {"FPdf", OP_F_PDF, {1.0, 1.0, 1.0, 0.0}, 0.15915494309189535},
    {"FPdf", OP_F_PDF, {0.5, 2.0, 3.0, 0.0}, 0.48713928962874675},
    {"FPdf", OP_F_PDF, {2.0, 5.0, 10.0, 0.0}, 0.1620057421801149},
    {"FPdf", OP_F_PDF, {0.0, 2.0, 7.0, 0.0}, 1.0},
    {"FPdf", OP_F_PDF, {1.2, 30.0, 40.0, 0.0}, 0.8370318677553555},
    {"FPdf", OP_F_PDF, {1.0, 500.0, 400.0, 0.0}, 4.202846371704631},
    {"FCdf", OP_F_CDF, {0.0, 1.0, 1.0, 1.0}, 0.5},
    {"FCdf", OP_F_CDF, {0.0, 2.0, 5.0, 10.0}, 0.8358050491002612},
    {"FCdf", OP_F_CDF, {1.0, 3.0, 4.0, 6.0}, 0.3640888888888889},
    {"FCdf", OP_F_CDF, {10.0, 1e+99, 3.0, 8.0}, 0.0044074453683044775},
    {"FCdf", OP_F_CDF, {0.0, 1e-06, 4.0, 4.0}, 2.999992000015e-12},
    {"binomPdf", OP_BINOM_PDF, {2.0, 5.0, 0.5, 0.0}, 0.3125},
    {"binomPdf", OP_BINOM_PDF, {0.0, 10.0, 0.1, 0.0}, 0.3486784401},
    {"binomPdf", OP_BINOM_PDF, {10.0, 10.0, 0.3, 0.0}, 5.9048999999999975e-06},
    {"binomPdf", OP_BINOM_PDF, {3.0, 200.0, 0.01, 0.0}, 0.18135533990908703},
    {"binomPdf", OP_BINOM_PDF, {100.0, 1000.0, 0.1, 0.0}, 0.04201679086108544},
    {"binomPdf", OP_BINOM_PDF, {0.0, 5.0, 0.0, 0.0}, 1.0},
    {"binomCdf", OP_BINOM_CDF, {2.0, 5.0, 0.5, 0.0}, 0.5},
    {"binomCdf", OP_BINOM_CDF, {3.0, 20.0, 0.2, 0.0}, 0.4114488619565685},
    {"binomCdf", OP_BINOM_CDF, {50.0, 100.0, 0.5, 0.0}, 0.5397946186935894},
    {"binomCdf", OP_BINOM_CDF, {0.0, 10.0, 0.3, 0.0}, 0.028247524900000005},
    {"binomCdf", OP_BINOM_CDF, {7.0, 5.0, 0.4, 0.0}, 1.0},
    {"binomCdf", OP_BINOM_CDF, {1.0, 300.0, 0.05, 0.0}, 3.4843250944106242e-06},
    {"poissonPdf", OP_POISSON_PDF, {0.0, 1.0, 0.0, 0.0}, 0.36787944117144233},
    {"poissonPdf", OP_POISSON_PDF, {3.0, 2.5, 0.0, 0.0}, 0.21376301724973645},
    {"poissonPdf", OP_POISSON_PDF, {10.0, 10.0, 0.0, 0.0}, 0.1251100357211333},
    {"poissonPdf", OP_POISSON_PDF, {200.0, 200.0, 0.0, 0.0}, 0.028197727685920822},
    {"poissonPdf", OP_POISSON_PDF, {150.0, 800.0, 0.0, 0.0}, 1.8664618404525426e-175},
    {"poissonPdf", OP_POISSON_PDF, {50.0, 0.5, 0.0, 0.0}, 1.7712428224323752e-80},
    {"poissonCdf", OP_POISSON_CDF, {0.0, 1.0, 0.0, 0.0}, 0.36787944117144233},
    {"poissonCdf", OP_POISSON_CDF, {3.0, 2.5, 0.0, 0.0}, 0.7575761331330659},
    {"poissonCdf", OP_POISSON_CDF, {10.0, 10.0, 0.0, 0.0}, 0.5830397501929855},
    {"poissonCdf", OP_POISSON_CDF, {200.0, 200.0, 0.0, 0.0}, 0.5187943096786845},
    {"poissonCdf", OP_POISSON_CDF, {5.0, 30.0, 0.0, 0.0}, 2.2573487463962842e-08},
    {"geometPdf", OP_GEOMET_PDF, {1.0, 0.5, 0.0, 0.0}, 0.5},
    {"geometPdf", OP_GEOMET_PDF, {5.0, 0.2, 0.0, 0.0}, 0.08192},
    {"geometPdf", OP_GEOMET_PDF, {10.0, 1.0, 0.0, 0.0}, 0.0},
    {"geometPdf", OP_GEOMET_PDF, {3.0, 0.0, 0.0, 0.0}, 0.0},
    {"geometCdf", OP_GEOMET_CDF, {1.0, 0.5, 0.0, 0.0}, 0.5},
    {"geometCdf", OP_GEOMET_CDF, {5.0, 0.2, 0.0, 0.0}, 0.67232},
    {"geometCdf", OP_GEOMET_CDF, {3.0, 1.0, 0.0, 0.0}, 1.0},
    {"geometCdf", OP_GEOMET_CDF, {1.0, 1e-10, 0.0, 0.0}, 1e-10},
    {"weibullPdf", OP_WEIBULL_PDF, {1.0, 1.0, 1.0, 0.0}, 0.36787944117144233},
    {"weibullPdf", OP_WEIBULL_PDF, {0.5, 2.0, 2.0, 0.0}, 1.2130613194252668},
    {"weibullPdf", OP_WEIBULL_PDF, {2.0, 0.5, 3.5, 0.0}, 0.034583779405266225},
    {"weibullPdf", OP_WEIBULL_PDF, {0.0, 1.0, 1.0, 0.0}, 1.0},
    {"weibullCdf", OP_WEIBULL_CDF, {0.0, 1.0, 1.0, 1.0}, 0.6321205588285577},
    {"weibullCdf", OP_WEIBULL_CDF, {0.5, 2.0, 2.0, 2.0}, 0.6061951970847309},
    {"weibullCdf", OP_WEIBULL_CDF, {1.0, 0.0, 0.3, 1.5}, 0.2591817793182821},
    {"weibullCdf", OP_WEIBULL_CDF, {0.0, 1e-05, 1.0, 2.0}, 9.999999999500002e-11},
    {"gammaPdf", OP_GAMMA_PDF, {1.0, 1.0, 1.0, 0.0}, 0.36787944117144233},
    {"gammaPdf", OP_GAMMA_PDF, {2.0, 2.5, 0.5, 0.0}, 0.1383691658068649},
    {"gammaPdf", OP_GAMMA_PDF, {0.1, 0.5, 2.0, 0.0}, 2.0657661898691133},
    {"gammaPdf", OP_GAMMA_PDF, {0.0, 1.0, 3.0, 0.0}, 3.0},
    {"gammaPdf", OP_GAMMA_PDF, {300.0, 300.0, 1.0, 0.0}, 0.023026546149187352},
    {"gammaCdf", OP_GAMMA_CDF, {0.0, 1.0, 1.0, 1.0}, 0.6321205588285577},
    {"gammaCdf", OP_GAMMA_CDF, {1.0, 4.0, 2.5, 0.5}, 0.41314982189451616},
    {"gammaCdf", OP_GAMMA_CDF, {0.0, 0.01, 0.5, 2.0}, 0.15851941887820606},
    {"gammaCdf", OP_GAMMA_CDF, {20.0, 1e+99, 3.0, 1.0}, 4.555149505589213e-07},
    {"exponPdf", OP_EXPON_PDF, {0.0, 2.0, 0.0, 0.0}, 2.0},
    {"exponPdf", OP_EXPON_PDF, {1.5, 0.5, 0.0, 0.0}, 0.23618327637050734},
    {"exponPdf", OP_EXPON_PDF, {3.0, 1.0, 0.0, 0.0}, 0.049787068367863944},
    {"exponCdf", OP_EXPON_CDF, {0.0, 1.0, 1.0, 0.0}, 0.6321205588285577},
    {"exponCdf", OP_EXPON_CDF, {2.0, 0.5, 0.7, 0.0}, 0.458091125777107},
    {"exponCdf", OP_EXPON_CDF, {1.0, 3.0, 2.0, 0.0}, 0.13285653105994633},
};

// The relative tolerance of a row (see the file comment).
double tolerance_of(const reference_case& c) {
    const std::string_view n = c.name;
    // The normal density is matched by its full name, not by a "normal" prefix, so normalCdf stays
    // on the looser bound. The three prefixes each cover both the density and the cumulative
    // function of their family.
    if (n == "normalPdf" || n.starts_with("geomet") || n.starts_with("weibull") || n.starts_with("expon")) {
        return 1e-13;
    }
    // The fallback for every other name; for normalCdf's expected 0.5 it allows an error of 5e-10.
    return 1e-9;
}

// The dispatcher turns the IEEE flags of a step into errors, so a valid
// call must not raise any on the way to its result.
TEST(DistributionReference, DensitiesAndCumulativeFunctionsMatchIndependentValues) {
    testing::test_calculator t;
    for (const reference_case& c : REFERENCE) {
        // Relies on the opcode numbering, where densities are even and cumulative functions odd.
        // An opcode added out of that pattern would be sent to the wrong routine.
        const bool density = c.opcode % 2 == 0;
        // The flags are sticky: without this, one raised by an earlier row or by the test's own
        // arithmetic would be blamed on this call.
        std::feclearexcept(FE_ALL_EXCEPT);
        const double got = density ? distribution_density(t.calc, c.opcode, c.args)
                                   : distribution_cumulative(t.calc, c.opcode, c.args);
        // Read before the test does any arithmetic of its own. Inexact is left out because
        // ordinary rounding raises it, and underflow because a tiny result may raise it without
        // being wrong.
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.name;
        // Ends the whole test, not just this row, since the error would stay pending in the shared
        // calculator and be reported against the rows that follow.
        ASSERT_FALSE(error_pending(t.calc))
            << c.name << "(" << c.args[0] << ", " << c.args[1] << ", " << c.args[2] << ", " << c.args[3] << ")";
        // Dividing by an expected 0.0 would give NaN for a correct result, and NaN fails the
        // comparison below. With a scale of 1, geometPdf(10, 1) must come within 1e-13 of zero in
        // absolute terms.
        const double scale = std::fabs(c.expected) > 0.0 ? std::fabs(c.expected) : 1.0;
        // Being relative, the check still bites on very small values: poissonPdf(150, 800) expects
        // about 1.87e-175, so a result of 0 gives a relative error of 1 and fails. A NaN result
        // fails too, and the loop then goes on to the next row.
        EXPECT_LE(std::fabs(got - c.expected) / scale, tolerance_of(c))
            << c.name << "(" << c.args[0] << ", " << c.args[1] << ", " << c.args[2] << ", " << c.args[3]
            << ") = " << got << ", expected " << c.expected;
    }
}

}  // namespace
}  // namespace vexlor
