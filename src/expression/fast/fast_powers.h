#pragma once
// x^2, x^3, x^n and the square root as the library's pow gives them, without calling it where that
// is provably the same double.
//
// The library pow is documented (and tested) to be within 0.54 units in the
// last place of the exact power. The product x*x (or (x*x)*x) is computed
// with its exact remainder from fused multiply-adds; when the exact power is
// within 0.4 units of that product, every other double is at least 0.6
// units away from it, so pow can only return the product (about four calls
// in five).
// Near a half-way point, near a power of two (where the spacing changes), and
// outside the normal range the check declines and the caller calls pow.

#include <bit>
#include <cmath>
#include <cstdint>

namespace vexlor {

// a*b - p exactly, for the rounded product p = a*b of factors below 2^900
// whose product lies within 2^-900 ... 2^900 (as the checks below ask).
inline double exact_product_error(double a, double b, double p) {
#ifdef __FMA__
    return std::fma(a, b, -p);
#else
    // Dekker's product: each factor split into halves of 26 bits, whose
    // products and their sums below are exact.
    constexpr double SPLIT = 134217729.0;  // 2^27 + 1
    const double ca = SPLIT * a;
    const double a_high = ca - (ca - a);
    const double a_low = a - a_high;
    const double cb = SPLIT * b;
    const double b_high = cb - (cb - b);
    const double b_low = b - b_high;
    return ((a_high * b_high - p) + a_high * b_low + a_low * b_high) + a_low * b_low;
#endif
}

namespace fast_powers_detail {

inline constexpr std::uint64_t MANTISSA_BITS = (std::uint64_t{1} << 52) - 1;
// Far enough from the ends of the normal range that no step overflows or
// loses precision to subnormals, the remainders included.
inline constexpr double SMALLEST = 0x1p-900;
inline constexpr double LARGEST = 0x1p900;
// The largest distance from the product, in units in the last place, at
// which pow (within 0.54 units) can only give the product: every other
// double is then at least 0.6 units away.
inline constexpr double MARGIN = 0.4;

// The unit in the last place of a positive normal p that is no power of two
// (the spacing is the same on both sides of it), or 0 when p is out of range
// or a power of two.
inline double unit_of(double p) {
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

// a*b - p exactly, by a fused multiply-add where the caller is built for
// one (FMA), else by Dekker's product.
template <bool FMA>
inline double product_error(double a, double b, double p) {
    if constexpr (FMA) {
        return std::fma(a, b, -p);
    } else {
        return exact_product_error(a, b, p);
    }
}

}  // namespace fast_powers_detail

// pow(x, 2) in `out` and true, or false when it must be called.
template <bool FMA = false>
inline bool power_2_as_pow(double x, double& out) {
    const double p = x * x;
    const double unit = fast_powers_detail::unit_of(p);
    if (unit == 0.0) {
        return false;
    }
    const double remainder = fast_powers_detail::product_error<FMA>(x, x, p);  // exact: x*x = p + remainder
    if (!(std::fabs(remainder) <= fast_powers_detail::MARGIN * unit)) {
        return false;
    }
    out = p;
    return true;
}

// pow(x, 3) in `out` and true, or false when it must be called.
template <bool FMA = false>
inline bool power_3_as_pow(double x, double& out) {
    const double ax = std::fabs(x);
    if (!(ax >= 0x1p-300 && ax <= 0x1p300)) {
        return false;
    }
    const double p2 = x * x;
    const double e2 = fast_powers_detail::product_error<FMA>(x, x, p2);  // exact: x*x = p2 + e2
    const double p3 = p2 * x;
    const double e3 = fast_powers_detail::product_error<FMA>(p2, x, p3);  // exact: p2*x = p3 + e3
    // x^3 = p3 + e3 + e2*x; e2*x and the sum below are rounded, but their
    // errors are below 2^-104 of x^3, far inside the margin.
    const double remainder = e3 + e2 * x;
    const double unit = fast_powers_detail::unit_of(std::fabs(p3));
    if (unit == 0.0 || !(std::fabs(remainder) <= fast_powers_detail::MARGIN * unit - 0x1p-100 * std::fabs(p3))) {
        return false;
    }
    out = p3;
    return true;
}

// pow(x, 0.5) in `out` and true, or false when it must be called. The
// rounded root s of x is pow's value when the exact root r is within 0.4
// units of s: r - s = (x - s*s) / (r + s), with x - s*s computed exactly
// from the product's remainder (x - p is exact, p being within a few units
// of x) and r + s = 2s to 2^-52.
template <bool FMA = false>
inline bool square_root_as_pow(double x, double& out) {
    if (!(x >= 0x1p-900 && x <= 0x1p900)) {
        return false;
    }
    const double s = std::sqrt(x);
    const double unit = fast_powers_detail::unit_of(s);
    if (unit == 0.0) {
        return false;
    }
    const double p = s * s;
    const double remainder = (x - p) - fast_powers_detail::product_error<FMA>(s, s, p);  // x - s*s
    if (!(std::fabs(remainder) <= (fast_powers_detail::MARGIN * unit - 0x1p-100 * s) * (2.0 * s))) {
        return false;
    }
    out = s;
    return true;
}

// pow(x, n) for an integer 2 <= n <= 16 in `out` and true, or false when it
// must be called. x^n is carried as a sum h + l of two doubles: each step
// multiplies h by x with its exact remainder and l by x, so that the sum
// is x^n to within 2^-97 of it; then as above.
template <bool FMA = false>
inline bool power_n_as_pow(double x, int n, double& out) {
    const double ax = std::fabs(x);
    if (n < 2 || n > 16 || !(ax >= 0x1p-50 && ax <= 0x1p50)) {
        return false;
    }
    double h = x;
    double l = 0.0;
    for (int i = 1; i < n; ++i) {
        const double p = h * x;
        l = l * x + fast_powers_detail::product_error<FMA>(h, x, p);
        h = p;
    }
    const double s = h + l;
    const double remainder = l - (s - h);  // exact: h + l = s + remainder, |l| being far below |h|
    const double unit = fast_powers_detail::unit_of(std::fabs(s));
    if (unit == 0.0 || !(std::fabs(remainder) <= fast_powers_detail::MARGIN * unit - 0x1p-90 * std::fabs(s))) {
        return false;
    }
    out = s;
    return true;
}

// The same checks built for a processor with fused multiply-adds, to call
// where fast_has_fma() says there is one.
#if defined(__x86_64__) && defined(__GNUC__)
inline bool fast_has_fma() { return __builtin_cpu_supports("fma") != 0; }
[[gnu::target("fma")]] inline bool power_2_as_pow_fma(double x, double& out) { return power_2_as_pow<true>(x, out); }
[[gnu::target("fma")]] inline bool power_3_as_pow_fma(double x, double& out) { return power_3_as_pow<true>(x, out); }
[[gnu::target("fma")]] inline bool power_n_as_pow_fma(double x, int n, double& out) {
    return power_n_as_pow<true>(x, n, out);
}
[[gnu::target("fma")]] inline bool square_root_as_pow_fma(double x, double& out) {
    return square_root_as_pow<true>(x, out);
}
#else
inline bool fast_has_fma() { return false; }
inline bool power_2_as_pow_fma(double x, double& out) { return power_2_as_pow<true>(x, out); }
inline bool power_3_as_pow_fma(double x, double& out) { return power_3_as_pow<true>(x, out); }
inline bool power_n_as_pow_fma(double x, int n, double& out) { return power_n_as_pow<true>(x, n, out); }
inline bool square_root_as_pow_fma(double x, double& out) { return square_root_as_pow<true>(x, out); }
#endif

}  // namespace vexlor
