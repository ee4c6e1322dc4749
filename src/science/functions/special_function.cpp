// Factorial, permutations and combinations, gcd and lcm, and the entry
// points of the special functions.

#include "core/errors.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"
#include "science/functions/special_functions.h"

namespace vexlor {

namespace {

// Stays below INT_ARG_LIMIT and within int, so to_int_arg can accept the whole range.
constexpr int GCD_ARG_MAX = 1000000000;

// Computes n!/(n-r)!, divided by r! as well for combinations: 5 and 2 give 120/6 = 20 or 120/(6*2)
// = 10. When r exceeds n, n - r is negative and factorial raises the domain error.
calc_value permutations(calculator& calc, calc_value n, calc_value r, bool combinations) {
    if (!n.is_real() || !r.is_real()) {
        raise_error(calc, ERR_DATA_TYPE);
        return {};
    }
    const double fn = factorial(calc, n.re);
    const double fnr = factorial(calc, n.re - r.re);
    const double fr = combinations ? factorial(calc, r.re) : 1.0;
    // A failed factorial returns 0, so this check must come before the division. One check serves
    // all three calls.
    if (error_pending(calc)) {
        return {};
    }
    return {combinations ? fn / (fnr * fr) : fn / fnr, 0.0};
}

// Uses Gamma(a) * Gamma(b) / Gamma(a + b): 2 and 3 give 1 * 2 / 24 = 1/12.
calc_value beta_value(calculator& calc, calc_value a, calc_value b) {
    const calc_value ga = complex_gamma(calc, a);
    const calc_value gb = complex_gamma(calc, b);
    const calc_value gab = complex_gamma(calc, complex_add(a, b));
    if (error_pending(calc)) {
        return {};
    }
    return complex_div(calc, complex_mul(ga, gb), gab);
}

// Reads only the real parts. The order comes first here, while bessel_jy takes x first.
calc_value bessel_value(calculator& calc, calc_value order, calc_value x, bool want_j) {
    if (order.re < 0.0 || x.re <= 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    return {bessel_jy(calc, x.re, order.re, want_j), 0.0};
}

}  // namespace

double factorial(calculator& calc, double n) {
    // The negated comparison also rejects NaN. The fraction must be exactly 0, so 2.99999999999,
    // which leaves about -1e-11, is refused rather than taken as 3.
    if (!(n >= 0.0) || fuzzy_frac_part(n) != 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    if (n > FACTORIAL_MAX) {
        raise_error(calc, ERR_OVERFLOW);
        return 0.0;
    }
    // The checks above leave only whole numbers from 0 to 170, so the cast loses nothing and the
    // index stays inside the table.
    return factorial_table[static_cast<std::size_t>(n)];
}

double gcd_of(calculator& calc, double a, double b) {
    double x = to_int_arg(calc, a, 0, GCD_ARG_MAX, ERR_DOMAIN);
    double y = to_int_arg(calc, b, 0, GCD_ARG_MAX, ERR_DOMAIN);
    if (error_pending(calc)) {
        return 0.0;
    }
    // Covers gcd(a, 0) = a and gcd(0, 0) = 0, and keeps the first division below away from zero.
    if (y == 0.0) {
        return x;
    }
    // Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, and the remainder 0 returns
    // 6. With operands up to 1e9 the tolerance is too small to lift a quotient to the next
    // integer, so r stays in 0 ... y - 1 and the loop ends.
    for (;;) {
        const double q = fuzzy_int_part(x / y);
        const double r = x - q * y;
        if (r == 0.0) {
            return y;
        }
        x = y;
        y = r;
    }
}

// gcd_of also checks the range of a and b, so they can be multiplied directly afterwards: 4 and 6
// give 24 / 2 = 12.
double lcm_of(calculator& calc, double a, double b) {
    const double g = gcd_of(calc, a, b);
    if (error_pending(calc)) {
        return 0.0;
    }
    return a * b / g;
}

calc_value special_function(calculator& calc, special_op op, calc_value z) {
    switch (op) {
        case special_op::FACTORIAL:
            if (!z.is_real()) {
                raise_error(calc, ERR_DATA_TYPE);
                return {};
            }
            return {factorial(calc, z.re), 0.0};
        case special_op::GAMMA:
            return complex_gamma(calc, z);
    }
    return {};
}

calc_value special_function2(calculator& calc, special2_op op, calc_value a, calc_value b) {
    switch (op) {
        case special2_op::NPR:
            return permutations(calc, a, b, false);
        case special2_op::NCR:
            return permutations(calc, a, b, true);
        case special2_op::GCD:
            return {gcd_of(calc, a.re, b.re), 0.0};
        case special2_op::LCM:
            return {lcm_of(calc, a.re, b.re), 0.0};
        case special2_op::BETA:
            return beta_value(calc, a, b);
        case special2_op::BESSEL_J:
            return bessel_value(calc, a, b, true);
        case special2_op::BESSEL_Y:
            return bessel_value(calc, a, b, false);
    }
    return {};
}

}  // namespace vexlor
