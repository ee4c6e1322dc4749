// The fast tier's own library functions against the full-path routines: for
// every function it has its own version of, over random and edge operands,
// every angle unit, the plot face and the others, and both branches, the
// own version gives up exactly where the routine fails (an error or a
// watched flag) or gives no finite real, and otherwise the same bits.

#include "expression/fast/fast_functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/tables/operator_table.h"
#include "format/fp_protection.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Lists the fixed edge cases first and then 15000 random draws. The seed is fixed, so the same
// build tests the same operands on every run and a failure can be repeated.
std::vector<double> operands() {
    // Several values come in pairs around a limit: e^709 is still finite while e^710 overflows,
    // and 10^308 fits while 10^309 does not. 1e-310 and 5e-324 are subnormal, and the last entry
    // is the next double after 1.
    std::vector<double> v{0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.5,
                          -0.5,
                          2.0,
                          3.0,
                          10.0,
                          90.0,
                          180.0,
                          270.0,
                          100.0,
                          200.0,
                          360.0,
                          1e-15,
                          -1e-15,
                          1e-300,
                          1e-310,
                          5e-324,
                          1e300,
                          -1e300,
                          709.0,
                          710.0,
                          -745.0,
                          308.0,
                          309.0,
                          1.0 / 3.0,
                          -1.0 / 3.0,
                          0.2,
                          -0.2,
                          1.0 / 5.0,
                          std::numbers::pi,
                          std::numbers::pi / 2,
                          -std::numbers::pi / 2,
                          std::numbers::pi * 2,
                          std::numbers::e,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          1.5,
                          -2.5,
                          4.0,
                          0x1p-450,
                          0x1p450,
                          0x1p900,
                          0x1.0000000000001p0};
    std::mt19937_64 rng(1724);
    std::uniform_real_distribution<double> near(-8.0, 8.0);
    std::uniform_int_distribution<int> exponent(-1000, 1000);
    std::uniform_int_distribution<int> whole(-400, 400);
    for (int i = 0; i < 3000; ++i) {
        v.push_back(near(rng));
        // Magnitudes stay below 2^1003, so the scaling itself never overflows to infinity.
        v.push_back(std::ldexp(near(rng), exponent(rng)));
        v.push_back(whole(rng));
        v.push_back(whole(rng) * 0.5);
        v.push_back(whole(rng) * 45.0);  // multiples of the right angle in every unit
    }
    return v;
}

// The value is kept even after a failure, so check `failed` before relying on it.
struct full_result {
    bool failed = false;
    calc_value value;
};

// Runs the routine under the same error and floating-point watch for each operand pair and folds
// every kind of failure into one flag. It clears the error state before and after, so no call sees
// what an earlier one left.
full_result full_path(calculator& calc, int opcode, double a, double b, bool real_branch) {
    full_result r;
    clear_error(calc);
    calc.errors.info.clear();
    const fp_protection guard = begin_fp_protection();
    bool handled = false;
    r.value = compute_library_call(calc, opcode, real_value(a), real_value(b), real_branch, handled);
    // The watch is closed right after the call, before the result is judged, so that its verdict
    // belongs to this call alone.
    const bool faulted = end_fp_protection(calc, guard);
    // An opcode that no routine handled counts as a failure too, which obliges the fast version to
    // decline it as well.
    r.failed = faulted || error_pending(calc) || !handled;
    clear_error(calc);
    return r;
}

// The bits are printed as well because to_string keeps six decimals: 1e-310 and 0.0 would both
// read 0.000000.
std::string shown(double v) { return std::to_string(v) + " (" + std::to_string(std::bit_cast<std::uint64_t>(v)) + ")"; }

TEST(FastFunctions, OwnVersionsGiveTheFullPathsBits) {
    // On the heap: the calculator is too large for the sanitizers' stack.
    const auto t = std::make_unique<testing::test_calculator>();
    calculator& calc = t->calc;
    const std::vector<double> xs = operands();
    const std::vector<double> exponents{0.0, 0.5, 2.0, 3.0, 2.5, -1.0, -2.0, 1.0 / 3.0, -1.0 / 3.0, 0.2, 1e-3, 7.0};
    int covered = 0;
    // Walks the whole opcode range and lets fast_own_function choose, so a newly added own version
    // is tested without editing a list here.
    for (int opcode = 0; opcode < OPCODE_COUNT; ++opcode) {
        for (const bool real_branch : {true, false}) {
            fast_code code{};
            if (!fast_own_function(opcode, real_branch, code)) {
                continue;
            }
            // Counts pairs of opcode and branch, so an opcode with an own version in both branches
            // counts twice.
            ++covered;
            for (const angle_unit unit : {RADIAN, DEGREE, GRADIAN}) {
                for (const calc_face face : {COMP_MODE, PLOT_MODE}) {
                    calc.settings.angle = unit;
                    calc.settings.face = face;
                    // Must be derived from the same unit and face just stored in the settings, or
                    // the two sides would compute different functions.
                    const fast_angle angle = fast_angle_of(unit, face);
                    for (const double x : xs) {
                        // Only POWER gets the list of second operands; any other code runs once
                        // per x with y = 0.
                        const bool two = code == fast_code::POWER;
                        for (std::size_t k = 0; k < (two ? exponents.size() : 1); ++k) {
                            const double y = two ? exponents[k] : 0.0;
                            const full_result f = full_path(calc, opcode, x, y, real_branch);
                            double v = 0.0;
                            // An infinite or NaN result counts as giving up, just like a false
                            // return.
                            const bool own = fast_own_value(code, angle, x, y, v) && std::isfinite(v);
                            // The imaginary part must be +0: -0.0 == 0.0 holds, so the sign needs
                            // its own test.
                            const bool full_ok = !f.failed && f.value.im == 0.0 && !std::signbit(f.value.im) &&
                                                 std::isfinite(f.value.re);
                            ASSERT_EQ(own, full_ok) << "opcode " << opcode << " of " << shown(x) << ", " << y;
                            if (own) {
                                // Compares bits because == would accept 0.0 for -0.0.
                                ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(f.value.re))
                                    << "opcode " << opcode << " of " << shown(x) << ", " << y << ": " << shown(v)
                                    << " against " << shown(f.value.re);
                            }
                        }
                    }
                }
            }
        }
    }
    // Keeps the test from passing with little or nothing compared.
    EXPECT_GE(covered, 20);
}

// The square root without pow: whenever the check accepts, the value is
// pow's to the bit.
TEST(FastFunctions, SquareRootsAcceptedAreThoseOfPow) {
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> exponent(-950, 950);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    int accepted = 0;
    constexpr int SAMPLES = 400000;
    for (int i = 0; i < SAMPLES; ++i) {
        std::uint64_t m = mantissa(rng);
        if (i % 4 == 0) {
            // Clears 20 to 48 of the 52 low bits; i = 4 clears 24 and keeps 28.
            m &= ~((std::uint64_t{1} << (20 + i % 30)) - 1);  // short mantissas: exact roots and half-way points
        }
        // Exponent field 1023 puts the value in [1, 2); ldexp then scales it, and the result stays
        // positive and normal.
        const double x = std::ldexp(std::bit_cast<double>((std::uint64_t{1023} << 52) | m), exponent(rng));
        double v = 0.0;
        if (square_root_as_pow(x, v)) {
            ++accepted;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(std::pow(x, 0.5))) << x;
        }
    }
    EXPECT_GT(accepted, SAMPLES / 2);  // the check is meant to spare pow most of the time
    double v = 0.0;
    EXPECT_FALSE(square_root_as_pow(4.0, v));  // the root is a power of two
    // 1e-310 is subnormal, below the smallest normal double of about 2.2e-308.
    EXPECT_FALSE(square_root_as_pow(1e-310, v));
}

}  // namespace
}  // namespace vexlor
