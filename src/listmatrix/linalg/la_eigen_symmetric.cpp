// Eigen decomposition of a symmetric matrix: Householder reduction to
// tridiagonal form and the implicit QL method, the eigenvalues sorted
// ascending with their vectors.

#include <cmath>
#include <utility>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_eigen_internal.h"

namespace vexlor::la {

namespace {

// Householder reduction of V (holding A) to tridiagonal form: d the diagonal,
// e the subdiagonal (e[0] = 0), V the accumulated transformation.
void tred2(int n, matrix_var& v, vector31& d, vector31& e) {
    // On entry to each step of the next loop, d holds the part of row i left of the diagonal, the
    // vector to be reflected. Here that is the last row.
    for (int j = 0; j < n; ++j) {
        d[at(j)] = v.at(n - 1, j);
    }
    for (int i = n - 1; i > 0; --i) {
        double scale = 0.0;
        double h = 0.0;
        for (int k = 0; k < i; ++k) {
            scale += std::fabs(d[at(k)]);
        }
        // The row is already zero left of the diagonal, so no reflection is needed. h stays 0,
        // which tells the accumulation below to skip this step.
        if (scale == 0.0) {
            e[at(i)] = d[at(i - 1)];
            for (int j = 0; j < i; ++j) {
                d[at(j)] = v.at(i - 1, j);
                v.at(i, j) = 0.0;
                v.at(j, i) = 0.0;
            }
        } else {
            // Dividing by the sum of magnitudes keeps the squares from overflowing or vanishing;
            // e[i] is scaled back below.
            for (int k = 0; k < i; ++k) {
                d[at(k)] /= scale;
                h += d[at(k)] * d[at(k)];
            }
            double f = d[at(i - 1)];
            double g = std::sqrt(h);
            // g takes the sign opposite to f so that f - g adds magnitudes and cannot cancel. For
            // d = (3, 4) the scale is 7, g = −5/7 and e[i] = −5; d becomes u = (3/7, 9/7) and h =
            // 45/49, half the squared length of u.
            if (f > 0.0) {
                g = -g;
            }
            e[at(i)] = scale * g;
            h -= f * g;
            d[at(i - 1)] = f - g;
            for (int j = 0; j < i; ++j) {
                e[at(j)] = 0.0;
            }
            // Forms A·u in e from the lower triangle alone, each element below the diagonal
            // serving two rows. Column i of V keeps u for the accumulation, since d is reused.
            for (int j = 0; j < i; ++j) {
                f = d[at(j)];
                v.at(j, i) = f;
                g = e[at(j)] + v.at(j, j) * f;
                for (int k = j + 1; k <= i - 1; ++k) {
                    g += v.at(k, j) * d[at(k)];
                    e[at(k)] += v.at(k, j) * f;
                }
                e[at(j)] = g;
            }
            f = 0.0;
            for (int j = 0; j < i; ++j) {
                e[at(j)] /= h;
                f += e[at(j)] * d[at(j)];
            }
            // hh = u·p / 2h, with p = A·u / h. Taking hh·u off p leaves the vector q for which A −
            // u·qᵀ − q·uᵀ is the reflected matrix.
            const double hh = f / (h + h);
            for (int j = 0; j < i; ++j) {
                e[at(j)] -= hh * d[at(j)];
            }
            for (int j = 0; j < i; ++j) {
                f = d[at(j)];
                g = e[at(j)];
                for (int k = j; k <= i - 1; ++k) {
                    v.at(k, j) -= f * e[at(k)] + g * d[at(k)];
                }
                // Element j of row i - 1 is final now, so it can become the input of the next
                // step. Later columns read d only from their own index on, so overwriting d[j]
                // does them no harm.
                d[at(j)] = v.at(i - 1, j);
                v.at(i, j) = 0.0;
            }
        }
        // Not a diagonal element yet: h is parked here until the accumulation has used it.
        d[at(i)] = h;
    }
    // Accumulate the transformations.
    for (int i = 0; i < n - 1; ++i) {
        // Saves the diagonal of the tridiagonal form in the unused last row before the 1
        // overwrites it; the final loop moves it into d.
        v.at(n - 1, i) = v.at(i, i);
        v.at(i, i) = 1.0;
        const double h = d[at(i + 1)];
        if (h != 0.0) {
            for (int k = 0; k <= i; ++k) {
                // Column i + 1 still holds u, so with u / h in d the loops below apply I − u·uᵀ /
                // h to the part of V built so far.
                d[at(k)] = v.at(k, i + 1) / h;
            }
            for (int j = 0; j <= i; ++j) {
                double g = 0.0;
                for (int k = 0; k <= i; ++k) {
                    g += v.at(k, i + 1) * v.at(k, j);
                }
                for (int k = 0; k <= i; ++k) {
                    v.at(k, j) -= g * d[at(k)];
                }
            }
        }
        for (int k = 0; k <= i; ++k) {
            v.at(k, i + 1) = 0.0;
        }
    }
    for (int j = 0; j < n; ++j) {
        d[at(j)] = v.at(n - 1, j);
        v.at(n - 1, j) = 0.0;
    }
    v.at(n - 1, n - 1) = 1.0;
    e[0] = 0.0;
}

// The implicit QL method on the tridiagonal form; false after an overflow
// or a cancel.
bool tql2(calculator& calc, int n, matrix_var& v, vector31& d, vector31& e, double eps) {
    // After this shift e[i] couples rows i and i + 1, which the QL indexing below expects.
    for (int i = 1; i < n; ++i) {
        e[at(i - 1)] = e[at(i)];
    }
    e[at(n - 1)] = 0.0;
    // f is the sum of the shifts taken off the diagonal so far, and each d[l] gets it back once it
    // has converged.
    double f = 0.0;
    double tst1 = 0.0;
    for (int l = 0; l < n; ++l) {
        // Find a small subdiagonal element.
        tst1 = std::fmax(tst1, std::fabs(d[at(l)]) + std::fabs(e[at(l)]));
        int m = l;
        // The negated comparison makes a NaN count as not small, so a NaN in e[l] before the last
        // row leads into the loop below and its finite check.
        while (m < n - 1 && !(std::fabs(e[at(m)]) <= eps * tst1)) {
            ++m;
        }
        if (m > l) {
            do {
                if (!std::isfinite(d[at(l)]) || !std::isfinite(e[at(l)])) {
                    raise_error(calc, ERR_OVERFLOW);
                    return false;
                }
                if (poll_cancel(calc)) {
                    return false;
                }
                // The implicit shift.
                double g = d[at(l)];
                // The shift h is an eigenvalue of the leading 2 by 2 block, and r takes the sign
                // of p so that p + r cannot cancel. With d = (2, 2) and e[l] = 1, p = 0 and r = 1,
                // both d become 1 and h = 1; the sweep then leaves 0 and 2, and adding f = 1 gives
                // the eigenvalues 1 and 3.
                double p = (d[at(l + 1)] - g) / (2.0 * e[at(l)]);
                double r = hypot2(p, 1.0);
                if (p < 0.0) {
                    r = -r;
                }
                d[at(l)] = e[at(l)] / (p + r);
                d[at(l + 1)] = e[at(l)] * (p + r);
                // The sweep overwrites d[l + 1] and e[l + 1], but the closing formula for p needs
                // their values from before it.
                const double dl1 = d[at(l + 1)];
                double h = g - d[at(l)];
                // Rows l and l + 1 already carry the shift, so only the rows after them are moved.
                for (int i = l + 2; i < n; ++i) {
                    d[at(i)] -= h;
                }
                f += h;
                // The implicit QL transformation.
                p = d[at(m)];
                double c = 1.0;
                double c2 = c;
                double c3 = c;
                const double el1 = e[at(l + 1)];
                double s = 0.0;
                double s2 = 0.0;
                for (int i = m - 1; i >= l; --i) {
                    c3 = c2;
                    c2 = c;
                    s2 = s;
                    g = c * e[at(i)];
                    h = c * p;
                    r = hypot2(p, e[at(i)]);
                    e[at(i + 1)] = s * r;
                    s = e[at(i)] / r;
                    c = p / r;
                    p = c * d[at(i)] - s * g;
                    d[at(i + 1)] = h + s * (c * g + s * d[at(i)]);
                    // The same rotation acts on columns i and i + 1 of V, so its columns end up as
                    // the eigenvectors.
                    for (int k = 0; k < n; ++k) {
                        h = v.at(k, i + 1);
                        v.at(k, i + 1) = s * v.at(k, i) + c * h;
                        v.at(k, i) = c * v.at(k, i) - s * h;
                    }
                }
                p = -s * s2 * c3 * el1 * e[at(l)] / dl1;
                e[at(l)] = s * p;
                d[at(l)] = c * p;
            } while (std::fabs(e[at(l)]) > eps * tst1);
        }
        d[at(l)] += f;
        e[at(l)] = 0.0;
    }
    // Sort the eigenvalues ascending, with their vectors.
    for (int i = 0; i < n - 1; ++i) {
        // Selection sort with at most one column swap per pass. e needs no swapping because its
        // elements are all 0 by now.
        int k = i;
        double p = d[at(i)];
        for (int j = i + 1; j < n; ++j) {
            if (d[at(j)] < p) {
                k = j;
                p = d[at(j)];
            }
        }
        if (k != i) {
            d[at(k)] = d[at(i)];
            d[at(i)] = p;
            for (int j = 0; j < n; ++j) {
                std::swap(v.at(j, i), v.at(j, k));
            }
        }
    }
    return true;
}

}  // namespace

// Works on a copy in v, so a is left untouched. e carries the subdiagonal between tred2 and tql2;
// the zeros at the end mark each eigenvalue as real for the callers.
bool eigen_symmetric(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            v.at(i, j) = a.at(i, j);
        }
    }
    tred2(n, v, d, e);
    if (!tql2(calc, n, v, d, e, machine_epsilon(calc))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        e[at(i)] = 0.0;
    }
    return true;
}

}  // namespace vexlor::la
