#include "science/distributions/distribution_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

double density(calculator& calc, int opcode, distribution_args a) { return distribution_density(calc, opcode, a); }
double cumulative(calculator& calc, int opcode, distribution_args a) {
    return distribution_cumulative(calc, opcode, a);
}

TEST(Distributions, BoundaryValues) {
    testing::test_calculator t;
    calculator& c = t.calc;
    EXPECT_NEAR(normalCdf(c, -1e99, 0, 0, 1), 0.5, 1e-12);
    EXPECT_EQ(normalCdf(c, 0, 1, 0, 1), normalCdf(c, 1, 0, 0, 1));
    EXPECT_EQ(tCdf(c, 0, 1e-30, 5), 0.0);
    EXPECT_NEAR(tCdf(c, -1e99, 1e-10, 5), 0.5, 1e-9);
    EXPECT_EQ(binomCdf(c, 2, 5, 1), 0.0);
    EXPECT_EQ(binomCdf(c, 5, 5, 1), 1.0);
    EXPECT_EQ(binomCdf(c, 3, 5, 0), 1.0);
    EXPECT_EQ(binomCdf(c, -1, 5, 0.5), 0.0);
    EXPECT_EQ(geometCdf(c, 3, 1), 1.0);
    EXPECT_EQ(FCdf(c, 0, 1e-30, 3, 4), 0.0);  // both bounds count as zero
    EXPECT_EQ(exponCdf(c, 2, 2, 1), 0.0);
    // The Stirling branch carries the large parameter; the result stays a
    // probability.
    const double chi = chiSqCdf(c, 0, 3000, 2000);
    EXPECT_GE(chi, 0.0);
    EXPECT_LE(chi, 1.0);
    EXPECT_NEAR(chi, 1.0, 1e-12);
    EXPECT_FALSE(error_pending(c));
}

TEST(Distributions, DensitiesAtZero) {
    testing::test_calculator t;
    calculator& c = t.calc;
    EXPECT_NEAR(chiSqPdf(c, 0, 2), 0.5, 1e-9);
    EXPECT_EQ(chiSqPdf(c, 0, 3), 0.0);
    EXPECT_NEAR(FPdf(c, 0, 2, 7), 1.0, 1e-9);
    EXPECT_EQ(FPdf(c, 0, 3, 7), 0.0);
    EXPECT_NEAR(gammaPdf(c, 0, 1, 3), 3.0, 1e-9);
    EXPECT_EQ(gammaPdf(c, 0, 2, 3), 0.0);
    EXPECT_EQ(weibullPdf(c, 0, 2, 1), 2.0);
    EXPECT_FALSE(error_pending(c));
    // Where the density has a pole at zero the power rule refuses 0^p, p < 0.
    using row = std::pair<int, distribution_args>;
    for (const auto& [op, args] :
         {row{OP_CHISQ_PDF, {0, 1}}, row{OP_F_PDF, {0, 1, 5}}, row{OP_GAMMA_PDF, {0, 0.5, 1}}}) {
        testing::test_calculator u;
        EXPECT_EQ(density(u.calc, op, args), 0.0);
        EXPECT_EQ(u.calc.errors.last_kind, ERR_DOMAIN) << op;
    }
}

TEST(Distributions, ParametersBeyondTheGammaAndFactorialRange) {
    testing::test_calculator t;
    calculator& c = t.calc;
    // Gamma(df/2) overflows above df = 343, and 200! too; the logarithmic
    // forms keep these in range (reference: mpmath, 30 digits).
    EXPECT_NEAR(tPdf(c, 0.5, 1e300), 0.35206532676429947, 1e-13);  // the normal density
    EXPECT_NEAR(binomPdf(c, 3, 200, 0.01), 0.18135533990908703, 1e-9 * 0.18);
    EXPECT_EQ(binomPdf(c, 0, 1000, 0), 1.0);
    EXPECT_EQ(binomPdf(c, 1000, 1000, 1), 1.0);
    EXPECT_EQ(binomPdf(c, 3, 1000, 1), 0.0);
    EXPECT_FALSE(error_pending(c));
}

// Near x = a for a large a the series and the continued fractions need
// thousands of terms; they run until they converge. Reference values:
// mpmath at 40 digits, P(a, x) from its power series with loggamma,
// Q(a, x) = gammainc(a, x, inf, regularized=True), the F row by the symmetry
// I(1/2; a, a) = 1/2. The prefactors e^(a ln x - x - lnGamma(a)) and the
// beta's difference of log-gammas lose about log10(a ln a) of the 16 digits,
// which the tolerances follow.
TEST(Distributions, CumulativeFunctionsConvergeAtLargeParameters) {
    testing::test_calculator t;
    calculator& c = t.calc;
    const struct {
        const char* what;
        double value;
        double expected;
        double tolerance;  // relative
    } cases[] = {
        {"chiSqCdf(0, 2000, 2000)", chiSqCdf(c, 0, 2000, 2000), 0.50420524418021551, 1e-12},
        {"gammaCdf(0, 1000, 1000, 1)", gammaCdf(c, 0, 1000, 1000, 1), 0.50420524418021551, 1e-12},
        {"poissonCdf(1000, 1000)", poissonCdf(c, 1000, 1000), 0.50840936716850599, 1e-12},
        {"poissonCdf(999, 1000)", poissonCdf(c, 999, 1000), 0.49579475581978449, 1e-12},
        {"chiSqCdf(0, 2002000, 2e6)", chiSqCdf(c, 0, 2002000, 2e6), 0.84134478636834029, 1e-8},
        {"chiSqCdf(0, 200020000, 2e8)", chiSqCdf(c, 0, 200020000, 2e8), 0.84134474647179881, 1e-6},
        {"FCdf(0, 1, 1e9, 1e9)", FCdf(c, 0, 1, 1e9, 1e9), 0.5, 1e-5},
        {"FCdf(0, 1.05, 1500, 2000)", FCdf(c, 0, 1.05, 1500, 2000), 0.84454928392021829, 1e-12},
    };
    for (const auto& r : cases) {
        EXPECT_NEAR(r.value, r.expected, r.tolerance * r.expected) << r.what;
    }
    EXPECT_FALSE(error_pending(c));
}

// A series that would need more terms than any parameter of a double can
// afford is refused with "Math Error", never shown as a probability.
TEST(Distributions, CumulativeFunctionsWithoutConvergenceAreMathErrors) {
    testing::test_calculator t;
    calculator& c = t.calc;
    EXPECT_EQ(gammaCdf(c, 0, 1e13, 1e13, 1), 0.0);
    ASSERT_TRUE(error_pending(c));
    EXPECT_EQ(c.errors.last_kind, ERR_MATH);
}

TEST(Distributions, WeibullDensityIntegratesToItsCumulativeFunction) {
    testing::test_calculator t;
    calculator& c = t.calc;
    // Simpson's rule over [0.2, 1.3] for alpha = 0.7, beta = 2.
    constexpr int steps = 200;
    const double a = 0.2;
    const double b = 1.3;
    const double h = (b - a) / steps;
    double sum = weibullPdf(c, a, 0.7, 2) + weibullPdf(c, b, 0.7, 2);
    for (int i = 1; i < steps; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * weibullPdf(c, a + i * h, 0.7, 2);
    }
    EXPECT_NEAR(sum * h / 3.0, weibullCdf(c, a, b, 0.7, 2), 1e-10);
    EXPECT_NEAR(weibullCdf(c, 0, 1.3, 0.7, 2), 0.6936417162420664, 1e-15);
}

TEST(Distributions, DomainViolationsAreDomainErrors) {
    struct bad_case {
        std::string_view what;
        int opcode;
        distribution_args args;
    };
    constexpr bad_case cases[] = {
        {"normalPdf sigma 0", OP_NORMAL_PDF, {1, 0, 0}},
        {"normalCdf sigma < 0", OP_NORMAL_CDF, {0, 1, 0, -1}},
        {"tPdf df 0", OP_T_PDF, {1, 0}},
        {"tCdf df < 0", OP_T_CDF, {0, 1, -2}},
        {"chiSqPdf x < 0", OP_CHISQ_PDF, {-1, 2}},
        {"chiSqPdf df 2.5", OP_CHISQ_PDF, {1, 2.5}},
        {"chiSqCdf upper < 0", OP_CHISQ_CDF, {0, -1, 2}},
        {"chiSqCdf df 0", OP_CHISQ_CDF, {0, 1, 0}},
        {"FPdf d 1.5", OP_F_PDF, {1, 2, 1.5}},
        {"FCdf lower < 0", OP_F_CDF, {-1, 1, 2, 3}},
        {"FCdf n 2e9", OP_F_CDF, {0, 1, 2e9, 3}},
        {"binomPdf p 1.5", OP_BINOM_PDF, {2, 5, 1.5}},
        {"binomPdf x 2.5", OP_BINOM_PDF, {2.5, 5, 0.5}},
        {"binomPdf x > n", OP_BINOM_PDF, {6, 5, 0.5}},
        {"binomPdf x > n beyond 170", OP_BINOM_PDF, {300, 200, 0.5}},
        {"binomPdf n 0", OP_BINOM_PDF, {0, 0, 0.5}},
        {"binomCdf p < 0", OP_BINOM_CDF, {2, 5, -0.5}},
        {"poissonPdf x 2.5", OP_POISSON_PDF, {2.5, 1}},
        {"poissonPdf u 0", OP_POISSON_PDF, {2, 0}},
        {"poissonCdf x < 0", OP_POISSON_CDF, {-1, 1}},
        {"geometPdf x 0", OP_GEOMET_PDF, {0, 0.5}},
        {"geometCdf p 2", OP_GEOMET_CDF, {1, 2}},
        {"weibullPdf beta < 1", OP_WEIBULL_PDF, {1, 1, 0.5}},
        {"weibullCdf alpha 0", OP_WEIBULL_CDF, {0, 1, 0, 2}},
        {"gammaPdf lambda 0", OP_GAMMA_PDF, {1, 1, 0}},
        {"gammaPdf x < 0", OP_GAMMA_PDF, {-1, 1, 1}},
        {"gammaCdf lower < 0", OP_GAMMA_CDF, {-1, 1, 1, 1}},
        {"gammaCdf alpha 0", OP_GAMMA_CDF, {0, 1, 0, 1}},
    };
    for (const bad_case& b : cases) {
        testing::test_calculator t;
        const double v = b.opcode % 2 == 0 ? density(t.calc, b.opcode, b.args) : cumulative(t.calc, b.opcode, b.args);
        EXPECT_EQ(v, 0.0) << b.what;
        EXPECT_TRUE(error_pending(t.calc)) << b.what;
        EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN) << b.what;
    }
}

TEST(Distributions, TheRoutinesTakeOnlyTheirOwnOpcodes) {
    for (const auto& [op, dens] : {std::pair<int, bool>{OP_NORMAL_CDF, true}, std::pair<int, bool>{OP_EXPON_PDF, false},
                                   std::pair<int, bool>{215, true}, std::pair<int, bool>{236, false}}) {
        testing::test_calculator t;
        const double v = dens ? density(t.calc, op, {0, 1, 1, 1}) : cumulative(t.calc, op, {0, 1, 1, 1});
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(t.calc.errors.last_kind, ERR_UNEXPECTED) << op;
    }
}

}  // namespace
}  // namespace vexlor
