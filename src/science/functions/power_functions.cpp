// Exponential, logarithms, powers and roots, real and complex.

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

constexpr calc_value ONE{1.0, 0.0};

// The test comes before the library call because log(0) would raise the divide-by-zero flag, which
// the caller's protection reports as "Division by Zero" rather than "Domain Error".
double real_ln(calculator& calc, double x) {
    if (x <= 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    return std::log(x);
}

// Whether x is an odd integer by the fuzzy rule.
bool is_odd_integer(double x) { return fuzzy_frac_part(x) == 0.0 && fuzzy_frac_part(std::fabs(x) * 0.5) == 0.5; }

calc_value unary_value(calculator& calc, power_op op, calc_value z, bool real_branch) {
    const bool real = z.is_real();
    // Only LN, LOG and SQUARE_ROOT look at this flag, because a negative real input can have a
    // complex result there. With real_branch off they take the complex route even for real z, so
    // ln(-1) gives pi * i. The other operations choose by the input alone.
    const bool branch = real && real_branch;
    const double x = z.re;
    switch (op) {
        case power_op::EXP:
            return real ? calc_value{std::exp(x), 0.0} : complex_exp(calc, z);
        case power_op::TEN_POWER:
            return real ? calc_value{real_power(calc, 10.0, x), 0.0} : complex_power(calc, {10.0, 0.0}, z);
        case power_op::LN:
            return branch ? calc_value{real_ln(calc, x), 0.0} : complex_ln(calc, z);
        case power_op::LOG:
            if (branch) {
                if (x <= 0.0) {
                    raise_error(calc, ERR_DOMAIN);
                    return {};
                }
                return {std::log10(x), 0.0};
            } else {
                // log z is ln z / ln 10: for -100 that is (4.605 + 3.142i) / 2.303, about 2 +
                // 1.364i. The error from z = 0 is caught before the division.
                const calc_value l = complex_ln(calc, z);
                if (error_pending(calc)) {
                    return {};
                }
                return complex_div(calc, l, {std::numbers::ln10, 0.0});
            }
        case power_op::SQUARE_ROOT:
            if (branch) {
                if (x < 0.0) {
                    raise_error(calc, ERR_DOMAIN);
                    return {};
                }
                return {real_sqrt(calc, x), 0.0};
            }
            return complex_sqrt(calc, z);
        case power_op::CUBE_ROOT:
            // For a real x the exponent 1/3 meets the odd-root rule of real_power: with -8, 1/p is
            // 3, its remainder by 2 is 1, and the result is -2. This holds whatever real_branch
            // says.
            return real ? calc_value{real_power(calc, x, 1.0 / 3.0), 0.0} : complex_power(calc, z, {1.0 / 3.0, 0.0});
        case power_op::SQUARE:
            return real ? calc_value{x * x, 0.0} : complex_mul(z, z);
        case power_op::CUBE:
            return real ? calc_value{x * x * x, 0.0} : complex_mul(complex_mul(z, z), z);
        case power_op::RECIPROCAL:
            if (real) {
                if (x == 0.0) {
                    raise_error(calc, ERR_DIVISION_BY_ZERO);
                    return {};
                }
                return {1.0 / x, 0.0};
            }
            return complex_div(calc, ONE, z);
        case power_op::ABS:
            return {real ? std::fabs(x) : complex_modulus(z), 0.0};
        case power_op::NEGATE:
            return complex_neg(z);
    }
    return {};
}

// x Rt y: the x-th root of y.
calc_value root_value(calculator& calc, calc_value x, calc_value y, bool real_branch) {
    // The index is inverted below, so zero is refused here as a domain error before any division
    // can report it differently.
    if (x.re == 0.0 && x.im == 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    const bool real = x.is_real() && y.is_real();
    if (real && real_branch) {
        return {real_power(calc, y.re, 1.0 / x.re), 0.0};
    }
    if (real) {
        // A negative radicand with an odd index is handled by taking the root of its magnitude and
        // restoring the sign: index 5 and -32 give -(32^0.2) = -2.
        if (is_odd_integer(x.re) && y.re < 0.0) {
            return {-real_power(calc, -y.re, 1.0 / x.re), 0.0};
        }
        return {real_power(calc, y.re, 1.0 / x.re), 0.0};
    }
    // With a complex operand the root is computed as the power y^(1/x).
    const calc_value p = complex_div(calc, ONE, x);
    if (error_pending(calc)) {
        return {};
    }
    return complex_power(calc, y, p);
}

// logb(z, base): only the real part of the base is used.
calc_value log_base_value(calculator& calc, calc_value z, calc_value base, bool real_branch) {
    if (base.re <= 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    const double lb = std::log(base.re);
    if (z.is_real() && real_branch) {
        const double lz = real_ln(calc, z.re);
        if (error_pending(calc)) {
            return {};
        }
        // Base 1 has logarithm 0. Raising here gives "Division by Zero" even for logb(1, 1), where
        // 0/0 would set the invalid flag and be reported as a domain error. The complex path below
        // gets the same error from complex_div.
        if (lb == 0.0) {
            raise_error(calc, ERR_DIVISION_BY_ZERO);
            return {};
        }
        // For example logb(8, 2) is 2.0794 / 0.6931 = 3.
        return {lz / lb, 0.0};
    }
    const calc_value l = complex_ln(calc, z);
    if (error_pending(calc)) {
        return {};
    }
    return complex_div(calc, l, {lb, 0.0});
}

}  // namespace

calc_value power_function(calculator& calc, power_op op, calc_value z, bool real_branch) {
    const calc_value r = unary_value(calc, op, z, real_branch);
    // Several branches return a helper's value without checking for an error, so this one test
    // makes sure that the caller gets 0 whenever an error is pending.
    return error_pending(calc) ? calc_value{} : r;
}

// The operand order differs by operation: POWER is a^b, ROOT takes the index in a and the radicand
// in b, and LOG_BASE takes the argument in a and the base in b.
calc_value power_function2(calculator& calc, power2_op op, calc_value a, calc_value b, bool real_branch) {
    calc_value r{};
    switch (op) {
        case power2_op::POWER:
            // Real operands alone are not enough for the real power: with real_branch off they go
            // to complex_power, so a negative base with a fractional exponent can give a complex
            // result.
            r = (a.is_real() && b.is_real() && real_branch) ? calc_value{real_power(calc, a.re, b.re), 0.0}
                                                            : complex_power(calc, a, b);
            break;
        case power2_op::ROOT:
            r = root_value(calc, a, b, real_branch);
            break;
        case power2_op::LOG_BASE:
            r = log_base_value(calc, a, b, real_branch);
            break;
    }
    return error_pending(calc) ? calc_value{} : r;
}

}  // namespace vexlor
