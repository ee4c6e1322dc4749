// The 61-point Gauss-Kronrod rule applied one point at a time, with its
// error estimate.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "science/calculus/calculus_integral.h"
#include "science/calculus/calculus_integral_internal.h"
#include "science/calculus/calculus_kronrod.h"

namespace vexlor {

namespace {

// The abscissa of rule position 1 ... 60 (0 is the centre) and which end of
// its pair the position is: the Gauss pairs (abscissae 1, 3, ..., 29) come
// first, then the Kronrod pairs (0, 2, ..., 28).
std::size_t abscissa_of(int position) {
    const int pair = (position - 1) / 2;  // 0 ... 29
    return static_cast<std::size_t>(pair < 15 ? 2 * pair + 1 : 2 * (pair - 15));
}

bool minus_end(int position) { return (position - 1) % 2 == 0; }

// The rule never samples an end of its interval, where an integrand with an
// end singularity (1/sqrt(1-x^2) at -1) has no value. An outer point of a
// subinterval a few units in the last place wide can round onto its end: it
// is taken one double inside instead.
double point_of(const kronrod_rule_state& r, int position) {
    if (position == 0) {
        return r.centre;
    }
    const double offset = r.half_length * KRONROD_ABSCISSAE[abscissa_of(position)];
    const double x = minus_end(position) ? r.centre - offset : r.centre + offset;
    if (x <= r.low_end) {
        return std::nextafter(r.low_end, r.high_end);
    }
    if (x >= r.high_end) {
        return std::nextafter(r.high_end, r.low_end);
    }
    return x;
}

}  // namespace

double kronrod_start(kronrod_rule_state& r, double lower, double upper) {
    r = {};
    r.centre = 0.5 * (lower + upper);
    r.half_length = 0.5 * (upper - lower);
    r.low_end = std::min(lower, upper);
    r.high_end = std::max(lower, upper);
    r.position = 0;
    return r.centre;
}

bool kronrod_take(kronrod_rule_state& r, double fx, double& next) {
    if (r.position == 0) {
        r.f_centre = fx;
    } else if (minus_end(r.position)) {
        r.f_minus[abscissa_of(r.position)] = fx;
    } else {
        r.f_plus[abscissa_of(r.position)] = fx;
    }
    ++r.position;
    if (r.position == KRONROD_POINTS) {
        return true;
    }
    next = point_of(r, r.position);
    return false;
}

kronrod_result kronrod_finish(const kronrod_rule_state& r) {
    constexpr std::size_t CENTRE = 30;
    const double abs_half = std::fabs(r.half_length);
    double gauss = 0.0;
    double kronrod = KRONROD_WEIGHTS[CENTRE] * r.f_centre;
    double abs_sum = std::fabs(kronrod);
    // Summed in the order of the points: the Gauss pairs, then the others.
    for (std::size_t j = 0; j < 15; ++j) {
        const std::size_t k = 2 * j + 1;
        const double sum = r.f_minus[k] + r.f_plus[k];
        gauss += GAUSS_WEIGHTS[j] * sum;
        kronrod += KRONROD_WEIGHTS[k] * sum;
        abs_sum += KRONROD_WEIGHTS[k] * (std::fabs(r.f_minus[k]) + std::fabs(r.f_plus[k]));
    }
    for (std::size_t j = 0; j < 15; ++j) {
        const std::size_t k = 2 * j;
        const double sum = r.f_minus[k] + r.f_plus[k];
        kronrod += KRONROD_WEIGHTS[k] * sum;
        abs_sum += KRONROD_WEIGHTS[k] * (std::fabs(r.f_minus[k]) + std::fabs(r.f_plus[k]));
    }
    const double mean = kronrod * 0.5;
    double deviation = KRONROD_WEIGHTS[CENTRE] * std::fabs(r.f_centre - mean);
    for (std::size_t k = 0; k < 30; ++k) {
        deviation += KRONROD_WEIGHTS[k] * (std::fabs(r.f_minus[k] - mean) + std::fabs(r.f_plus[k] - mean));
    }
    kronrod_result out;
    out.integral = kronrod * r.half_length;
    out.abs_integral = abs_sum * abs_half;
    out.abs_deviation = deviation * abs_half;
    out.error = std::fabs((kronrod - gauss) * r.half_length);
    if (out.abs_deviation != 0.0 && out.error != 0.0) {
        out.error = out.abs_deviation * std::min(1.0, std::pow(200.0 * out.error / out.abs_deviation, 1.5));
    }
    if (out.abs_integral > UNDERFLOW_OVER_50_EPMACH) {
        out.error = std::max(50.0 * MACHINE_EPSILON * out.abs_integral, out.error);
    }
    return out;
}

}  // namespace vexlor
