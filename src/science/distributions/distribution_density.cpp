// The density functions. Those built on the Gamma function are summed as
// logarithms and exponentiated once, so that their Gamma factors (which
// overflow above 171) and powers never leave the double range on the way to
// a result that is in it.

#include <cmath>
#include <limits>
#include <numbers>

#include "core/calculator.h"
#include "science/distributions/distribution_checks.h"
#include "science/distributions/distribution_functions.h"
#include "science/distributions/distribution_special.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using namespace distribution_detail;

namespace {

constexpr double SQRT_TWO_PI = 2.5066282746310002;
constexpr double HUGE_RATIO = 1e150;    // beyond it the square would overflow
constexpr double HUGE_PRODUCT = 1e290;  // beyond it 1 + product is the product
constexpr int FACTORIAL_TABLE_TOP = 170;
constexpr double STIRLING_FROM = 700.0;

// p ln x, the logarithm of the power x^p for x >= 0. A zero base follows the
// power rule: 0^0 = 1, 0^p = 0 for p > 0, and a negative p is "Domain Error".
double log_of_power(calculator& calc, double x, double p) {
    if (p == 0.0) {
        return 0.0;
    }
    if (x == 0.0) {
        if (p < 0.0) {
            raise_error(calc, ERR_DOMAIN);
            return 0.0;
        }
        return -std::numeric_limits<double>::infinity();
    }
    return p * std::log(x);
}

// lnGamma(a + b) - lnGamma(a). For large a the difference of Stirling's
// series is taken term by term, so that the two large logarithms do not
// cancel.
double log_gamma_step(double a, double b) {
    if (a < STIRLING_FROM) {
        return log_gamma(a + b) - log_gamma(a);
    }
    const auto correction = [](double x) { return (1.0 / 12.0 - 1.0 / (360.0 * x * x)) / x; };
    const double ab = a + b;
    return (a - 0.5) * std::log1p(b / a) + b * std::log(ab) - b + correction(ab) - correction(a);
}

// ln n! by the factorial table where it reaches, else lnGamma(n + 1).
double log_factorial(calculator& calc, double n) {
    if (n <= FACTORIAL_TABLE_TOP) {
        return std::log(special_function(calc, special_op::FACTORIAL, real_value(n)).re);
    }
    return log_gamma(n + 1.0);
}

}  // namespace

double normalPdf(calculator& calc, double x, double u, double sigma) {
    if (!require(calc, sigma > 0.0)) {
        return 0.0;
    }
    const double z = (x - u) / sigma;
    if (std::fabs(z) > HUGE_RATIO) {
        return 0.0;
    }
    return std::exp(-0.5 * z * z) / (SQRT_TWO_PI * sigma);
}

double tPdf(calculator& calc, double x, double df) {
    if (!require(calc, df > 0.0)) {
        return 0.0;
    }
    const double s = std::fabs(x) / std::sqrt(df);
    const double log_base = s > HUGE_RATIO ? 2.0 * std::log(s) : std::log1p(s * s);
    return std::exp(log_gamma_step(0.5 * df, 0.5) - 0.5 * (df + 1.0) * log_base -
                    0.5 * std::log(df * std::numbers::pi));
}

double chiSqPdf(calculator& calc, double x, double df) {
    double k = 0.0;
    if (!require(calc, x >= 0.0) || !require_integer(calc, df, 1, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    const double half = 0.5 * k;
    const double log_x = log_of_power(calc, x, half - 1.0);
    if (error_pending(calc)) {
        return 0.0;
    }
    return std::exp(log_x - 0.5 * x - half * std::numbers::ln2 - log_gamma(half));
}

double FPdf(calculator& calc, double x, double n, double d) {
    double nn = 0.0;
    double dd = 0.0;
    if (!require(calc, x >= 0.0) || !require_integer(calc, n, 1, INTEGER_LIMIT, nn) ||
        !require_integer(calc, d, 1, INTEGER_LIMIT, dd)) {
        return 0.0;
    }
    const double log_x = log_of_power(calc, x, 0.5 * nn - 1.0);
    if (error_pending(calc)) {
        return 0.0;
    }
    const double ratio = nn / dd;
    const double log_base = x > HUGE_PRODUCT / ratio ? std::log(ratio) + std::log(x) : std::log1p(ratio * x);
    const double log_coefficient = log_gamma_step(0.5 * dd, 0.5 * nn) - log_gamma(0.5 * nn);
    return std::exp(log_coefficient + 0.5 * nn * std::log(ratio) + log_x - 0.5 * (nn + dd) * log_base);
}

double binomPdf(calculator& calc, double x, double n, double p) {
    double k = 0.0;
    double trials = 0.0;
    if (!require(calc, is_probability(p)) || !require_integer(calc, x, 0, INTEGER_LIMIT, k) ||
        !require_integer(calc, n, 1, INTEGER_LIMIT, trials)) {
        return 0.0;
    }
    if (trials <= FACTORIAL_TABLE_TOP) {
        const double ways = special_function2(calc, special2_op::NCR, real_value(trials), real_value(k)).re;
        if (error_pending(calc)) {
            return 0.0;
        }
        return ways * real_power(calc, p, k) * real_power(calc, 1.0 - p, trials - k);
    }
    // Beyond the factorial table the coefficient is summed as logarithms.
    if (!require(calc, k <= trials)) {
        return 0.0;
    }
    if (p == 0.0 || p == 1.0) {
        return k == (p == 0.0 ? 0.0 : trials) ? 1.0 : 0.0;
    }
    return std::exp(log_gamma(trials + 1.0) - log_gamma(k + 1.0) - log_gamma(trials - k + 1.0) + k * std::log(p) +
                    (trials - k) * std::log1p(-p));
}

double poissonPdf(calculator& calc, double x, double u) {
    double k = 0.0;
    if (!require(calc, u > 0.0) || !require_integer(calc, x, 0, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    const double log_u = std::log(u);
    if (k <= FACTORIAL_TABLE_TOP && k * log_u < 700.0 && u < 700.0) {
        const double factorial = special_function(calc, special_op::FACTORIAL, real_value(k)).re;
        return real_power(calc, u, k) * std::exp(-u) / factorial;
    }
    return std::exp(k * log_u - u - log_factorial(calc, k));
}

double geometPdf(calculator& calc, double x, double p) {
    double k = 0.0;
    if (!require(calc, is_probability(p)) || !require_integer(calc, x, 1, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    return real_power(calc, 1.0 - p, k - 1.0) * p;
}

double weibullPdf(calculator& calc, double x, double alpha, double beta) {
    if (!require(calc, alpha > 0.0) || !require(calc, beta >= 1.0)) {
        return 0.0;
    }
    const double power = real_power(calc, x, beta - 1.0);
    return alpha * beta * power * std::exp(-alpha * real_power(calc, x, beta));
}

double gammaPdf(calculator& calc, double x, double alpha, double lambda) {
    if (!require(calc, alpha > 0.0) || !require(calc, lambda > 0.0) || !require(calc, x >= 0.0)) {
        return 0.0;
    }
    const double log_x = log_of_power(calc, x, alpha - 1.0);
    if (error_pending(calc)) {
        return 0.0;
    }
    return std::exp(alpha * std::log(lambda) + log_x - lambda * x - log_gamma(alpha));
}

double exponPdf(calculator& /*calc*/, double x, double lambda) { return lambda * std::exp(-lambda * x); }

}  // namespace vexlor
