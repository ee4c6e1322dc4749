/*
 * Estimates a derivative from central differences at shrinking steps, extrapolated towards step
 * zero. It never calls the function itself: derivative_start asks for the first sample, and the
 * caller passes each value to derivative_step until that returns a finished result. Two values
 * complete a column, and the state carries the last two columns and the best estimate between
 * calls.
 */
#include "science/calculus/calculus_derivative.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vexlor {

namespace {

constexpr double FIRST_STEP = 0.01;
// Tied to the tables below: the leading error goes with h^2, so it falls by 1.4^2 = 1.96 per
// column.
constexpr double STEP_SHRINK = 0.7142857142857143;  // 1/1.4
constexpr double NO_ERROR_YET = 1e301;
constexpr double SAFETY = 2.0;  // stop when the highest order moves by twice the best error

// 1.96^j (1.96 = 1.4^2) and 1/(1.96^j - 1), j = 1 ... 25, rounded to 14
// significant digits. A column of 15 uses the first 14.
constexpr std::array<double, 25> POWER_FACTORS = {
    1.96,
    3.8416,
    7.529536,
    14.75789056,
    28.9254654976,
    56.693912375296,
    111.12006825558,
    217.79533378094,
    426.87885421064,
    836.68255425285,
    1639.8978063356,
    3214.1997004177,
    6299.8314128188,
    12347.669569125,
    24201.432355485,
    47434.80741675,
    92972.22253683,
    182225.55617219,
    357162.09009748,
    700037.69659107,
    1372073.8853185,
    2689264.8152243,
    5270959.0378395,
    10331079.714165,
    20248916.239764,
};
constexpr std::array<double, 25> INVERSE_FACTORS = {
    1.0416666666667,     0.35191441441441,    0.15315023915941,    0.072685561470261,  0.035809608978083,
    0.017955283752764,   0.0090809969140146,  0.0046126454041232,  0.0023480855884556, 0.001196626631621,
    0.00061016617151737, 0.00031121626205492, 0.00015875960705424, 8.0993501478382e-5, 4.1321575801243e-5,
    2.1082009951554e-5,  1.0756016460942e-5,  5.4877345897064e-6,  2.7998570609331e-6, 1.4284965414951e-6,
    7.2882425613117e-7,  3.7184897753016e-7,  1.8971883153331e-7,  9.679531321631e-8,  4.9385361544515e-8,
};

// Extrapolates the column just differenced; returns whether the estimates
// have started to drift apart (the best one is behind us).
bool extrapolate(derivative_state& s) {
    const auto n = static_cast<std::size_t>(s.column);
    for (std::size_t j = 1; j < n; ++j) {
        // Cancels the h^(2j) error term shared by the two steps. For x^3 at 1 the differences are
        // 3.0001 and about 3.00005102, and (3.00005102 * 1.96 - 3.0001) / 0.96 gives 3.
        s.current[j] = (s.current[j - 1] * POWER_FACTORS[j - 1] - s.previous[j - 1]) * INVERSE_FACTORS[j - 1];
        const double error =
            std::max(std::fabs(s.current[j] - s.current[j - 1]), std::fabs(s.current[j] - s.previous[j - 1]));
        if (error <= s.best_error) {
            s.best_error = error;
            s.best = s.current[j];
        }
    }
    // Needs n >= 2, which the caller ensures by skipping column 1. A best error of 0 also stops
    // here, so a constant function ends after four samples.
    return std::fabs(s.current[n - 1] - s.previous[n - 2]) >= SAFETY * s.best_error;
}

}  // namespace

calculus_step derivative_start(derivative_state& s, double x) {
    s = {};
    s.x = x;
    s.h = FIRST_STEP;
    s.column = 1;
    s.best_error = NO_ERROR_YET;
    return sample_at(s.x + s.h);
}

calculus_step derivative_step(derivative_state& s, double fx) {
    if (!s.have_plus) {
        s.f_plus = fx;
        s.have_plus = true;
        return sample_at(s.x - s.h);
    }
    s.have_plus = false;
    // Has to precede the write to current[0], as the extrapolation reads the old column.
    s.previous = s.current;
    s.current[0] = (s.f_plus - fx) / (2.0 * s.h);
    if (s.column == 1) {
        s.best = s.current[0];  // the plain difference, until an extrapolation does better
    } else if (extrapolate(s)) {
        return finished_with(s.best);
    }
    // The arrays hold 15 entries, so a further column would write past their end.
    if (s.column == DERIVATIVE_COLUMNS) {
        return finished_with(s.best);
    }
    ++s.column;
    s.h *= STEP_SHRINK;
    return sample_at(s.x + s.h);
}

}  // namespace vexlor
