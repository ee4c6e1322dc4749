#pragma once
// The calculator-visible scalar functions, by family. The operation
// dispatcher maps an opcode to a family and an operation of that family and
// calls its entry point with the operands in written order.
//
// `real_branch`: the operands are real and the complex format is ST_REAL, or
// the evaluation is for a plot. Functions that choose their form by the real
// branch take it as a flag (asin(2) is then "Domain Error", otherwise a
// complex number); the others choose by the operands alone (every operand has
// imaginary part 0). A real_branch flag given with a complex operand is
// ignored. The inverse and hyperbolic functions give a real argument inside
// their real domain the real formula in every complex format too (asin(0.5)
// stays exactly real there instead of gaining a rounding-noise imaginary part).
//
// Every entry point raises its errors through raise_error and then returns
// 0. The errors that a function's own rules name are raised directly. The
// caller runs the entry points under floating-point protection, and these
// faults are left to the IEEE flags, which it turns into "Overflow",
// "Division by Zero" or "Domain Error":
//   - overflow of exp, pow, sinh, cosh and of the complex forms built on
//     them (e^1000, 10^400, sinh(1000)), of Gamma's final exponential
//     (Gamma(172)), and of z * 10^n in Round and Trunc;
//   - `real_power` of a negative base with a fractional exponent ((-8)^(2/3)
//     in the real branch): NaN with the invalid flag;
//   - lcm(0, 0) = 0 * 0 / 0 and fmod(x, 0): invalid;
//   - x d% y with x = 0, and atanh(+-1) in a complex format: division by zero.

#include <cstdint>

#include "core/calculator.h"
#include "core/value.h"

namespace vexlor {

// --- Trigonometric and hyperbolic functions of one argument ---
// The circular functions take their argument in the current angle unit; the
// inverse ones give their result in it; the hyperbolic ones use neither.
enum class trig_op : std::uint8_t { SIN, COS, TAN, ASIN, ACOS, ATAN, SINH, COSH, TANH, ASINH, ACOSH, ATANH };
calc_value trig_function(calculator& calc, trig_op op, calc_value z, bool real_branch);
// atan2(y, x) of the real parts, in the current angle unit.
calc_value atan2_function(calculator& calc, calc_value y, calc_value x);

// --- Exponential, logarithm, powers and roots ---
enum class power_op : std::uint8_t {
    EXP,          // e^
    TEN_POWER,    // (10)^
    LN,           // ln(
    LOG,          // log(
    SQUARE_ROOT,  // sqRt
    CUBE_ROOT,    // cubeRt
    SQUARE,       // ^(2)
    CUBE,         // ^(3)
    RECIPROCAL,   // ^(-1)
    ABS,          // abs(
    NEGATE,       // unary minus
};
calc_value power_function(calculator& calc, power_op op, calc_value z, bool real_branch);
enum class power2_op : std::uint8_t {
    POWER,     // a ^ b
    ROOT,      // a Rt b: the a-th root of b
    LOG_BASE,  // logb(a, b): the logarithm of a to the base Re b
};
calc_value power_function2(calculator& calc, power2_op op, calc_value a, calc_value b, bool real_branch);

// --- Integer parts, rounding, mantissa and exponent, percent ---
// Where the rule is real, a complex operand has it applied to each part,
// except for the real-only ones, which raise "Data Type Error".
enum class part_op : std::uint8_t { IPART, FPART, FLOOR, CEIL, MANT, XPON, SIGN, PERCENT };
calc_value part_function(calculator& calc, part_op op, calc_value z);
enum class part2_op : std::uint8_t {
    ROUND,           // Round(z, n), n 0 ... 10
    TRUNC,           // Trunc(z, n), n -100 ... 100
    FMOD,            // fmod(x, y), real only
    PERCENT_CHANGE,  // x d% y, real only
    MAX,             // Max(z1, z2), by modulus when complex; ties give z2
    MIN,             // Min(z1, z2)
};
calc_value part_function2(calculator& calc, part2_op op, calc_value a, calc_value b);

// --- Angles and complex parts ---
enum class angle_op : std::uint8_t {
    DEGREES_TO_RADIANS,  // degToRad(
    RADIANS_TO_DEGREES,  // radToDeg(
    FROM_DEGREES,        // postfix (d): the value is in degrees
    FROM_RADIANS,        // postfix (r)
    FROM_GRADIANS,       // postfix (g)
    CONJ,
    REAL,
    IMAG,
    ANGLE,  // the argument in the current unit; Angle(0) is "Domain Error"
};
calc_value angle_function(calculator& calc, angle_op op, calc_value z);
// zDeg, zRad, zPhase (modulus, angle): the angle in degrees, radians or the
// current unit; a negative modulus is "Domain Error".
enum class polar_op : std::uint8_t { Z_DEG, Z_RAD, Z_PHASE };
calc_value polar_function(calculator& calc, polar_op op, calc_value modulus, calc_value angle);

// --- Special functions and integers ---
enum class special_op : std::uint8_t { FACTORIAL, GAMMA };
calc_value special_function(calculator& calc, special_op op, calc_value z);
enum class special2_op : std::uint8_t {
    NPR,       // nPr(n, r)
    NCR,       // nCr(n, r)
    GCD,       // gcd(a, b)
    LCM,       // lcm(a, b)
    BETA,      // Beta(z1, z2)
    BESSEL_J,  // Jn(order, x)
    BESSEL_Y,  // Yn(order, x)
};
calc_value special_function2(calculator& calc, special2_op op, calc_value a, calc_value b);

// --- Time and date (real results) ---
enum class time_op : std::uint8_t {
    TO_HMS,       // toHMS(: each part
    FROM_HMS,     // fromHMS(: each part
    DAY_OF_WEEK,  // dayOfWeek(date): 1 Monday ... 7 Sunday
    DELAY,        // delay(ms): busy wait, result 0
};
calc_value time_function(calculator& calc, time_op op, calc_value z);
enum class date2_op : std::uint8_t {
    DATE_ADD,      // DATE+(date, days)
    DELTA_DAYS,    // deltaDAYS(date1, date2)
    DELTA_DAYS30,  // deltaDAYS30(date1, date2)
};
calc_value date_function2(calculator& calc, date2_op op, calc_value a, calc_value b);
// TIME(): local time as HH.MMSS.
calc_value time_now(calculator& calc);
// DATE(): local date as YYYY.MMDD.
calc_value date_today(calculator& calc);

// Error(n): n must be 1; gives `last_fnint_error`, the absolute error
// estimate the last fnInt stored.
calc_value fnint_error_estimate(calculator& calc, calc_value n, double last_fnint_error);

}  // namespace vexlor
