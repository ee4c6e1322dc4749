#include "science/random/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/errors.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Expected draws from a separate rendering of the combined generator (in
// Python, with Schrage's decomposition for the modular products), run once.
TEST(RandomGenerator, AFreshGeneratorDrawsThePublishedSequence) {
    testing::test_calculator t;
    constexpr std::array<double, 4> expected{0.2853808990946861, 0.2533581892659171, 0.09346853100919404,
                                             0.6084968907396475};
    for (const double e : expected) {
        EXPECT_DOUBLE_EQ(random_number(t.calc), e);
    }
}

TEST(RandomGenerator, SeedingRepeatsItsResultAndTheSequenceIsReproducible) {
    testing::test_calculator t;
    const double first = randSeed(t.calc, 0.5);
    EXPECT_DOUBLE_EQ(first, 0.06979764575734729);
    EXPECT_EQ(random_number(t.calc), first);  // the next draw repeats the result
    EXPECT_DOUBLE_EQ(random_number(t.calc), 0.18028840204911034);
    EXPECT_DOUBLE_EQ(random_number(t.calc), 0.8668580035133894);

    // The same seed again gives the same pair, whatever was drawn between.
    random_number(t.calc);
    EXPECT_EQ(randSeed(t.calc, 0.5), first);
    EXPECT_EQ(random_number(t.calc), first);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(RandomGenerator, SeedsFromTheArgument) {
    testing::test_calculator t;
    EXPECT_EQ(random_seed_from(t.calc, 0.5), 50000000);
    EXPECT_EQ(random_seed_from(t.calc, 0.123), 123000000);
    EXPECT_EQ(random_seed_from(t.calc, 0.999999), 99999900);
    EXPECT_EQ(random_seed_from(t.calc, 0.0000001), 100000000);
}

TEST(RandomGenerator, SeedsFromTheClockWithBit19AsTheSign) {
    testing::test_calculator t;
    local_time now = t.sys.now();
    now.second = 37;
    t.sys.set_now(now);
    t.sys.set_ticks(0x1234);
    EXPECT_EQ(random_seed_from(t.calc, 0.0), (0x1234 << 12) | 37);
    t.sys.set_ticks(1U << 19);
    EXPECT_LT(random_seed_from(t.calc, 0.0), 0);

    // A negative clock seed does not re-seed: the generator just moves on
    // three draws, and the result is the second of them.
    testing::test_calculator fresh;
    fresh.sys.set_ticks(1U << 19);
    const double result = randSeed(fresh.calc, 0.0);
    EXPECT_DOUBLE_EQ(result, 0.2533581892659171);
    EXPECT_DOUBLE_EQ(random_number(fresh.calc), 0.6084968907396475);
}

TEST(RandomGenerator, StartUpSeedingFollowsTheClock) {
    testing::test_calculator a;
    testing::test_calculator b;
    a.sys.set_ticks(5000);
    b.sys.set_ticks(5000);
    seed_random_at_start(a.calc);
    seed_random_at_start(b.calc);
    EXPECT_EQ(random_number(a.calc), random_number(b.calc));
    b.sys.set_ticks(5001);
    seed_random_at_start(a.calc);
    seed_random_at_start(b.calc);
    EXPECT_NE(random_number(a.calc), random_number(b.calc));
}

TEST(RandomGenerator, SeedOutsideZeroToOneIsADomainError) {
    for (const double s : {1.0, -0.1, 1.5}) {
        testing::test_calculator t;
        EXPECT_EQ(randSeed(t.calc, s), 0.0);
        EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN) << s;
    }
}

TEST(RandomGenerator, DrawsStayInsideTheOpenInterval) {
    testing::test_calculator t;
    randSeed(t.calc, 0.25);
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double u = random_number(t.calc);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_GT(low, 0.0);
    EXPECT_LE(high, 0.99999988);
    EXPECT_LT(low, 1e-3);
    EXPECT_GT(high, 0.999);
}

}  // namespace
}  // namespace vexlor
