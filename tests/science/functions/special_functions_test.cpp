// Factorial, nPr and nCr, gcd and lcm, Gamma, Beta and the Bessel functions.
// Expected values of Gamma, Beta and the Bessel functions are from mpmath.

#include "science/functions/special_functions.h"

#include <cmath>

#include "science/functions/math_functions.h"
#include "science_test_support.h"

namespace vexlor {
namespace {

using testing::NO_ERROR;
using special_functions = testing::science_test;

// One call of special_function2 and its outcome, shared by the integer-function and Bessel tables.
// Both operands are passed as real, with imaginary part 0, and error is NO_ERROR where the call
// must succeed.
struct special_row {
    special2_op op;
    double a;
    double b;
    double expected;
    int error;
};

// The factorial calls do not go through run(), so the floating-point flags are never consulted and
// each error has to be raised by special_function itself. The limit lies between 170 and 171: 170!
// is about 7.26e306, and multiplying by 171 gives about 1.24e309, above the largest double of
// about 1.8e308.
TEST_F(special_functions, FactorialTableAndItsLimits) {
    EXPECT_EQ(factorial_table[0], 1.0);
    EXPECT_EQ(factorial_table[20], 2432902008176640000.0);
    struct row {
        calc_value n;
        double expected;
        int error;
    };
    const row rows[] = {
        {{0.0, 0.0}, 1.0, NO_ERROR},
        {{5.0, 0.0}, 120.0, NO_ERROR},
        {{170.0, 0.0}, 7.257415615307999e306, NO_ERROR},
        {{171.0, 0.0}, 0.0, ERR_OVERFLOW},
        {{1e300, 0.0}, 0.0, ERR_OVERFLOW},
        {{-1.0, 0.0}, 0.0, ERR_DOMAIN},
        {{2.5, 0.0}, 0.0, ERR_DOMAIN},
        {{3.0, 1.0}, 0.0, ERR_DATA_TYPE},
    };
    for (const row& r : rows) {
        // The rows share one calculator, so an error left by one row would be read as the result
        // of the next.
        clear_error(calc);
        // The comparison is exact on the failing rows too, which fixes their result at 0.
        EXPECT_EQ(special_function(calc, special_op::FACTORIAL, r.n).re, r.expected) << r.n.re;
        EXPECT_EQ(error(), r.error) << r.n.re;
    }
}

// The gcd rows fix the accepted operands as whole numbers from 0 to 1000000000: the upper limit
// itself passes, while 1000000001, 2.5 and -2 are domain errors. A single zero operand gives the
// other one back, and two zeros give 0.
TEST_F(special_functions, PermutationsCombinationsGcdAndLcm) {
    const special_row rows[] = {
        {special2_op::NPR, 5.0, 2.0, 20.0, NO_ERROR},
        {special2_op::NCR, 5.0, 2.0, 10.0, NO_ERROR},
        {special2_op::NCR, 52.0, 5.0, 2598960.0, NO_ERROR},
        {special2_op::NPR, 2.0, 5.0, 0.0, ERR_DOMAIN},
        {special2_op::NCR, 5.0, 2.5, 0.0, ERR_DOMAIN},
        {special2_op::NPR, 171.0, 1.0, 0.0, ERR_OVERFLOW},
        {special2_op::GCD, 18.0, 33.0, 3.0, NO_ERROR},
        {special2_op::GCD, 5.0, 0.0, 5.0, NO_ERROR},
        {special2_op::GCD, 0.0, 7.0, 7.0, NO_ERROR},
        {special2_op::GCD, 0.0, 0.0, 0.0, NO_ERROR},
        {special2_op::GCD, 1000000000.0, 999999999.0, 1.0, NO_ERROR},
        {special2_op::GCD, 2.5, 4.0, 0.0, ERR_DOMAIN},
        {special2_op::GCD, -2.0, 4.0, 0.0, ERR_DOMAIN},
        {special2_op::GCD, 4.0, 1000000001.0, 0.0, ERR_DOMAIN},
        {special2_op::LCM, 6.0, 9.0, 18.0, NO_ERROR},
        {special2_op::LCM, 0.0, 5.0, 0.0, NO_ERROR},
        {special2_op::LCM, 0.0, 0.0, 0.0, ERR_DOMAIN},  // 0/0 through the floating-point check
        {special2_op::LCM, 1.5, 3.0, 0.0, ERR_DOMAIN},
    };
    for (const special_row& r : rows) {
        const calc_value v = run([&] { return special_function2(calc, r.op, {r.a, 0.0}, {r.b, 0.0}); });
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " " << r.a << ", " << r.b;
        EXPECT_EQ(error(), r.error) << label;
        // On a failing row only the error kind is fixed, not the returned value.
        if (r.error == NO_ERROR) {
            EXPECT_EQ(v.re, r.expected) << label;
        }
    }
    // Both real parts would be valid for nCr, so the imaginary part of the first operand alone
    // causes the data type error.
    run([&] { return special_function2(calc, special2_op::NCR, {5.0, 1.0}, {2.0, 0.0}); });
    EXPECT_EQ(error(), ERR_DATA_TYPE);
}

// The real arguments -0.5, 0 and -2 are all refused, although -0.5 is not a pole. Moving -0.5 off
// the real axis by 0.001 gives a value again, so the refusal depends on the imaginary part being
// zero.
TEST_F(special_functions, GammaAtThePolesAndNearThem) {
    struct row {
        calc_value z;
        calc_value expected;
        int error;
    };
    const row rows[] = {
        {{-0.5, 0.0}, {}, ERR_DOMAIN},
        {{0.0, 0.0}, {}, ERR_DOMAIN},
        {{-2.0, 0.0}, {}, ERR_DOMAIN},
        // Values from mpmath (see reference_values_test.cpp).
        {{-0.5, 0.001}, {-3.544891862990344, -0.000129353501560442}, NO_ERROR},
        {{-3.0, 1e-6}, {-0.2093529447382659, 166666.6666662847}, NO_ERROR},
        {{1e-8, 0.0}, {99999999.42278434, 0.0}, NO_ERROR},
        {{0.25, 0.0}, {3.625609908221908, 0.0}, NO_ERROR},
        {{5.0, 0.0}, {24.0, 0.0}, NO_ERROR},
        {{172.0, 0.0}, {}, ERR_OVERFLOW},
    };
    for (const row& r : rows) {
        const calc_value v = run([&] { return special_function(calc, special_op::GAMMA, r.z); });
        const auto label = ::testing::Message() << r.z.re << "," << r.z.im;
        EXPECT_EQ(error(), r.error) << label;
        if (r.error == NO_ERROR) {
            // The tolerance is relative to the modulus, not to each part. For -0.5 + 0.001i it is
            // about 1.8e-9, which also applies to the imaginary part of only -0.00013.
            const double tol = 5e-10 * std::hypot(r.expected.re, r.expected.im);
            EXPECT_NEAR(v.re, r.expected.re, tol) << label;
            EXPECT_NEAR(v.im, r.expected.im, tol) << label;
        } else if (r.error != ERR_OVERFLOW) {
            // A domain error must return zero in both parts. The overflow row is left out, so its
            // value is not fixed.
            EXPECT_EQ(v, (calc_value{})) << label;
        }
    }
}

TEST_F(special_functions, BetaAndItsPoles) {
    // With 2 as second argument, Beta(a, 2) reduces to 1 / (a * (a + 1)), which gives a check
    // independent of the Gamma values.
    const calc_value b = run([&] { return special_function2(calc, special2_op::BETA, {1.3, 0.0}, {2.0, 0.0}); });
    EXPECT_EQ(error(), NO_ERROR);
    EXPECT_NEAR(b.re, 0.33444816053511706, 2e-10);  // 1 / (1.3 * 2.3)
    EXPECT_EQ(b.im, 0.0);
    run([&] { return special_function2(calc, special2_op::BETA, {-1.0, 0.0}, {2.0, 0.0}); });
    EXPECT_EQ(error(), ERR_DOMAIN);
    run([&] { return special_function2(calc, special2_op::BETA, {0.5, 0.0}, {-0.5, 0.0}); });  // Gamma(0)
    EXPECT_EQ(error(), ERR_DOMAIN);
}

// Operand a is the order and b the argument. An argument of 0 is refused even for order 0, where J
// itself has the value 1. The row at 1e-3 can be checked from the series 1 - x^2/4 + x^4/64.
TEST_F(special_functions, BesselExamplesAndDomain) {
    const special_row rows[] = {
        {special2_op::BESSEL_J, 1.0, 8.6, 0.2727548445458806, NO_ERROR},
        {special2_op::BESSEL_Y, 1.0, 1.6, -0.3475780082651325, NO_ERROR},
        {special2_op::BESSEL_J, 0.0, 1e-3, 0.9999997500000156, NO_ERROR},
        {special2_op::BESSEL_J, 0.0, 0.0, 0.0, ERR_DOMAIN},
        {special2_op::BESSEL_Y, -1.0, 2.0, 0.0, ERR_DOMAIN},
        {special2_op::BESSEL_J, 1.0, -2.0, 0.0, ERR_DOMAIN},
        {special2_op::BESSEL_J, 1e10, 1.0, 0.0, ERR_DOMAIN},    // order beyond the recurrence counter
        {special2_op::BESSEL_J, 1.0, 1e6, 0.0, ERR_DOMAIN},     // CF1 does not converge in 10000 steps
        {special2_op::BESSEL_J, 2.0, 6.6e25, 0.0, ERR_DOMAIN},  // nor here, and the order count stays an int
    };
    for (const special_row& r : rows) {
        const calc_value v = run([&] { return special_function2(calc, r.op, {r.a, 0.0}, {r.b, 0.0}); });
        const auto label = ::testing::Message() << static_cast<int>(r.op) << " " << r.a << ", " << r.b;
        EXPECT_EQ(error(), r.error) << label;
        // The value is compared on the failing rows as well, so a refused order or argument must
        // also return 0.
        EXPECT_NEAR(v.re, r.expected, 1e-13) << label;
    }
}

}  // namespace
}  // namespace vexlor
