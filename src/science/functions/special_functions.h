#pragma once
// Factorial, gcd and lcm, the Gamma function and the Bessel functions of
// fractional order.

#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/value.h"

namespace vexlor {

inline constexpr std::size_t FACTORIAL_COUNT = 171;
inline constexpr int FACTORIAL_MAX = 170;
// n! for n = 0 ... 170, the exact values rounded to double.
extern const std::array<double, FACTORIAL_COUNT> factorial_table;

// n! by table lookup: n must be a non-negative integer ("Domain Error"), at
// most 170 ("Overflow"); result 0 after an error.
double factorial(calculator& calc, double n);

// The greatest common divisor of two integers 0 ... 1,000,000,000 ("Domain
// Error" otherwise, result 0); gcd(a, 0) = a.
double gcd_of(calculator& calc, double a, double b);
// a * b / gcd(a, b). lcm(0, 0) computes 0/0 and leaves the invalid
// operation to the caller's floating-point protection ("Domain Error").
double lcm_of(calculator& calc, double a, double b);

// Gamma(z) by the six-term Lanczos approximation in complex arithmetic, left
// of the imaginary axis through the reflection formula; a real z <= 0 is
// "Domain Error" (result 0). A result beyond the double range overflows in
// the final exponential (the caller's protection reports it).
calc_value complex_gamma(calculator& calc, calc_value z);

// J_nu(x) (want_j) or Y_nu(x) of real order nu >= 0 for x > 0: Temme's
// series below x = 2, Steed's continued fraction above. A continued fraction
// or series that does not converge, or an order above 2e9, is "Domain Error";
// a ratio J_mu/J_nu beyond the double range is "Overflow" (result 0).
double bessel_jy(calculator& calc, double x, double order, bool want_j);

}  // namespace vexlor
