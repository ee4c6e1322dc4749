// The cumulative functions. Each point is evaluated as the pair of its two
// tails, P(X <= x) and P(X > x), each computed where it is small so that it
// keeps its digits; the interval forms take the difference of whichever
// tails are small at both bounds, which is the same value in exact
// arithmetic as F(upper) - F(lower) and far more accurate in the far tails.

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "science/distributions/distribution_checks.h"
#include "science/distributions/distribution_functions.h"
#include "science/distributions/distribution_special.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using namespace distribution_detail;

namespace {

constexpr double ZERO_POINT = 1e-20;    // |x| below it is the centre (t) or zero (F)
constexpr double HUGE_RATIO = 1e150;    // beyond it the square would overflow
constexpr double HUGE_PRODUCT = 1e290;  // beyond it 1 + product is the product

// A point whose series or continued fraction did not converge has no value:
// "Math Error", never a number that looks like a probability.
double not_converged(calculator& calc) {
    raise_error(calc, ERR_MATH);
    return 0.0;
}

// |F(b) - F(a)|.
double interval(calculator& calc, const tail_pair& a, const tail_pair& b) {
    if (!a.converged || !b.converged) {
        return not_converged(calc);
    }
    if (a.upper <= 0.5 && b.upper <= 0.5) {
        return std::fabs(a.upper - b.upper);
    }
    return std::fabs(b.lower - a.lower);
}

// A single probability; one that failed or, where asked, came out above 1
// is "Math Error".
double probability(calculator& calc, bool converged, double value, bool above_one_fails) {
    if (!converged || (above_one_fails && value > 1.0)) {
        return not_converged(calc);
    }
    return value;
}

// F(x) = 0.5 +- 0.5 P(1/2, z^2/2), the minus for z < 0.
tail_pair normal_point(double x, double u, double sigma) {
    const double z = (x - u) / sigma;
    tail_pair g{1.0, 0.0, true};
    if (std::fabs(z) <= HUGE_RATIO) {
        g = incomplete_gamma(0.5, 0.5 * z * z);
    }
    if (!g.converged) {
        return {};
    }
    const double centre_side = 0.5 + 0.5 * g.lower;
    const double far_side = 0.5 * g.upper;
    return z < 0.0 ? tail_pair{far_side, centre_side, true} : tail_pair{centre_side, far_side, true};
}

// F(x) = v for x <= 0 and 1 - v for x > 0, v = I(df/(df + x^2); df/2, 1/2) / 2.
tail_pair t_point(double x, double df) {
    if (std::fabs(x) < ZERO_POINT) {
        return {0.5, 0.5, true};
    }
    const double s = std::fabs(x) / std::sqrt(df);
    tail_pair i{0.0, 1.0, true};
    if (s <= HUGE_RATIO) {
        const double w = s * s;  // x^2 / df
        i = incomplete_beta(1.0 / (1.0 + w), w / (1.0 + w), 0.5 * df, 0.5);
    }
    if (!i.converged) {
        return {};
    }
    const double v = 0.5 * i.lower;
    const double rest = 0.5 + 0.5 * i.upper;
    return x <= 0.0 ? tail_pair{v, rest, true} : tail_pair{rest, v, true};
}

// F(x) = 0 at zero, else 1 - I(d/(d + n x); d/2, n/2).
tail_pair f_point(double x, double n, double d) {
    if (std::fabs(x) < ZERO_POINT) {
        return {0.0, 1.0, true};
    }
    const double ratio = n / d;
    tail_pair i{0.0, 1.0, true};
    if (x <= HUGE_PRODUCT / ratio) {
        const double r = ratio * x;  // n x / d
        i = incomplete_beta(1.0 / (1.0 + r), r / (1.0 + r), 0.5 * d, 0.5 * n);
    }
    if (!i.converged) {
        return {};
    }
    return {i.upper, i.lower, true};
}

// F(x) = 1 - e^(-alpha x^beta); the tail is the exponential itself.
tail_pair weibull_point(calculator& calc, double x, double alpha, double beta) {
    const double e = -alpha * real_power(calc, x, beta);
    return {-std::expm1(e), std::exp(e), true};
}

// An interval whose result comes out above 1 counts as failed (tCdf, FCdf).
double checked_interval(calculator& calc, const tail_pair& a, const tail_pair& b) {
    const double v = interval(calc, a, b);
    return v > 1.0 ? not_converged(calc) : v;
}

}  // namespace

double normalCdf(calculator& calc, double lower, double upper, double u, double sigma) {
    if (!require(calc, sigma > 0.0)) {
        return 0.0;
    }
    return interval(calc, normal_point(lower, u, sigma), normal_point(upper, u, sigma));
}

double tCdf(calculator& calc, double lower, double upper, double df) {
    if (!require(calc, df > 0.0)) {
        return 0.0;
    }
    return checked_interval(calc, t_point(lower, df), t_point(upper, df));
}

double chiSqCdf(calculator& calc, double lower, double upper, double df) {
    double k = 0.0;
    if (!require(calc, lower >= 0.0) || !require(calc, upper >= 0.0) ||
        !require_integer(calc, df, 1, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    return interval(calc, incomplete_gamma(0.5 * k, 0.5 * lower), incomplete_gamma(0.5 * k, 0.5 * upper));
}

double FCdf(calculator& calc, double lower, double upper, double n, double d) {
    double nn = 0.0;
    double dd = 0.0;
    if (!require(calc, lower >= 0.0) || !require(calc, upper >= 0.0) ||
        !require_integer(calc, n, 1, INTEGER_LIMIT, nn) || !require_integer(calc, d, 1, INTEGER_LIMIT, dd)) {
        return 0.0;
    }
    return checked_interval(calc, f_point(lower, nn, dd), f_point(upper, nn, dd));
}

double binomCdf(calculator& calc, double x, double n, double p) {
    if (!require(calc, is_probability(p))) {
        return 0.0;
    }
    const double a = x + 1.0;
    const double b = n - x;
    // At or beyond the last outcome every trial count is covered; below the
    // first none is. The beta function has no form for these parameters.
    if (b <= 0.0) {
        return 1.0;
    }
    if (a <= 0.0) {
        return 0.0;
    }
    const tail_pair i = incomplete_beta(p, 1.0 - p, a, b);
    return probability(calc, i.converged, i.upper, true);
}

double poissonCdf(calculator& calc, double x, double u) {
    double k = 0.0;
    if (!require(calc, u > 0.0) || !require_integer(calc, x, 0, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    const tail_pair q = incomplete_gamma(k + 1.0, u);
    return probability(calc, q.converged, q.upper, false);
}

double geometCdf(calculator& calc, double x, double p) {
    double k = 0.0;
    if (!require(calc, is_probability(p)) || !require_integer(calc, x, 1, INTEGER_LIMIT, k)) {
        return 0.0;
    }
    // 1 - (1 - p)^x; certain success (p = 1) has no logarithm to take.
    if (p == 1.0) {
        return 1.0;
    }
    return -std::expm1(k * std::log1p(-p));
}

double weibullCdf(calculator& calc, double lower, double upper, double alpha, double beta) {
    if (!require(calc, alpha > 0.0) || !require(calc, beta >= 1.0)) {
        return 0.0;
    }
    const tail_pair a = weibull_point(calc, lower, alpha, beta);
    const tail_pair b = weibull_point(calc, upper, alpha, beta);
    return interval(calc, a, b);
}

double gammaCdf(calculator& calc, double lower, double upper, double alpha, double lambda) {
    if (!require(calc, alpha > 0.0) || !require(calc, lambda > 0.0) || !require(calc, lower >= 0.0) ||
        !require(calc, upper >= 0.0)) {
        return 0.0;
    }
    return interval(calc, incomplete_gamma(alpha, lambda * lower), incomplete_gamma(alpha, lambda * upper));
}

double exponCdf(calculator& /*calc*/, double lower, double upper, double lambda) {
    const double low = std::min(lower, upper);
    const double high = std::max(lower, upper);
    return std::fabs(std::exp(-lambda * low) - std::exp(-lambda * high));
}

}  // namespace vexlor
