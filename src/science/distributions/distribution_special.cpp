#include "science/distributions/distribution_special.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexlor {

namespace {

constexpr std::array<double, 6> LANCZOS{76.18009172947146,  -86.50532032941678,   24.01409824083091,
                                        -1.231739572450155, 0.001208650973866179, -5.395239384953e-06};
constexpr double LANCZOS_START = 1.000000000190015;
constexpr double SQRT_TWO_PI = 2.506628274631001;
constexpr double HALF_LN_TWO_PI = 0.91893853320467274;
constexpr double STIRLING_FROM = 700.0;

// The series and continued fractions run until they settle. Their terms
// shrink geometrically once the index passes a few square roots of the
// largest parameter (near x = a the gamma series needs about 11 sqrt(a)
// terms for its 1e-20, the fractions fewer), so the limit grows with that
// root and only stops what does not converge. Past the cap (parameters
// beyond about 1e11, where the prefactor has lost its digits anyway) the
// computation is refused rather than left to run for minutes.
constexpr double ITERATIONS_BASE = 1000.0;
constexpr double ITERATIONS_PER_ROOT = 20.0;
constexpr double ITERATIONS_CAP = 1e7;
constexpr double TOLERANCE = 1e-20;
constexpr double FLOOR = 1e-50;

constexpr tail_pair failed() { return {}; }
constexpr tail_pair from_lower(double v) { return {v, 1.0 - v, true}; }
constexpr tail_pair from_upper(double v) { return {1.0 - v, v, true}; }

double floored(double v) { return std::fabs(v) < FLOOR ? FLOOR : v; }

int iteration_limit(double largest_parameter) {
    const double n = ITERATIONS_BASE + ITERATIONS_PER_ROOT * std::sqrt(largest_parameter);
    return static_cast<int>(std::min(n, ITERATIONS_CAP));
}

// e^(-x + a ln x - lnGamma(a)), the factor in front of both forms of P and Q.
double gamma_prefix(double a, double x) { return std::exp(-x + a * std::log(x) - log_gamma(a)); }

// The continued fraction of the incomplete beta function (modified Lentz);
// false when it does not settle within the iteration limit.
bool beta_fraction(double a, double b, double x, double& result) {
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = a - 1.0;
    double c = 1.0;
    double d = 1.0 / floored(1.0 - qab * x / qap);
    double h = d;
    const int limit = iteration_limit(std::max(a, b));
    for (int m = 1; m <= limit; ++m) {
        const double dm = m;
        const double m2 = 2.0 * dm;
        double aa = dm * (b - dm) * x / ((qam + m2) * (a + m2));
        d = 1.0 / floored(1.0 + aa * d);
        c = floored(1.0 + aa / c);
        h *= d * c;
        aa = -(a + dm) * (qab + dm) * x / ((a + m2) * (qap + m2));
        d = 1.0 / floored(1.0 + aa * d);
        c = floored(1.0 + aa / c);
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < TOLERANCE) {
            result = h;
            return true;
        }
    }
    return false;
}

}  // namespace

double log_gamma(double x) {
    if (x >= STIRLING_FROM) {
        // Stirling's series with its correction terms 1/(12x) - 1/(360x^3)
        // + 1/(1260x^5): accurate to double precision from 700 on, where the
        // bare formula is about 1/(12x) short.
        const double inv = 1.0 / x;
        const double inv2 = inv * inv;
        return (x - 0.5) * std::log(x) - x + HALF_LN_TWO_PI + inv * (1.0 / 12.0 - inv2 * (1.0 / 360.0 - inv2 / 1260.0));
    }
    double ser = LANCZOS_START;
    for (std::size_t i = 0; i < LANCZOS.size(); ++i) {
        ser += LANCZOS[i] / (x + static_cast<double>(i + 1));
    }
    return std::log(SQRT_TWO_PI * ser / x) - ((x + 5.5) - (x + 0.5) * std::log(x + 5.5));
}

tail_pair incomplete_gamma(double a, double x) {
    if (!(x >= 0.0) || !(a > 0.0)) {
        return failed();
    }
    if (x < a + 1.0) {
        if (x == 0.0) {
            return from_lower(0.0);
        }
        double del = 1.0 / a;
        double sum = del;
        const int limit = iteration_limit(a);
        for (int n = 1; n <= limit; ++n) {
            del *= x / (a + n);
            sum += del;
            if (std::fabs(del) < std::fabs(sum) * TOLERANCE) {
                return from_lower(sum * gamma_prefix(a, x));
            }
        }
        return failed();
    }
    double b = x + 1.0 - a;
    double g = 1.0 / FLOOR;
    double d = 1.0 / b;
    double h = d;
    const int limit = iteration_limit(a);
    for (int i = 1; i <= limit; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = floored(an * d + b);
        g = floored(b + an / g);
        d = 1.0 / d;
        h *= d * g;
        if (std::fabs(d * g - 1.0) < TOLERANCE) {
            return from_upper(gamma_prefix(a, x) * h);
        }
    }
    return failed();
}

tail_pair incomplete_beta(double x, double one_minus_x, double a, double b) {
    if (!(x >= 0.0 && x <= 1.0) || !(a > 0.0) || !(b > 0.0)) {
        return failed();
    }
    if (x == 0.0) {
        return from_lower(0.0);
    }
    if (one_minus_x <= 0.0) {
        return from_lower(1.0);
    }
    const double bt =
        std::exp(log_gamma(a + b) - log_gamma(a) - log_gamma(b) + a * std::log(x) + b * std::log(one_minus_x));
    double fraction = 0.0;
    if (x < (a + 1.0) / (a + b + 2.0)) {
        if (!beta_fraction(a, b, x, fraction)) {
            return failed();
        }
        return from_lower(bt * fraction / a);
    }
    if (!beta_fraction(b, a, one_minus_x, fraction)) {
        return failed();
    }
    return from_upper(bt * fraction / b);
}

tail_pair incomplete_beta(double x, double a, double b) { return incomplete_beta(x, 1.0 - x, a, b); }

}  // namespace vexlor
