#include "format/decimal_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vexlor {
namespace {

// The texts equal those of the C library for every decimal count the
// formats use, on random bit patterns (every exponent, NaNs and infinities
// among them), values spread evenly over the decades the texts show,
// values halfway between two texts, and a buffer too small for the text.
TEST(DecimalText, EqualsTheCLibraryFormatter) {
    std::mt19937_64 random(7311);
    std::uniform_real_distribution<double> decade(-25.0, 25.0);
    std::uniform_int_distribution<int> count(0, 10);
    std::array<char, 64> ours{};
    std::array<char, 64> theirs{};
    const auto check = [&](double x, int decimals, std::size_t size) {
        const std::span<char> buffer(ours.data(), size);
        std::snprintf(theirs.data(), size, "%.*f", decimals, x);
        ASSERT_EQ(fixed_decimal_text(buffer, x, decimals), std::string(theirs.data())) << x << " f " << decimals;
        std::snprintf(theirs.data(), size, "%.*E", decimals, x);
        ASSERT_EQ(exponent_decimal_text(buffer, x, decimals), std::string(theirs.data())) << x << " E " << decimals;
    };
    for (int i = 0; i < 300000; ++i) {
        double x = 0;
        switch (i % 3) {
            case 0:
                x = std::bit_cast<double>(random());
                break;
            case 1:
                x = std::pow(10.0, decade(random)) * (i % 2 == 0 ? 1 : -1);
                break;
            default:  // an odd number of halves of a power of ten: exactly halfway where it is exact
                x = (static_cast<double>(random() % 20001) + 0.5) * std::pow(10.0, -count(random));
                break;
        }
        check(x, count(random), ours.size());
        if (i % 100 == 0) {
            check(x, count(random), 8);
        }
    }
    for (const double x : {0.0, -0.0, 0.5, 2.5, -2.5, 1e20, 9.99999999995, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        for (int decimals = 0; decimals <= 10; ++decimals) {
            check(x, decimals, ours.size());
        }
    }
}

}  // namespace
}  // namespace vexlor
