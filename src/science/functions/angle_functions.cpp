// Angle-unit conversions, complex parts and the polar form.

#include "core/errors.h"
#include "science/functions/math_functions.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// The factor that brings a value given in `from` into the current unit.
double into_current_unit(angle_unit current, angle_unit from) {
    // Equal units leave here, so each case below has just two current units left to tell apart.
    // With GRADIAN current and DEGREE given, the factor is DEG_TO_GRAD, and 90 becomes 100.
    if (from == current) {
        return 1.0;
    }
    switch (from) {
        case DEGREE:
            return current == RADIAN ? DEG_TO_RAD : DEG_TO_GRAD;
        case RADIAN:
            return current == DEGREE ? RAD_TO_DEG : RAD_TO_GRAD;
        case GRADIAN:
            return current == RADIAN ? GRAD_TO_RAD : GRAD_TO_DEG;
    }
    // Reached only when the given unit matches no case; the value then stays unscaled.
    return 1.0;
}

calc_value scaled(calc_value z, double k) { return {z.re * k, z.im * k}; }

}  // namespace

// The first two conversions use fixed factors whatever the angle setting, while the FROM_ ones
// depend on it: 180 from degrees becomes pi in RADIAN and stays 180 in DEGREE.
calc_value angle_function(calculator& calc, angle_op op, calc_value z) {
    const angle_unit unit = calc.settings.angle;
    switch (op) {
        case angle_op::DEGREES_TO_RADIANS:
            return scaled(z, DEG_TO_RAD);
        case angle_op::RADIANS_TO_DEGREES:
            return scaled(z, RAD_TO_DEG);
        case angle_op::FROM_DEGREES:
            return scaled(z, into_current_unit(unit, DEGREE));
        case angle_op::FROM_RADIANS:
            return scaled(z, into_current_unit(unit, RADIAN));
        case angle_op::FROM_GRADIANS:
            return scaled(z, into_current_unit(unit, GRADIAN));
        case angle_op::CONJ:
            // The conjugate of a real is the same real (imaginary part +0).
            return {z.re, z.im == 0.0 ? 0.0 : -z.im};
        case angle_op::REAL:
            return {z.re, 0.0};
        case angle_op::IMAG:
            return {z.im, 0.0};
        case angle_op::ANGLE:
            // Zero has no direction, so it is refused before angle_of is called.
            if (z.re == 0.0 && z.im == 0.0) {
                raise_error(calc, ERR_DOMAIN);
                return {};
            }
            return {angle_of(calc, z), 0.0};
    }
    return {};
}

// Only the real parts of both arguments are used; imaginary parts are ignored.
calc_value polar_function(calculator& calc, polar_op op, calc_value modulus, calc_value angle) {
    if (modulus.re < 0.0) {
        raise_error(calc, ERR_DOMAIN);
        return {};
    }
    // The current setting applies unless the operation names its own unit.
    int unit = calc.settings.angle;
    if (op == polar_op::Z_DEG) {
        unit = DEGREE;
    } else if (op == polar_op::Z_RAD) {
        unit = RADIAN;
    }
    const calc_value r = polar_to_rect(calc, unit, modulus.re, angle.re);
    // A pending error discards whatever the conversion returned and gives zero instead.
    return error_pending(calc) ? calc_value{} : r;
}

}  // namespace vexlor
