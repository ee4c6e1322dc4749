/*
 * Fits one of four models to the paired statistics data and predicts y from x or x from y. The
 * data is copied, with logarithms taken where the model needs them, so that a straight-line fit on
 * centred sums serves all four. Predictions fit afresh on each call and then apply or invert the
 * model. Errors travel as the calculator's pending error, so a stage's value counts only after
 * that has been checked.
 */
#include "stats/stats_regression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "science/functions/scalar_helpers.h"
#include "stats/stats_moments.h"

namespace vexlor {

namespace {

// The logarithmic model is y = a ln x + b, the exponential y = b e^(a x) and the power model y = b
// x^a. Taking ln of y in the last two makes them linear, with ln b as the intercept.
bool logarithmic_x(regression_model m) { return m == R_LOGARITHMIC || m == R_POWER; }
bool logarithmic_y(regression_model m) { return m == R_EXPON || m == R_POWER; }

// The data transformed for the model, or false after a failed logarithm.
bool transform(calculator& calc, std::span<double> xt, std::span<double> yt) {
    const regression_model m = calc.settings.regression;
    const stats_data& s = calc.stats;
    for (std::size_t i = 0; i < xt.size(); ++i) {
        // A value of 0 or less under a logarithm raises an error and ends the whole fit; the
        // stored data is untouched.
        xt[i] = logarithmic_x(m) ? checked_log(calc, s.x[i]) : s.x[i];
        yt[i] = logarithmic_y(m) ? checked_log(calc, s.y[i]) : s.y[i];
        if (error_pending(calc)) {
            return false;
        }
    }
    return true;
}

// sqrt(sxx syy), as one root of the product while the product stays in the
// normal range, else as a product of roots.
double root_of_product(calculator& calc, double sxx, double syy) {
    const double product = sxx * syy;
    // For sums of 1e200 each the product overflows, but the separate roots give 1e100 * 1e100 =
    // 1e200. A product too small for full precision takes the same way out.
    if (std::isfinite(product) && product >= std::numeric_limits<double>::min()) {
        return checked_sqrt(calc, product);
    }
    return checked_sqrt(calc, sxx) * checked_sqrt(calc, syy);
}

}  // namespace

bool regression_has_data(calculator& calc) {
    if (calc.stats.n == 0) {
        raise_error(calc, ERR_NO_STATS_DATA);
        return false;
    }
    if (calc.settings.stats_var != STATS_DOUBLE_VAR) {
        raise_error(calc, ERR_NO_STATS_Y_DATA);
        return false;
    }
    return true;
}

regression_fit regression(calculator& calc, bool want_r) {
    if (error_pending(calc) || !regression_has_data(calc)) {
        return {};
    }
    const auto n = static_cast<std::size_t>(calc.stats.n);
    std::array<double, STATS_MAX_POINTS> xt{};
    std::array<double, STATS_MAX_POINTS> yt{};
    const std::span<double> xs(xt.data(), n);
    const std::span<double> ys(yt.data(), n);
    if (!transform(calc, xs, ys)) {
        return {};
    }
    const centred_sums c = centre(xs, ys);
    regression_fit fit;
    // Points (1,3), (2,5), (3,7) give sxy = 4 and sxx = 2, so a = 2 and b = 5 - 2 * 2 = 1. If all
    // x are equal, sxx is 0 and the fit fails with a division by zero.
    fit.a = checked_divide(calc, c.sxy, c.sxx);
    fit.b = c.mean_y - fit.a * c.mean_x;
    if (logarithmic_y(calc.settings.regression)) {
        fit.b = checked_exp(calc, fit.b);
    }
    // Constant y values make syy 0 and r a division by zero, though the line itself is fine.
    // Predictions pass false here and so still work on such data.
    if (want_r && !error_pending(calc)) {
        const double den = root_of_product(calc, c.sxx, c.syy);
        if (!error_pending(calc)) {
            // |r| <= 1 exactly; rounding must not push it past.
            fit.r = std::clamp(checked_divide(calc, c.sxy, den), -1.0, 1.0);
        }
    }
    if (error_pending(calc)) {
        return {};
    }
    return fit;
}

double regress_y(calculator& calc, calc_value x) {
    if (!x.is_real()) {
        raise_error(calc, ERR_DATA_TYPE);
        return 0.0;
    }
    const regression_fit f = regression(calc, false);
    if (error_pending(calc)) {
        return 0.0;
    }
    double y = 0.0;
    switch (calc.settings.regression) {
        case R_LINEAR:
            y = f.a * x.re + f.b;
            break;
        case R_LOGARITHMIC:
            // A failed logarithm yields 0 and the sum still goes through; the check at the end
            // discards it.
            y = f.a * checked_log(calc, x.re) + f.b;
            break;
        case R_EXPON:
            y = f.b * checked_exp(calc, f.a * x.re);
            break;
        case R_POWER:
            y = f.b * real_power(calc, x.re, f.a);
            break;
    }
    return error_pending(calc) ? 0.0 : checked_result(calc, y);
}

double regress_x(calculator& calc, calc_value y) {
    if (!y.is_real()) {
        raise_error(calc, ERR_DATA_TYPE);
        return 0.0;
    }
    const regression_fit f = regression(calc, false);
    if (error_pending(calc)) {
        return 0.0;
    }
    double x = 0.0;
    switch (calc.settings.regression) {
        case R_LINEAR:
            // A flat fit has a = 0 and cannot be inverted, so this divides by zero and raises the
            // error.
            x = checked_divide(calc, y.re - f.b, f.a);
            break;
        case R_LOGARITHMIC:
            x = checked_exp(calc, checked_divide(calc, y.re - f.b, f.a));
            break;
        case R_EXPON: {
            const double ratio = checked_divide(calc, y.re, f.b);
            // Each step waits for the one before: the 0 returned by a failed division would
            // otherwise go into the logarithm and raise a second error.
            const double log_ratio = error_pending(calc) ? 0.0 : checked_log(calc, ratio);
            x = error_pending(calc) ? 0.0 : checked_divide(calc, log_ratio, f.a);
            break;
        }
        case R_POWER: {
            const double ratio = checked_divide(calc, y.re, f.b);
            const double inverse = error_pending(calc) ? 0.0 : checked_divide(calc, 1.0, f.a);
            // Inverts y = b x^a as (y / b)^(1 / a): with b = 2, a = 2 and y = 18 the ratio is 9,
            // the exponent 0.5 and x = 3.
            x = error_pending(calc) ? 0.0 : real_power(calc, ratio, inverse);
            break;
        }
    }
    return error_pending(calc) ? 0.0 : checked_result(calc, x);
}

}  // namespace vexlor
