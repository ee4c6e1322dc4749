#include "format/to_polar.h"

#include <cmath>
#include <numbers>

#include "core/calculator.h"
#include "format/fp_protection.h"

namespace vexlor {

namespace {

// |x + yi| with the larger part factored out, so that squaring cannot
// overflow; the same rule as the modulus of the math library.
double modulus_of(double x, double y) {
    if (x == 0.0) {
        return std::fabs(y);
    }
    if (y == 0.0) {
        return std::fabs(x);
    }
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double big = ax > ay ? ax : ay;
    const double small = ax > ay ? ay : ax;
    const double q = small / big;
    return big * std::sqrt(1.0 + q * q);
}

// The argument of x + yi in (-pi, pi], then in the angle unit; the same rule
// as the math library's angle, so both show the same digits.
double argument_of(double x, double y, angle_unit unit) {
    constexpr double pi = std::numbers::pi;
    double a = 0.0;
    if (x == 0.0) {
        a = y == 0.0 ? 0.0 : (y > 0.0 ? pi / 2.0 : -pi / 2.0);
    } else {
        a = std::atan(y / x);
        if (x < 0.0) {
            a += y >= 0.0 ? pi : -pi;
        }
    }
    if (unit == DEGREE) {
        return a * 180.0 / pi;
    }
    if (unit == GRADIAN) {
        return a * 200.0 / pi;
    }
    return a;
}

}  // namespace

polar_form to_polar(calculator& calc, calc_value v) {
    const fp_protection guard = begin_fp_protection();
    // Stored through volatile objects so that the arithmetic is done before
    // the flags are tested, whatever the optimiser would like to reorder.
    volatile double modulus = modulus_of(v.re, v.im);
    volatile double angle = argument_of(v.re, v.im, calc.settings.angle);
    if (end_fp_protection(calc, guard)) {
        return {};
    }
    return {modulus, angle};
}

}  // namespace vexlor
