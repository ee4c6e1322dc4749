#pragma once
// The polar form of a complex value, for the polar complex format.

#include "core/value.h"

namespace vexlor {

struct calculator;

struct polar_form {
    double modulus = 0.0;
    double angle = 0.0;  // in the calculator's angle unit, in (-half turn, half turn]
};

// The modulus |v| (without intermediate overflow) and the argument of v in
// the current angle unit (0 for v = 0), computed under the floating-point
// protection: a fault raises its error and gives {0, 0}.
polar_form to_polar(calculator& calc, calc_value v);

}  // namespace vexlor
