// The Gamma function of a complex argument by the Lanczos approximation.

#include <array>
#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "science/functions/scalar_helpers.h"
#include "science/functions/special_functions.h"

namespace vexlor {

namespace {

constexpr std::array<double, 6> LANCZOS_COEFFICIENTS{76.18009172947146,  -86.50532032941678,   24.01409824083091,
                                                     -1.231739572450155, 0.001208650973866179, -5.395239384953e-06};
constexpr double LANCZOS_SERIES_START = 1.000000000190015;
constexpr double LANCZOS_OFFSET = 5.5;
constexpr double SQRT_TWO_PI = 2.5066282746310007;

// ln Gamma(z) by the Lanczos sum, accurate for Re z >= 0.
calc_value lanczos_log_gamma(calculator& calc, calc_value z) {
    // t = (z + 5.5) - (z + 0.5) ln(z + 5.5)
    const calc_value shifted{z.re + LANCZOS_OFFSET, z.im};
    const calc_value t = complex_sub(shifted, complex_mul({z.re + 0.5, z.im}, complex_ln(calc, shifted)));
    calc_value s{LANCZOS_SERIES_START, 0.0};
    for (std::size_t j = 0; j < LANCZOS_COEFFICIENTS.size(); ++j) {
        const calc_value term =
            complex_div(calc, {LANCZOS_COEFFICIENTS[j], 0.0}, {z.re + static_cast<double>(j) + 1.0, z.im});
        s = complex_add(s, term);
    }
    const calc_value l = complex_ln(calc, complex_div(calc, {SQRT_TWO_PI * s.re, SQRT_TWO_PI * s.im}, z));
    return complex_add(complex_neg(t), l);
}

}  // namespace

calc_value complex_gamma(calculator& calc, calc_value z) {
    if (z.im == 0.0 && z.re <= 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    calc_value g{};
    if (z.re >= 0.0) {
        g = lanczos_log_gamma(calc, z);
    } else {
        // The Lanczos sum loses its accuracy left of the imaginary axis (at
        // -5.3 + 0.1i already in the second digit), so the reflection
        // Gamma(z) = pi / (sin(pi z) Gamma(1 - z)) is taken there, in logarithms
        // so that a huge Gamma(1 - z) gives a tiny result, not an overflow.
        const double px = std::numbers::pi * z.re;
        const double py = std::numbers::pi * z.im;
        const calc_value sine{std::sin(px) * std::cosh(py), std::cos(px) * std::sinh(py)};
        const calc_value ls = complex_ln(calc, sine);
        const calc_value lg = lanczos_log_gamma(calc, {1.0 - z.re, -z.im});
        g = complex_sub({std::log(std::numbers::pi) - ls.re, -ls.im}, lg);
    }
    if (error_pending(calc)) {
        return {};
    }
    return complex_exp(calc, g);
}

}  // namespace vexlor
