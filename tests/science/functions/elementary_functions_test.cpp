// The trigonometric, hyperbolic, exponential, logarithm, power and root
// functions through their entry points, in the real branch and in a complex
// format.

#include <cmath>
#include <numbers>

#include "science/functions/math_functions.h"
#include "science_test_support.h"

namespace vexlor {
namespace {

using testing::NO_ERROR;
using elementary_functions = testing::science_test;

constexpr double PI = std::numbers::pi;

// One case for trig_function. The flag real_branch is passed to the call and also picks the
// matching number format, and expected is compared only when error is NO_ERROR.
struct trig_row {
    trig_op op;
    angle_unit unit;
    bool real_branch;
    calc_value z;
    calc_value expected;
    int error;
};

TEST_F(elementary_functions, TrigonometricRowsWithUnitsSnappingAndDomains) {
    // The same argument often appears in both branches. Beyond the real domain the real branch
    // fails, while the complex one continues: atanh(2) = 0.5 * ln(3 / -1) = 0.5 * ln 3 + i * pi/2.
    // The poles of atanh at 1 and -1 are ERR_DIVISION_BY_ZERO, but 2 is ERR_DOMAIN. The unit
    // scales both parts of an inverse result, so asin(2) in degrees has its imaginary part
    // multiplied by 180 / pi as well. For asinh(1e200) the square would overflow, so the expected
    // value is ln(2e200) = 200 ln 10 + ln 2.
    const trig_row rows[] = {
        {trig_op::SIN, DEGREE, true, {180.0, 0.0}, {0.0, 0.0}, NO_ERROR},  // exactly 0
        {trig_op::COS, DEGREE, true, {90.0, 0.0}, {0.0, 0.0}, NO_ERROR},
        {trig_op::SIN, DEGREE, true, {30.0, 0.0}, {0.5, 0.0}, NO_ERROR},
        {trig_op::TAN, DEGREE, true, {90.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {trig_op::TAN, DEGREE, true, {180.0, 0.0}, {0.0, 0.0}, NO_ERROR},
        {trig_op::TAN, DEGREE, false, {45.0, 0.0}, {1.0, 0.0}, NO_ERROR},
        {trig_op::SIN, GRADIAN, true, {200.0, 0.0}, {0.0, 0.0}, NO_ERROR},
        {trig_op::SIN, RADIAN, true, {PI, 0.0}, {0.0, 0.0}, NO_ERROR},
        {trig_op::ASIN, DEGREE, true, {1.0, 0.0}, {90.0, 0.0}, NO_ERROR},
        {trig_op::ATAN, GRADIAN, true, {1.0, 0.0}, {50.0, 0.0}, NO_ERROR},
        {trig_op::ASIN, RADIAN, true, {2.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {trig_op::ACOS, RADIAN, true, {-1.5, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        // asin(2) in a complex format: -i ln(2i + sqrt(-3))
        {trig_op::ASIN, RADIAN, false, {2.0, 0.0}, {PI / 2, -std::log(2.0 + std::sqrt(3.0))}, NO_ERROR},
        {trig_op::ASIN, DEGREE, false, {2.0, 0.0}, {90.0, -std::log(2.0 + std::sqrt(3.0)) * 180.0 / PI}, NO_ERROR},
        {trig_op::ACOS, RADIAN, false, {2.0, 0.0}, {0.0, std::log(2.0 + std::sqrt(3.0))}, NO_ERROR},
        // A real argument inside the real domain stays real in a complex format.
        {trig_op::ASIN, RADIAN, false, {0.5, 0.0}, {PI / 6, 0.0}, NO_ERROR},
        {trig_op::ACOSH, RADIAN, false, {0.5, 0.0}, {0.0, PI / 3}, NO_ERROR},
        {trig_op::ACOSH, RADIAN, true, {0.5, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {trig_op::ACOSH, RADIAN, true, {1.0, 0.0}, {0.0, 0.0}, NO_ERROR},
        {trig_op::ATANH, RADIAN, true, {1.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
        {trig_op::ATANH, RADIAN, true, {-1.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
        {trig_op::ATANH, RADIAN, true, {2.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {trig_op::ATANH, RADIAN, false, {1.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
        {trig_op::ATANH, RADIAN, false, {2.0, 0.0}, {0.5 * std::log(3.0), PI / 2}, NO_ERROR},
        {trig_op::ATANH, RADIAN, false, {0.0, 1.0}, {0.0, PI / 4}, NO_ERROR},
        // The hyperbolic functions ignore the angle unit.
        {trig_op::SINH, DEGREE, true, {1.0, 0.0}, {std::sinh(1.0), 0.0}, NO_ERROR},
        {trig_op::COSH, DEGREE, false, {0.0, PI}, {-1.0, 0.0}, NO_ERROR},
        // Odd symmetry keeps large negative arguments exact.
        {trig_op::ASINH, RADIAN, true, {-1e8, 0.0}, {-std::log(2e8), 0.0}, NO_ERROR},
        {trig_op::ASINH, RADIAN, false, {-1e5, 0.0}, {-12.206072645555174, 0.0}, NO_ERROR},
        {trig_op::ASINH, RADIAN, true, {1e200, 0.0}, {200.0 * std::numbers::ln10 + std::numbers::ln2, 0.0}, NO_ERROR},
        {trig_op::ACOSH, RADIAN, false, {1e5, 0.0}, {12.206072645505174, 0.0}, NO_ERROR},
        {trig_op::ASIN, RADIAN, false, {-1e5, 0.0}, {-PI / 2, 12.206072645505174}, NO_ERROR},
        {trig_op::SINH, RADIAN, true, {1000.0, 0.0}, {0.0, 0.0}, ERR_OVERFLOW},
    };
    for (const trig_row& r : rows) {
        // Unit and format live in the shared calculator settings, so each row has to set both
        // before its call or it would inherit those of the row before.
        calc.settings.angle = r.unit;
        calc.settings.complex = r.real_branch ? ST_REAL : ST_COMPLEX_R;
        const calc_value v = run([&] { return trig_function(calc, r.op, r.z, r.real_branch); });
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " of " << r.z.re << "," << r.z.im;
        EXPECT_EQ(error(), r.error) << label;
        if (r.error == NO_ERROR) {
            // The tolerance is absolute up to modulus 1 and relative above it. It uses the modulus
            // of the whole result: asin(2) in degrees has modulus of about 117, which allows about
            // 1.2e-12 on either part.
            const double tol = 1e-14 * std::fmax(1.0, std::hypot(r.expected.re, r.expected.im));
            EXPECT_NEAR(v.re, r.expected.re, tol) << label;
            EXPECT_NEAR(v.im, r.expected.im, tol) << label;
            // Where zero is expected the match must be exact. The raw sine of the double nearest
            // pi is about 1.2e-16 and would pass the tolerance above, so only this check proves
            // that the result was snapped.
            if (r.expected.re == 0.0) {
                EXPECT_EQ(v.re, 0.0) << label;
            }
            if (r.expected.im == 0.0) {
                EXPECT_EQ(v.im, 0.0) << label;
            }
        }
    }
}

TEST_F(elementary_functions, PlotFaceSeesTheRawSine) {
    // The face alone decides whether snapping happens. The same call returns the raw value of
    // about 1.2e-16 here and exactly 0 once the face is COMP_MODE again.
    calc.settings.face = PLOT_MODE;
    EXPECT_EQ(trig_function(calc, trig_op::SIN, {PI, 0.0}, true).re, std::sin(PI));
    EXPECT_NE(trig_function(calc, trig_op::SIN, {PI, 0.0}, true).re, 0.0);
    calc.settings.face = COMP_MODE;
    EXPECT_EQ(trig_function(calc, trig_op::SIN, {PI, 0.0}, true).re, 0.0);
}

TEST_F(elementary_functions, Atan2TakesYThenXInTheCurrentUnit) {
    calc.settings.angle = DEGREE;
    // With y = 1 and x = -1 the point lies in the second quadrant, hence 135. Swapped arguments
    // would give -45, so this line fixes the order.
    EXPECT_DOUBLE_EQ(atan2_function(calc, {1.0, 0.0}, {-1.0, 0.0}).re, 135.0);
    EXPECT_DOUBLE_EQ(atan2_function(calc, {-1.0, 5.0}, {0.0, 7.0}).re, -90.0);  // real parts only
}

// The roles of a and b depend on the operation: POWER is a to the b, ROOT is the a-th root of b,
// and LOG_BASE is the logarithm of a to base b.
struct power_row {
    power2_op op;
    bool real_branch;
    calc_value a;
    calc_value b;
    calc_value expected;
    int error;
};

TEST_F(elementary_functions, PowerRootAndLogarithmToABase) {
    // One third has no exact double, yet the real branch must still recognise it as an odd root
    // and return -2 for -8.
    const double third = 1.0 / 3.0;
    // The branch matters for a negative base. In the real branch -8 to the 1/3 is -2; in the
    // complex one it is the principal value 2 * e^(i * pi/3) = 1 + i * sqrt(3). ROOT differs from
    // POWER here: with real operands it gives -2 in both branches. An exponent of 2/3 has the
    // reciprocal 1.5, which is no odd integer, so the real branch refuses it. LOG_BASE with base 1
    // divides by ln 1 = 0. With the base 2 + 5i only the 2 counts: (ln 8 + i * pi) / ln 2 = 3 + i
    // * pi / ln 2.
    const power_row rows[] = {
        {power2_op::POWER, true, {0.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, NO_ERROR},
        {power2_op::POWER, false, {0.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, NO_ERROR},
        {power2_op::POWER, true, {0.0, 0.0}, {-1.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::POWER, false, {0.0, 0.0}, {-1.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::POWER, true, {-8.0, 0.0}, {third, 0.0}, {-2.0, 0.0}, NO_ERROR},
        {power2_op::POWER, false, {-8.0, 0.0}, {third, 0.0}, {1.0, std::sqrt(3.0)}, NO_ERROR},
        {power2_op::POWER, true, {-8.0, 0.0}, {2.0 / 3.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::POWER, true, {10.0, 0.0}, {400.0, 0.0}, {0.0, 0.0}, ERR_OVERFLOW},
        {power2_op::POWER, false, {0.0, 1.0}, {2.0, 0.0}, {-1.0, 0.0}, NO_ERROR},
        // x Rt y, the x-th root of y
        {power2_op::ROOT, true, {3.0, 0.0}, {-8.0, 0.0}, {-2.0, 0.0}, NO_ERROR},
        {power2_op::ROOT, false, {3.0, 0.0}, {-8.0, 0.0}, {-2.0, 0.0}, NO_ERROR},
        {power2_op::ROOT, false, {-3.0, 0.0}, {-8.0, 0.0}, {-0.5, 0.0}, NO_ERROR},
        {power2_op::ROOT, true, {2.0, 0.0}, {9.0, 0.0}, {3.0, 0.0}, NO_ERROR},
        {power2_op::ROOT, true, {0.0, 0.0}, {9.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::ROOT, false, {0.0, 0.0}, {9.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::ROOT, false, {2.0, 0.0}, {0.0, 2.0}, {1.0, 1.0}, NO_ERROR},
        {power2_op::LOG_BASE, true, {8.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}, NO_ERROR},
        {power2_op::LOG_BASE, false, {-8.0, 0.0}, {2.0, 5.0}, {3.0, PI / std::numbers::ln2}, NO_ERROR},
        {power2_op::LOG_BASE, true, {8.0, 0.0}, {-2.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power2_op::LOG_BASE, true, {8.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
        {power2_op::LOG_BASE, true, {0.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
    };
    for (const power_row& r : rows) {
        const calc_value v = run([&] { return power_function2(calc, r.op, r.a, r.b, r.real_branch); });
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " " << r.a.re << "," << r.a.im << " "
                                                << r.b.re << "," << r.b.im << " real " << r.real_branch;
        // The error is compared for successful rows too, so a correct value that comes with a
        // stray error still fails.
        EXPECT_EQ(error(), r.error) << label;
        if (r.error == NO_ERROR) {  // after an error the dispatcher discards the value
            EXPECT_NEAR(v.re, r.expected.re, 1e-14) << label;
            EXPECT_NEAR(v.im, r.expected.im, 1e-14) << label;
        }
    }
}

// One case for power_function, which takes a single operand. As in the other tables, real_branch
// chooses between refusing and continuing into the complex plane.
struct unary_row {
    power_op op;
    bool real_branch;
    calc_value z;
    calc_value expected;
    int error;
};

TEST_F(elementary_functions, ExponentialLogarithmAndRoots) {
    // A negative argument separates the branches: LN of -1 is ERR_DOMAIN in the real one and i *
    // pi in the complex one. LN of 0 fails in both, as no finite value exists. LOG of -100 is (ln
    // 100 + i * pi) / ln 10, so its real part is 2. CUBE_ROOT of 8i halves nothing but thirds the
    // angle: 2 * e^(i * pi/6) = sqrt(3) + i. For -8 it returns -2 even in the complex branch,
    // unlike POWER with 1/3.
    const unary_row rows[] = {
        {power_op::SQUARE_ROOT, true, {-4.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power_op::SQUARE_ROOT, false, {-4.0, 0.0}, {0.0, 2.0}, NO_ERROR},
        {power_op::SQUARE_ROOT, true, {2.25, 0.0}, {1.5, 0.0}, NO_ERROR},
        {power_op::CUBE_ROOT, true, {-8.0, 0.0}, {-2.0, 0.0}, NO_ERROR},
        {power_op::CUBE_ROOT, false, {-8.0, 0.0}, {-2.0, 0.0}, NO_ERROR},  // operands real: real form
        {power_op::CUBE_ROOT, false, {0.0, 8.0}, {std::sqrt(3.0), 1.0}, NO_ERROR},
        {power_op::LN, true, {-1.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power_op::LN, true, {0.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power_op::LN, false, {-1.0, 0.0}, {0.0, PI}, NO_ERROR},
        {power_op::LN, false, {0.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power_op::LOG, true, {1000.0, 0.0}, {3.0, 0.0}, NO_ERROR},
        {power_op::LOG, false, {-100.0, 0.0}, {2.0, PI / std::numbers::ln10}, NO_ERROR},
        {power_op::LOG, true, {0.0, 0.0}, {0.0, 0.0}, ERR_DOMAIN},
        {power_op::EXP, false, {0.0, PI}, {-1.0, 0.0}, NO_ERROR},  // snapped sine
        {power_op::EXP, true, {1000.0, 0.0}, {0.0, 0.0}, ERR_OVERFLOW},
        {power_op::TEN_POWER, true, {-2.0, 0.0}, {0.01, 0.0}, NO_ERROR},
        {power_op::TEN_POWER, false, {0.0, PI / std::numbers::ln10}, {-1.0, 0.0}, NO_ERROR},
        {power_op::RECIPROCAL, true, {0.0, 0.0}, {0.0, 0.0}, ERR_DIVISION_BY_ZERO},
        {power_op::RECIPROCAL, false, {0.0, 2.0}, {0.0, -0.5}, NO_ERROR},
        {power_op::SQUARE, false, {1.0, 2.0}, {-3.0, 4.0}, NO_ERROR},
        {power_op::CUBE, false, {1.0, 1.0}, {-2.0, 2.0}, NO_ERROR},
        {power_op::CUBE, true, {-3.0, 0.0}, {-27.0, 0.0}, NO_ERROR},
        {power_op::ABS, false, {-3.0, 4.0}, {5.0, 0.0}, NO_ERROR},
        {power_op::ABS, true, {-3.0, 0.0}, {3.0, 0.0}, NO_ERROR},
        {power_op::NEGATE, false, {1.0, -2.0}, {-1.0, 2.0}, NO_ERROR},
    };
    for (const unary_row& r : rows) {
        const calc_value v = run([&] { return power_function(calc, r.op, r.z, r.real_branch); });
        const auto label = ::testing::Message()
                           << static_cast<int>(r.op) << " " << r.z.re << "," << r.z.im << " real " << r.real_branch;
        EXPECT_EQ(error(), r.error) << label;
        if (r.error == NO_ERROR) {  // after an error the dispatcher discards the value
            // The tolerance is absolute here, which works because the expected values stay small;
            // the largest is 27. A table row with a much larger result would need a scaled
            // tolerance like the one in the trigonometric test.
            EXPECT_NEAR(v.re, r.expected.re, 1e-14) << label;
            EXPECT_NEAR(v.im, r.expected.im, 1e-14) << label;
        }
    }
}

}  // namespace
}  // namespace vexlor
