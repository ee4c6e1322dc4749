#include "science/functions/scalar_helpers.h"

#include <cmath>
#include <numbers>

#include "core/errors.h"

namespace vexlor {

namespace {

// The whole and fractional part that the fuzzy rule picks for x.
struct fuzzy_split {
    double whole = 0.0;
    double frac = 0.0;
};

fuzzy_split split_fuzzy(double x) {
    double w = 0.0;
    const double f = std::modf(x, &w);
    double ws = 0.0;
    const double fs = std::modf(x * FUZZY_SCALE, &ws);
    // When the scaled split wins, the fraction is that of x itself measured
    // from the lifted integer (-1e-11 for 2.99999999999), so that whole part
    // plus fraction is still x. The fraction of the scaled x would be off by
    // x * 5e-11: fromHMS(1.15) would show 1.2500000002.
    // The scaled split wins when it reached the next integer in magnitude.
    // Beyond 2e10 the scaling moves x by more than 1, so it must also have
    // left a smaller fraction; otherwise iPart(1e20) would be 1.00000000005e20.
    if (ws != w && std::fabs(ws) > std::fabs(w) && std::fabs(ws) - std::fabs(w) == 1.0 &&
        std::fabs(fs) < std::fabs(f)) {
        return {ws, x - ws};
    }
    return {w, f};
}

double snap(const calculator& calc, double v) {
    if (calc.settings.face != PLOT_MODE && std::fabs(v) < SNAP_LIMIT) {
        return 0.0;
    }
    return v;
}

double to_radians_factor(angle_unit unit) {
    switch (unit) {
        case DEGREE:
            return DEG_TO_RAD;
        case GRADIAN:
            return GRAD_TO_RAD;
        case RADIAN:
            break;
    }
    return 1.0;
}

double from_radians_factor(angle_unit unit) {
    switch (unit) {
        case DEGREE:
            return RAD_TO_DEG;
        case GRADIAN:
            return RAD_TO_GRAD;
        case RADIAN:
            break;
    }
    return 1.0;
}

}  // namespace

double fuzzy_int_part(double x) { return split_fuzzy(x).whole; }

double fuzzy_frac_part(double x) { return split_fuzzy(x).frac; }

int to_int_arg(calculator& calc, double x, int lo, int hi, int error) {
    if (std::fabs(x) <= INT_ARG_LIMIT && fuzzy_frac_part(x) == 0.0) {
        const int value = static_cast<int>(x);
        if (lo <= value && value <= hi) {
            return value;
        }
    }
    raise_error(calc, error);
    return 0;
}

double round_half_away(double x) {
    const double c = std::ceil(x);
    const double f = std::floor(x);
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
        const double d = std::fabs(std::fmod(1.0 / p, 2.0));
        if (std::fabs(d - 1.0) < SNAP_LIMIT) {
            return -std::pow(std::fabs(base), p);
        }
    }
    return std::pow(base, p);
}

double real_sqrt(calculator& calc, double x) { return real_power(calc, x, 0.5); }

double safe_sin(const calculator& calc, double x) { return snap(calc, std::sin(x)); }

double safe_cos(const calculator& calc, double x) { return snap(calc, std::cos(x)); }

double safe_tan(calculator& calc, double x) {
    if (safe_sin(calc, x) == 0.0) {
        return 0.0;
    }
    if (safe_cos(calc, x) == 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    return snap(calc, std::tan(x));
}

calc_value angle_to_radians(const calculator& calc, calc_value z) {
    const double k = to_radians_factor(calc.settings.angle);
    return {z.re * k, z.im * k};
}

calc_value angle_from_radians(const calculator& calc, calc_value z) {
    const double k = from_radians_factor(calc.settings.angle);
    return {z.re * k, z.im * k};
}

double angle_to_radians(const calculator& calc, double x) { return x * to_radians_factor(calc.settings.angle); }

double angle_from_radians(const calculator& calc, double x) { return x * from_radians_factor(calc.settings.angle); }

calc_value polar_to_rect(calculator& calc, int unit, double r, double theta) {
    double k = 1.0;
    switch (unit) {
        case RADIAN:
            k = 1.0;
            break;
        case DEGREE:
            k = DEG_TO_RAD;
            break;
        case GRADIAN:
            k = GRAD_TO_RAD;
            break;
        default:
            raise_error(calc, ERR_UNEXPECTED);
            return {};
    }
    return {r * safe_cos(calc, k * theta), r * safe_sin(calc, k * theta)};
}

double angle_of(const calculator& calc, calc_value z) {
    double a = 0.0;
    if (z.re == 0.0) {
        if (z.im != 0.0) {
            a = z.im > 0.0 ? 0.5 * std::numbers::pi : -0.5 * std::numbers::pi;
        }
    } else {
        a = std::atan(z.im / z.re);
        if (z.re < 0.0) {
            a += z.im >= 0.0 ? std::numbers::pi : -std::numbers::pi;
        }
    }
    return angle_from_radians(calc, a);
}

}  // namespace vexlor
