#pragma once
// The special functions under the probability distributions: the log-gamma
// function and the regularized incomplete gamma and beta functions, computed
// by series and continued fractions run until they converge (their limit
// grows with the square root of the largest parameter).

namespace vexlor {

// ln Gamma(x) for x > 0: the six-term Lanczos approximation below 700,
// Stirling's series with three correction terms from 700 on.
double log_gamma(double x);

// A regularized incomplete function and its complement, each computed so
// that a value near 0 keeps its digits: lower + upper = 1. `converged` is
// false (and both values are -1) when the arguments are outside the domain
// or the series or continued fraction did not converge.
struct tail_pair {
    double lower = -1.0;
    double upper = -1.0;
    bool converged = false;
};

// P(a, x) in `lower` and Q(a, x) in `upper`; a > 0 and x >= 0.
tail_pair incomplete_gamma(double a, double x);

// I(x; a, b) in `lower` and 1 - I(x; a, b) in `upper`, for a, b > 0 and
// 0 <= x <= 1. `one_minus_x` is 1 - x, passed separately by callers that can
// compute it without cancellation.
tail_pair incomplete_beta(double x, double one_minus_x, double a, double b);
tail_pair incomplete_beta(double x, double a, double b);

}  // namespace vexlor
