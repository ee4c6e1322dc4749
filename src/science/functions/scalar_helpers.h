#pragma once
// Scalar helpers shared by the whole engine: integer parts with a tolerance,
// integer arguments, the real power with its odd-root rule, the snapped sine,
// cosine and tangent, angle-unit conversion and complex arithmetic.
//
// Floating-point faults. Routines here that compute with the library (pow,
// exp, log, sqrt ...) do not test their results: an overflow, a division by
// zero or an invalid operation raises the IEEE flag, and the caller's
// floating-point protection (clear the flags before the step, test them
// after) turns it into "Overflow", "Division by Zero" or "Domain Error".
// Notably `real_power` of a negative base with a non-integer exponent gives
// NaN with the invalid flag. The errors named below are raised directly.

#include "core/calculator.h"
#include "core/settings.h"
#include "core/value.h"

namespace vexlor {

// --- Tolerances and fixed factors ---
inline constexpr double FUZZY_SCALE = 1.00000000005;   // 1 + 5e-11
inline constexpr double SNAP_LIMIT = 1e-14;            // trig results below become 0; odd-root test
inline constexpr double INT_ARG_LIMIT = 2000000000.0;  // |x| above is never an integer argument
inline constexpr double MANTISSA_HIGH = 9.99999999995;
inline constexpr double MANTISSA_LOW = 0.99999999995;
inline constexpr double DEG_TO_RAD = 0.017453292519943295;   // pi/180
inline constexpr double GRAD_TO_RAD = 0.015707963267948967;  // pi/200
inline constexpr double RAD_TO_DEG = 57.29577951308232;      // 180/pi
inline constexpr double RAD_TO_GRAD = 63.66197723675814;     // 200/pi
inline constexpr double DEG_TO_GRAD = 1.1111111111111112;    // 200/180
inline constexpr double GRAD_TO_DEG = 0.9;                   // 180/200

// --- Integer parts ---
// Integer part of x; x scaled by FUZZY_SCALE is consulted too, and its whole
// part wins when it is the next integer up in magnitude with a smaller
// fraction left (2.99999999999 -> 3, 2.9999 -> 2, 1e20 -> 1e20).
double fuzzy_int_part(double x);
// Fractional part of x by the same choice: x minus the chosen whole part
// (a tiny negative number when the next integer was chosen).
double fuzzy_frac_part(double x);
// Accepts x as an integer in lo ... hi: |x| <= 2e9 and fuzzy_frac_part(x) == 0.
// Otherwise raises `error` (an error_kind) and returns 0.
int to_int_arg(calculator& calc, double x, int lo, int hi, int error);
// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
double round_half_away(double x);

// The base-10 split of |x|: the mantissa 1 <= m < 10 (want_mantissa) or the
// exponent e with |x| = m * 10^e, both 0 for 0. Mant(-312) = 3.12.
double mantissa_exponent(double x, bool want_mantissa);

// --- Powers ---
// base^p: p == 0 gives 1 (0^0 too); base 0 gives 0, raising "Domain Error"
// when p < 0; a negative base with |p| < 1 and 1/p an odd integer gives the
// real odd root (-8)^(1/3) = -2; everything else is the library pow.
double real_power(calculator& calc, double base, double p);
// real_power(x, 0.5).
double real_sqrt(calculator& calc, double x);

// --- Snapped circular functions (argument in radians) ---
// The library value, made 0 when its magnitude is below 1e-14, except on the
// PLOT face, where plots want the raw value.
double safe_sin(const calculator& calc, double x);
double safe_cos(const calculator& calc, double x);
// 0 where safe_sin is 0; "Domain Error" (result 0) where safe_cos is 0;
// otherwise the library tangent, snapped like the others.
double safe_tan(calculator& calc, double x);

// --- Angle units ---
// Both parts from the current angle unit to radians, and back.
calc_value angle_to_radians(const calculator& calc, calc_value z);
calc_value angle_from_radians(const calculator& calc, calc_value z);
double angle_to_radians(const calculator& calc, double x);
double angle_from_radians(const calculator& calc, double x);

// --- Complex arithmetic ---
calc_value complex_add(calc_value a, calc_value b);
calc_value complex_sub(calc_value a, calc_value b);
calc_value complex_mul(calc_value a, calc_value b);
calc_value complex_neg(calc_value a);
// a / b by Smith's method; a zero divisor raises "Division by Zero" (result 0).
calc_value complex_div(calculator& calc, calc_value a, calc_value b);
// |z| without overflow of the squares.
double complex_modulus(calc_value z);
// Argument in (-pi, pi]; 0 for 0.
double complex_arg(calc_value z);

// --- Principal complex functions ---
calc_value complex_sqrt(calculator& calc, calc_value z);
// ln|z| + i arg z; z == 0 raises "Domain Error" (result 0).
calc_value complex_ln(calculator& calc, calc_value z);
// z^w; 0^w raises "Domain Error" for a negative real w (result 0), and real
// z with an integer real w goes through real_power.
calc_value complex_power(calculator& calc, calc_value z, calc_value w);
calc_value complex_atan(calculator& calc, calc_value z);
calc_value complex_atanh(calculator& calc, calc_value z);
// e^z with snapped circular parts.
calc_value complex_exp(const calculator& calc, calc_value z);

// --- Polar form ---
// r cos(k theta) + i r sin(k theta), theta in `unit`; a unit other than
// RADIAN, DEGREE, GRADIAN raises "Unexpected Error" (result 0).
calc_value polar_to_rect(calculator& calc, int unit, double r, double theta);
// The argument of z in (-pi, pi] expressed in the current angle unit; 0 for 0.
double angle_of(const calculator& calc, calc_value z);

}  // namespace vexlor
