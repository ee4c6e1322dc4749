#pragma once
// The integer operators (not, and, or, xor, xnor, mod, negation, shifts).
// They work in every mode on the calculator's word size: each operand must
// be real (else "Domain Error"), is clamped to the 32-bit range, truncated
// toward zero and narrowed to the word size as a signed number; the result
// is narrowed again and returned as a double. After an error the result is 0.

#include "core/value.h"

namespace vexlor {

struct calculator;

double base_not(calculator& calc, calc_value a);                 // ~a
double base_and(calculator& calc, calc_value a, calc_value b);   // a AND b
double base_or(calculator& calc, calc_value a, calc_value b);    // a OR b
double base_xor(calculator& calc, calc_value a, calc_value b);   // a XOR b
double base_xnor(calculator& calc, calc_value a, calc_value b);  // (~a) XOR b: 5 xnor 3 = -7
// The remainder of a / b with the sign of a (-7 mod 3 = -1). A zero divisor
// raises "Division by Zero", like division itself.
double base_mod(calculator& calc, calc_value a, calc_value b);
double base_neg(calculator& calc, calc_value a);  // -a (the lowest value stays itself)
// a shifted left by s = b AND 255 when s < 32, else 0.
double base_shl(calculator& calc, calc_value a, calc_value b);
// a shifted right arithmetically by s = b AND 255 when s < 32, else by 31.
double base_shr(calculator& calc, calc_value a, calc_value b);

}  // namespace vexlor
