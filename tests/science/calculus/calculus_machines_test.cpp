// The calculus step machines driven directly by C++ functions: reference
// values, the bounds on the number of evaluations, and the fallbacks.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "core/error_state.h"
#include "science/calculus/calculus_derivative.h"
#include "science/calculus/calculus_integral.h"
#include "science/calculus/calculus_integral_internal.h"
#include "science/calculus/calculus_min_max.h"
#include "science/calculus/calculus_root.h"

namespace vexlor {
namespace {

using function = std::function<double(double)>;

struct driven {
    calculus_step last;
    int evaluations = 0;
};

// Answers every sample with f until the machine finishes or fails.
template <class Step>
driven drive(calculus_step first, Step step, const function& f) {
    driven d{first, 0};
    while (d.last.status == step_status::SAMPLE && d.evaluations < 1000000) {
        ++d.evaluations;
        d.last = step(f(d.last.value));
    }
    return d;
}

driven integrate(const function& f, double a, double b, double tolerance = 1e-9, bool for_plot = false) {
    auto s = std::make_unique<integral_state>();
    const calculus_step first = integral_start(*s, a, b, tolerance, for_plot);
    return drive(
        first, [&](double fx) { return integral_step(*s, fx); }, f);
}

driven differentiate(const function& f, double x) {
    derivative_state s;
    const calculus_step first = derivative_start(s, x);
    return drive(
        first, [&](double fx) { return derivative_step(s, fx); }, f);
}

driven find_root(const function& f, double a, double b) {
    auto s = std::make_unique<root_state>();
    const calculus_step first = root_start(*s, a, b);
    return drive(
        first, [&](double fx) { return root_step(*s, fx); }, f);
}

driven find_extremum(const function& f, double a, double b, bool maximum, double* value = nullptr) {
    min_max_state s;
    const calculus_step first = min_max_start(s, a, b, maximum, MIN_MAX_GRID);
    const driven d = drive(
        first, [&](double fx) { return min_max_step(s, fx); }, f);
    if (value != nullptr) {
        *value = min_max_value(s);
    }
    return d;
}

struct reference_case {
    const char* what;
    function f;
    double a;
    double b;  // unused by derivatives
    double expected;
    double tolerance;  // absolute
};

constexpr double PI = std::numbers::pi;

// The expected values were computed once with mpmath 1.3.0 at 40 digits
// (mp.quad, mp.diff and mp.findroot on the same doubles the cases pass) and
// rounded to 17 significant digits.
TEST(CalculusReference, Integrals) {
    const reference_case cases[] = {
        {"x^2 on [0, 1]", [](double x) { return x * x; }, 0, 1, 0.33333333333333333, 1e-15},
        {"e^x on [0, 1]", [](double x) { return std::exp(x); }, 0, 1, 1.7182818284590452, 1e-15},
        {"sin x on [0, pi]", [](double x) { return std::sin(x); }, 0, PI, 2.0, 1e-15},
        {"1/x on [1, 2]", [](double x) { return 1 / x; }, 1, 2, 0.69314718055994531, 1e-15},
        {"sqrt x on [0, 1]", [](double x) { return std::sqrt(x); }, 0, 1, 0.66666666666666667, 1e-11},
        {"1/(1+x^2) on [0, 1]", [](double x) { return 1 / (1 + x * x); }, 0, 1, 0.78539816339744831, 1e-15},
        {"e^(-x^2) on [-3, 3]", [](double x) { return std::exp(-x * x); }, -3, 3, 1.7724146965190425, 1e-14},
        {"ln x on [0, 1]", [](double x) { return std::log(x); }, 0, 1, -1.0, 1e-11},
        {"x sin 10x on [0, 2]", [](double x) { return x * std::sin(10 * x); }, 0, 2, -0.072486959855402121, 1e-14},
        {"1/sqrt x on [0, 1]", [](double x) { return 1 / std::sqrt(x); }, 0, 1, 2.0, 5e-11},
        {"cos x on [1, 0]", [](double x) { return std::cos(x); }, 1, 0, -0.84147098480789651, 1e-15},
        {"x^5 - 3x on [-2, 3]", [](double x) { return x * x * x * x * x - 3 * x; }, -2, 3, 103.33333333333333, 1e-12},
    };
    // The tolerances are what the routine achieves: an integrand with an end
    // singularity (sqrt, ln, 1/sqrt) meets the relative 1e-9 by its
    // estimate and lands within about 1e-11.
    for (const reference_case& c : cases) {
        const driven d = integrate(c.f, c.a, c.b);
        ASSERT_EQ(d.last.status, step_status::DONE) << c.what;
        EXPECT_NEAR(d.last.value, c.expected, c.tolerance) << c.what;
        // 61 points, and 122 more per bisection, 199 bisections at most.
        EXPECT_LE(d.evaluations, 61 + 122 * 199) << c.what;
        EXPECT_EQ((d.evaluations - 61) % 122, 0) << c.what;
    }
}

// Integrals the 10-digit display must show right: end singularities,
// oscillation and peaks. Reference values: closed forms, evaluated with
// mpmath 1.3.0 at 40 digits (and confirmed there by mp.quad).
//
// `before` is the number of evaluations each needed while the estimates
// were floored with single-precision constants, `now` the most it may need.
// The integrands with an end singularity used to stop on the roundoff
// counters with their 8th digit wrong; reaching the 10th costs them a few
// more bisections. Every other integrand needs fewer evaluations than it did.
// The ten significant digits the display shows.
std::string shown(double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.9e", v);
    return text.data();
}

TEST(CalculusReference, IntegralsShowTheirTenDigits) {
    const struct {
        const char* what;
        function f;
        double a;
        double b;
        double expected;
        int before;
        int now;
    } cases[] = {
        // pi/2
        {"sqrt(1-x^2) on [-1, 1]", [](double x) { return std::sqrt(1 - x * x); }, -1, 1, 1.5707963267948966, 1891,
         2867},
        {"1/sqrt x on [0, 1]", [](double x) { return 1 / std::sqrt(x); }, 0, 1, 2.0, 5551, 7137},
        {"sqrt x on [0, 4]", [](double x) { return std::sqrt(x); }, 0, 4, 5.3333333333333333, 1281, 1403},
        {"ln x on [0, 1]", [](double x) { return std::log(x); }, 0, 1, -1.0, 2745, 3233},
        // sqrt(pi) erf(1)
        {"e^-x/sqrt x on [0, 1]", [](double x) { return std::exp(-x) / std::sqrt(x); }, 0, 1, 1.4936482656248540, 5673,
         7259},
        // -pi^2/12
        {"ln x/(1+x) on [0, 1]", [](double x) { return std::log(x) / (1 + x); }, 0, 1, -0.82246703342411322, 2867,
         3233},
        {"x^-0.75 on [0, 1]", [](double x) { return std::pow(x, -0.75); }, 0, 1, 4.0, 10919, 14579},
        // (50 - e^-3 (sin 150 + 50 cos 150)) / 2501
        {"sin(50x) e^-x on [0, 3]", [](double x) { return std::sin(50 * x) * std::exp(-x); }, 0, 3,
         0.019310239590665885, 915, 427},
        // pi/2
        {"sin(100x)^2 on [0, pi]", [](double x) { return std::pow(std::sin(100 * x), 2); }, 0, PI, 1.5707963267948966,
         1647, 915},
        // -2 pi/30
        {"x sin(30x) on [0, 2 pi]", [](double x) { return x * std::sin(30 * x); }, 0, 2 * PI, -0.20943951023931955,
         1159, 427},
        // 2 pi I0(1)
        {"e^cos x on [0, 2 pi]", [](double x) { return std::exp(std::cos(x)); }, 0, 2 * PI, 7.9549265210128453, 61, 61},
        // 100 (atan 70 + atan 30)
        {"1/(1e-4+(x-0.3)^2) on [0, 1]", [](double x) { return 1 / (1e-4 + (x - 0.3) * (x - 0.3)); }, 0, 1,
         309.39869151241494, 1281, 549},
        // sqrt(pi) erf(10)
        {"e^(-x^2) on [-10, 10]", [](double x) { return std::exp(-x * x); }, -10, 10, 1.7724538509055160, 915, 183},
        // 1000 atan 1000
        {"1/(x^2+1e-6) on [0, 1]", [](double x) { return 1 / (x * x + 1e-6); }, 0, 1, 1569.7963271282298, 1403, 793},
    };
    for (const auto& c : cases) {
        const driven d = integrate(c.f, c.a, c.b);
        ASSERT_EQ(d.last.status, step_status::DONE) << c.what;
        EXPECT_EQ(shown(d.last.value), shown(c.expected)) << c.what;
        EXPECT_LE(d.evaluations, c.now) << c.what << ", " << c.before << " before";
    }
}

// Integrands whose end singularities hold mass closer to the end than the
// doubles can sample (1 - 1.1e-16 is the last double below 1) or than 200
// subintervals can reach (x^-0.99 holds 1e-3 of its mass below 1e-300):
// the plain bisection gives up, 8th digit wrong (π came out as
// 3.1415926372, 1/√(1-x) as 1.9999999882) or far off (x^-0.99 was a Math
// Error), and the second attempt extrapolates the rest. ln x and ln x/√x
// converge in the plain attempt. Closed forms: asin 1 - asin(-1) = π;
// ∫ dx/√(x(1-x)) = B(1/2, 1/2) = π; ∫ x^-p = 1/(1-p); ∫ 1/√(1-x) = 2;
// ∫ ln x = -1; ∫ ln x/√x = -4; ∫ (1-x²)^-0.9 = B(1/2, 1/10), from the gamma
// function. The estimate kept for Error(1) meets the tolerance for the
// value returned.
TEST(CalculusReference, IntegralsWithSingularitiesAtBothEnds) {
    const struct {
        const char* what;
        function f;
        double a;
        double b;
        double expected;
    } cases[] = {
        {"1/sqrt(1-x^2) on [-1, 1]", [](double x) { return 1 / std::sqrt(1 - x * x); }, -1, 1, PI},
        {"1/sqrt(1-x^2) on [1, -1]", [](double x) { return 1 / std::sqrt(1 - x * x); }, 1, -1, -PI},
        {"1/sqrt(x(1-x)) on [0, 1]", [](double x) { return 1 / std::sqrt(x * (1 - x)); }, 0, 1, PI},
        {"x^-0.9 on [0, 1]", [](double x) { return std::pow(x, -0.9); }, 0, 1, 1 / 0.1},
        {"x^-0.99 on [0, 1]", [](double x) { return std::pow(x, -0.99); }, 0, 1, 1 / 0.01},
        {"1/sqrt(1-x) on [0, 1]", [](double x) { return 1 / std::sqrt(1 - x); }, 0, 1, 2.0},
        {"ln x on [0, 1]", [](double x) { return std::log(x); }, 0, 1, -1.0},
        {"ln x/sqrt x on [0, 1]", [](double x) { return std::log(x) / std::sqrt(x); }, 0, 1, -4.0},
        {"(1-x^2)^-0.9 on [-1, 1]", [](double x) { return std::pow(1 - x * x, -0.9); }, -1, 1,
         std::tgamma(0.5) * std::tgamma(0.1) / std::tgamma(0.6)},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<integral_state>();
        const driven d = drive(
            integral_start(*s, c.a, c.b, 1e-9, false), [&](double fx) { return integral_step(*s, fx); }, c.f);
        ASSERT_EQ(d.last.status, step_status::DONE) << c.what;
        // Ten digits: B(1/2, 1/10) = 11.32308697522 comes out 11.32308697334,
        // within its tolerance but on the other side of a rounding of the
        // tenth digit.
        EXPECT_NEAR(d.last.value, c.expected, 5e-10 * std::fabs(c.expected)) << c.what;
        EXPECT_GT(s->abs_error, 0.0) << c.what;
        EXPECT_LE(s->abs_error, 1e-9 * std::fabs(d.last.value)) << c.what;
        // Both attempts: 61 points, then up to 199 bisections each.
        EXPECT_LE(d.evaluations, 61 + 2 * 122 * 199) << c.what;
    }
}

// The integrands the plain bisection finishes keep exactly the evaluations
// (and so the values) they had before the second attempt existed.
TEST(CalculusReference, IntegralsThatConvergeKeepTheirEvaluations) {
    const struct {
        const char* what;
        function f;
        double a;
        double b;
        int evaluations;
    } cases[] = {
        {"x^2 on [0, 1]", [](double x) { return x * x; }, 0, 1, 61},
        {"sqrt(1-x^2) on [-1, 1]", [](double x) { return std::sqrt(1 - x * x); }, -1, 1, 2867},
        {"1/sqrt x on [0, 1]", [](double x) { return 1 / std::sqrt(x); }, 0, 1, 7137},
        {"sqrt x on [0, 4]", [](double x) { return std::sqrt(x); }, 0, 4, 1403},
        {"ln x on [0, 1]", [](double x) { return std::log(x); }, 0, 1, 3233},
        {"ln x/sqrt x on [0, 1]", [](double x) { return std::log(x) / std::sqrt(x); }, 0, 1, 8357},
        {"x^-0.75 on [0, 1]", [](double x) { return std::pow(x, -0.75); }, 0, 1, 14579},
        {"sin(50x) e^-x on [0, 3]", [](double x) { return std::sin(50 * x) * std::exp(-x); }, 0, 3, 427},
        {"1/(x^2+1e-6) on [0, 1]", [](double x) { return 1 / (x * x + 1e-6); }, 0, 1, 793},
        {"e^(-x^2) on [-10, 10]", [](double x) { return std::exp(-x * x); }, -10, 10, 183},
        {"sin x on [0, 200 pi]", [](double x) { return std::sin(x); }, 0, 200 * PI, 61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(integrate(c.f, c.a, c.b).evaluations, c.evaluations) << c.what;
    }
}

// An outer point of a tiny subinterval next to an end singularity used to
// round onto the end, where 1/sqrt(1-x^2) is a division by zero. Every sample
// lies strictly inside the interval, in both directions, also in the second
// attempt; the integral (asin 1 - asin(-1) = π) shows its ten digits.
TEST(CalculusReference, IntegralNeverSamplesAnEnd) {
    for (const auto& [a, b] : {std::pair{-1.0, 1.0}, std::pair{1.0, -1.0}}) {
        int outside = 0;
        const driven d = integrate(
            [&](double x) {
                outside += std::fabs(x) >= 1.0 ? 1 : 0;
                return 1 / std::sqrt(1 - x * x);
            },
            a, b);
        ASSERT_EQ(d.last.status, step_status::DONE);
        EXPECT_EQ(outside, 0);
        EXPECT_NEAR(d.last.value, a < b ? PI : -PI, 5e-10 * PI);
    }
}

TEST(CalculusReference, Derivatives) {
    const reference_case cases[] = {
        {"x^3 at 5", [](double x) { return x * x * x; }, 5, 0, 75.0, 1e-10},
        {"e^x at 1", [](double x) { return std::exp(x); }, 1, 0, 2.7182818284590452, 1e-11},
        {"sin x at 1", [](double x) { return std::sin(x); }, 1, 0, 0.54030230586813972, 1e-11},
        {"ln x at 2", [](double x) { return std::log(x); }, 2, 0, 0.5, 1e-11},
        {"1/x at 0.5", [](double x) { return 1 / x; }, 0.5, 0, -4.0, 1e-9},
        {"sqrt x at 4", [](double x) { return std::sqrt(x); }, 4, 0, 0.25, 1e-11},
        {"atan x at 1", [](double x) { return std::atan(x); }, 1, 0, 0.5, 1e-11},
        {"x^x at 2", [](double x) { return std::pow(x, x); }, 2, 0, 6.7725887222397812, 1e-10},
        {"tan x at 0.5", [](double x) { return std::tan(x); }, 0.5, 0, 1.2984464104095248, 1e-11},
        {"e^(-x^2) at 0.7", [](double x) { return std::exp(-x * x); }, 0.7, 0, -0.8576769518581825, 1e-11},
        {"cosh x at 3", [](double x) { return std::cosh(x); }, 3, 0, 10.017874927409902, 1e-10},
        {"x^4 at -1.5", [](double x) { return x * x * x * x; }, -1.5, 0, -13.5, 1e-10},
    };
    for (const reference_case& c : cases) {
        const driven d = differentiate(c.f, c.a);
        ASSERT_EQ(d.last.status, step_status::DONE) << c.what;
        EXPECT_NEAR(d.last.value, c.expected, c.tolerance) << c.what;
        // Two values per column, 15 columns at most.
        EXPECT_LE(d.evaluations, 2 * DERIVATIVE_COLUMNS) << c.what;
        EXPECT_EQ(d.evaluations % 2, 0) << c.what;
    }
}

TEST(CalculusReference, Roots) {
    const reference_case cases[] = {
        {"x^2 - 2 on [0, 2]", [](double x) { return x * x - 2; }, 0, 2, 1.4142135623730950, 1e-13},
        {"cos x - x on [0, 1]", [](double x) { return std::cos(x) - x; }, 0, 1, 0.73908513321516064, 1e-13},
        {"e^x - x - 2 on [1, 2]", [](double x) { return std::exp(x) - x - 2; }, 1, 2, 1.1461932206205826, 1e-13},
        {"x^3 - 2x - 5 on [2, 3]", [](double x) { return x * x * x - 2 * x - 5; }, 2, 3, 2.0945514815423266, 1e-13},
        {"sin x on [3, 4]", [](double x) { return std::sin(x); }, 3, 4, 3.1415926535897932, 1e-13},
        {"ln x - 1 on [2, 3]", [](double x) { return std::log(x) - 1; }, 2, 3, 2.7182818284590452, 1e-13},
        {"x - tanh 2x on [0.5, 2]", [](double x) { return x - std::tanh(2 * x); }, 0.5, 2, 0.95750402407726874, 1e-13},
        {"x^2 - 2 on [-1, -3]", [](double x) { return x * x - 2; }, -1, -3, -1.4142135623730950, 1e-13},
        {"(x-1)^3 on [0, 3]", [](double x) { return (x - 1) * (x - 1) * (x - 1); }, 0, 3, 1.0, 1e-13},
        {"x^5 - x - 1 on [1, 2]", [](double x) { return x * x * x * x * x - x - 1; }, 1, 2, 1.1673039782614187, 1e-13},
        {"1/x - 3 on [0.1, 1]", [](double x) { return 1 / x - 3; }, 0.1, 1, 0.33333333333333333, 1e-13},
        {"e^-x - x on [1, 0]", [](double x) { return std::exp(-x) - x; }, 1, 0, 0.56714329040978387, 1e-13},
    };
    for (const reference_case& c : cases) {
        const driven d = find_root(c.f, c.a, c.b);
        ASSERT_EQ(d.last.status, step_status::DONE) << c.what;
        EXPECT_NEAR(d.last.value, c.expected, c.tolerance) << c.what;
        // Both ends, 1996 scan steps and 2000 Brent steps at most.
        EXPECT_LE(d.evaluations, 1998 + ROOT_ITERATIONS) << c.what;
    }
}

TEST(CalculusMachines, RootFallbackAndFailure) {
    // x^2 never changes sign: the scan fails, the minimum lies at the root.
    const driven touching = find_root([](double x) { return x * x; }, -1, 2);
    ASSERT_EQ(touching.last.status, step_status::DONE);
    EXPECT_NEAR(touching.last.value, 0.0, 1e-7);
    EXPECT_LE(touching.evaluations, 1998 + (ROOT_FALLBACK_GRID + 1) + MIN_MAX_ITERATIONS);
    // -x^2 touches zero from below: the minimum fails, the maximum finds it.
    const driven from_below = find_root([](double x) { return -(x - 0.5) * (x - 0.5); }, -1, 2);
    ASSERT_EQ(from_below.last.status, step_status::DONE);
    EXPECT_NEAR(from_below.last.value, 0.5, 1e-7);
    EXPECT_LE(from_below.evaluations, 1998 + 2 * (ROOT_FALLBACK_GRID + 1 + MIN_MAX_ITERATIONS));
    const driven none = find_root([](double x) { return x * x + 1; }, -1, 1);
    EXPECT_EQ(none.last.status, step_status::FAILED);
    EXPECT_EQ(none.last.error, ERR_NO_ROOT_FOUND);
    EXPECT_EQ(none.evaluations, 1998 + 2 * (ROOT_FALLBACK_GRID + 1 + MIN_MAX_ITERATIONS));
}

TEST(CalculusMachines, RootAtAnEndOrAtASignChangeLateInTheScan) {
    EXPECT_EQ(find_root([](double x) { return x - 2; }, 0, 2).last.value, 2.0);
    EXPECT_EQ(find_root([](double x) { return x; }, 0, 2).last.value, 0.0);
    // Two roots near the lower end, both ends positive: the scan stops
    // between them and the bracket up to the upper end holds the second.
    const driven d = find_root([](double x) { return (x - 0.01) * (x - 0.02); }, 0, 1);
    ASSERT_EQ(d.last.status, step_status::DONE);
    EXPECT_NEAR(d.last.value, 0.02, 1e-13);
}

TEST(CalculusMachines, MinimumAndMaximumInEitherOrder) {
    const auto sine = [](double x) { return std::sin(x); };
    for (const bool reversed : {false, true}) {
        const double a = reversed ? 3.14 : -3.14;
        const double b = -a;
        double value = 0.0;
        const driven low = find_extremum(sine, a, b, false, &value);
        ASSERT_EQ(low.last.status, step_status::DONE);
        EXPECT_NEAR(low.last.value, -PI / 2, 1e-7);
        EXPECT_DOUBLE_EQ(value, -1.0);
        EXPECT_LE(low.evaluations, MIN_MAX_GRID + 1 + MIN_MAX_ITERATIONS);
        const driven high = find_extremum(sine, a, b, true, &value);
        EXPECT_NEAR(high.last.value, PI / 2, 1e-7);
        EXPECT_DOUBLE_EQ(value, 1.0);
    }
    // A parabola: Brent closes in on the vertex between grid points.
    const driven p = find_extremum([](double x) { return (x - 0.123456789) * (x - 0.123456789); }, -1, 1, false);
    EXPECT_NEAR(p.last.value, 0.123456789, 1e-8);
    // An empty interval gives its point.
    EXPECT_EQ(find_extremum(sine, 2, 2, false).last.value, 2.0);
}

TEST(CalculusMachines, DerivativeOfAConstantAndAKink) {
    const driven constant = differentiate([](double) { return 7.0; }, 3);
    EXPECT_EQ(constant.last.value, 0.0);
    EXPECT_EQ(constant.evaluations, 4);  // the second column shows no change
    // |x| at 0: the central differences are all 0.
    EXPECT_EQ(differentiate([](double x) { return std::fabs(x); }, 0).last.value, 0.0);
}

TEST(CalculusMachines, IntegralTolerancesAndPlots) {
    const auto root = [](double x) { return std::sqrt(x); };
    const driven fine = integrate(root, 0, 1);
    const driven tighter = integrate(root, 0, 1, 1e-12);  // raised to 1e-9
    EXPECT_EQ(fine.evaluations, tighter.evaluations);
    EXPECT_EQ(fine.last.value, tighter.last.value);
    EXPECT_EQ(integrate(root, 0, 1, -1e-9).evaluations, fine.evaluations);  // the magnitude counts
    const driven coarse = integrate(root, 0, 1, 1e-3);
    EXPECT_LT(coarse.evaluations, fine.evaluations);
    EXPECT_NEAR(coarse.last.value, 2.0 / 3.0, 1e-3 * 2.0 / 3.0);
    // A plot works to 0.002 at least, with 100 subintervals at most.
    const driven plotted = integrate(root, 0, 1, 1e-9, true);
    EXPECT_EQ(plotted.evaluations, integrate(root, 0, 1, 0.002).evaluations);
    const driven hard = integrate([](double x) { return 1 / std::sqrt(std::fabs(x - 0.3)); }, 0, 1, 1e-9, true);
    EXPECT_LE(hard.evaluations, 61 + 122 * 99);
    // A plot makes no second attempt, also where the integral gives up.
    const driven ends = integrate([](double x) { return 1 / std::sqrt(1 - x * x); }, -1, 1, 1e-9, true);
    EXPECT_EQ(ends.last.status, step_status::DONE);
    EXPECT_LE(ends.evaluations, 61 + 122 * 99);
    // A smooth integrand ends after the first rule: its estimate is at the
    // floor of the double-precision constants, 50 * 2^-52 of the integral
    // of |f|.
    integral_state s;
    const driven smooth = drive(
        integral_start(s, 0, 1, 1e-9, false), [&](double fx) { return integral_step(s, fx); },
        [](double x) { return x * x; });
    EXPECT_EQ(smooth.evaluations, 61);
    EXPECT_GT(s.abs_error, 0.0);
    EXPECT_NEAR(s.abs_error, 50 * 0x1p-52 / 3, 1e-20);
}

// Giving up with an estimate above max(tolerance, 1e-6) of the result is a
// failure; an integral that cancels to about 0 ends at the roundoff floor
// and is a result.
TEST(CalculusMachines, IntegralThatGivesUpIsAMathError) {
    const struct {
        const char* what;
        function f;
        double a;
        double b;
    } failing[] = {
        {"sin x on [0, 1e6]: 160,000 periods in 200 subintervals", [](double x) { return std::sin(x); }, 0, 1e6},
        {"1/x on [0, 1], divergent", [](double x) { return 1 / x; }, 0, 1},
        {"1/x^2 on [1e-300, 1], divergent", [](double x) { return 1 / (x * x); }, 1e-300, 1},
    };
    for (const auto& c : failing) {
        const driven d = integrate(c.f, c.a, c.b);
        ASSERT_EQ(d.last.status, step_status::FAILED) << c.what;
        EXPECT_EQ(d.last.error, ERR_MATH) << c.what;
        // Both attempts, each within its subinterval limit.
        EXPECT_LE(d.evaluations, 61 + 2 * 122 * 199) << c.what;
    }
    const driven periods = integrate([](double x) { return std::sin(x); }, 0, 200 * PI);
    ASSERT_EQ(periods.last.status, step_status::DONE);
    EXPECT_NEAR(periods.last.value, 0.0, 1e-11);
    // A plot's tolerance of 0.002 bounds the give-up as well.
    const driven plotted = integrate([](double x) { return 1 / std::sqrt(std::fabs(x - 0.3)); }, 0, 1, 1e-9, true);
    EXPECT_EQ(plotted.last.status, step_status::DONE);
}

TEST(CalculusMachines, IntegralBackwardsIsNegated) {
    const auto f = [](double x) { return std::exp(x) * std::sin(3 * x); };
    const driven forward = integrate(f, -1, 2);
    const driven backward = integrate(f, 2, -1);
    EXPECT_EQ(forward.evaluations, backward.evaluations);
    EXPECT_DOUBLE_EQ(backward.last.value, -forward.last.value);
    // Empty interval.
    EXPECT_EQ(integrate(f, 1, 1).last.value, 0.0);
}

// The epsilon table on partial sums. 1 - 1/2 + 1/3 - ... (ln 2, the plain
// sums 1/n off): fifteen sums give ln 2 to 1e-11 with an estimate that
// covers the error. 1 + 1/4 + 1/9 + ... converges too slowly for the table
// to cut itself short: it fills up and keeps its latest 50 elements.
TEST(CalculusMachines, EpsilonAlgorithmAcceleratesASlowSeries) {
    const auto feed = [](epsilon_table& t, double sum, double& result, double& error) {
        ++t.count;
        t.entries[static_cast<std::size_t>(t.count)] = sum;
        return t.count <= EPSILON_LIMIT && epsilon_extrapolate(t, result, error);
    };
    epsilon_table alternating;
    double sum = 0.0;
    double result = 0.0;
    double error = 0.0;
    for (int k = 1; k <= 15; ++k) {
        sum += (k % 2 == 1 ? 1.0 : -1.0) / k;
        ASSERT_TRUE(feed(alternating, sum, result, error));
    }
    EXPECT_NEAR(result, std::numbers::ln2, 1e-11);
    EXPECT_GE(error, std::fabs(result - std::numbers::ln2));
    EXPECT_LT(error, 1e-8);
    epsilon_table squares;
    sum = 0.0;
    for (int k = 1; k <= 500; ++k) {
        sum += 1.0 / (static_cast<double>(k) * k);
        ASSERT_TRUE(feed(squares, sum, result, error)) << k;
    }
    EXPECT_NEAR(result, PI * PI / 6, 1e-2);
}

TEST(CalculusMachines, KronrodRuleIsExactForPolynomialsOfDegree91) {
    // x^90 on [-1, 1] = 2/91; the Gauss part alone is not exact there, so the
    // error estimate is large but the Kronrod integral is right.
    kronrod_rule_state r;
    double x = kronrod_start(r, -1, 1);
    int points = 1;
    while (!kronrod_take(r, std::pow(x, 90) + std::pow(x, 91), x)) {
        ++points;
    }
    EXPECT_EQ(points, KRONROD_POINTS);
    const kronrod_result k = kronrod_finish(r);
    EXPECT_NEAR(k.integral, 2.0 / 91.0, 1e-15);
}

}  // namespace
}  // namespace vexlor
