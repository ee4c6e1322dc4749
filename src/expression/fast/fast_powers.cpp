#include "expression/fast/fast_powers.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vexlor {

namespace {

constexpr std::uint64_t MANTISSA_BITS = (std::uint64_t{1} << 52) - 1;
// Far enough from the ends of the normal range that no step overflows or
// loses precision to subnormals, the remainders included.
constexpr double SMALLEST = 0x1p-900;
constexpr double LARGEST = 0x1p900;
// The largest distance from the product, in units in the last place, at
// which pow (within 0.54 units) can only give the product: every other
// double is then at least 0.6 units away.
constexpr double MARGIN = 0.4;

// The unit in the last place of a positive normal p that is no power of two
// (the spacing is the same on both sides of it), or 0 when p is out of range
// or a power of two.
double unit_of(double p) {
    if (!(p >= SMALLEST && p <= LARGEST)) {
        return 0.0;
    }
    const auto bits = std::bit_cast<std::uint64_t>(p);
    if ((bits & MANTISSA_BITS) == 0) {
        return 0.0;
    }
    const std::uint64_t exponent = bits & ~MANTISSA_BITS;
    return std::bit_cast<double>(exponent) * 0x1p-52;
}

}  // namespace

bool power_2_as_pow(double x, double& out) {
    const double p = x * x;
    const double unit = unit_of(p);
    if (unit == 0.0) {
        return false;
    }
    const double remainder = std::fma(x, x, -p);  // exact: x*x = p + remainder
    if (!(std::fabs(remainder) <= MARGIN * unit)) {
        return false;
    }
    out = p;
    return true;
}

bool power_3_as_pow(double x, double& out) {
    const double ax = std::fabs(x);
    if (!(ax >= 0x1p-300 && ax <= 0x1p300)) {
        return false;
    }
    const double p2 = x * x;
    const double e2 = std::fma(x, x, -p2);  // exact: x*x = p2 + e2
    const double p3 = p2 * x;
    const double e3 = std::fma(p2, x, -p3);  // exact: p2*x = p3 + e3
    // x^3 = p3 + e3 + e2*x; e2*x and the sum below are rounded, but their
    // errors are below 2^-104 of x^3, far inside the margin.
    const double remainder = e3 + e2 * x;
    const double unit = unit_of(std::fabs(p3));
    if (unit == 0.0 || !(std::fabs(remainder) <= MARGIN * unit - 0x1p-100 * std::fabs(p3))) {
        return false;
    }
    out = p3;
    return true;
}

}  // namespace vexlor
