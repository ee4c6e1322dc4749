// Rounding, integer parts, mantissa and exponent, percent, Max and Min, and
// the angle and complex-part functions.

#include <cmath>
#include <numbers>

#include "science/functions/math_functions.h"
#include "science_test_support.h"

namespace vexlor {
namespace {

using testing::NO_ERROR;
using part_functions = testing::science_test;

// For ROUND and TRUNC, b.re is the number of digits; for the other operations b is an ordinary
// second operand.
struct part2_row {
    part2_op op;
    calc_value a;
    calc_value b;
    calc_value expected;
    int error;
};

TEST_F(part_functions, RoundTruncAndTheirDigitLimits) {
    // ROUND sends halves away from zero and refuses 11 digits, negative counts and fractional
    // ones. TRUNC also takes negative counts, which clear digits left of the point: 1234.5 with -2
    // gives 1200. It cuts toward zero, so -3.6267 with one digit is -3.6, not -3.7. Both work on
    // each part separately, and TRUNC accepts 100 digits but not 101 or -101.
    const part2_row rows[] = {
        {part2_op::ROUND, {2.5, 0.0}, {0.0, 0.0}, {3.0, 0.0}, NO_ERROR},
        {part2_op::ROUND, {-2.5, 0.0}, {0.0, 0.0}, {-3.0, 0.0}, NO_ERROR},
        {part2_op::ROUND, {7.8676, 0.0}, {2.0, 0.0}, {7.87, 0.0}, NO_ERROR},
        {part2_op::ROUND, {1.25, -2.35}, {1.0, 0.0}, {1.3, -2.4}, NO_ERROR},
        {part2_op::ROUND, {7.8676, 0.0}, {11.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {part2_op::ROUND, {7.8676, 0.0}, {1.5, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {part2_op::ROUND, {7.8676, 0.0}, {-1.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {part2_op::TRUNC, {3.6267, 0.0}, {2.0, 0.0}, {3.62, 0.0}, NO_ERROR},
        {part2_op::TRUNC, {1234.5, 0.0}, {-2.0, 0.0}, {1200.0, 0.0}, NO_ERROR},
        {part2_op::TRUNC, {-3.6267, 9.99}, {1.0, 0.0}, {-3.6, 9.9}, NO_ERROR},
        {part2_op::TRUNC, {1.0, 0.0}, {100.0, 0.0}, {1.0, 0.0}, NO_ERROR},
        {part2_op::TRUNC, {1.0, 0.0}, {101.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {part2_op::TRUNC, {1.0, 0.0}, {-101.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
    };
    for (const part2_row& r : rows) {
        const calc_value v = run([&] { return part_function2(calc, r.op, r.a, r.b); });
        const auto label = ::testing::Message()
                           << static_cast<int>(r.op) << " " << r.a.re << "," << r.a.im << " n " << r.b.re;
        EXPECT_EQ(error(), r.error) << label;
        // The values are compared for failing rows as well, so a refused digit count must yield
        // zero rather than the unrounded operand.
        EXPECT_DOUBLE_EQ(v.re, r.expected.re) << label;
        EXPECT_DOUBLE_EQ(v.im, r.expected.im) << label;
    }
}

TEST_F(part_functions, RealOnlyFunctionsRefuseComplexOperands) {
    // An imaginary part in either operand is enough for ERR_DATA_TYPE. PERCENT_CHANGE is relative
    // to the first operand: 100 * (75 - 50) / 50 = 50, so a first operand of 0 divides by zero.
    const part2_row rows[] = {
        {part2_op::FMOD, {7.0, 0.0}, {3.0, 0.0}, {1.0, 0.0}, NO_ERROR},
        {part2_op::FMOD, {-7.0, 0.0}, {3.0, 0.0}, {-1.0, 0.0}, NO_ERROR},  // sign of x
        {part2_op::FMOD, {7.0, 1.0}, {3.0, 0.0}, {0.0, 0.0}, ERR_DATA_TYPE},
        {part2_op::FMOD, {7.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},  // invalid operation
        {part2_op::PERCENT_CHANGE, {50.0, 0.0}, {75.0, 0.0}, {50.0, 0.0}, NO_ERROR},
        {part2_op::PERCENT_CHANGE, {50.0, 0.0}, {0.0, 2.0}, {0.0, 0.0}, ERR_DATA_TYPE},
        {part2_op::PERCENT_CHANGE, {0.0, 0.0}, {5.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
    };
    for (const part2_row& r : rows) {
        const calc_value v = run([&] { return part_function2(calc, r.op, r.a, r.b); });
        EXPECT_EQ(error(), r.error) << static_cast<int>(r.op) << " " << r.a.re << " " << r.b.re;
        if (r.error == NO_ERROR) {
            EXPECT_DOUBLE_EQ(v.re, r.expected.re);
        }
    }
    // The one-operand entry point follows the same rule: the sign of a number with an imaginary
    // part is a type error.
    run([&] { return part_function(calc, part_op::SIGN, {1.0, 1.0}); });
    EXPECT_EQ(error(), ERR_DATA_TYPE);
}

TEST_F(part_functions, MaxAndMinCompareModuliWhenComplexAndTiesGiveTheSecond) {
    // One complex operand switches the comparison to moduli: 1 + i has modulus 1.414 against 2, so
    // MAX picks -2.
    EXPECT_EQ(part_function2(calc, part2_op::MAX, {1.0, 1.0}, {-2.0, 0.0}), (calc_value{-2.0, 0.0}));
    EXPECT_EQ(part_function2(calc, part2_op::MIN, {1.0, 1.0}, {-2.0, 0.0}), (calc_value{1.0, 1.0}));
    // Two real operands are compared by signed value. By modulus -2 would win here, so this line
    // tells the two rules apart.
    EXPECT_EQ(part_function2(calc, part2_op::MAX, {-1.0, 0.0}, {-2.0, 0.0}), (calc_value{-1.0, 0.0}));
    EXPECT_EQ(part_function2(calc, part2_op::MIN, {-1.0, 0.0}, {-2.0, 0.0}), (calc_value{-2.0, 0.0}));
    // Ties: 0 and -0 compare equal, so the sign shows which operand came back.
    EXPECT_TRUE(std::signbit(part_function2(calc, part2_op::MAX, {0.0, 0.0}, {-0.0, 0.0}).re));
    EXPECT_TRUE(std::signbit(part_function2(calc, part2_op::MIN, {0.0, 0.0}, {-0.0, 0.0}).re));
    // 3i and -3 both have modulus 3. MAX and MIN each return the second operand, so the tie rule
    // holds for moduli as well as for real values.
    EXPECT_EQ(part_function2(calc, part2_op::MAX, {0.0, 3.0}, {-3.0, 0.0}), (calc_value{-3.0, 0.0}));
    EXPECT_EQ(part_function2(calc, part2_op::MIN, {0.0, 3.0}, {-3.0, 0.0}), (calc_value{-3.0, 0.0}));
}

TEST_F(part_functions, IntegerPartsMantissaExponentAndPercent) {
    struct row {
        part_op op;
        calc_value z;
        calc_value expected;
    };
    // 2.99999999999 is close enough to 3 for IPART to lift it, while 2.9999 is not. MANT drops the
    // sign, so -312 gives 3.12. XPON rounds the decimal logarithm down: log10(0.005) is about
    // -2.3, giving -3. The same nearness rule shows in MANT of 9.999999999996, which is scaled as
    // if it had reached 10 and so comes out just below 1. Zero has mantissa and exponent 0, as it
    // has no logarithm.
    const row rows[] = {
        {part_op::IPART, {2.99999999999, 0.0}, {3.0, 0.0}},
        {part_op::IPART, {2.9999, -2.9999}, {2.0, -2.0}},
        {part_op::FPART, {2.9999, 0.0}, {0.9999, 0.0}},
        {part_op::FLOOR, {-2.5, 2.5}, {-3.0, 2.0}},
        {part_op::CEIL, {-2.5, 2.5}, {-2.0, 3.0}},
        {part_op::MANT, {-312.0, 0.0}, {3.12, 0.0}},
        {part_op::MANT, {312.4e32, 0.0}, {3.124, 0.0}},
        {part_op::MANT, {0.0, 0.0}, {0.0, 0.0}},
        {part_op::MANT, {9.999999999996, 0.0}, {0.9999999999996, 0.0}},
        {part_op::XPON, {123.4, 0.0}, {2.0, 0.0}},
        {part_op::XPON, {0.005, -5e-300}, {-3.0, -300.0}},
        {part_op::XPON, {0.0, 0.0}, {0.0, 0.0}},
        {part_op::SIGN, {-4.0, 0.0}, {-1.0, 0.0}},
        {part_op::SIGN, {0.0, 0.0}, {0.0, 0.0}},
        {part_op::PERCENT, {50.0, 20.0}, {0.5, 0.2}},
    };
    for (const row& r : rows) {
        const calc_value v = part_function(calc, r.op, r.z);
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " " << r.z.re << "," << r.z.im;
        // The tolerance has to stay below 4e-13, or the mantissa 0.9999999999996 could not be told
        // from 1.
        EXPECT_NEAR(v.re, r.expected.re, 1e-13) << label;
        EXPECT_NEAR(v.im, r.expected.im, 1e-13) << label;
    }
    // Since the integer part is lifted to 3, the fraction is a tiny negative number near -1e-11.
    // The check bounds its size instead of expecting 0 or 0.99999999999.
    const calc_value f = part_function(calc, part_op::FPART, {2.99999999999, 0.0});
    EXPECT_LT(std::fabs(f.re), 1e-9);
    // An infinity is its own mantissa instead of an endless loop.
    EXPECT_TRUE(std::isinf(part_function(calc, part_op::MANT, {INFINITY, 0.0}).re));
    EXPECT_FALSE(error_pending(calc));
}

TEST_F(part_functions, AngleUnitsAndComplexParts) {
    const double pi = std::numbers::pi;
    struct row {
        angle_unit unit;
        angle_op op;
        calc_value z;
        calc_value expected;
    };
    // The FROM_ operations convert from the named unit into the current one, so 90 degrees become
    // 100 gradians when GRADIAN is set. DEGREES_TO_RADIANS and RADIANS_TO_DEGREES ignore the
    // setting. ANGLE answers in the current unit: -3i points to -90 degrees, which is -100
    // gradians. Unit conversions act on both parts.
    const row rows[] = {
        {DEGREE, angle_op::DEGREES_TO_RADIANS, {180.0, 90.0}, {pi, pi / 2}},
        {GRADIAN, angle_op::RADIANS_TO_DEGREES, {pi, 0.0}, {180.0, 0.0}},
        {RADIAN, angle_op::FROM_DEGREES, {180.0, 0.0}, {pi, 0.0}},
        {DEGREE, angle_op::FROM_DEGREES, {180.0, 1.0}, {180.0, 1.0}},
        {GRADIAN, angle_op::FROM_DEGREES, {90.0, 0.0}, {100.0, 0.0}},
        {RADIAN, angle_op::FROM_RADIANS, {2.0, 0.0}, {2.0, 0.0}},
        {DEGREE, angle_op::FROM_RADIANS, {pi, 0.0}, {180.0, 0.0}},
        {GRADIAN, angle_op::FROM_RADIANS, {pi, 0.0}, {200.0, 0.0}},
        {RADIAN, angle_op::FROM_GRADIANS, {200.0, 0.0}, {pi, 0.0}},
        {DEGREE, angle_op::FROM_GRADIANS, {100.0, 0.0}, {90.0, 0.0}},
        {RADIAN, angle_op::CONJ, {1.0, 2.0}, {1.0, -2.0}},
        {RADIAN, angle_op::REAL, {1.0, 2.0}, {1.0, 0.0}},
        {RADIAN, angle_op::IMAG, {1.0, 2.0}, {2.0, 0.0}},
        {RADIAN, angle_op::ANGLE, {-1.0, 0.0}, {pi, 0.0}},
        {DEGREE, angle_op::ANGLE, {1.0, 1.0}, {45.0, 0.0}},
        {DEGREE, angle_op::ANGLE, {-1.0, -1.0}, {-135.0, 0.0}},
        {GRADIAN, angle_op::ANGLE, {0.0, -3.0}, {-100.0, 0.0}},
    };
    for (const row& r : rows) {
        calc.settings.angle = r.unit;
        const calc_value v = angle_function(calc, r.op, r.z);
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " unit " << static_cast<int>(r.unit);
        EXPECT_DOUBLE_EQ(v.re, r.expected.re) << label;
        EXPECT_DOUBLE_EQ(v.im, r.expected.im) << label;
    }
    EXPECT_FALSE(error_pending(calc));
    // Zero has no direction, so ANGLE raises ERR_DOMAIN, although the helper complex_arg returns 0
    // for the same input.
    angle_function(calc, angle_op::ANGLE, {0.0, 0.0});
    EXPECT_EQ(error(), ERR_DOMAIN);
}

TEST_F(part_functions, PolarFormInDegreesRadiansAndTheCurrentUnit) {
    calc.settings.angle = GRADIAN;
    // GRADIAN is set so that the sources of the unit differ: Z_DEG still reads 90 as degrees,
    // while Z_PHASE reads 200 in the current unit, a half turn. The exact comparison also needs
    // the cosine of 90 degrees to be snapped to 0.
    EXPECT_EQ(polar_function(calc, polar_op::Z_DEG, {2.0, 0.0}, {90.0, 0.0}), (calc_value{0.0, 2.0}));
    EXPECT_EQ(polar_function(calc, polar_op::Z_PHASE, {2.0, 0.0}, {200.0, 0.0}), (calc_value{-2.0, 0.0}));
    const calc_value r = polar_function(calc, polar_op::Z_RAD, {1.0, 0.0}, {std::numbers::pi / 6, 0.0});
    EXPECT_DOUBLE_EQ(r.re, std::sqrt(3.0) / 2);
    EXPECT_DOUBLE_EQ(r.im, 0.5);
    EXPECT_FALSE(error_pending(calc));
    // A negative modulus is refused with a zero result, not turned into a rotation by half a turn.
    EXPECT_EQ(polar_function(calc, polar_op::Z_DEG, {-1.0, 0.0}, {0.0, 0.0}), (calc_value{}));
    EXPECT_EQ(error(), ERR_DOMAIN);
}

}  // namespace
}  // namespace vexlor
