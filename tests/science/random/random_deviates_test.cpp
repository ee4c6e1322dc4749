/*
 * Checks the random deviates by fixing the seed and then looking at exact values or at the
 * statistics of many draws. The generator state lives in the calculator, so seeding a calculator
 * again, or seeding a second one alike, replays the same draws, and some tests derive their
 * expected values that way. The statistical bounds are several standard errors wide, yet the seeds
 * make each of those results repeatable. An error stays pending in its calculator, so the argument
 * tests build a new one for each bad input.
 */
#include "science/random/random_deviates.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "science/random/random_generator.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Sample mean and variance of `count` draws.
template <typename Draw>
std::array<double, 2> moments(int count, Draw draw) {
    double sum = 0.0;
    double sum_sq = 0.0;
    // Calls draw exactly count times, in order. count must be above zero, because the sums are
    // divided by it.
    for (int i = 0; i < count; ++i) {
        const double v = draw();
        sum += v;
        sum_sq += v * v;
    }
    const double mean = sum / count;
    // This is the mean square minus the squared mean, divided by count and not count - 1. At the
    // tens of thousands of draws used here the difference is far below the tolerances.
    return {mean, sum_sq / count - mean * mean};
}

TEST(RandomDeviates, RandIntCoversItsRangeInEitherOrder) {
    testing::test_calculator t;
    randSeed(t.calc, 0.5);
    std::array<int, 4> seen{};
    for (int i = 0; i < 400; ++i) {
        const double v = randInt(t.calc, 5, 2);
        // These checks have to be ASSERTs: v - 2 is used as an index into four counters below, and
        // a value outside 2 to 5 would write beyond the array.
        ASSERT_EQ(v, std::trunc(v));
        ASSERT_GE(v, 2.0);
        ASSERT_LE(v, 5.0);
        ++seen[static_cast<std::size_t>(v - 2.0)];
    }
    for (const int c : seen) {
        // Each of the four values is expected about 100 times in 400 draws, with a standard
        // deviation of about 8.7, so 60 lies more than four deviations below.
        EXPECT_GT(c, 60);
    }
    EXPECT_EQ(randInt(t.calc, -7, -7), -7.0);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(RandomDeviates, RandIntTakesOneDrawAcrossTheRange) {
    testing::test_calculator t;
    randSeed(t.calc, 0.5);
    const double u = random_number(t.calc);  // 0.0697976..., the seed's repeat
    randSeed(t.calc, 0.5);
    // The range holds 2000000001 integers, both ends included. With u = 0.0697976457... the
    // product is about 139595291.58, so the result is -1000000000 + 139595291 = -860404709. A
    // second draw, or a different scaling, would give another number.
    EXPECT_EQ(randInt(t.calc, -1000000000, 1000000000), -1000000000 + std::trunc(u * 2000000001.0));
}

// The limits are 1000000000 either way: the test above uses both ends, and one step beyond either
// is refused here.
TEST(RandomDeviates, RandIntArgumentsMustBeIntegersInRange) {
    for (const auto& [a, b] : std::vector<std::array<double, 2>>{{1.5, 3}, {0, 1000000001}, {-1000000001, 0}}) {
        testing::test_calculator t;
        EXPECT_EQ(randInt(t.calc, a, b), 0.0);
        EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN);
    }
}

TEST(RandomDeviates, RandNormHasTheAskedMeanAndDeviation) {
    testing::test_calculator t;
    randSeed(t.calc, 0.3);
    const auto [mean, variance] = moments(40000, [&] { return randNorm(t.calc, 10.0, 2.0); });
    // For 40000 draws with deviation 2 the standard error of the mean is 0.01, so the bound is
    // five of them.
    EXPECT_NEAR(mean, 10.0, 0.05);
    EXPECT_NEAR(std::sqrt(variance), 2.0, 0.05);
}

TEST(RandomDeviates, RandPoisMatchesItsMeanOnBothMethodsAndAcrossCacheChanges) {
    testing::test_calculator t;
    randSeed(t.calc, 0.7);
    // Alternating means exercises the cached values of each method.
    double small_sum = 0.0;
    double large_sum = 0.0;
    double small_sq = 0.0;
    double large_sq = 0.0;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        const double s = randPois(t.calc, 3.0);
        const double l = randPois(t.calc, 50.0);
        ASSERT_EQ(s, std::floor(s));
        ASSERT_EQ(l, std::floor(l));
        small_sum += s;
        large_sum += l;
        small_sq += s * s;
        large_sq += l * l;
    }
    // The standard errors of the two means are about 0.012 and 0.05, so both bounds are about four
    // of them.
    EXPECT_NEAR(small_sum / count, 3.0, 0.05);
    EXPECT_NEAR(large_sum / count, 50.0, 0.2);
    // A Poisson distribution has a variance equal to its mean, so 3 and 50 are expected here
    // again. This catches a method that gets the mean right but the spread wrong.
    EXPECT_NEAR(small_sq / count - (small_sum / count) * (small_sum / count), 3.0, 0.15);
    EXPECT_NEAR(large_sq / count - (large_sum / count) * (large_sum / count), 50.0, 2.0);
    EXPECT_EQ(randPois(t.calc, 0.0), 0.0);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(RandomDeviates, RandPoisGivesUpWhereItsAcceptanceTestCannotBeComputed) {
    // A mean whose acceptance test is never true (NaN here) ends with an
    // error instead of holding the calculator in the rejection loop.
    testing::test_calculator t;
    EXPECT_EQ(randPois(t.calc, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN);
}

TEST(RandomDeviates, RandBinMatchesItsMeanOnEachMethod) {
    struct method_case {
        double p;
        double n;
        double tolerance;
    };
    // Counting (n <= 24), waiting times (mean below 1), rejection, and the
    // mirrored forms for p above one half.
    constexpr method_case cases[] = {
        {0.3, 20, 0.05}, {0.004, 200, 0.02}, {0.3, 1000, 0.5}, {0.9, 1000, 0.5}, {0.998, 300, 0.02},
    };
    for (const method_case& c : cases) {
        // A new calculator with the same seed makes each case independent of its place in the
        // table.
        testing::test_calculator t;
        randSeed(t.calc, 0.9);
        const auto [mean, variance] = moments(20000, [&] { return randBin(t.calc, c.p, c.n); });
        EXPECT_NEAR(mean, c.n * c.p, c.tolerance) << c.p << ", " << c.n;
        // The variance bound is 5 percent plus 0.01. For p = 0.3 and n = 1000 the variance is 210
        // and the bound 10.51; for p = 0.998 and n = 300 they are about 0.6 and 0.04.
        EXPECT_NEAR(variance, c.n * c.p * (1 - c.p), 0.05 * c.n * c.p * (1 - c.p) + 0.01) << c.p << ", " << c.n;
        EXPECT_FALSE(error_pending(t.calc));
    }
}

TEST(RandomDeviates, RandBinAtCertainOutcomes) {
    testing::test_calculator t;
    // The two sizes lie on either side of the counting limit of 24.
    for (const double n : {10.0, 500.0}) {
        EXPECT_EQ(randBin(t.calc, 0.0, n), 0.0);
        EXPECT_EQ(randBin(t.calc, 1.0, n), n);
    }
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(RandomDeviates, RandBinChecksItsArguments) {
    for (const auto& [p, n] : std::vector<std::array<double, 2>>{{1.5, 10}, {-0.1, 10}, {0.5, 0}, {0.5, 2.5}}) {
        testing::test_calculator t;
        EXPECT_EQ(randBin(t.calc, p, n), 0.0);
        EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN) << p << ", " << n;
    }
}

TEST(RandomDeviates, RandomMatrixDrawsIntegersRowByRow) {
    testing::test_calculator t;
    // The filler 100 cannot be drawn from -9 to 9, so a cell that was not written is recognisable.
    std::vector<double> cells(31 * 31, 100.0);
    randSeed(t.calc, 0.4);
    random_matrix_elements(t.calc, cells, 3, 4, 31);

    // The second calculator replays the same draws one by one, so the loop below must visit the
    // cells in the order in which they were filled.
    testing::test_calculator again;
    randSeed(again.calc, 0.4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Rows are 31 cells apart whatever the matrix size, so element (1, 0) is cell 31 and
            // not cell 4.
            const double v = cells[static_cast<std::size_t>(i * 31 + j)];
            EXPECT_EQ(v, randInt(again.calc, -9, 9));
            EXPECT_GE(v, -9.0);
            EXPECT_LE(v, 9.0);
        }
    }
    EXPECT_EQ(cells[4], 100.0);  // outside the size nothing is written
    EXPECT_EQ(cells[3 * 31], 100.0);
}

}  // namespace
}  // namespace vexlor
