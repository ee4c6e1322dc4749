// The eigenvectors of the quasi-triangular form left by the QR algorithm,
// complex divisions by Smith's method.

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "listmatrix/linalg/la_eigen_internal.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor::la {

namespace {

// Turns the quasi-triangular h into eigenvectors of the original matrix. hqr2_vectors solves for
// one eigenvalue at a time from the last to the first, overwriting column n of h, or columns n - 1
// and n for a complex pair, and finally multiplies by v. Going downwards matters, since a solve
// reads only columns up to n, which later vectors have not yet replaced. cdiv passes its divisions
// to complex_div with the calculator, and eigen_general checks for a pending error afterwards.
calc_value cdiv(hqr_state& s, double xr, double xi, double yr, double yi) {
    return complex_div(s.calc, {xr, xi}, {yr, yi});
}
}  // namespace

void hqr2_vectors(hqr_state& st) {
    matrix_var& h = st.h;
    matrix_var& v = st.v;
    const vector31& d = st.d;
    const vector31& e = st.e;
    const int nn = st.nn;
    const double eps = st.eps;
    const double norm = st.norm;
    if (norm == 0.0) {
        return;
    }
    double r = 0.0;
    double s = 0.0;
    double z = 0.0;
    double t = 0.0;
    double w = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (int n = nn - 1; n >= 0; --n) {
        const double p = d[at(n)];
        // A positive q matches neither branch below: that column was already filled together with
        // its partner at n + 1.
        double q = e[at(n)];
        if (q == 0.0) {
            // A real vector.
            int l = n;
            h.at(n, n) = 1.0;
            for (int i = n - 1; i >= 0; --i) {
                w = h.at(i, i) - p;
                r = 0.0;
                for (int j = l; j <= n; ++j) {
                    r += h.at(i, j) * h.at(j, n);
                }
                // Row i is the second of a 2 by 2 block and cannot be solved alone. Its pivot and
                // sum are kept in z and s until row i - 1 supplies the other equation; l stays
                // put, so that row's sum leaves out both unknowns.
                if (e[at(i)] < 0.0) {
                    z = w;
                    s = r;
                } else {
                    l = i;
                    if (e[at(i)] == 0.0) {
                        // A zero pivot means a repeated eigenvalue; the tiny eps * norm replaces
                        // it so that the division stays defined.
                        h.at(i, n) = w != 0.0 ? -r / w : -r / (eps * norm);
                    } else {
                        x = h.at(i, i + 1);
                        y = h.at(i + 1, i);
                        // q is the determinant of the block's 2 by 2 system, and t follows by
                        // Cramer's rule. The second unknown comes from whichever equation has the
                        // larger divisor.
                        q = (d[at(i)] - p) * (d[at(i)] - p) + e[at(i)] * e[at(i)];
                        t = (x * s - z * r) / q;
                        h.at(i, n) = t;
                        h.at(i + 1, n) = std::fabs(x) > std::fabs(z) ? (-r - w * t) / x : (-s - y * t) / z;
                    }
                    // Overflow control.
                    t = std::fabs(h.at(i, n));
                    // An eigenvector may have any length, so the part solved so far can be scaled
                    // down. With eps = 1e-10 this happens once t exceeds 1e5. The rows above i
                    // still hold matrix coefficients and must not be scaled.
                    if ((eps * t) * t > 1.0) {
                        for (int j = i; j <= n; ++j) {
                            h.at(j, n) /= t;
                        }
                    }
                }
            }
        } else if (q < 0.0) {
            // A complex vector; its last component is imaginary.
            int l = n - 1;
            // Columns n - 1 and n hold the real and imaginary parts of the vector for the
            // eigenvalue with positive imaginary part, p − q·i. The larger off-diagonal element is
            // the divisor. For [[1, −2], [2, 1]], p = 1 and q = −2, and the vector is (−1, i).
            if (std::fabs(h.at(n, n - 1)) > std::fabs(h.at(n - 1, n))) {
                h.at(n - 1, n - 1) = q / h.at(n, n - 1);
                h.at(n - 1, n) = -(h.at(n, n) - p) / h.at(n, n - 1);
            } else {
                const calc_value c = cdiv(st, 0.0, -h.at(n - 1, n), h.at(n - 1, n - 1) - p, q);
                h.at(n - 1, n - 1) = c.re;
                h.at(n - 1, n) = c.im;
            }
            // Sets the last component to i. The 0 also lets the back transformation stop at row j
            // for the real-part column.
            h.at(n, n - 1) = 0.0;
            h.at(n, n) = 1.0;
            for (int i = n - 2; i >= 0; --i) {
                double ra = 0.0;
                double sa = 0.0;
                for (int j = l; j <= n; ++j) {
                    ra += h.at(i, j) * h.at(j, n - 1);
                    sa += h.at(i, j) * h.at(j, n);
                }
                w = h.at(i, i) - p;
                if (e[at(i)] < 0.0) {
                    z = w;
                    r = ra;
                    s = sa;
                } else {
                    l = i;
                    if (e[at(i)] == 0.0) {
                        const calc_value c = cdiv(st, -ra, -sa, w, q);
                        h.at(i, n - 1) = c.re;
                        h.at(i, n) = c.im;
                    } else {
                        x = h.at(i, i + 1);
                        y = h.at(i + 1, i);
                        // vr + vi·i is the complex determinant (d[i] − p + q·i)² + e[i]². If it
                        // vanishes, a tiny value scaled to the matrix takes its place.
                        double vr = (d[at(i)] - p) * (d[at(i)] - p) + e[at(i)] * e[at(i)] - q * q;
                        const double vi = (d[at(i)] - p) * 2.0 * q;
                        if (vr == 0.0 && vi == 0.0) {
                            vr =
                                eps * norm * (std::fabs(w) + std::fabs(q) + std::fabs(x) + std::fabs(y) + std::fabs(z));
                        }
                        const calc_value c = cdiv(st, x * r - z * ra + q * sa, x * s - z * sa - q * ra, vr, vi);
                        h.at(i, n - 1) = c.re;
                        h.at(i, n) = c.im;
                        if (std::fabs(x) > std::fabs(z) + std::fabs(q)) {
                            h.at(i + 1, n - 1) = (-ra - w * h.at(i, n - 1) + q * h.at(i, n)) / x;
                            h.at(i + 1, n) = (-sa - w * h.at(i, n) - q * h.at(i, n - 1)) / x;
                        } else {
                            const calc_value c2 = cdiv(st, -r - y * h.at(i, n - 1), -s - y * h.at(i, n), z, q);
                            h.at(i + 1, n - 1) = c2.re;
                            h.at(i + 1, n) = c2.im;
                        }
                    }
                    // Overflow control.
                    t = std::max(std::fabs(h.at(i, n - 1)), std::fabs(h.at(i, n)));
                    // Both columns are divided by the same t, since scaling the parts separately
                    // would change the complex vector's direction.
                    if ((eps * t) * t > 1.0) {
                        for (int j = i; j <= n; ++j) {
                            h.at(j, n - 1) /= t;
                            h.at(j, n) /= t;
                        }
                    }
                }
            }
        }
    }
    // Back transformation.
    for (int j = nn - 1; j >= 0; --j) {
        // Column j of the product needs columns 0 to j of v as they were, so j runs downwards and
        // each column is overwritten only after its last use.
        for (int i = 0; i < nn; ++i) {
            z = 0.0;
            for (int k = 0; k <= j; ++k) {
                z += v.at(i, k) * h.at(k, j);
            }
            v.at(i, j) = z;
        }
    }
}

}  // namespace vexlor::la
