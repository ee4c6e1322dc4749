// Bessel functions J and Y of real order: the continued fraction CF1 for
// J'/J with downward recurrence in the order, then Temme's series for small x
// or Steed's complex continued fraction CF2 for larger x at the reduced order
// mu = nu - nl, and upward recurrence of Y back to nu.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "science/functions/special_functions.h"

namespace vexlor {

namespace {

constexpr double EPS = 1e-15;
constexpr double FPMIN = 1e-30;
constexpr int MAXIT = 10000;
constexpr double XMIN = 2.0;
constexpr double PI = std::numbers::pi;
// Orders beyond the integer argument limit would not fit the recurrence counter.
constexpr double ORDER_LIMIT = 2000000000.0;

// Chebyshev coefficients of the two auxiliary Gamma values of Temme's series.
constexpr std::array<double, 7> GAMMA1_COEFFICIENTS{-1.142022680371168, 0.0065165112670737, 0.0003087090173086,
                                                    -3.4706269649e-06,  6.9437664e-09,      3.67795e-11,
                                                    -1.356e-13};
constexpr std::array<double, 8> GAMMA2_COEFFICIENTS{
    1.843740587300905, -0.0768528408447867, 0.0012719271366546, -4.9717367042e-06,
    -3.31261198e-08,   2.423096e-10,        -1.702e-13,         -1.49e-15};

// Clenshaw summation of a Chebyshev series on [-1, 1] at t.
template <std::size_t N>
double chebyshev_sum(const std::array<double, N>& c, double t) {
    double d = 0.0;
    double dd = 0.0;
    const double t2 = 2.0 * t;
    for (std::size_t j = N - 1; j >= 1; --j) {
        const double sv = d;
        d = t2 * d - dd + c[j];
        dd = sv;
    }
    return t * d - dd + 0.5 * c[0];
}

// The auxiliary values of Temme's series for |mu| <= 1/2: gamma1, gamma2,
// 1/Gamma(1 + mu) and 1/Gamma(1 - mu).
struct temme_gammas {
    double gam1 = 0.0;
    double gam2 = 0.0;
    double gampl = 0.0;
    double gammi = 0.0;
};

temme_gammas temme_gamma_values(double mu) {
    const double t = 8.0 * mu * mu - 1.0;
    temme_gammas g;
    g.gam1 = chebyshev_sum(GAMMA1_COEFFICIENTS, t);
    g.gam2 = chebyshev_sum(GAMMA2_COEFFICIENTS, t);
    g.gampl = g.gam2 - mu * g.gam1;
    g.gammi = g.gam2 + mu * g.gam1;
    return g;
}

// Y_mu, Y_mu+1 and J_mu at the reduced order.
struct reduced_values {
    bool ok = false;
    double rjmu = 0.0;
    double rymu = 0.0;
    double ry1 = 0.0;
};

// Temme's series for x < 2; f = J'/J at mu.
reduced_values temme_series(double x, double mu, double f) {
    const double xi = 1.0 / x;
    const double xi2 = 2.0 * xi;
    const double w = xi2 / PI;
    const double x2 = 0.5 * x;
    const double pimu = PI * mu;
    const double fact = std::fabs(pimu) < EPS ? 1.0 : pimu / std::sin(pimu);
    double d = -std::log(x2);
    double e = mu * d;
    const double fact2 = std::fabs(e) < EPS ? 1.0 : std::sinh(e) / e;
    const temme_gammas g = temme_gamma_values(mu);
    double ff = 2.0 / PI * fact * (g.gam1 * std::cosh(e) + g.gam2 * fact2 * d);
    e = std::exp(e);
    double p = e / (g.gampl * PI);
    double q = 1.0 / (e * PI * g.gammi);
    const double pimu2 = 0.5 * pimu;
    const double fact3 = std::fabs(pimu2) < EPS ? 1.0 : std::sin(pimu2) / pimu2;
    const double r = PI * pimu2 * fact3 * fact3;
    double c = 1.0;
    d = -x2 * x2;
    double sum = ff + r * q;
    double sum1 = p;
    const double mu2 = mu * mu;
    int i = 1;
    for (; i <= MAXIT; ++i) {
        const double di = i;
        ff = (di * ff + p + q) / (di * di - mu2);
        c *= d / di;
        p /= di - mu;
        q /= di + mu;
        const double del = c * (ff + r * q);
        sum += del;
        const double del1 = c * p - di * del;
        sum1 += del1;
        if (std::fabs(del) < (1.0 + std::fabs(sum)) * EPS) {
            break;
        }
    }
    if (i > MAXIT) {
        return {};
    }
    reduced_values v;
    v.ok = true;
    v.rymu = -sum;
    v.ry1 = -sum1 * xi2;
    const double rymup = mu * xi * v.rymu - v.ry1;
    v.rjmu = w / (rymup - f * v.rymu);
    return v;
}

// Steed's continued fraction CF2 for p + iq = (J' + iY')/(J + iY) at mu,
// x >= 2; f = J'/J at mu, rjl the sign-carrying recurred J.
reduced_values steed_fraction(double x, double mu, double f, double rjl) {
    const double xi = 1.0 / x;
    const double w = 2.0 * xi / PI;
    double a = 0.25 - mu * mu;
    double p = -0.5 * xi;
    double q = 1.0;
    const double br = 2.0 * x;
    double bi = 2.0;
    double fact = a * xi / (p * p + q * q);
    double cr = br + q * fact;
    double ci = bi + p * fact;
    double den = br * br + bi * bi;
    double dr = br / den;
    double di = -bi / den;
    double dlr = cr * dr - ci * di;
    double dli = cr * di + ci * dr;
    double temp = p * dlr - q * dli;
    q = p * dli + q * dlr;
    p = temp;
    int i = 2;
    for (; i <= MAXIT; ++i) {
        a += 2.0 * (i - 1);
        bi += 2.0;
        dr = a * dr + br;
        di = a * di + bi;
        if (std::fabs(dr) + std::fabs(di) < FPMIN) {
            dr = FPMIN;
        }
        fact = a / (cr * cr + ci * ci);
        cr = br + cr * fact;
        ci = bi - ci * fact;
        if (std::fabs(cr) + std::fabs(ci) < FPMIN) {
            cr = FPMIN;
        }
        den = dr * dr + di * di;
        dr /= den;
        di /= -den;
        dlr = cr * dr - ci * di;
        dli = cr * di + ci * dr;
        temp = p * dlr - q * dli;
        q = p * dli + q * dlr;
        p = temp;
        if (std::fabs(dlr - 1.0) + std::fabs(dli) < EPS) {
            break;
        }
    }
    if (i > MAXIT) {
        return {};
    }
    reduced_values v;
    v.ok = true;
    const double gam = (p - f) / q;
    v.rjmu = std::copysign(std::sqrt(w / ((p - f) * gam + q)), rjl);
    v.rymu = v.rjmu * gam;
    const double rymup = v.rymu * (p + q / gam);
    v.ry1 = mu * xi * v.rymu - rymup;
    return v;
}

}  // namespace

double bessel_jy(calculator& calc, double x, double order, bool want_j) {
    if (!(order <= ORDER_LIMIT)) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    const double nu = order;
    // Clamped before the conversion: for x far above the order the
    // difference is far below the int range.
    const int nl = x < XMIN ? static_cast<int>(nu + 0.5) : static_cast<int>(std::max(0.0, nu - x + 1.5));
    const double mu = nu - nl;
    const double xi = 1.0 / x;
    const double xi2 = 2.0 * xi;

    // CF1: J'/J at nu by the modified Lentz method; the sign of J comes with it.
    int sign = 1;
    double h = std::max(nu * xi, FPMIN);
    double b = xi2 * nu;
    double d = 0.0;
    double c = h;
    int i = 1;
    for (; i <= MAXIT; ++i) {
        b += xi2;
        d = b - d;
        if (std::fabs(d) < FPMIN) {
            d = FPMIN;
        }
        c = b - 1.0 / c;
        if (std::fabs(c) < FPMIN) {
            c = FPMIN;
        }
        d = 1.0 / d;
        const double del = c * d;
        h *= del;
        if (d < 0.0) {
            sign = -sign;
        }
        if (std::fabs(del - 1.0) < EPS) {
            break;
        }
    }
    if (i > MAXIT) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }

    // Downward recurrence of J and J' from nu to mu.
    double rjl = sign * FPMIN;
    double rjpl = h * rjl;
    const double rjl1 = rjl;
    double fact = nu * xi;
    for (int l = nl; l >= 1; --l) {
        const double rjtemp = fact * rjl + rjpl;
        fact -= xi;
        rjpl = fact * rjtemp - rjl;
        rjl = rjtemp;
        if (!std::isfinite(rjl)) {
            // The order is so far above x that the ratio J_mu/J_nu is beyond
            // the double range; further steps cannot mend it.
            raise_error(calc, ERR_OVERFLOW);
            return 0.0;
        }
    }
    if (rjl == 0.0) {
        rjl = EPS;
    }
    const double f = rjpl / rjl;

    const reduced_values v = x < XMIN ? temme_series(x, mu, f) : steed_fraction(x, mu, f, rjl);
    if (!v.ok) {
        raise_error(calc, ERR_DOMAIN);
        return 0.0;
    }
    if (want_j) {
        return rjl1 * (v.rjmu / rjl);
    }
    // Upward recurrence of Y from mu to nu.
    double rymu = v.rymu;
    double ry1 = v.ry1;
    for (int k = 1; k <= nl; ++k) {
        const double rytemp = (mu + k) * xi2 * ry1 - rymu;
        rymu = ry1;
        ry1 = rytemp;
    }
    return rymu;
}

}  // namespace vexlor
