// x^2 and x^3 without pow: whenever the check accepts, the value is pow's to
// the bit; it declines at half-way points and outside the normal range.

#include "expression/fast/fast_powers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace vexlor {
namespace {

TEST(FastPowers, AcceptedValuesAreThoseOfPow) {
    std::mt19937_64 rng(17);
    std::uniform_int_distribution<int> exponent(-400, 400);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    int accepted = 0;
    constexpr int SAMPLES = 400000;
    for (int i = 0; i < SAMPLES; ++i) {
        // Every mantissa equally likely, and also short ones (few significant
        // bits), whose powers are exact or fall on half-way points.
        std::uint64_t m = mantissa(rng);
        if (i % 4 == 0) {
            m &= ~((std::uint64_t{1} << (20 + i % 30)) - 1);
        }
        const double x = std::ldexp(1.0 + std::bit_cast<double>((std::uint64_t{1023} << 52) | m) - 1.0, exponent(rng)) *
                         (i % 2 == 0 ? 1.0 : -1.0);
        double v = 0.0;
        if (power_2_as_pow(x, v)) {
            ++accepted;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(std::pow(x, 2.0))) << x;
        }
        if (power_3_as_pow(x, v)) {
            ++accepted;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(std::pow(x, 3.0))) << x;
        }
    }
    EXPECT_GT(accepted, SAMPLES);  // most of both: the check is worth making
}

// The remainder of a product is exact: the fused multiply-add tells.
TEST(FastPowers, ProductRemainderIsExact) {
    std::mt19937_64 rng(29);
    std::uniform_int_distribution<int> exponent(-440, 440);
    std::uniform_real_distribution<double> mantissa(-2.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        const double a = std::ldexp(mantissa(rng), exponent(rng));
        const double b = i % 2 == 0 ? a : std::ldexp(mantissa(rng), exponent(rng) / 2);
        const double p = a * b;
        if (!(std::fabs(p) >= 0x1p-900 && std::fabs(p) <= 0x1p900)) {
            continue;
        }
        ASSERT_EQ(exact_product_error(a, b, p), std::fma(a, b, -p)) << a << " * " << b;
    }
}

TEST(FastPowers, DeclinesHalfWayPointsPowersOfTwoAndTheEdges) {
    // 94906267^2 = 2^53 + 2^27 * ... is odd and needs 54 bits: exactly half-way
    // between two doubles.
    const double half_way = 94906267.0;
    const double declined[] = {half_way,
                               0.0,
                               -0.0,
                               1.0,
                               2.0,
                               0.5,
                               1e200,
                               1e-200,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (const double x : declined) {
        double v = 0.0;
        EXPECT_FALSE(power_2_as_pow(x, v)) << x;
    }
    double v = 0.0;
    EXPECT_FALSE(power_3_as_pow(1e120, v));
    EXPECT_FALSE(power_3_as_pow(0.0, v));
    EXPECT_TRUE(power_2_as_pow(1.5, v));
    EXPECT_EQ(v, 2.25);
    EXPECT_TRUE(power_3_as_pow(-1.5, v));
    EXPECT_EQ(v, -3.375);
}

// x^n for n up to 16: whenever the check accepts, the value is pow's to the
// bit; and the checks built for fused multiply-adds decide as the others do.
TEST(FastPowers, IntegerPowersAcceptedAreThoseOfPowWithAndWithoutFma) {
    std::mt19937_64 rng(41);
    std::uniform_int_distribution<int> exponent(-50, 50);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    const bool fma = fast_has_fma();
    int accepted = 0;
    int tried = 0;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t m = mantissa(rng);
        if (i % 4 == 0) {
            m &= ~((std::uint64_t{1} << (30 + i % 22)) - 1);  // short mantissas: exact powers, half-way points
        }
        const double x = std::ldexp(std::bit_cast<double>((std::uint64_t{1023} << 52) | m), exponent(rng)) *
                         (i % 2 == 0 ? 1.0 : -1.0);
        const int n = 2 + i % 15;
        double v = 0.0;
        ++tried;
        const bool accepts = power_n_as_pow(x, n, v);
        if (accepts) {
            ++accepted;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(std::pow(x, n))) << x << "^" << n;
        }
        if (fma) {
            double w = 0.0;
            ASSERT_EQ(power_n_as_pow_fma(x, n, w), accepts) << x << "^" << n;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(w), std::bit_cast<std::uint64_t>(accepts ? v : 0.0));
            w = 0.0;
            v = 0.0;
            ASSERT_EQ(power_2_as_pow_fma(x, w), power_2_as_pow(x, v)) << x;
            ASSERT_EQ(w, v);
            w = 0.0;
            v = 0.0;
            ASSERT_EQ(power_3_as_pow_fma(x, w), power_3_as_pow(x, v)) << x;
            ASSERT_EQ(w, v);
            const double ax = std::fabs(x);
            w = 0.0;
            v = 0.0;
            ASSERT_EQ(square_root_as_pow_fma(ax, w), square_root_as_pow(ax, v)) << ax;
            ASSERT_EQ(w, v);
        }
    }
    EXPECT_GT(accepted, tried / 2);
    double v = 0.0;
    EXPECT_FALSE(power_n_as_pow(0.0, 4, v));
    EXPECT_FALSE(power_n_as_pow(1e20, 8, v));  // outside the range checked
    EXPECT_FALSE(power_n_as_pow(2.0, 4, v));   // a power of two
    EXPECT_FALSE(power_n_as_pow(1.5, 17, v));
    EXPECT_TRUE(power_n_as_pow(-1.5, 5, v));
    EXPECT_EQ(v, -7.59375);
}

}  // namespace
}  // namespace vexlor
