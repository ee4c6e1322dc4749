/*
 * Computes one statistics value from the stored points at each request, without caching.
 * stats_value rejects a bad type, missing data and missing y data in that order, then views the
 * first n points as spans and passes them to the sum, extreme and deviation helpers, or calls
 * regression. Errors stay pending in the calculator, and a check at the end turns the result into
 * 0.
 */
#include "stats/stats_values.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "stats/stats_moments.h"
#include "stats/stats_regression.h"

namespace vexlor {

namespace {

// Indexed by stats_value_type, so the entries must keep the order of the enum. The weighted means
// and the regression values are true because they read y as well.
constexpr std::array<bool, STATS_VALUE_COUNT> NEEDS_Y{
    true, true, true,  false, false, false, false, false, true, true,  true,
    true, true, false, false, true,  true,  true,  true,  true, false,
};

// The smallest (or largest) value, replaced only by a strictly smaller (or
// larger) one in the order of the points.
double extreme(std::span<const double> v, bool largest) {
    // Needs at least one point; stats_value has already returned when n is 0.
    double e = v[0];
    for (const double a : v) {
        if (largest ? a > e : a < e) {
            e = a;
        }
    }
    return e;
}

double sum(std::span<const double> v) {
    double s = 0.0;
    for (const double a : v) {
        s += a;
    }
    return s;
}

double sum_of_squares(std::span<const double> v) {
    double s = 0.0;
    for (const double a : v) {
        s += a * a;
    }
    return s;
}

double sum_of_products(std::span<const double> x, std::span<const double> y) {
    double s = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        s += x[i] * y[i];
    }
    return s;
}

// sqrt(S((v - mean)^2) / divisor).
double deviation(calculator& calc, std::span<const double> v, double divisor) {
    // For 2, 4, 4, 4, 5, 5, 7, 9 the mean is 5 and the squared differences add up to 32: divisor 8
    // gives the deviation 2, divisor 7 about 2.14.
    const centred_sums c = centre(v, {});
    const double variance = checked_divide(calc, c.sxx, divisor);
    return error_pending(calc) ? 0.0 : checked_sqrt(calc, variance);
}

}  // namespace

bool stats_value_needs_y(int type) {
    return type >= 0 && type < STATS_VALUE_COUNT && NEEDS_Y[static_cast<std::size_t>(type)];
}

double stats_value(calculator& calc, int type) {
    if (type < 0 || type >= STATS_VALUE_COUNT) {
        raise_error(calc, ERR_UNEXPECTED);
        return 0.0;
    }
    const stats_data& s = calc.stats;
    // n is answered before the check for points, so an empty data set reads as 0 and raises no
    // error.
    if (type == STAT_N) {
        return s.n;
    }
    if (s.n == 0) {
        raise_error(calc, ERR_NO_STATS_DATA);
        return 0.0;
    }
    if (stats_value_needs_y(type) && calc.settings.stats_var != STATS_DOUBLE_VAR) {
        raise_error(calc, ERR_NO_STATS_Y_DATA);
        return 0.0;
    }
    const auto count = static_cast<std::size_t>(s.n);
    const std::span<const double> x(s.x.data(), count);
    const std::span<const double> y(s.y.data(), count);
    const double n = s.n;
    double v = 0.0;
    switch (type) {
        case STAT_XY_SUM:
            v = sum_of_products(x, y);
            break;
        case STAT_X_MEAN_W:
            // y is the weight of x: x = 1, 3 with y = 1, 3 gives 10 / 4 = 2.5. Weights can add up
            // to 0, hence the checked division; the plain means divide by an n that is not 0 here.
            v = checked_divide(calc, sum_of_products(x, y), sum(y));
            break;
        case STAT_Y_MEAN_W:
            v = checked_divide(calc, sum_of_products(x, y), sum(x));
            break;
        case STAT_X_MEAN:
            v = sum(x) / n;
            break;
        case STAT_X_SUM:
            v = sum(x);
            break;
        case STAT_X_SUM_SQ:
            v = sum_of_squares(x);
            break;
        case STAT_X_SD:
            v = deviation(calc, x, n);
            break;
        case STAT_X_SD_1:
            // A single point makes this divisor 0, so it has no sample deviation, only a
            // population one.
            v = deviation(calc, x, n - 1.0);
            break;
        case STAT_Y_MEAN:
            v = sum(y) / n;
            break;
        case STAT_Y_SUM:
            v = sum(y);
            break;
        case STAT_Y_SUM_SQ:
            v = sum_of_squares(y);
            break;
        case STAT_Y_SD:
            v = deviation(calc, y, n);
            break;
        case STAT_Y_SD_1:
            v = deviation(calc, y, n - 1.0);
            break;
        case STAT_X_MIN:
            v = extreme(x, false);
            break;
        case STAT_X_MAX:
            v = extreme(x, true);
            break;
        case STAT_Y_MIN:
            v = extreme(y, false);
            break;
        case STAT_Y_MAX:
            v = extreme(y, true);
            break;
        case STAT_A:
            // r is not asked for, because it fails when all y' are equal, while such a level line
            // still has an a and a b.
            v = regression(calc, false).a;
            break;
        case STAT_B:
            v = regression(calc, false).b;
            break;
        case STAT_R:
            v = regression(calc, true).r;
            break;
        default:
            break;
    }
    return error_pending(calc) ? 0.0 : checked_result(calc, v);
}

}  // namespace vexlor
