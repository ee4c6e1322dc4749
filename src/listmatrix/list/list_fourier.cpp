// DFT( and IDFT(: a radix-2 FFT for 4 to 512 rows, the direct transform for
// every other size. Neither scales the forward transform; the inverse divides
// by n. Parts below 1e-12 in magnitude are set to 0 afterwards.

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/calculator.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_internal.h"
#include "listmatrix/list/list_storage.h"

namespace vexlor {

using list_detail::at;

namespace {

// The limit is absolute, not relative to the data, so a genuine result of 1e-13 also becomes 0.
constexpr double CLEAN_LIMIT = 1e-12;

// log2(n) for n = 4, 8, ..., 512; 0 for every other size.
int fft_stages(int n) {
    // m rises by one with each doubling of size: 4 gives 2, 8 gives 3 and 512 gives 9.
    int m = 2;
    for (int size = 4; size <= 512; size *= 2, ++m) {
        if (size == n) {
            return m;
        }
    }
    return 0;
}

// Works in place and requires exactly 2^m rows. The rows are first put in bit-reversed order, then
// m stages merge blocks of l1 rows into blocks of l2 = 2 * l1.
void fft(list_var& x, int m, bool forward) {
    const int n = x.rows();
    auto& e = x.elements;
    // Bit-reversal permutation.
    int j = 0;
    // j is the bit reversal of i, and i < j exchanges each pair once. The loop must stop before i
    // = n - 1: there j is also n - 1, and the inner loop would bring k and j to 0 and never end.
    for (int i = 0; i < n - 1; ++i) {
        if (i < j) {
            std::swap(e[at(i)], e[at(j)]);
        }
        // Adds one to j from the top bit downwards. For n = 8 and j = 4, the 4 is cleared and 2 is
        // set, giving j = 2.
        int k = n >> 1;
        while (k <= j) {
            j -= k;
            k >>= 1;
        }
        j += k;
    }
    // c1 and c2 are the cosine and signed sine of the stage's step angle, starting at half a turn
    // and halving after each stage.
    double c1 = -1.0;
    double c2 = 0.0;
    int l2 = 1;
    for (int l = 0; l < m; ++l) {
        const int l1 = l2;
        l2 <<= 1;
        double u1 = 1.0;
        double u2 = 0.0;
        for (int jj = 0; jj < l1; ++jj) {
            for (int i = jj; i < n; i += l2) {
                const int i1 = i + l1;
                const double t1 = u1 * e[at(i1)].re - u2 * e[at(i1)].im;
                const double t2 = u1 * e[at(i1)].im + u2 * e[at(i1)].re;
                // The lower half is written first, because it needs e[i] before t1 and t2 are
                // added to it.
                e[at(i1)].re = e[at(i)].re - t1;
                e[at(i1)].im = e[at(i)].im - t2;
                e[at(i)].re += t1;
                e[at(i)].im += t2;
            }
            // z holds the new u1 until u2, which still needs the old one, has been updated.
            const double z = u1 * c1 - u2 * c2;
            u2 = u1 * c2 + u2 * c1;
            u1 = z;
        }
        // Half-angle formulas. c2 is computed before c1 is overwritten, since both use the old c1.
        // After the first stage, (-1, 0) becomes (0, -1) forward and (0, 1) inverse.
        c2 = std::sqrt((1.0 - c1) / 2.0);
        if (forward) {
            c2 = -c2;
        }
        c1 = std::sqrt((1.0 + c1) / 2.0);
    }
    if (!forward) {
        const double dn = static_cast<double>(n);
        for (int i = 0; i < n; ++i) {
            e[at(i)].re /= dn;
            e[at(i)].im /= dn;
        }
    }
}

// Output row k = Σⱼ xⱼ·(cos θ_q ∓ i·sin θ_q), θ_q = 2πq/n, q = j·k mod n.
void direct_transform(const list_var& x, list_var& out, bool forward) {
    const int n = x.rows();
    // Tabulating the n angles limits the sine and cosine calls to n each, while the double loop
    // below takes n * n steps.
    std::array<double, LIST_ROOM> cosines{};
    std::array<double, LIST_ROOM> sines{};
    for (int i = 0; i < n; ++i) {
        const double theta = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        cosines[at(i)] = std::cos(theta);
        sines[at(i)] = std::sin(theta);
    }
    const double sign = forward ? -1.0 : 1.0;
    const double scale = 1.0 / static_cast<double>(n);
    for (int k = 0; k < n; ++k) {
        double re = 0.0;
        double im = 0.0;
        int q = 0;
        for (int j = 0; j < n; ++j) {
            const double c = cosines[at(q)];
            const double s = sign * sines[at(q)];
            const calc_value v = x.elements[at(j)];
            re += v.re * c - v.im * s;
            im += v.re * s + v.im * c;
            // Tracks j * k mod n without multiplying. As k < n, one subtraction is enough to bring
            // q back in range: n = 5 and k = 3 give q = 0, 3, 1, 4, 2.
            q += k;
            if (q >= n) {
                q -= n;
            }
        }
        if (!forward) {
            re *= scale;
            im *= scale;
        }
        out.elements[at(k)] = {re, im};
    }
    out.last_row = x.last_row;
    out.defined = true;
}

void transform(calculator& calc, int ref, bool forward) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    const int m = fft_stages(list->rows());
    if (m > 0) {
        // fft overwrites its argument, so it runs on a copy and the operand stays unchanged.
        copy_list(result, *list);
        fft(result, m, forward);
    } else {
        direct_transform(*list, result, forward);
    }
    for (int i = 0; i <= result.last_row; ++i) {
        calc_value& v = result.elements[at(i)];
        if (std::fabs(v.re) < CLEAN_LIMIT) {
            v.re = 0.0;
        }
        if (std::fabs(v.im) < CLEAN_LIMIT) {
            v.im = 0.0;
        }
        // A NaN fails both comparisons above and an infinity exceeds the limit, so either one
        // still reaches this check.
        v = list_detail::finite_or_overflow(calc, v);
    }
}

}  // namespace

void list_dft(calculator& calc, int ref) { transform(calc, ref, true); }

void list_idft(calculator& calc, int ref) { transform(calc, ref, false); }

}  // namespace vexlor
