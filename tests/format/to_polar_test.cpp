/*
 * Checks the conversion of a complex value to modulus and angle, and the guard that turns
 * floating-point exception flags into calculator errors. The guard is a pair of calls around the
 * arithmetic: the value from begin_fp_protection goes to end_fp_protection, which returns whether
 * a fault occurred, raises its error and brings back the caller's flags. Those flags belong to the
 * thread and not to the calculator, so a new calculator does not reset them.
 */
#include "format/to_polar.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/errors.h"
#include "format/fp_protection.h"
#include "science/functions/math_functions.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// An imaginary part of -0.0 still gives pi, where std::atan2 would give -pi. Squaring 1e300 would
// overflow, so that case fails if the modulus is computed as a plain root of squares.
TEST(ToPolar, ModulusAndAngleInEachUnit) {
    constexpr double pi = std::numbers::pi;
    const struct {
        calc_value v;
        angle_unit unit;
        double modulus;
        double angle;
    } cases[] = {
        {{0, 0}, RADIAN, 0, 0},
        {{3, 4}, RADIAN, 5, std::atan(4.0 / 3.0)},
        {{-1, 0}, RADIAN, 1, pi},
        {{-1, -0.0}, RADIAN, 1, pi},  // the cut lies below the negative axis
        {{-1, -1}, RADIAN, std::sqrt(2.0), -3 * pi / 4},
        {{0, -2}, RADIAN, 2, -pi / 2},
        {{0, 1}, DEGREE, 1, 90},
        {{-2, 0}, DEGREE, 2, 180},
        {{0, 1}, GRADIAN, 1, 100},
        {{1e300, 1e300}, RADIAN, std::sqrt(2.0) * 1e300, pi / 4},  // no overflow on the way
    };
    for (const auto& c : cases) {
        testing::test_calculator t;
        t.calc.settings.angle = c.unit;
        const polar_form p = to_polar(t.calc, c.v);
        EXPECT_DOUBLE_EQ(p.modulus, c.modulus) << c.v.re << " " << c.v.im;
        EXPECT_DOUBLE_EQ(p.angle, c.angle) << c.v.re << " " << c.v.im;
        // The very digits of abs( and Angle( (the latter refuses 0).
        EXPECT_EQ(p.modulus, power_function(t.calc, power_op::ABS, c.v, false).re);
        if (c.v.re != 0.0 || c.v.im != 0.0) {
            EXPECT_EQ(p.angle, angle_function(t.calc, angle_op::ANGLE, c.v).re);
        }
        EXPECT_FALSE(error_pending(t.calc));
    }
}

// The modulus is 1e308 times the square root of 3.25, about 1.803e308, just above the largest
// double. The angle would be representable, but it is zeroed as well.
TEST(ToPolar, AnOverflowRaisesAndGivesNoResult) {
    testing::test_calculator t;
    const polar_form p = to_polar(t.calc, {-1e308, 1.5e308});
    EXPECT_EQ(p.modulus, 0.0);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(t.calc.errors.message.view(), "Overflow");
}

// Keeps the compiler from folding the faulting operations away.
double opaque(double x) {
    volatile double v = x;
    return v;
}

// The steps are functions so that their arithmetic runs only once the guard has begun. In the last
// case both the divide-by-zero and the invalid flag are up, and the division takes precedence.
TEST(FpProtection, MapsEachFaultToItsError) {
    const struct {
        double (*step)();
        const char* message;
    } cases[] = {
        {[] { return opaque(1.0) / opaque(0.0); }, "Division by Zero"},
        {[] { return opaque(1e308) * opaque(10.0); }, "Overflow"},
        {[] { return std::sqrt(opaque(-1.0)); }, "Domain Error"},
        {[] { return opaque(std::numeric_limits<double>::infinity()) - opaque(HUGE_VAL); }, "Domain Error"},
        // An infinity from a division made into a NaN: the division is named.
        {[] { return opaque(1.0) / opaque(0.0) * opaque(0.0); }, "Division by Zero"},
    };
    for (const auto& c : cases) {
        testing::test_calculator t;
        const fp_protection guard = begin_fp_protection();
        opaque(c.step());
        EXPECT_TRUE(end_fp_protection(t.calc, guard));
        EXPECT_EQ(t.calc.errors.message.view(), c.message);
    }
}

TEST(FpProtection, QuietStepsPassAndOuterFlagsComeBack) {
    testing::test_calculator t;
    std::feclearexcept(FE_ALL_EXCEPT);
    // This stands for a fault from before the guard: it must not be reported as the guarded code's
    // own, yet must be set again afterwards.
    std::feraiseexcept(FE_DIVBYZERO);
    const fp_protection guard = begin_fp_protection();
    opaque(opaque(1.0) / opaque(3.0));        // inexact
    opaque(opaque(1e-300) * opaque(1e-300));  // underflow
    EXPECT_FALSE(end_fp_protection(t.calc, guard));
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    // The flags outlive the test, so they are cleared for whatever runs next on this thread.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace vexlor
