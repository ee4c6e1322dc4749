/*
 * Gives the list and matrix code its number checks and its real and complex arithmetic. The fuzzy
 * split decides what counts as whole, both for integer arguments and for the exponent of a complex
 * power. That power in turn builds on the modulus, the real power and the snapped sine and cosine.
 * Errors are raised on the calculator passed in, and the routine then returns 0.
 */
#include "listmatrix/scalar_support.h"

#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor::lm {

namespace {
constexpr double FUZZY_SCALE = 1.00000000005;
constexpr double INT_ARG_LIMIT = 2000000000.0;
constexpr double SNAP_LIMIT = 1e-14;
constexpr double MANTISSA_HIGH = 9.99999999995;
constexpr double MANTISSA_LOW = 0.99999999995;

// Whether the scaled split is the one to use (it moved away from zero).
bool use_scaled(double whole, double scaled_whole) {
    // Scaling also enlarges whole numbers: 3 becomes 3.00000000015, whose whole part is still 3,
    // so the plain split with fraction 0 is kept.
    return scaled_whole != whole && std::fabs(scaled_whole) > std::fabs(whole);
}
}  // namespace

double fuzzy_int_part(double x) {
    double whole = 0.0;
    std::modf(x, &whole);
    double scaled_whole = 0.0;
    std::modf(x * FUZZY_SCALE, &scaled_whole);
    return use_scaled(whole, scaled_whole) ? scaled_whole : whole;
}

double fuzzy_frac_part(double x) {
    double whole = 0.0;
    const double frac = std::modf(x, &whole);
    double scaled_whole = 0.0;
    const double scaled_frac = std::modf(x * FUZZY_SCALE, &scaled_whole);
    return use_scaled(whole, scaled_whole) ? scaled_frac : frac;
}

int to_int_arg(calculator& calc, double x, int lo, int hi, int error) {
    // The size test comes first, so the cast below stays within int. NaN fails it too and ends in
    // the error.
    if (std::fabs(x) <= INT_ARG_LIMIT && fuzzy_frac_part(x) == 0.0) {
        const int value = static_cast<int>(x);
        if (value >= lo && value <= hi) {
            return value;
        }
    }
    raise_error(calc, error);
    return 0;
}

double round_half_away(double x) {
    const double c = std::ceil(x);
    const double f = std::floor(x);
    // The strict test sends a positive tie up and the other one sends a negative tie down: 2.5
    // gives 3, -2.5 gives -3.
    if (x > 0.0) {
        return x - f < c - x ? f : c;
    }
    return x - f <= c - x ? f : c;
}

double real_power(calculator& calc, double base, double p) {
    if (p == 0.0) {
        return 1.0;
    }
    if (base == 0.0) {
        if (p < 0.0) {
            raise_error(calc, ERR_DOMAIN);
        }
        return 0.0;
    }
    if (base < 0.0 && std::fabs(p) < 1.0) {
        // pow gives NaN for a negative base with a fractional exponent, so odd roots are taken
        // here: for -8 and 1/3, 1/p is 3, its remainder by 2 is 1, and the result is -2.
        const double d = std::fabs(std::fmod(1.0 / p, 2.0));
        if (std::fabs(d - 1.0) < SNAP_LIMIT) {
            return -std::pow(std::fabs(base), p);
        }
    }
    const double r = std::pow(base, p);
    if (std::isnan(r)) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    return r;
}

double real_sqrt(calculator& calc, double x) { return real_power(calc, x, 0.5); }

double safe_sin(const calculator& calc, double x) {
    const double v = std::sin(x);
    if (calc.settings.face != PLOT_MODE && std::fabs(v) < SNAP_LIMIT) {
        return 0.0;
    }
    return v;
}

double safe_cos(const calculator& calc, double x) {
    const double v = std::cos(x);
    if (calc.settings.face != PLOT_MODE && std::fabs(v) < SNAP_LIMIT) {
        return 0.0;
    }
    return v;
}

calc_value complex_add(calc_value a, calc_value b) { return {a.re + b.re, a.im + b.im}; }

calc_value complex_sub(calc_value a, calc_value b) { return {a.re - b.re, a.im - b.im}; }

calc_value complex_mul(calc_value a, calc_value b) { return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im}; }

calc_value complex_div(calculator& calc, calc_value x, calc_value y) {
    const double a = x.re;
    const double b = x.im;
    const double c = y.re;
    const double d = y.im;
    if (c == 0.0 && d == 0.0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return {};
    }
    // Dividing by the larger part keeps |r| at most 1. (1+2i)/(3+4i) takes the second branch with
    // r = 0.75 and t = 0.16, giving 0.44+0.08i.
    if (std::fabs(d) < std::fabs(c)) {
        const double r = d / c;
        const double t = 1.0 / (r * d + c);
        return {(r * b + a) * t, (b - r * a) * t};
    }
    const double r = c / d;
    const double t = 1.0 / (r * c + d);
    return {(r * a + b) * t, (r * b - a) * t};
}

double complex_modulus(double x, double y) {
    if (x == 0.0) {
        return std::fabs(y);
    }
    if (y == 0.0) {
        return std::fabs(x);
    }
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double big = ax > ay ? ax : ay;
    const double small = ax > ay ? ay : ax;
    // The zero exits above keep `big` from being 0. For 3 and 4, q is 0.75 and the result 4 * 1.25
    // = 5.
    const double q = small / big;
    return big * std::sqrt(1.0 + q * q);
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
    // Whole real powers skip the polar form, so (-2)^3 is -8 without rounding in the angle.
    if (y == 0.0 && q == 0.0 && fuzzy_frac_part(p) == 0.0) {
        return {real_power(calc, x, p), 0.0};
    }
    const double r = complex_modulus(x, y);
    const double theta = std::atan2(y, x);
    // For -8 to the power 1/3 the modulus is 2 and the angle pi/3, giving about 1+1.732i, where
    // real_power gives -2.
    const double m = real_power(calc, r, p) * std::exp(-theta * q);
    const double phi = theta * p + q * std::log(r);
    return {m * safe_cos(calc, phi), m * safe_sin(calc, phi)};
}

double mantissa_exponent(double x, bool want_mantissa) {
    double v = std::fabs(x);
    double e = 0.0;
    if (!std::isfinite(v)) {
        return want_mantissa ? v : 0.0;  // the scaling loops below would never end
    }
    // 250 takes two steps down to 2.5 with exponent 2; 0.05 takes two steps up to 5 with exponent
    // -2.
    while (v >= MANTISSA_HIGH) {
        v *= 0.1;
        e += 1.0;
    }
    if (v < MANTISSA_LOW) {
        while (v != 0.0) {
            v *= 10.0;
            e -= 1.0;
            if (v >= MANTISSA_LOW) {
                break;
            }
        }
    }
    return want_mantissa ? v : e;
}

}  // namespace vexlor::lm
