/*
 * Turns uniform draws from random_number into integers and into normal, Poisson and binomial
 * deviates, and fills a matrix buffer with random integers. Every draw advances the one generator
 * state held by the calculator, so the number and order of draws in a call decide what later calls
 * return. The Poisson and binomial code also keeps derived constants in that state and reuses them
 * while the parameter repeats. Failures are left pending in the calculator and the function
 * returns 0.
 */
#include "science/random/random_deviates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calculator.h"
#include "core/errors.h"
#include "science/distributions/distribution_special.h"
#include "science/functions/scalar_helpers.h"
#include "science/random/random_generator.h"

namespace vexlor {

namespace {

constexpr int INT_LIMIT = 1000000000;
// A rejection method accepts about half its candidates or more; this many
// rejections in a row only happen when its arithmetic has broken down.
constexpr int MAX_REJECTIONS = 100000;

}  // namespace

double randInt(calculator& calc, double lower, double upper) {
    const int a = to_int_arg(calc, lower, -INT_LIMIT, INT_LIMIT, ERR_DOMAIN);
    const int b = to_int_arg(calc, upper, -INT_LIMIT, INT_LIMIT, ERR_DOMAIN);
    if (error_pending(calc)) {
        return 0.0;
    }
    const double m = std::min(a, b);
    // The + 1 counts both ends. Truncating before m is added keeps the steps even for a negative
    // m: bounds 3 and -2 give m = -2 and span = 6, and a draw of 0.5 gives -2 + 3 = 1.
    const double span = static_cast<double>(std::max(a, b)) - m + 1.0;
    return m + std::trunc(random_number(calc) * span);
}

double randNorm(calculator& calc, double mean, double sd) {
    double u = 0.0;
    double v = 0.0;
    for (;;) {
        u = random_number(calc);
        v = random_number(calc);
        if (u <= 0.0 || v <= 0.0) {
            // Stands in a pair that is sure to be rejected (q comes to about 0.43), so a zero u
            // never reaches the logarithm or the final division.
            u = 1.0;
            v = 1.0;
        }
        v = 1.7156 * (v - 0.5);
        const double x = u - 0.449871;
        const double y = std::fabs(v) + 0.386595;
        const double q = x * x + y * (0.19600 * y - 0.25472 * x);
        // Two cheap bounds settle nearly all candidates: below the first the point is accepted,
        // above the second it is redrawn. Only the thin band between them pays for the logarithm
        // in the exact test.
        if (q < 0.27597) {
            break;
        }
        if (q > 0.27846) {
            continue;
        }
        if (v * v <= -4.0 * u * u * std::log(u)) {
            break;
        }
    }
    return mean + sd * v / u;
}

double randPois(calculator& calc, double mean) {
    random_state& g = calc.random;
    // One key serves both ranges of the mean. Each range fills only its own constants, which is
    // enough because an equal mean takes the same branch again.
    const bool fresh = !g.poisson_cached || g.poisson_mean != mean;
    if (mean < 12.0) {
        if (fresh) {
            g.poisson_cached = true;
            g.poisson_mean = mean;
            g.poisson_exp_neg_mean = std::exp(-mean);
        }
        // Starts at -1 because the first factor stands for a count of 0. With mean 1 the limit is
        // 0.368: draws 0.5 and 0.6 give products 0.5 and 0.3, so the result is 1.
        double count = -1.0;
        double t = 1.0;
        do {
            count += 1.0;
            t *= random_number(calc);
        } while (t > g.poisson_exp_neg_mean);
        return count;
    }
    if (fresh) {
        g.poisson_cached = true;
        g.poisson_mean = mean;
        g.poisson_sq = std::sqrt(2.0 * mean);
        g.poisson_log_mean = std::log(mean);
        g.poisson_g = mean * g.poisson_log_mean - log_gamma(mean + 1.0);
    }
    for (int tries = 0; tries < MAX_REJECTIONS; ++tries) {
        double y = 0.0;
        double em = -1.0;
        // The tangent has long tails on both sides, so candidates below 0 are redrawn before the
        // floor.
        for (int candidates = 0; em < 0.0; ++candidates) {
            if (candidates == MAX_REJECTIONS) {
                raise_error(calc, ERR_DOMAIN);
                return 0.0;
            }
            y = std::tan(std::numbers::pi * random_number(calc));
            em = g.poisson_sq * y + mean;
        }
        em = std::floor(em);
        // Compares the Poisson probability at em with that at the mean. Working in logarithms
        // keeps mean^em and em! from overflowing. A NaN here fails the comparison below each time,
        // so the bounded loop ends in the error.
        const double t = 0.9 * (1.0 + y * y) * std::exp(em * g.poisson_log_mean - log_gamma(em + 1.0) - g.poisson_g);
        if (random_number(calc) <= t) {
            return em;
        }
    }
    raise_error(calc, ERR_DOMAIN);
    return 0.0;
}

double randBin(calculator& calc, double p, double n) {
    const int trials = to_int_arg(calc, n, 1, INT_LIMIT, ERR_DOMAIN);
    // Written as a negated range test so that a NaN probability is refused too.
    if (!error_pending(calc) && !(p >= 0.0 && p <= 1.0)) {
        raise_error(calc, ERR_DOMAIN);
    }
    if (error_pending(calc)) {
        return 0.0;
    }
    random_state& g = calc.random;
    // Works with the rarer outcome and mirrors the count at the end: p = 0.8 with 10 trials draws
    // at 0.2, and 3 hits become 7.
    const double pp = p <= 0.5 ? p : 1.0 - p;
    const double en = trials;
    const double mean = en * pp;
    double result = 0.0;
    if (trials <= 24) {
        for (int j = 0; j < trials; ++j) {
            if (random_number(calc) < pp) {
                result += 1.0;
            }
        }
    } else if (mean < 1.0) {
        // Few hits are expected, so they are counted as in the small-mean Poisson loop. The loop
        // can run out at trials + 1, hence the cap. A pp of 0 always ends up here or in the direct
        // count, so the logarithm of pp below never sees 0.
        const double limit = std::exp(-mean);
        double t = 1.0;
        int j = 0;
        for (; j <= trials; ++j) {
            t *= random_number(calc);
            if (t < limit) {
                break;
            }
        }
        result = std::min(j, trials);
    } else {
        // The two caches have separate keys, so changing only the trial count keeps the logarithms
        // of the probability, and the other way round.
        if (!g.binomial_trials_cached || g.binomial_trials != trials) {
            g.binomial_trials_cached = true;
            g.binomial_trials = trials;
            g.binomial_log_gamma = log_gamma(en + 1.0);
        }
        if (!g.binomial_p_cached || g.binomial_p != pp) {
            g.binomial_p_cached = true;
            g.binomial_p = pp;
            g.binomial_log_p = std::log(pp);
            g.binomial_log_pc = std::log(1.0 - pp);
        }
        const double pc = 1.0 - pp;
        const double sq = std::sqrt(2.0 * mean * pc);
        bool accepted = false;
        for (int tries = 0; tries < MAX_REJECTIONS && !accepted; ++tries) {
            double y = 0.0;
            double em = -1.0;
            do {
                y = std::tan(std::numbers::pi * random_number(calc));
                // Accepting em up to just below en + 1 lets the floor yield every count from 0 to
                // n.
                em = sq * y + mean;
            } while (em < 0.0 || em >= en + 1.0);
            em = std::floor(em);
            const double t = 1.2 * sq * (1.0 + y * y) *
                             std::exp(g.binomial_log_gamma - log_gamma(em + 1.0) - log_gamma(en - em + 1.0) +
                                      em * g.binomial_log_p + (en - em) * g.binomial_log_pc);
            if (random_number(calc) <= t) {
                result = em;
                accepted = true;
            }
        }
        if (!accepted) {
            raise_error(calc, ERR_DOMAIN);
            return 0.0;
        }
    }
    return pp != p ? en - result : result;
}

void random_matrix_elements(calculator& calc, std::span<double> elements, int rows, int cols, int stride) {
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const auto at =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(j);
            // A position outside the span is skipped without using up a draw. With stride 30, row
            // 2 and column 3 land at 63.
            if (at < elements.size()) {
                elements[at] = randInt(calc, -9.0, 9.0);
            }
        }
    }
}

}  // namespace vexlor
