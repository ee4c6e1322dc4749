/*
 * Compares the forward and inverse Fourier transforms of lists with a direct evaluation of the
 * defining sum. sample() makes the input, set_list stores it, the transform runs on calc, and
 * list_result() returns the rows to compare with textbook(). Further tests chain both transforms
 * and require exact zeros where the sum should cancel.
 */
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "listmatrix/list/list_functions.h"
#include "listmatrix_fixture.h"

namespace vexlor::testing {
namespace {

using list_fourier = listmatrix_fixture;

// The textbook transform: X_k = Σⱼ xⱼ·e^(∓2πijk/n), the inverse divided by n.
std::vector<std::complex<double>> textbook(const std::vector<calc_value>& x, bool forward) {
    const auto n = x.size();
    std::vector<std::complex<double>> out(n);
    const double sign = forward ? -1.0 : 1.0;
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (std::size_t j = 0; j < n; ++j) {
            // The factor repeats after n steps, so j·k is reduced modulo n first. For n = 8 and j
            // = k = 7, 49 becomes 1, which keeps the angle below one turn and the sine and cosine
            // accurate.
            const double angle =
                sign * 2.0 * std::numbers::pi * static_cast<double>((j * k) % n) / static_cast<double>(n);
            sum += std::complex<double>(x[j].re, x[j].im) * std::polar(1.0, angle);
        }
        out[k] = forward ? sum : sum / static_cast<double>(n);
    }
    return out;
}

// Complex rows without symmetry, so that swapped parts, a wrong sign or reversed bins can't go
// unnoticed. The values depend on i alone; row 0 is (0, 0.5).
std::vector<calc_value> sample(int n) {
    std::vector<calc_value> rows;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        rows.push_back({std::sin(0.7 * t) + 0.25 * t, std::cos(1.3 * t) - 0.5});
    }
    return rows;
}

TEST_F(list_fourier, both_transforms_agree_with_the_textbook_for_every_size_kind) {
    // The radix-2 sizes take the FFT, the others (including 1, 2 and 3) the direct sum.
    for (const int n : {1, 2, 3, 4, 6, 7, 8, 16, 32, 64, 100, 128, 256, 500, 512}) {
        const std::vector<calc_value> x = sample(n);
        set_list(0, x);
        // Both directions start from the same stored list, so the first transform must leave its
        // operand unchanged.
        for (const bool forward : {true, false}) {
            if (forward) {
                list_dft(calc, 0);
            } else {
                list_idft(calc, 0);
            }
            const std::vector<calc_value> got = list_result();
            const std::vector<std::complex<double>> want = textbook(x, forward);
            ASSERT_EQ(got.size(), want.size()) << n;
            // Grows with the length, as each bin sums n terms: 8e-10 for 8 rows and 5.12e-8 for
            // 512.
            const double tol = 1e-10 * static_cast<double>(n);
            for (std::size_t k = 0; k < got.size(); ++k) {
                EXPECT_NEAR(got[k].re, want[k].real(), tol) << "n " << n << " row " << k;
                EXPECT_NEAR(got[k].im, want[k].imag(), tol) << "n " << n << " row " << k;
            }
        }
    }
}

TEST_F(list_fourier, round_trip_returns_the_list) {
    for (const int n : {5, 8, 12, 64}) {
        const std::vector<calc_value> x = sample(n);
        set_list(0, x);
        list_dft(calc, 0);
        // The returned rows aren't needed here. The transform stays in temporary list 0, which the
        // inverse then takes as its operand.
        list_result();
        list_idft(calc, list_temp_ref(0));
        const std::vector<calc_value> back = list_result();
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(back[i].re, x[i].re, 1e-12) << n;
            EXPECT_NEAR(back[i].im, x[i].im, 1e-12) << n;
        }
    }
}

TEST_F(list_fourier, small_parts_are_cleaned_to_exact_zero) {
    set_real_list(0, {1.0, 1.0, 1.0, 1.0});
    list_dft(calc, 0);
    // Compared exactly: residues around 1e-16 in the empty bins would fail.
    EXPECT_EQ(real_list_result(), (std::vector<double>{4.0, 0.0, 0.0, 0.0}));
    set_real_list(1, {4.0, 0.0, 0.0, 0.0});
    list_idft(calc, 1);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 1.0, 1.0, 1.0}));

    // Six equal rows by the direct sum: the cosines and sines of the table do
    // not cancel exactly, the clean-up makes every other bin exactly 0.
    set_real_list(0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    list_dft(calc, 0);
    const std::vector<calc_value> six = list_result();
    EXPECT_NEAR(six[0].re, 6.0, 1e-12);
    for (std::size_t k = 1; k < six.size(); ++k) {
        EXPECT_EQ(six[k], calc_value{}) << k;
    }
    // A cosine at bin 1 of eight rows gives 4 at bins 1 and 7 and exact zeros.
    std::vector<double> wave;
    for (int i = 0; i < 8; ++i) {
        // One full cosine period over eight rows. Its energy splits evenly between bin 1 and the
        // mirrored bin 8 - 1 = 7, with n/2 = 4 in each.
        wave.push_back(std::cos(2.0 * std::numbers::pi * i / 8.0));
    }
    set_real_list(0, wave);
    list_dft(calc, 0);
    const std::vector<calc_value> eight = list_result();
    for (std::size_t k = 0; k < eight.size(); ++k) {
        if (k == 1 || k == 7) {
            EXPECT_NEAR(eight[k].re, 4.0, 1e-12);
            EXPECT_EQ(eight[k].im, 0.0);
        } else {
            EXPECT_EQ(eight[k], calc_value{}) << k;
        }
    }
}

}  // namespace
}  // namespace vexlor::testing
