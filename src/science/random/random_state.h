#pragma once
// The state of the random number generator, one member of the calculator:
// the combined congruential generator with its shuffle table, and the values
// the Poisson and binomial deviates keep while their parameter repeats.

#include <array>
#include <cstdint>

namespace vexlor {

inline constexpr int RANDOM_TABLE_SIZE = 32;

struct random_state {
    // First generator; a value <= 0 makes the next draw (re)initialise the
    // generator from it.
    std::int32_t seed1 = 0;
    std::int32_t seed2 = 123456789;  // second generator
    std::array<std::int32_t, RANDOM_TABLE_SIZE> table{};
    std::int32_t last_output = 0;

    // Poisson deviate: the last mean and what was derived from it.
    bool poisson_cached = false;
    double poisson_mean = 0.0;
    double poisson_exp_neg_mean = 0.0;  // e^-mean (small means)
    double poisson_sq = 0.0;            // sqrt(2 mean)
    double poisson_log_mean = 0.0;      // ln mean
    double poisson_g = 0.0;             // mean ln mean - lnGamma(mean + 1)

    // Binomial deviate: per trial count and per probability.
    bool binomial_trials_cached = false;
    int binomial_trials = 0;
    double binomial_log_gamma = 0.0;  // lnGamma(n + 1)
    bool binomial_p_cached = false;
    double binomial_p = 0.0;  // the smaller of p and 1 - p
    double binomial_log_p = 0.0;
    double binomial_log_pc = 0.0;  // ln(1 - p)
};

}  // namespace vexlor
