// Complex arithmetic and the principal complex functions.

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Beyond these magnitudes x*x + y*y overflows or underflows, and ln|z| needs
// the modulus computed without the squares.
constexpr double SQUARES_HIGH = 1e150;
constexpr double SQUARES_LOW = 1e-150;

}  // namespace

calc_value complex_add(calc_value a, calc_value b) { return {a.re + b.re, a.im + b.im}; }

calc_value complex_sub(calc_value a, calc_value b) { return {a.re - b.re, a.im - b.im}; }

calc_value complex_mul(calc_value a, calc_value b) { return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im}; }

// A zero imaginary part stays +0: the negation of a real is real, and a -0
// would put a later power on the other side of the branch cut.
calc_value complex_neg(calc_value a) { return {-a.re, a.im == 0.0 ? 0.0 : -a.im}; }

calc_value complex_div(calculator& calc, calc_value a, calc_value b) {
    const double c = b.re;
    const double d = b.im;
    if (c == 0.0 && d == 0.0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return {};
    }
    // Smith's method: divide by the larger part so that no square overflows.
    if (std::fabs(d) < std::fabs(c)) {
        const double r = d / c;
        const double t = 1.0 / (r * d + c);
        return {(r * a.im + a.re) * t, (a.im - r * a.re) * t};
    }
    const double r = c / d;
    const double t = 1.0 / (r * c + d);
    return {(r * a.re + a.im) * t, (r * a.im - a.re) * t};
}

double complex_modulus(calc_value z) {
    if (z.re == 0.0) {
        return std::fabs(z.im);
    }
    if (z.im == 0.0) {
        return std::fabs(z.re);
    }
    const double x = std::fabs(z.re);
    const double y = std::fabs(z.im);
    const double big = x > y ? x : y;
    const double small = x > y ? y : x;
    const double q = small / big;
    return big * std::sqrt(1.0 + q * q);
}

double complex_arg(calc_value z) {
    const double x = z.re;
    const double y = z.im;
    if (x != 0.0) {
        const double v = std::atan(std::fabs(y / x));
        if (x > 0.0) {
            return y > 0.0 ? v : (y < 0.0 ? -v : 0.0);
        }
        return y > 0.0 ? std::numbers::pi - v : (y < 0.0 ? v - std::numbers::pi : std::numbers::pi);
    }
    if (y == 0.0) {
        return 0.0;
    }
    return y > 0.0 ? 0.5 * std::numbers::pi : -0.5 * std::numbers::pi;
}

calc_value complex_sqrt(calculator& calc, calc_value z) {
    const double x = z.re;
    const double y = z.im;
    if (x == 0.0 && y == 0.0) {
        return {};
    }
    const double u = std::fabs(x);
    const double w = std::fabs(y);
    double t = 0.0;
    if (u >= w) {
        const double r = w / u;
        t = real_sqrt(calc, u) * real_sqrt(calc, 0.5 * (1.0 + real_sqrt(calc, 1.0 + r * r)));
    } else {
        const double r = u / w;
        t = real_sqrt(calc, w) * real_sqrt(calc, 0.5 * (r + real_sqrt(calc, 1.0 + r * r)));
    }
    if (x >= 0.0) {
        return {t, y / (2.0 * t)};
    }
    const double im = y >= 0.0 ? t : -t;
    return {y / (2.0 * im), im};
}

calc_value complex_ln(calculator& calc, calc_value z) {
    const double x = z.re;
    const double y = z.im;
    const double big = std::fmax(std::fabs(x), std::fabs(y));
    // The sum of squares is kept where it neither overflows nor underflows;
    // at the extremes the modulus is taken without them, so that ln(1e200)
    // is not an overflow and ln(1e-200 i) not a zero.
    const double m = (big > SQUARES_HIGH || big < SQUARES_LOW) ? complex_modulus(z) : real_sqrt(calc, x * x + y * y);
    if (m <= 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    return {std::log(m), complex_arg(z)};
}

calc_value complex_power(calculator& calc, calc_value z, calc_value w) {
    const double x = z.re;
    const double y = z.im;
    const double p = w.re;
    const double q = w.im;
    if (p == 0.0 && q == 0.0) {
        return {1.0, 0.0};
    }
    if (x == 0.0 && y == 0.0) {
        if (p < 0.0 && q == 0.0) {
            raise_error(calc, ERR_DOMAIN);
        }
        return {};
    }
    if (y == 0.0 && q == 0.0 && fuzzy_frac_part(p) == 0.0) {
        return {real_power(calc, x, p), 0.0};
    }
    const double r = complex_modulus(z);
    // A zero imaginary part has the angle 0 or pi whatever the sign of the
    // zero, so a negative real base always gives the principal root.
    const double theta = y == 0.0 ? (x < 0.0 ? std::numbers::pi : 0.0) : std::atan2(y, x);
    const double m = real_power(calc, r, p) * std::exp(-theta * q);
    const double phi = theta * p + q * std::log(r);
    return {m * safe_cos(calc, phi), m * safe_sin(calc, phi)};
}

calc_value complex_atanh(calculator& calc, calc_value z) {
    const double x = z.re;
    const double y = z.im;
    if (x == 0.0) {
        return {0.0, std::atan(y)};
    }
    if (std::fabs(x) <= 1.0 && y == 0.0) {
        // x = +-1 divides by zero here, which the caller's protection reports.
        return {0.5 * std::log((1.0 + x) / (1.0 - x)), 0.0};
    }
    const calc_value q = complex_div(calc, {1.0 + x, y}, {1.0 - x, -y});
    if (error_pending(calc)) {
        return {};
    }
    const calc_value l = complex_ln(calc, q);
    return {0.5 * l.re, 0.5 * l.im};
}

calc_value complex_atan(calculator& calc, calc_value z) {
    const double x = z.re;
    const double y = z.im;
    if (x == 0.0 && y == 0.0) {
        return {};
    }
    if (y == 0.0) {
        return {std::atan(x), 0.0};
    }
    if (x == 0.0) {
        const calc_value h = complex_atanh(calc, {y, 0.0});
        return {-h.im, h.re};
    }
    // 1 - iz = (1 + y) - ix, 1 + iz = (1 - y) + ix
    const calc_value q = complex_div(calc, {1.0 + y, -x}, {1.0 - y, x});
    if (error_pending(calc)) {
        return {};
    }
    const calc_value l = complex_ln(calc, q);
    return {-0.5 * l.im, 0.5 * l.re};
}

calc_value complex_exp(const calculator& calc, calc_value z) {
    const double e = std::exp(z.re);
    return {e * safe_cos(calc, z.im), e * safe_sin(calc, z.im)};
}

}  // namespace vexlor
