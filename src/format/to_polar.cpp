#include "format/to_polar.h"

#include "core/calculator.h"
#include "format/fp_protection.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

polar_form to_polar(calculator& calc, calc_value v) {
    const fp_protection guard = begin_fp_protection();
    // The modulus and the angle of the math library, so that the polar form
    // shows the same digits as abs( and Angle(. Stored through volatile
    // objects so that the arithmetic is done before the flags are tested,
    // whatever the optimiser would like to reorder.
    volatile double modulus = complex_modulus(v);
    volatile double angle = angle_of(calc, v);
    if (end_fp_protection(calc, guard)) {
        return {};
    }
    return {modulus, angle};
}

}  // namespace vexlor
