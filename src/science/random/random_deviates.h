#pragma once
// Random integers and the normal, Poisson and binomial deviates, all drawn
// from the uniform generator of random_generator.h. Each raises "Domain
// Error" on a bad argument and returns 0.

#include <span>

namespace vexlor {

struct calculator;

// An integer between lower and upper inclusive (either order); both must be
// integers in -1,000,000,000 ... 1,000,000,000.
double randInt(calculator& calc, double lower, double upper);

// A normal deviate by the ratio-of-uniforms method.
double randNorm(calculator& calc, double mean, double sd);

// A Poisson deviate of the given mean: the product of uniforms for means
// below 12, rejection with a Lorentzian comparison function above. A mean so
// large that the acceptance test can no longer be computed gives "Domain
// Error" instead of drawing for ever.
double randPois(calculator& calc, double mean);

// A binomial deviate: n trials of probability p (0 <= p <= 1, n an integer
// 1 ... 1,000,000,000).
double randBin(calculator& calc, double p, double n);

// The elements of a random matrix: rows by cols integers -9 ... 9, drawn row
// by row, left to right, into `elements` with the given row stride. The
// caller has checked the size (1 ... 30 each) and that `elements` holds it.
void random_matrix_elements(calculator& calc, std::span<double> elements, int rows, int cols, int stride);

}  // namespace vexlor
