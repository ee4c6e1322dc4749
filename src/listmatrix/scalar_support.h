#pragma once
// The few scalar routines the list and matrix code needs: the fuzzy integer
// part, the integer argument check, the real power, complex arithmetic and
// the overflow-free modulus. They follow the calculator's scalar rules
// exactly; they live here, in their own namespace, until this layer links the
// scientific library, whose shared helpers they then give way to.

#include "core/value.h"

namespace vexlor {
struct calculator;
}

namespace vexlor::lm {

// Integer and fractional part with the fuzzy scale 1.00000000005, so that
// 2.99999999999 counts as 3 (fraction 0) while 2.9999 stays 2.
double fuzzy_int_part(double x);
double fuzzy_frac_part(double x);

// Accepts x as an integer in lo ... hi (|x| at most 2,000,000,000, fuzzy
// fraction exactly 0); otherwise raises `error` and returns 0.
int to_int_arg(calculator& calc, double x, int lo, int hi, int error);

// Nearest integer, halves away from zero.
double round_half_away(double x);

// The real power: p = 0 gives 1; a zero base with p < 0 and a negative base
// with a non-integer p (other than an odd root) are "Domain Error" (result 0).
double real_power(calculator& calc, double base, double p);
double real_sqrt(calculator& calc, double x);

// Sine and cosine snapped to 0 below 1e-14, except in the PLOT face.
double safe_sin(const calculator& calc, double x);
double safe_cos(const calculator& calc, double x);

calc_value complex_add(calc_value a, calc_value b);
calc_value complex_sub(calc_value a, calc_value b);
calc_value complex_mul(calc_value a, calc_value b);
// Smith's method; a zero divisor raises "Division by Zero" (result 0).
calc_value complex_div(calculator& calc, calc_value a, calc_value b);
// |x + iy| without overflow.
double complex_modulus(double x, double y);
// The principal power z^w.
calc_value complex_power(calculator& calc, calc_value z, calc_value w);

// Base-10 split of |x|: the mantissa in [1, 10) or the exponent; 0 for 0.
double mantissa_exponent(double x, bool want_mantissa);

}  // namespace vexlor::lm
