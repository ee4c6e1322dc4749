// Integer parts, rounding, mantissa and exponent, percent, Max and Min.

#include <array>
#include <cmath>

#include "core/errors.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Exact double literals, so that Round multiplies by 10^-n instead of
// dividing by 10^n.
constexpr std::array<double, 11> POWERS_OF_TEN{1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr std::array<double, 11> NEGATIVE_POWERS_OF_TEN{1.0,  0.1,  0.01, 1e-3, 1e-4, 1e-5,
                                                        1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

// Last valid index of both power tables. A larger limit needs more entries in each, since
// round_value indexes them with no other bound check.
constexpr int ROUND_DIGITS_MAX = 10;
constexpr int TRUNC_DIGITS_MAX = 100;

// Works on one component, so part_function can run it on the real and the imaginary part in turn.
// FLOOR and CEIL have no tolerance, unlike IPART: for 2.99999999999 FLOOR gives 2 and IPART gives
// 3.
double part_rule(part_op op, double x) {
    switch (op) {
        case part_op::IPART:
            return fuzzy_int_part(x);
        case part_op::FPART:
            return fuzzy_frac_part(x);
        case part_op::FLOOR:
            return std::floor(x);
        case part_op::CEIL:
            return std::ceil(x);
        case part_op::MANT:
            return mantissa_exponent(x, true);
        case part_op::XPON:
            return mantissa_exponent(x, false);
        case part_op::SIGN:
            return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
        case part_op::PERCENT:
            return x * 0.01;
    }
    return 0.0;
}

// Scales by 10^n, rounds each part and scales back: 1.25 to 1 digit becomes 12.5, then 13, then
// 1.3. Only the real part of digits is read.
calc_value round_value(calculator& calc, calc_value z, calc_value digits) {
    const int n = to_int_arg(calc, digits.re, 0, ROUND_DIGITS_MAX, ERR_DOMAIN);
    if (error_pending(calc)) {
        return {};
    }
    const double up = POWERS_OF_TEN[static_cast<std::size_t>(n)];
    const double down = NEGATIVE_POWERS_OF_TEN[static_cast<std::size_t>(n)];
    return {round_half_away(z.re * up) * down, round_half_away(z.im * up) * down};
}

// Negative digits cut to the left of the decimal point: 1234 with -2 gives s = 0.01, then 12.34,
// 12 and 1200.
calc_value trunc_value(calculator& calc, calc_value z, calc_value digits) {
    const int n = to_int_arg(calc, digits.re, -TRUNC_DIGITS_MAX, TRUNC_DIGITS_MAX, ERR_DOMAIN);
    if (error_pending(calc)) {
        return {};
    }
    const double s = real_power(calc, 10.0, n);
    return {fuzzy_int_part(z.re * s) / s, fuzzy_int_part(z.im * s) / s};
}

}  // namespace

// Shifts |x| one decimal place at a time and counts the steps: 312 goes to 31.2 and 3.12, so e is
// 2; 0.05 goes to 0.5 and 5, so e is -2.
double mantissa_exponent(double x, bool want_mantissa) {
    double v = std::fabs(x);
    if (!std::isfinite(v)) {
        // An infinity would never shrink below the bound; it is its own
        // mantissa and exponent.
        return v;
    }
    int e = 0;
    // The bound sits just under 10, so 9.99999999999 takes one more step and ends near 1 with the
    // exponent raised. MANTISSA_LOW is a tenth of it, give or take, so the loop below does not
    // undo that step.
    while (v >= MANTISSA_HIGH) {
        v *= 0.1;
        ++e;
    }
    // Zero skips the inner loop and keeps mantissa 0 and exponent 0; without the zero test the
    // multiplication would never end.
    if (v < MANTISSA_LOW) {
        while (v != 0.0) {
            v *= 10.0;
            --e;
            if (v >= MANTISSA_LOW) {
                break;
            }
        }
    }
    return want_mantissa ? v : static_cast<double>(e);
}

calc_value part_function(calculator& calc, part_op op, calc_value z) {
    if (op == part_op::SIGN && !z.is_real()) {
        raise_error(calc, ERR_DATA_TYPE);
        return {};
    }
    if (op == part_op::PERCENT) {
        return complex_mul(z, {0.01, 0.0});
    }
    return {part_rule(op, z.re), z.is_real() ? 0.0 : part_rule(op, z.im)};
}

calc_value part_function2(calculator& calc, part2_op op, calc_value a, calc_value b) {
    const bool real = a.is_real() && b.is_real();
    switch (op) {
        case part2_op::ROUND:
            return round_value(calc, a, b);
        case part2_op::TRUNC:
            return trunc_value(calc, a, b);
        // FMOD takes the sign of a, so -7 and 3 give -1. PERCENT_CHANGE measures from a to b: 50
        // and 60 give (1.2 - 1) * 100 = 20.
        case part2_op::FMOD:
        case part2_op::PERCENT_CHANGE:
            if (!real) {
                raise_error(calc, ERR_DATA_TYPE);
                return {};
            }
            // fmod(x, 0) is an invalid operation and x d% y with x = 0 a
            // division by zero; the caller's protection reports them.
            return {op == part2_op::FMOD ? std::fmod(a.re, b.re) : (b.re / a.re - 1.0) * 100.0, 0.0};
        // Two real values compare by sign and size, but one complex operand switches both to the
        // modulus: 3i and -4 have moduli 3 and 4, so -4 is the maximum. On a tie b is returned,
        // here and in MIN.
        case part2_op::MAX:
            if (real) {
                return a.re > b.re ? a : b;
            }
            return complex_modulus(a) > complex_modulus(b) ? a : b;
        case part2_op::MIN:
            if (real) {
                return a.re < b.re ? a : b;
            }
            return complex_modulus(a) < complex_modulus(b) ? a : b;
    }
    return {};
}

}  // namespace vexlor
