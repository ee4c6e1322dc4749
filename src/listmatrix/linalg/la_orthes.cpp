// Orthogonal reduction of a general matrix to Hessenberg form.

#include <cmath>

#include "listmatrix/linalg/la_eigen_internal.h"

namespace vexlor::la {

// Reduces h in place with Householder reflections applied from both sides, which keeps its
// eigenvalues, and builds their product in v. The first pass leaves parts of the reflection
// vectors below the subdiagonal of h and their leading elements in ort; the second pass needs both
// to form v. For n below 3 nothing is reduced and v is the identity.
void orthes(int n, matrix_var& h, matrix_var& v) {
    vector31 ort{};
    const int low = 0;
    const int high = n - 1;
    for (int m = low + 1; m <= high - 1; ++m) {
        double scale = 0.0;
        for (int i = m; i <= high; ++i) {
            scale += std::fabs(h.at(i, m - 1));
        }
        // A zero column needs no reflection; its subdiagonal entry stays 0, which makes the second
        // pass skip it too.
        if (scale != 0.0) {
            double hh = 0.0;
            for (int i = high; i >= m; --i) {
                ort[at(i)] = h.at(i, m - 1) / scale;
                hh += ort[at(i)] * ort[at(i)];
            }
            double g = std::sqrt(hh);
            // g takes the sign opposite to ort[m], so the subtraction below cannot cancel: the
            // column (3, 4) yields the subdiagonal entry -5.
            if (ort[at(m)] > 0.0) {
                g = -g;
            }
            // hh is now half the squared length of the reflection vector, the divisor used for
            // both sides.
            hh -= ort[at(m)] * g;
            ort[at(m)] -= g;
            for (int j = m; j < n; ++j) {
                double f = 0.0;
                for (int i = high; i >= m; --i) {
                    f += ort[at(i)] * h.at(i, j);
                }
                f /= hh;
                for (int i = m; i <= high; ++i) {
                    h.at(i, j) -= f * ort[at(i)];
                }
            }
            for (int i = 0; i <= high; ++i) {
                double f = 0.0;
                for (int j = high; j >= m; --j) {
                    f += ort[at(j)] * h.at(i, j);
                }
                f /= hh;
                for (int j = m; j <= high; ++j) {
                    h.at(i, j) -= f * ort[at(j)];
                }
            }
            // Undoes the scaling, to match the unscaled rest of the vector still held in column
            // m-1 of h.
            ort[at(m)] = scale * ort[at(m)];
            h.at(m, m - 1) = scale * g;
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            v.at(i, j) = i == j ? 1.0 : 0.0;
        }
    }
    // Going backwards, step m changes only the block from m on, as the rest of v is still
    // identity.
    for (int m = high - 1; m >= low + 1; --m) {
        if (h.at(m, m - 1) != 0.0) {
            for (int i = m + 1; i <= high; ++i) {
                ort[at(i)] = h.at(i, m - 1);
            }
            for (int j = m; j <= high; ++j) {
                double g = 0.0;
                for (int i = m; i <= high; ++i) {
                    g += ort[at(i)] * v.at(i, j);
                }
                g = (g / ort[at(m)]) / h.at(m, m - 1);  // double division avoids underflow
                for (int i = m; i <= high; ++i) {
                    v.at(i, j) += g * ort[at(i)];
                }
            }
        }
    }
}

}  // namespace vexlor::la
