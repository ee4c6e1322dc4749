#pragma once
// The fast tier's own versions of the library functions it runs most, on a
// finite real operand: each computes what the full path's routine returns
// for it (trig_function, power_function, power_function2, part_function with
// a real operand, and the real branch where it asks for one) by the same
// library calls in the same order, and gives false instead of raising an
// error; the caller then leaves the operation to the full path, which raises
// it. None of them can raise a watched flag with a finite result, so a
// finite result stands for a clean step. tests/expression/fast/
// fast_functions_test.cpp compares them with the full-path routines bit by
// bit.

#include <cmath>

#include "core/settings.h"
#include "expression/fast/fast_powers.h"
#include "expression/fast/fast_program.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

inline fast_angle fast_angle_of(angle_unit unit, calc_face face) {
    fast_angle a;
    if (unit == DEGREE) {
        a.to_radians = DEG_TO_RAD;
        a.from_radians = RAD_TO_DEG;
    } else if (unit == GRADIAN) {
        a.to_radians = GRAD_TO_RAD;
        a.from_radians = RAD_TO_GRAD;
    }
    a.snap = face != PLOT_MODE;
    return a;
}

inline double fast_snap(const fast_angle& a, double v) { return a.snap && std::fabs(v) < SNAP_LIMIT ? 0.0 : v; }

inline double fast_sin(const fast_angle& a, double x) { return fast_snap(a, std::sin(x * a.to_radians)); }

inline double fast_cos(const fast_angle& a, double x) { return fast_snap(a, std::cos(x * a.to_radians)); }

// False where the tangent is a "Domain Error" (the snapped cosine is 0).
inline bool fast_tan(const fast_angle& a, double x, double& out) {
    const double t = x * a.to_radians;
    if (fast_snap(a, std::sin(t)) == 0.0) {
        out = 0.0;
        return true;
    }
    if (fast_snap(a, std::cos(t)) == 0.0) {
        return false;
    }
    out = fast_snap(a, std::tan(t));
    return true;
}

inline double fast_atan(const fast_angle& a, double x) { return std::atan(x) * a.from_radians; }

// real_power without its errors: false where it raises "Domain Error"
// (0 to a negative power).
inline bool fast_real_power(double base, double p, double& out) {
    if (p == 0.0) {
        out = 1.0;
        return true;
    }
    if (base == 0.0) {
        out = 0.0;
        return !(p < 0.0);
    }
    if (base < 0.0 && std::fabs(p) < 1.0) {
        const double d = std::fabs(std::fmod(1.0 / p, 2.0));
        if (std::fabs(d - 1.0) < SNAP_LIMIT) {
            out = -std::pow(std::fabs(base), p);
            return true;
        }
    }
    out = std::pow(base, p);
    return true;
}

// The real square root of the full path: real_power(x, 0.5), with the
// negative operand a "Domain Error". sqrt where that is pow's value.
template <bool FMA = false>
inline bool fast_square_root(double x, double& out) {
    if (x < 0.0) {
        return false;
    }
    if (x == 0.0) {
        out = 0.0;  // real_power of the base 0
        return true;
    }
    if (!(FMA ? square_root_as_pow_fma(x, out) : square_root_as_pow(x, out))) {
        out = std::pow(x, 0.5);
    }
    return true;
}

// ln and log of the real branch: the operand must be positive.
inline bool fast_ln(double x, double& out) {
    if (x <= 0.0) {
        return false;
    }
    out = std::log(x);
    return true;
}

inline bool fast_log10(double x, double& out) {
    if (x <= 0.0) {
        return false;
    }
    out = std::log10(x);
    return true;
}

// 1/x, with the divisor 0 a "Division by Zero".
inline bool fast_reciprocal(double x, double& out) {
    if (x == 0.0) {
        return false;
    }
    out = 1.0 / x;
    return true;
}

// floor and ceil of a finite x without the library call (this build has
// no rounding instruction): below 2^52 in magnitude the integer conversion
// is exact, and an x that is whole already (-0 too) is its own result.
inline double fast_floor(double x) {
    if (!(std::fabs(x) < 0x1p52)) {
        return x;  // whole already
    }
    const auto t = static_cast<double>(static_cast<long long>(x));
    if (t == x) {
        return x;
    }
    return t > x ? t - 1.0 : t;
}

inline double fast_ceil(double x) {
    if (!(std::fabs(x) < 0x1p52)) {
        return x;
    }
    const auto t = static_cast<double>(static_cast<long long>(x));
    if (t == x) {
        return x;
    }
    // ceil(-0.5) is -0
    return t < x ? t + 1.0 : (t == 0.0 ? -0.0 : t);
}

inline double fast_sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

// The fast tier's own version of library function `opcode` (by the
// library's opcode table), where it has one for a real operand.
inline bool fast_own_function(int opcode, bool real_branch, fast_code& code) {
    switch (opcode) {
        case 16:
            code = fast_code::NEGATE;
            return true;
        case 18:
            code = fast_code::ABS;
            return true;
        case 50:
            code = fast_code::FLOOR;
            return true;
        case 51:
            code = fast_code::CEIL;
            return true;
        case 145:
            code = fast_code::SIGN;
            return true;
        case 14:
            code = fast_code::SQUARE;
            return true;
        case 28:
            code = fast_code::CUBE;
            return true;
        case 10:
            code = fast_code::RECIPROCAL;
            return true;
        case 7:
            code = fast_code::SIN;
            return true;
        case 8:
            code = fast_code::COS;
            return true;
        case 9:
            code = fast_code::TAN;
            return true;
        case 23:
            code = fast_code::ATAN;
            return true;
        case 29:
            code = fast_code::SINH;
            return true;
        case 30:
            code = fast_code::COSH;
            return true;
        case 31:
            code = fast_code::TANH;
            return true;
        case 24:
            code = fast_code::EXP;
            return true;
        case 25:
            code = fast_code::TEN_POWER;
            return true;
        case 11:
            code = fast_code::LN;
            return real_branch;
        case 12:
            code = fast_code::LOG10;
            return real_branch;
        case 15:
            code = fast_code::SQUARE_ROOT;
            return real_branch;
        case 13:  // the power
            code = fast_code::POWER;
            return real_branch;
        default:
            return false;
    }
}

// The value of the own function `code` of a and b (the second operand of
// POWER); false where the full path raises an error.
inline bool fast_own_value(fast_code code, const fast_angle& angle, double a, double b, double& v) {
    switch (code) {
        case fast_code::NEGATE:
            v = -a;
            return true;
        case fast_code::ABS:
            v = std::fabs(a);
            return true;
        case fast_code::FLOOR:
            v = fast_floor(a);
            return true;
        case fast_code::CEIL:
            v = fast_ceil(a);
            return true;
        case fast_code::SIGN:
            v = fast_sign(a);
            return true;
        case fast_code::SQUARE:
            v = a * a;
            return true;
        case fast_code::CUBE:
            v = a * a * a;
            return true;
        case fast_code::RECIPROCAL:
            return fast_reciprocal(a, v);
        case fast_code::SIN:
            v = fast_sin(angle, a);
            return true;
        case fast_code::COS:
            v = fast_cos(angle, a);
            return true;
        case fast_code::TAN:
            return fast_tan(angle, a, v);
        case fast_code::ATAN:
            v = fast_atan(angle, a);
            return true;
        case fast_code::SINH:
            v = std::sinh(a);
            return true;
        case fast_code::COSH:
            v = std::cosh(a);
            return true;
        case fast_code::TANH:
            v = std::tanh(a);
            return true;
        case fast_code::EXP:
            v = std::exp(a);
            return true;
        case fast_code::TEN_POWER:
            return fast_real_power(10.0, a, v);
        case fast_code::LN:
            return fast_ln(a, v);
        case fast_code::LOG10:
            return fast_log10(a, v);
        case fast_code::SQUARE_ROOT:
            return fast_square_root(a, v);
        case fast_code::POWER:
            return fast_real_power(a, b, v);
        default:
            return false;
    }
}

}  // namespace vexlor
