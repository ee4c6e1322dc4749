/*
 * Checks the numeric building blocks under the calculator functions: tolerant integer parts,
 * integer argument checks, rounding, real and complex powers, snapped trigonometry, angle units
 * and polar conversion. Helpers that need no calculator are tested plainly; the rest share the
 * fixture's calc, which holds the angle unit, the face and the pending error. Calls that may fail
 * or come near the limits of a double go through run, and error() is read afterwards to see how
 * the call ended. Tests that call a failing helper directly must clear the error themselves before
 * the next check.
 */
#include "science/functions/scalar_helpers.h"

#include <cmath>
#include <numbers>

#include "science_test_support.h"

namespace vexlor {
namespace {

using testing::NO_ERROR;
using scalar_helpers = testing::science_test;

// The fraction is what remains after the tolerant integer part, so it can have the opposite sign:
// 2.99999999999 splits into 3 and about -1e-11. The bounds frac_low and frac_high bracket it, and
// equal bounds demand an exact value.
TEST(FuzzyParts, NearIntegersFromBelowCountAsTheIntegerOthersDoNot) {
    struct row {
        double x;
        double whole;
        double frac_low;
        double frac_high;
    };
    const row rows[] = {
        {2.99999999999, 3.0, -1e-9, 0.0},  // the tolerance lifts it; the fraction is near 0
        {2.9999, 2.0, 0.99989999, 0.99990001},
        {-2.99999999999, -3.0, 0.0, 1e-9},
        {114.99999999999999, 115.0, -1e-13, 0.0},
        {5.0, 5.0, 0.0, 0.0},
        {3.0000000001, 3.0, 0.9e-10, 1.1e-10},
        {0.0, 0.0, 0.0, 0.0},
        // Where the scaling moves x by more than 1, only a true near-integer is lifted.
        {1e20, 1e20, 0.0, 0.0},
        {3e10 + 0.25, 3e10, 0.25, 0.25},
        {-3e10 - 0.25, -3e10, -0.25, -0.25},
    };
    for (const row& r : rows) {
        EXPECT_EQ(fuzzy_int_part(r.x), r.whole) << r.x;
        EXPECT_GE(fuzzy_frac_part(r.x), r.frac_low) << r.x;
        EXPECT_LE(fuzzy_frac_part(r.x), r.frac_high) << r.x;
    }
}

TEST_F(scalar_helpers, IntegerArgumentsInRangeAreAcceptedOthersRaiseTheGivenError) {
    struct row {
        double x;
        int lo;
        int hi;
        int value;
        int error;
    };
    // No tolerance applies here: 2.99999999999 is refused, though fuzzy_int_part would take it as
    // 3. A refused value returns 0, which can itself lie in the allowed range, so only the error
    // tells a failure from a genuine 0. The bounds are inclusive.
    const row rows[] = {
        {3.0, 0, 10, 3, NO_ERROR},
        {-100.0, -100, 100, -100, NO_ERROR},
        {2.5, 0, 10, 0, ERR_LIST_INDEX_RANGE},
        {11.0, 0, 10, 0, ERR_LIST_INDEX_RANGE},
        {-1.0, 0, 10, 0, ERR_LIST_INDEX_RANGE},
        {2000000001.0, 0, 2000000000, 0, ERR_LIST_INDEX_RANGE},
        {2000000000.0, 0, 2000000000, 2000000000, NO_ERROR},
        {2.99999999999, 0, 10, 0, ERR_LIST_INDEX_RANGE},  // not an exact integer
    };
    for (const row& r : rows) {
        // The helper is called directly and its error stays pending, so a failing row would
        // otherwise spoil the ones after it.
        clear_error(calc);
        EXPECT_EQ(to_int_arg(calc, r.x, r.lo, r.hi, ERR_LIST_INDEX_RANGE), r.value) << r.x;
        EXPECT_EQ(error(), r.error) << r.x;
    }
}

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    // The negative halves are the telling rows: floor(x + 0.5) would turn -2.5 into -2 instead of
    // -3.
    const double rows[][2] = {{2.5, 3.0}, {-2.5, -3.0}, {2.4, 2.0}, {-2.6, -3.0}, {0.5, 1.0}, {-0.5, -1.0}, {7.0, 7.0}};
    for (const auto& r : rows) {
        EXPECT_EQ(round_half_away(r[0]), r[1]) << r[0];
    }
}

TEST_F(scalar_helpers, RealPowerFollowsTheZeroAndOddRootRules) {
    struct row {
        double base;
        double p;
        double expected;
        int error;
    };
    // An exponent of 0 gives 1 even for base 0. A negative base needs an integer exponent or one
    // that is the reciprocal of an odd integer: 0.2 is 1/5, so -32 gives -2, while 0.5 and 2/3
    // raise ERR_DOMAIN.
    const row rows[] = {
        {0.0, 0.0, 1.0, NO_ERROR},          {5.0, 0.0, 1.0, NO_ERROR},         {0.0, 2.0, 0.0, NO_ERROR},
        {0.0, -1.0, 0.0, ERR_DOMAIN},       {-8.0, 1.0 / 3.0, -2.0, NO_ERROR}, {-8.0, -1.0 / 3.0, -0.5, NO_ERROR},
        {-32.0, 0.2, -2.0, NO_ERROR},       {-8.0, 2.0, 64.0, NO_ERROR},       {2.0, 10.0, 1024.0, NO_ERROR},
        {-8.0, 2.0 / 3.0, 0.0, ERR_DOMAIN},  // NaN with the invalid flag
        {-4.0, 0.5, 0.0, ERR_DOMAIN},       {10.0, 400.0, 0.0, ERR_OVERFLOW},
    };
    for (const row& r : rows) {
        const double v = run([&] { return real_value(real_power(calc, r.base, r.p)); }).re;
        EXPECT_EQ(error(), r.error) << r.base << "^" << r.p;
        if (r.error == NO_ERROR) {
            // The tolerance is relative, so an expected 0 must be matched exactly.
            EXPECT_NEAR(v, r.expected, 1e-15 * std::fabs(r.expected)) << r.base << "^" << r.p;
        }
    }
}

TEST_F(scalar_helpers, TrigResultsSnapToZeroExceptOnThePlotFace) {
    EXPECT_EQ(safe_sin(calc, std::numbers::pi), 0.0);
    EXPECT_EQ(safe_cos(calc, 0.5 * std::numbers::pi), 0.0);
    EXPECT_EQ(safe_tan(calc, std::numbers::pi), 0.0);
    EXPECT_FALSE(error_pending(calc));
    // The double nearest pi/2 has a finite tangent of about 1.6e16. The domain error therefore
    // depends on the cosine counting as 0, and would vanish without that snap.
    EXPECT_EQ(safe_tan(calc, 0.5 * std::numbers::pi), 0.0);
    EXPECT_EQ(error(), ERR_DOMAIN);

    calc.settings.face = PLOT_MODE;
    EXPECT_EQ(safe_sin(calc, std::numbers::pi), std::sin(std::numbers::pi));
    EXPECT_GT(safe_sin(calc, std::numbers::pi), 1e-16);
    EXPECT_NE(safe_cos(calc, 0.5 * std::numbers::pi), 0.0);
}

TEST_F(scalar_helpers, AngleUnitsConvertBothParts) {
    calc.settings.angle = DEGREE;
    // A half turn is 180 degrees, 200 gradians or pi. Both parts of a complex value are scaled,
    // and in RADIAN the value passes through unchanged.
    EXPECT_EQ(angle_to_radians(calc, calc_value{180.0, 90.0}), (calc_value{std::numbers::pi, 0.5 * std::numbers::pi}));
    EXPECT_DOUBLE_EQ(angle_from_radians(calc, std::numbers::pi), 180.0);
    calc.settings.angle = GRADIAN;
    EXPECT_DOUBLE_EQ(angle_to_radians(calc, 200.0), std::numbers::pi);
    EXPECT_EQ(angle_from_radians(calc, calc_value{std::numbers::pi, -std::numbers::pi}), (calc_value{200.0, -200.0}));
    calc.settings.angle = RADIAN;
    EXPECT_EQ(angle_to_radians(calc, 1.25), 1.25);
}

TEST_F(scalar_helpers, ComplexDivisionBySmithsMethod) {
    struct row {
        calc_value a;
        calc_value b;
        calc_value expected;
    };
    // Smith's method scales by the larger part of the divisor instead of forming re * re + im *
    // im. With parts of 1e300 that sum would be about 2e600, far past the largest double near
    // 1.8e308. The first row is (11 + 2i) / 25.
    const row rows[] = {
        {{1.0, 2.0}, {3.0, 4.0}, {0.44, 0.08}},
        {{1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}},
        {{1e300, 1e300}, {1e300, 1e300}, {1.0, 0.0}},  // no square overflows
        {{2.0, -1.0}, {0.5, 0.0}, {4.0, -2.0}},
    };
    for (const row& r : rows) {
        const calc_value q = run([&] { return complex_div(calc, r.a, r.b); });
        EXPECT_EQ(error(), NO_ERROR);
        EXPECT_NEAR(q.re, r.expected.re, 1e-15);
        EXPECT_NEAR(q.im, r.expected.im, 1e-15);
    }
    run([&] { return complex_div(calc, {1.0, 1.0}, {0.0, 0.0}); });
    EXPECT_EQ(error(), ERR_DIVISION_BY_ZERO);
}

TEST_F(scalar_helpers, ModulusAndArgumentWithoutOverflow) {
    EXPECT_EQ(complex_modulus({3.0, 4.0}), 5.0);
    EXPECT_EQ(complex_modulus({-7.0, 0.0}), 7.0);
    // Squaring 3e300 would overflow, so both the value and the absence of an error matter here.
    EXPECT_DOUBLE_EQ(run([&] { return real_value(complex_modulus({3e300, 4e300})); }).re, 5e300);
    EXPECT_EQ(error(), NO_ERROR);

    const double pi = std::numbers::pi;
    // The argument lies in (-pi, pi], so the negative real axis gives +pi, and zero is given the
    // argument 0 without an error.
    const double rows[][3] = {{1.0, 0.0, 0.0}, {-1.0, 0.0, pi},        {0.0, 2.0, pi / 2},      {0.0, -2.0, -pi / 2},
                              {0.0, 0.0, 0.0}, {-1.0, 1.0, 0.75 * pi}, {-1.0, -1.0, -0.75 * pi}};
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(complex_arg({r[0], r[1]}), r[2]) << r[0] << "," << r[1];
    }
}

TEST_F(scalar_helpers, PrincipalSquareRootLogarithmAndPower) {
    const calc_value s = complex_sqrt(calc, {-4.0, 0.0});
    EXPECT_EQ(s, (calc_value{0.0, 2.0}));
    // The principal root has a non-negative real part: (1 - 2i) squared is 1 - 4 - 4i = -3 - 4i,
    // so the answer is 1 - 2i and not its negative.
    const calc_value s2 = complex_sqrt(calc, {-3.0, -4.0});
    EXPECT_DOUBLE_EQ(s2.re, 1.0);
    EXPECT_DOUBLE_EQ(s2.im, -2.0);

    const calc_value l = complex_ln(calc, {-1.0, 0.0});
    EXPECT_EQ(l.re, 0.0);
    EXPECT_DOUBLE_EQ(l.im, std::numbers::pi);
    // Magnitudes whose squares leave the double range.
    const calc_value big = run([&] { return complex_ln(calc, {-1e200, 0.0}); });
    EXPECT_EQ(error(), NO_ERROR);
    EXPECT_NEAR(big.re, 200.0 * std::numbers::ln10, 1e-12);
    const calc_value tiny = run([&] { return complex_ln(calc, {0.0, 1e-200}); });
    EXPECT_EQ(error(), NO_ERROR);
    EXPECT_NEAR(tiny.re, -200.0 * std::numbers::ln10, 1e-12);
    run([&] { return complex_ln(calc, {0.0, 0.0}); });
    EXPECT_EQ(error(), ERR_DOMAIN);

    // Unlike real_power, which gives -2 for these operands, the complex power returns the
    // principal root 1 + i * sqrt(3).
    const calc_value root = run([&] { return complex_power(calc, {-8.0, 0.0}, {1.0 / 3.0, 0.0}); });
    EXPECT_NEAR(root.re, 1.0, 1e-15);
    EXPECT_NEAR(root.im, std::sqrt(3.0), 1e-15);
    EXPECT_EQ(complex_power(calc, {-2.0, 0.0}, {3.0, 0.0}), (calc_value{-8.0, 0.0}));  // integer: real power
    EXPECT_EQ(complex_power(calc, {0.0, 0.0}, {0.0, 0.0}), (calc_value{1.0, 0.0}));
    // A zero base is settled by the exponent's real part: positive gives 0, and the -1 below is
    // refused, since ln 0 is not available for the general formula.
    EXPECT_EQ(complex_power(calc, {0.0, 0.0}, {2.0, 1.0}), (calc_value{0.0, 0.0}));
    EXPECT_EQ(error(), NO_ERROR);
    run([&] { return complex_power(calc, {0.0, 0.0}, {-1.0, 0.0}); });
    EXPECT_EQ(error(), ERR_DOMAIN);
    const calc_value ii = complex_power(calc, {0.0, 1.0}, {0.0, 1.0});  // i^i = e^(-pi/2)
    EXPECT_NEAR(ii.re, std::exp(-0.5 * std::numbers::pi), 1e-15);
    EXPECT_EQ(ii.im, 0.0);
}

TEST_F(scalar_helpers, PolarToRectangularInEachUnit) {
    EXPECT_EQ(polar_to_rect(calc, DEGREE, 2.0, 90.0), (calc_value{0.0, 2.0}));
    EXPECT_EQ(polar_to_rect(calc, GRADIAN, 1.0, 200.0), (calc_value{-1.0, 0.0}));
    const calc_value r = polar_to_rect(calc, RADIAN, 2.0, std::numbers::pi / 3);
    EXPECT_DOUBLE_EQ(r.re, 1.0);
    EXPECT_DOUBLE_EQ(r.im, std::sqrt(3.0));
    // The unit is passed in rather than read from the settings, and 3 matches no known unit, so
    // the result is zero with ERR_UNEXPECTED.
    EXPECT_EQ(polar_to_rect(calc, 3, 1.0, 0.0), (calc_value{}));
    EXPECT_EQ(error(), ERR_UNEXPECTED);
}

}  // namespace
}  // namespace vexlor
