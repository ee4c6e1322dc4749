// The circular and hyperbolic functions and their inverses, real and complex.

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Beyond this x*x overflows; asinh and acosh are then ln(2|x|) to the last bit.
constexpr double SQUARE_LIMIT = 1e150;

calc_value mul_i(calc_value z) { return {-z.im, z.re}; }
calc_value mul_minus_i(calc_value z) { return {z.im, -z.re}; }

// -i ln(iz + sqrt(1 - z^2))
calc_value complex_asin(calculator& calc, calc_value z) {
    const calc_value s = complex_sqrt(calc, complex_sub({1.0, 0.0}, complex_mul(z, z)));
    return mul_minus_i(complex_ln(calc, complex_add(mul_i(z), s)));
}

// -i ln(z + i sqrt(1 - z^2))
calc_value complex_acos(calculator& calc, calc_value z) {
    const calc_value s = complex_sqrt(calc, complex_sub({1.0, 0.0}, complex_mul(z, z)));
    return mul_minus_i(complex_ln(calc, complex_add(z, mul_i(s))));
}

double real_asinh(calculator& calc, double x) {
    // Odd symmetry keeps x + sqrt(x^2 + 1) from cancelling for negative x
    // (the plain formula gives ln(0) at -1e8 and wrong digits well before).
    if (x < 0.0) {
        return -real_asinh(calc, -x);
    }
    if (x > SQUARE_LIMIT) {
        return std::log(x) + std::numbers::ln2;
    }
    return std::log(x + real_power(calc, x * x + 1.0, 0.5));
}

// x >= 1
double real_acosh(calculator& calc, double x) {
    if (x > SQUARE_LIMIT) {
        return std::log(x) + std::numbers::ln2;
    }
    return std::log(x + real_power(calc, x * x - 1.0, 0.5));
}

calc_value complex_asinh(calculator& calc, calc_value z) {
    // Odd symmetry: z + sqrt(z^2 + 1) cancels when Re z < 0.
    if (z.re < 0.0) {
        return complex_neg(complex_asinh(calc, complex_neg(z)));
    }
    const calc_value s = complex_sqrt(calc, complex_add(complex_mul(z, z), {1.0, 0.0}));
    return complex_ln(calc, complex_add(z, s));
}

calc_value complex_acosh(calculator& calc, calc_value z) {
    if (z.is_real() && std::fabs(z.re) <= 1.0) {
        // i acos(x): the formula below lands on |z - s| = 1 within rounding,
        // where the sign of the imaginary part would follow the noise.
        return {0.0, std::acos(z.re)};
    }
    const calc_value s = complex_sqrt(calc, complex_sub(complex_mul(z, z), {1.0, 0.0}));
    const calc_value w = complex_ln(calc, complex_sub(z, s));
    if (w.re < 0.0) {
        return complex_neg(w);
    }
    if (w.re == 0.0) {
        return {w.re, std::fabs(w.im)};
    }
    return w;
}

// Whether the real formula holds for the real argument x. Such arguments take
// the real form in every complex format: the complex formulas give the same
// value there, only with rounding noise in an imaginary part that is 0.
bool in_real_domain(trig_op op, double x) {
    switch (op) {
        case trig_op::ASIN:
        case trig_op::ACOS:
            return std::fabs(x) <= 1.0;
        case trig_op::ACOSH:
            return x >= 1.0;
        case trig_op::ATANH:
            return std::fabs(x) < 1.0;
        default:
            return true;
    }
}

calc_value real_form(calculator& calc, trig_op op, double x) {
    switch (op) {
        case trig_op::SIN:
            return {safe_sin(calc, angle_to_radians(calc, x)), 0.0};
        case trig_op::COS:
            return {safe_cos(calc, angle_to_radians(calc, x)), 0.0};
        case trig_op::TAN:
            return {safe_tan(calc, angle_to_radians(calc, x)), 0.0};
        case trig_op::ASIN:
        case trig_op::ACOS:
            if (std::fabs(x) > 1.0) {
                raise_error(calc, ERR_DOMAIN);
                return {};
            }
            return {angle_from_radians(calc, op == trig_op::ASIN ? std::asin(x) : std::acos(x)), 0.0};
        case trig_op::ATAN:
            return {angle_from_radians(calc, std::atan(x)), 0.0};
        case trig_op::SINH:
            return {std::sinh(x), 0.0};
        case trig_op::COSH:
            return {std::cosh(x), 0.0};
        case trig_op::TANH:
            return {std::tanh(x), 0.0};
        case trig_op::ASINH:
            return {real_asinh(calc, x), 0.0};
        case trig_op::ACOSH:
            if (x < 1.0) {
                raise_error(calc, ERR_DOMAIN);
                return {};
            }
            return {real_acosh(calc, x), 0.0};
        case trig_op::ATANH:
            if (std::fabs(x) == 1.0) {
                raise_error(calc, ERR_DIVISION_BY_ZERO);
                return {};
            }
            if (std::fabs(x) > 1.0) {
                raise_error(calc, ERR_DOMAIN);
                return {};
            }
            return {0.5 * std::log((1.0 + x) / (1.0 - x)), 0.0};
    }
    return {};
}

// sin, cos, tan of z in radians.
calc_value complex_circular(calculator& calc, trig_op op, calc_value z) {
    const double s = safe_sin(calc, z.re);
    const double c = safe_cos(calc, z.re);
    const calc_value sine{s * std::cosh(z.im), c * std::sinh(z.im)};
    const calc_value cosine{c * std::cosh(z.im), -s * std::sinh(z.im)};
    if (op == trig_op::SIN) {
        return sine;
    }
    if (op == trig_op::COS) {
        return cosine;
    }
    return complex_div(calc, sine, cosine);
}

calc_value complex_hyperbolic(calculator& calc, trig_op op, calc_value z) {
    const double x = z.re;
    const double c = safe_cos(calc, z.im);
    const double s = safe_sin(calc, z.im);
    const calc_value sinh_z{std::sinh(x) * c, std::cosh(x) * s};
    const calc_value cosh_z{std::cosh(x) * c, std::sinh(x) * s};
    if (op == trig_op::SINH) {
        return sinh_z;
    }
    if (op == trig_op::COSH) {
        return cosh_z;
    }
    return complex_div(calc, sinh_z, cosh_z);
}

calc_value complex_form(calculator& calc, trig_op op, calc_value z) {
    switch (op) {
        case trig_op::SIN:
        case trig_op::COS:
        case trig_op::TAN:
            return complex_circular(calc, op, angle_to_radians(calc, z));
        case trig_op::ASIN:
            // Odd symmetry for real z < -1, where iz + sqrt(1 - z^2) cancels.
            if (z.is_real() && z.re < -1.0) {
                return angle_from_radians(calc, complex_neg(complex_asin(calc, complex_neg(z))));
            }
            return angle_from_radians(calc, complex_asin(calc, z));
        case trig_op::ACOS:
            // acos z = pi - acos(-z) for real z > 1, where z + i sqrt(1 - z^2) cancels.
            if (z.is_real() && z.re > 1.0) {
                const calc_value a = complex_acos(calc, complex_neg(z));
                return angle_from_radians(calc, {std::numbers::pi - a.re, -a.im});
            }
            return angle_from_radians(calc, complex_acos(calc, z));
        case trig_op::ATAN:
            return angle_from_radians(calc, complex_atan(calc, z));
        case trig_op::SINH:
        case trig_op::COSH:
        case trig_op::TANH:
            return complex_hyperbolic(calc, op, z);
        case trig_op::ASINH:
            return complex_asinh(calc, z);
        case trig_op::ACOSH:
            return complex_acosh(calc, z);
        case trig_op::ATANH:
            return complex_atanh(calc, z);
    }
    return {};
}

}  // namespace

calc_value trig_function(calculator& calc, trig_op op, calc_value z, bool real_branch) {
    const bool use_real = z.is_real() && (real_branch || in_real_domain(op, z.re));
    const calc_value r = use_real ? real_form(calc, op, z.re) : complex_form(calc, op, z);
    return error_pending(calc) ? calc_value{} : r;
}

calc_value atan2_function(calculator& calc, calc_value y, calc_value x) {
    return {angle_from_radians(calc, std::atan2(y.re, x.re)), 0.0};
}

}  // namespace vexlor
