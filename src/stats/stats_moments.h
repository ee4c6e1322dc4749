#pragma once
// Centred sums of the statistics data: the sums of squared and of crossed
// deviations from the mean, computed by a pass about the mean so that data
// with a large mean and a small spread keeps its digits (the raw-sum form
// S(x^2) - S(x)^2/n cancels them away). In exact arithmetic they equal the
// raw-sum forms.

#include <span>

namespace vexlor {

struct calculator;

struct centred_sums {
    double mean_x = 0.0;
    double mean_y = 0.0;
    double sxx = 0.0;  // S((x - mean x)^2)
    double syy = 0.0;  // S((y - mean y)^2)
    double sxy = 0.0;  // S((x - mean x)(y - mean y))
};

// The mean of v, refined by one correction pass.
double accurate_mean(std::span<const double> v);

// Centred sums of x alone (y empty: the y fields stay 0) or of the pairs.
centred_sums centre(std::span<const double> x, std::span<const double> y);

// Arithmetic with the calculator's fault rules: a zero divisor is "Division
// by Zero", a logarithm of a value <= 0 and a NaN are "Domain Error", an
// infinite result is "Overflow"; each returns 0 after raising.
double checked_result(calculator& calc, double v);
double checked_divide(calculator& calc, double numerator, double denominator);
double checked_log(calculator& calc, double v);
double checked_exp(calculator& calc, double v);
// v^0.5 by the real power.
double checked_sqrt(calculator& calc, double v);

}  // namespace vexlor
