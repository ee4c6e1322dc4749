#include "stats/stats_moments.h"

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

double accurate_mean(std::span<const double> v) {
    if (v.empty()) {
        return 0.0;
    }
    const auto n = static_cast<double>(v.size());
    double sum = 0.0;
    for (const double a : v) {
        sum += a;
    }
    const double first = sum / n;
    // The residuals about the first estimate are small and exact to form, so
    // their mean corrects the rounding of the sum: equal values give their
    // own value back exactly.
    double residual = 0.0;
    for (const double a : v) {
        residual += a - first;
    }
    return first + residual / n;
}

centred_sums centre(std::span<const double> x, std::span<const double> y) {
    centred_sums c;
    const bool pairs = !y.empty();
    const auto n = static_cast<double>(x.size());
    c.mean_x = accurate_mean(x);
    c.mean_y = pairs ? accurate_mean(y) : 0.0;
    double dx_sum = 0.0;
    double dy_sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - c.mean_x;
        dx_sum += dx;
        c.sxx += dx * dx;
        if (pairs) {
            const double dy = y[i] - c.mean_y;
            dy_sum += dy;
            c.syy += dy * dy;
            c.sxy += dx * dy;
        }
    }
    if (x.empty()) {
        return c;
    }
    // The corrected two-pass form: the deviation sums, 0 in exact
    // arithmetic, take out what rounding of the mean left behind.
    c.sxx = std::max(0.0, c.sxx - dx_sum * dx_sum / n);
    c.syy = std::max(0.0, c.syy - dy_sum * dy_sum / n);
    c.sxy -= dx_sum * dy_sum / n;
    return c;
}

double checked_result(calculator& calc, double v) {
    if (std::isnan(v)) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    if (std::isinf(v)) {
        raise_error(calc, ERR_OVERFLOW);
        return 0.0;
    }
    return v;
}

double checked_divide(calculator& calc, double numerator, double denominator) {
    if (denominator == 0.0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return 0.0;
    }
    return checked_result(calc, numerator / denominator);
}

double checked_log(calculator& calc, double v) {
    if (!(v > 0.0)) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    return checked_result(calc, std::log(v));
}

double checked_exp(calculator& calc, double v) { return checked_result(calc, std::exp(v)); }

double checked_sqrt(calculator& calc, double v) {
    if (v < 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    return checked_result(calc, real_power(calc, v, 0.5));
}

}  // namespace vexlor
