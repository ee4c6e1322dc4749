#include "science/distributions/distribution_special.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlor {
namespace {

// Reference values: mpmath (loggamma, gammainc and betainc with
// regularized=True) in 40-digit arithmetic, computed once.
TEST(DistributionSpecial, LogGammaOnBothBranches) {
    struct {
        double x;
        double expected;
        double tolerance;  // relative
    } cases[] = {
        // The Lanczos branch carries its approximation error, about 2e-10.
        {0.5, 0.5723649429247001, 1e-9},
        {2.5, 0.2846828704729192, 1e-9},
        {10, 12.801827480081469, 1e-10},
        {100, 359.1342053695754, 1e-12},
        {699.5, 3880.12474774568, 1e-13},
        // Stirling's series from 700 on, with its correction terms.
        {700, 3883.399751943677, 1e-14},
        {1000, 5905.220423209181, 1e-14},
        {1e4, 82099.71749644238, 1e-14},
        {1e10, 220258509288.81058, 1e-14},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(log_gamma(c.x), c.expected, c.tolerance * std::fabs(c.expected)) << c.x;
    }
    EXPECT_NEAR(log_gamma(1.0), 0.0, 1e-10);
}

TEST(DistributionSpecial, IncompleteGammaGivesBothTails) {
    // x < a + 1: the series gives P; x >= a + 1: the continued fraction Q.
    const tail_pair series = incomplete_gamma(3.0, 2.0);
    ASSERT_TRUE(series.converged);
    EXPECT_NEAR(series.lower, 0.32332358381693654, 1e-10);
    EXPECT_NEAR(series.upper, 0.6766764161830635, 1e-10);
    const tail_pair fraction = incomplete_gamma(2.0, 10.0);
    ASSERT_TRUE(fraction.converged);
    EXPECT_NEAR(fraction.upper, 0.0004993992273873333, 1e-10 * 0.0004993992273873333);
    EXPECT_EQ(incomplete_gamma(2.0, 0.0).lower, 0.0);
}

TEST(DistributionSpecial, IncompleteGammaFailsOutsideItsDomainOrPastItsLimit) {
    for (const auto& [a, x] : {std::pair{0.0, 1.0}, std::pair{-1.0, 1.0}, std::pair{2.0, -0.5}}) {
        const tail_pair p = incomplete_gamma(a, x);
        EXPECT_FALSE(p.converged);
        EXPECT_EQ(p.lower, -1.0);
        EXPECT_EQ(p.upper, -1.0);
    }
    // Near x = a for a large a the series needs many terms: it takes them
    // (mpmath 0.50420524418021551) up to a limit that only a parameter far
    // beyond a double's digits reaches.
    const tail_pair large = incomplete_gamma(1000.0, 1000.0);
    ASSERT_TRUE(large.converged);
    EXPECT_NEAR(large.lower, 0.50420524418021551, 1e-13);
    EXPECT_FALSE(incomplete_gamma(1e13, 1e13).converged);
}

TEST(DistributionSpecial, IncompleteBetaGivesBothTails) {
    const tail_pair i = incomplete_beta(0.4, 2.0, 3.0);
    ASSERT_TRUE(i.converged);
    EXPECT_NEAR(i.lower, 0.5248, 1e-10);
    EXPECT_NEAR(i.upper, 0.4752, 1e-10);
    // The complement of a value near 1, from an exact 1 - x.
    const tail_pair near_one = incomplete_beta(0.999, 0.001, 5.0, 0.5);
    ASSERT_TRUE(near_one.converged);
    EXPECT_NEAR(near_one.upper, 0.07771800789903324, 1e-9 * 0.0777);
    EXPECT_EQ(incomplete_beta(0.0, 2.0, 3.0).lower, 0.0);
    EXPECT_EQ(incomplete_beta(1.0, 2.0, 3.0).lower, 1.0);
    EXPECT_FALSE(incomplete_beta(1.5, 2.0, 3.0).converged);
    EXPECT_FALSE(incomplete_beta(-0.1, 2.0, 3.0).converged);
}

}  // namespace
}  // namespace vexlor
