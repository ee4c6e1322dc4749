// The shifted QR algorithm on a Hessenberg matrix, with its two exceptional
// shifts and no iteration limit (a cancel ends it, as does an overflow).

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_eigen_internal.h"

namespace vexlor::la {

// Finds the eigenvalues from the bottom row up, filling d and e from the end. Each pass takes the
// block of rows l to n that ends at the active row n and is cut off by a negligible subdiagonal
// element. A block of one row yields a real eigenvalue and one of two rows a pair; a larger one
// gets a shifted double QR step and is examined again. The transformations go into the whole of h
// and v, not just the block, because hqr2_vectors needs the complete quasi-triangular form.
bool hqr2_iterate(hqr_state& st) {
    matrix_var& h = st.h;
    matrix_var& v = st.v;
    vector31& d = st.d;
    vector31& e = st.e;
    const int nn = st.nn;
    const double eps = st.eps;
    const int low = 0;
    const int high = nn - 1;
    int n = nn - 1;
    // Total of the exceptional shifts subtracted from the diagonal of h. It must be added back to
    // each diagonal element as its eigenvalue is split off.
    double exshift = 0.0;
    double p = 0.0;
    double q = 0.0;
    double r = 0.0;
    double s = 0.0;
    double z = 0.0;
    double w = 0.0;
    double x = 0.0;
    double y = 0.0;
    int iter = 0;
    while (n >= low) {
        // The n > low test keeps the subdiagonal read inside the matrix when only row 0 is left.
        if (!std::isfinite(h.at(n, n)) || (n > low && !std::isfinite(h.at(n, n - 1)))) {
            raise_error(st.calc, ERR_OVERFLOW);
            return false;
        }
        if (poll_cancel(st.calc)) {
            return false;
        }
        // Look for a single small subdiagonal element.
        int l = n;
        while (l > low) {
            s = std::fabs(h.at(l - 1, l - 1)) + std::fabs(h.at(l, l));
            // With both diagonal neighbours 0 there is no local scale, so the matrix norm stands
            // in; otherwise the test could never succeed here.
            if (s == 0.0) {
                s = st.norm;
            }
            if (std::fabs(h.at(l, l - 1)) < eps * s) {
                break;
            }
            --l;
        }
        if (l == n) {
            // One root found.
            h.at(n, n) += exshift;
            d[at(n)] = h.at(n, n);
            e[at(n)] = 0.0;
            --n;
            iter = 0;
        } else if (l == n - 1) {
            // Two roots found.
            w = h.at(n, n - 1) * h.at(n - 1, n);
            // The roots are h(n, n) + p ± √q. For [[4, 1], [2, 3]], w = 2, p = 0.5, q = 2.25 and z
            // = 1.5.
            p = (h.at(n - 1, n - 1) - h.at(n, n)) / 2.0;
            q = p * p + w;
            z = std::sqrt(std::fabs(q));
            h.at(n, n) += exshift;
            h.at(n - 1, n - 1) += exshift;
            x = h.at(n, n);
            if (q >= 0.0) {
                // A real pair.
                z = p >= 0.0 ? p + z : p - z;
                // z was given the sign of p to avoid cancellation, and the other root follows from
                // the product of the two offsets, which is −w. In the example z becomes 2, giving
                // 3 + 2 = 5 and 3 − 2/2 = 2.
                d[at(n - 1)] = x + z;
                d[at(n)] = d[at(n - 1)];
                if (z != 0.0) {
                    d[at(n)] = x - w / z;
                }
                e[at(n - 1)] = 0.0;
                e[at(n)] = 0.0;
                x = h.at(n, n - 1);
                // Builds the rotation that makes this 2 by 2 block upper triangular, scaled first
                // to keep the squares in range. The three loops apply it to the rows of h, the
                // columns of h and the columns of v.
                s = std::fabs(x) + std::fabs(z);
                p = x / s;
                q = z / s;
                r = std::sqrt(p * p + q * q);
                p /= r;
                q /= r;
                for (int j = n - 1; j < nn; ++j) {
                    z = h.at(n - 1, j);
                    h.at(n - 1, j) = q * z + p * h.at(n, j);
                    h.at(n, j) = q * h.at(n, j) - p * z;
                }
                for (int i = 0; i <= n; ++i) {
                    z = h.at(i, n - 1);
                    h.at(i, n - 1) = q * z + p * h.at(i, n);
                    h.at(i, n) = q * h.at(i, n) - p * z;
                }
                for (int i = low; i <= high; ++i) {
                    z = v.at(i, n - 1);
                    v.at(i, n - 1) = q * z + p * v.at(i, n);
                    v.at(i, n) = q * v.at(i, n) - p * z;
                }
            } else {
                // A complex pair.
                d[at(n - 1)] = x + p;
                d[at(n)] = x + p;
                // The positive part must come first: matrix_eigenvalues and hqr2_vectors both rely
                // on that order. [[1, −2], [2, 1]] has p = 0 and q = −4, so z = 2 and the pair is
                // 1 ± 2i.
                e[at(n - 1)] = z;
                e[at(n)] = -z;
            }
            n -= 2;
            iter = 0;
        } else {
            // No convergence yet: form the shift.
            x = h.at(n, n);
            y = 0.0;
            w = 0.0;
            if (l < n) {
                // x + y and x·y − w are the sum and the product of the two shifts, so a complex
                // pair of shifts needs no complex arithmetic.
                y = h.at(n - 1, n - 1);
                w = h.at(n, n - 1) * h.at(n - 1, n);
            }
            if (iter == 10) {
                // The first exceptional shift.
                exshift += x;
                // Moves the origin to the last diagonal element; exshift remembers by how much.
                // Row n - 2 exists, as the block has at least three rows here. The replacement
                // shifts have the sum 1.5·s and the product 0.5625·s² + 0.4375·s² = s².
                for (int i = low; i <= n; ++i) {
                    h.at(i, i) -= x;
                }
                s = std::fabs(h.at(n, n - 1)) + std::fabs(h.at(n - 1, n - 2));
                x = 0.75 * s;
                y = x;
                w = -0.4375 * s * s;
            }
            if (iter == 30) {
                // The second exceptional shift.
                s = (y - x) / 2.0;
                s = s * s + w;
                // Only real shifts are replaced. s becomes the eigenvalue of the trailing 2 by 2
                // block nearer to x, with the root's sign chosen so that the divisor does not
                // cancel.
                if (s > 0.0) {
                    s = std::sqrt(s);
                    if (y < x) {
                        s = -s;
                    }
                    s = x - w / ((y - x) / 2.0 + s);
                    for (int i = low; i <= n; ++i) {
                        h.at(i, i) -= s;
                    }
                    exshift += s;
                    x = 0.964;
                    y = x;
                    w = x;
                }
            }
            ++iter;
            // Look for two consecutive small subdiagonal elements.
            int m = n - 2;
            while (m >= l) {
                // p, q and r are proportional to the first column of the doubly shifted matrix
                // product for a step starting at row m. Only their ratio matters, so they are
                // scaled to a magnitude sum of 1.
                z = h.at(m, m);
                r = x - z;
                s = y - z;
                p = (r * s - w) / h.at(m + 1, m) + h.at(m, m + 1);
                q = h.at(m + 1, m + 1) - z - r - s;
                r = h.at(m + 2, m + 1);
                s = std::fabs(p) + std::fabs(q) + std::fabs(r);
                p /= s;
                q /= s;
                r /= s;
                // Has to come before the next test, which reads column m - 1; that column does not
                // exist when m is 0.
                if (m == l) {
                    break;
                }
                if (std::fabs(h.at(m, m - 1)) * (std::fabs(q) + std::fabs(r)) <
                    eps * (std::fabs(p) *
                           (std::fabs(h.at(m - 1, m - 1)) + std::fabs(z) + std::fabs(h.at(m + 1, m + 1))))) {
                    break;
                }
                --m;
            }
            // Earlier sweeps leave stale values below the subdiagonal, because the row update
            // starts at column k and never clears column k - 1. The coming sweep would take them
            // for part of its own bulge.
            for (int i = m + 2; i <= n; ++i) {
                h.at(i, i - 2) = 0.0;
                if (i > m + 2) {
                    h.at(i, i - 3) = 0.0;
                }
            }
            // The double QR step on rows l ... n and columns m ... n.
            for (int k = m; k <= n - 1; ++k) {
                // Each reflection spans three rows except the last, which has only rows n - 1 and
                // n left.
                const bool notlast = k != n - 1;
                if (k != m) {
                    p = h.at(k, k - 1);
                    q = h.at(k + 1, k - 1);
                    r = notlast ? h.at(k + 2, k - 1) : 0.0;
                    x = std::fabs(p) + std::fabs(q) + std::fabs(r);
                    // The column below is already zero, so there is nothing to reflect.
                    if (x == 0.0) {
                        continue;
                    }
                    p /= x;
                    q /= x;
                    r /= x;
                }
                s = std::sqrt(p * p + q * q + r * r);
                // s takes the sign of p so that p + s cannot cancel.
                if (p < 0.0) {
                    s = -s;
                }
                if (s != 0.0) {
                    if (k != m) {
                        // Column k - 1 is outside the row update, so its new subdiagonal element
                        // is written directly, with the scaling by x undone. At k == m with l
                        // above it, the small element just changes sign.
                        h.at(k, k - 1) = -s * x;
                    } else if (l != m) {
                        h.at(k, k - 1) = -h.at(k, k - 1);
                    }
                    p += s;
                    x = p / s;
                    y = q / s;
                    z = r / s;
                    // From here the reflection is I − (x, y, z)ᵀ·(1, q, r). For a column in the
                    // ratio 3, 4, 0, s = 5, x = 1.6, y = 0.8 and q = 0.5, and it turns (3, 4, 0)
                    // into (−5, 0, 0).
                    q /= p;
                    r /= p;
                    for (int j = k; j < nn; ++j) {
                        p = h.at(k, j) + q * h.at(k + 1, j);
                        if (notlast) {
                            p += r * h.at(k + 2, j);
                            h.at(k + 2, j) -= p * z;
                        }
                        h.at(k, j) -= p * x;
                        h.at(k + 1, j) -= p * y;
                    }
                    // Below row k + 3 these columns hold only zeros, and the rows after n are
                    // already split off.
                    for (int i = 0; i <= std::min(n, k + 3); ++i) {
                        p = x * h.at(i, k) + y * h.at(i, k + 1);
                        if (notlast) {
                            p += z * h.at(i, k + 2);
                            h.at(i, k + 2) -= p * r;
                        }
                        h.at(i, k) -= p;
                        h.at(i, k + 1) -= p * q;
                    }
                    for (int i = low; i <= high; ++i) {
                        p = x * v.at(i, k) + y * v.at(i, k + 1);
                        if (notlast) {
                            p += z * v.at(i, k + 2);
                            v.at(i, k + 2) -= p * r;
                        }
                        v.at(i, k) -= p;
                        v.at(i, k + 1) -= p * q;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace vexlor::la
