// The singular value decomposition (Golub-Reinsch: Householder reduction to
// bidiagonal form, then implicit shifted QR steps) and what rests on it:
// SVD_U(, SVD_V(, SVL(, Cond(, Rank( and solveSV(.

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_internal.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace la {

namespace {

// Factors an m by n matrix into U·diag(w)·Vᵀ and takes rank, condition number and linear solutions
// from the factors. svd_decompose works in three phases that hand over through w, rv1, g and l:
// reflections leave the diagonal in w and the superdiagonal in rv1, their stored vectors are
// expanded into V and then U, and rotations drive rv1 to zero. Callers must supply m ≥ n:
// decompose_operand and matrix_solve_svd refuse other shapes, while matrix_rank transposes. The
// singular values come out unsorted, so users of w scan all of it.
constexpr int SVD_MAX_ITERATIONS = 30;

// A zero sign counts as positive, so the result is never zeroed by it.
double with_sign_of(double magnitude, double sign) {
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

// Whether x is negligible against the norm in floating point.
bool negligible(double x, double anorm) { return std::fabs(x) + anorm == anorm; }

}  // namespace

void svd_decompose(matrix_var& a, int m, int n, vector31& w, matrix_var& v) {
    vector31 rv1{};
    double g = 0.0;
    double scale = 0.0;
    double anorm = 0.0;
    int l = 0;
    // 1. Householder reduction to bidiagonal form.
    for (int i = 0; i < n; ++i) {
        l = i + 1;
        // Stores the superdiagonal entry left by the row step of the previous pass; the first pass
        // stores 0, which the search in phase 3 relies on.
        rv1[at(i)] = scale * g;
        g = 0.0;
        double s = 0.0;
        scale = 0.0;
        if (i < m) {
            for (int k = i; k < m; ++k) {
                scale += std::fabs(a.at(k, i));
            }
            if (scale != 0.0) {
                for (int k = i; k < m; ++k) {
                    a.at(k, i) /= scale;
                    s += a.at(k, i) * a.at(k, i);
                }
                double f = a.at(i, i);
                // g gets the sign opposite to f so that f - g cannot cancel. The column (3, 4) has
                // scale 7 and g = -5/7, so w becomes -5; negative values are put right in phase 3.
                g = -with_sign_of(std::sqrt(s), f);
                const double h = f * g - s;
                a.at(i, i) = f - g;
                for (int j = l; j < n; ++j) {
                    s = 0.0;
                    for (int k = i; k < m; ++k) {
                        s += a.at(k, i) * a.at(k, j);
                    }
                    f = s / h;
                    for (int k = i; k < m; ++k) {
                        a.at(k, j) += f * a.at(k, i);
                    }
                }
                for (int k = i; k < m; ++k) {
                    // Restores the scale, so the column keeps the reflection vector in the
                    // operand's units, matching w when U is built.
                    a.at(k, i) *= scale;
                }
            }
        }
        w[at(i)] = scale * g;
        g = 0.0;
        s = 0.0;
        scale = 0.0;
        // The last column has nothing to its right, so it gets no row reflection.
        if (i < m && i != n - 1) {
            for (int k = l; k < n; ++k) {
                scale += std::fabs(a.at(i, k));
            }
            if (scale != 0.0) {
                for (int k = l; k < n; ++k) {
                    a.at(i, k) /= scale;
                    s += a.at(i, k) * a.at(i, k);
                }
                const double f = a.at(i, l);
                g = -with_sign_of(std::sqrt(s), f);
                const double h = f * g - s;
                a.at(i, l) = f - g;
                for (int k = l; k < n; ++k) {
                    // rv1 from l on serves as scratch space for the vector divided by h; later
                    // passes overwrite these entries with the real superdiagonal.
                    rv1[at(k)] = a.at(i, k) / h;
                }
                for (int j = l; j < m; ++j) {
                    s = 0.0;
                    for (int k = l; k < n; ++k) {
                        s += a.at(j, k) * a.at(i, k);
                    }
                    for (int k = l; k < n; ++k) {
                        a.at(j, k) += s * rv1[at(k)];
                    }
                }
                for (int k = l; k < n; ++k) {
                    a.at(i, k) *= scale;
                }
            }
        }
        // The largest column sum of the bidiagonal form, the yardstick by which phase 3 calls an
        // entry negligible.
        anorm = std::max(anorm, std::fabs(w[at(i)]) + std::fabs(rv1[at(i)]));
    }
    // 2. Accumulation of the right-hand transformations into V ...
    for (int i = n - 1; i >= 0; --i) {
        if (i < n - 1) {
            // g is the superdiagonal entry that row i's reflection produced, carried over from the
            // previous turn of this loop; 0 means there was no reflection to apply.
            if (g != 0.0) {
                for (int j = l; j < n; ++j) {
                    v.at(j, i) = (a.at(i, j) / a.at(i, l)) / g;  // double division avoids underflow
                }
                for (int j = l; j < n; ++j) {
                    double s = 0.0;
                    for (int k = l; k < n; ++k) {
                        s += a.at(i, k) * v.at(k, j);
                    }
                    for (int k = l; k < n; ++k) {
                        v.at(k, j) += s * v.at(k, i);
                    }
                }
            }
            // Column i held the scaled reflection vector during the update; it can be cleared to a
            // unit vector only now.
            for (int j = l; j < n; ++j) {
                v.at(i, j) = 0.0;
                v.at(j, i) = 0.0;
            }
        }
        v.at(i, i) = 1.0;
        g = rv1[at(i)];
        l = i;
    }
    // ... and of the left-hand transformations into U (in place of a).
    for (int i = std::min(m, n) - 1; i >= 0; --i) {
        l = i + 1;
        g = w[at(i)];
        // Wipes the row reflection vectors stored right of the diagonal. V was built from them, so
        // V has to come before U.
        for (int j = l; j < n; ++j) {
            a.at(i, j) = 0.0;
        }
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = l; j < n; ++j) {
                double s = 0.0;
                for (int k = l; k < m; ++k) {
                    s += a.at(k, i) * a.at(k, j);
                }
                // The stored diagonal element times w[i] equals the reflection's divisor h in
                // unscaled form, so h need not be kept from phase 1.
                const double f = (s / a.at(i, i)) * g;
                for (int k = i; k < m; ++k) {
                    a.at(k, j) += f * a.at(k, i);
                }
            }
            // For the column (3, 4) the stored vector (8, 4) over -5 is (-1.6, -0.8), and adding 1
            // at the diagonal gives (-0.6, -0.8); times -5 that is the column again.
            for (int j = i; j < m; ++j) {
                a.at(j, i) *= g;
            }
        } else {
            // Without a reflection the column becomes a unit vector, through the 1 added below.
            for (int j = i; j < m; ++j) {
                a.at(j, i) = 0.0;
            }
        }
        a.at(i, i) += 1.0;
    }
    // 3. Diagonalisation of the bidiagonal form, from the last singular value.
    for (int k = n - 1; k >= 0; --k) {
        for (int iteration = 1;; ++iteration) {
            bool cancel = true;
            int nm = 0;
            // Looks upwards for the start l of the block that still couples to k. A negligible
            // rv1[l] splits the matrix there; a negligible w[l-1] does so only after rv1[l] has
            // been rotated away. The zero in rv1[0] ends the search before index -1 is read.
            for (l = k; l >= 0; --l) {
                nm = l - 1;
                if (negligible(rv1[at(l)], anorm)) {  // rv1[0] is always 0
                    cancel = false;
                    break;
                }
                if (negligible(w[at(nm)], anorm)) {
                    break;
                }
            }
            if (cancel) {
                // Starting with c = 0 and s = 1 clears rv1[l] at once; the loop then chases the
                // displaced entry f down to row k or until it is negligible, rotating columns nm
                // and i of U to keep the product.
                double c = 0.0;
                double s = 1.0;
                for (int i = l; i <= k; ++i) {
                    const double f = s * rv1[at(i)];
                    rv1[at(i)] = c * rv1[at(i)];
                    if (negligible(f, anorm)) {
                        break;
                    }
                    g = w[at(i)];
                    double h = hypot2(f, g);
                    w[at(i)] = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (int j = 0; j < m; ++j) {
                        const double y = a.at(j, nm);
                        const double z = a.at(j, i);
                        a.at(j, nm) = y * c + z * s;
                        a.at(j, i) = z * c - y * s;
                    }
                }
            }
            double z = w[at(k)];
            if (l == k) {
                // Converged: a negative singular value is made positive.
                if (z < 0.0) {
                    w[at(k)] = -z;
                    // Flipping column k of V together with the sign of w[k] leaves U·diag(w)·Vᵀ
                    // unchanged.
                    for (int j = 0; j < n; ++j) {
                        v.at(j, k) = -v.at(j, k);
                    }
                }
                break;
            }
            // Convergence is tested first, so each value gets at most 30 QR steps. Running out
            // raises no error.
            if (iteration > SVD_MAX_ITERATIONS) {
                break;  // keep what the iteration has reached
            }
            // Shift from the bottom 2 by 2 minor.
            double x = w[at(l)];
            nm = k - 1;
            double y = w[at(nm)];
            g = rv1[at(nm)];
            double h = rv1[at(k)];
            double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            // The root is at least 1 and takes the sign of f below, so their sum has magnitude 1
            // or more and can be divided by.
            g = hypot2(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + with_sign_of(g, f))) - h)) / x;
            // Next QR transformation.
            double c = 1.0;
            double s = 1.0;
            for (int j = l; j <= nm; ++j) {
                const int i = j + 1;
                g = rv1[at(i)];
                y = w[at(i)];
                h = s * g;
                g = c * g;
                z = hypot2(f, h);
                rv1[at(j)] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                // The right-hand rotation of the bidiagonal form goes into columns j and i of V;
                // the left-hand one below goes into the same columns of U.
                for (int jj = 0; jj < n; ++jj) {
                    const double vx = v.at(jj, j);
                    const double vz = v.at(jj, i);
                    v.at(jj, j) = vx * c + vz * s;
                    v.at(jj, i) = vz * c - vx * s;
                }
                z = hypot2(f, h);
                w[at(j)] = z;
                // With z = 0 any rotation will do, so c and s of the right-hand rotation are kept
                // and 1/0 is avoided.
                if (z != 0.0) {
                    z = 1.0 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (int jj = 0; jj < m; ++jj) {
                    const double ay = a.at(jj, j);
                    const double az = a.at(jj, i);
                    a.at(jj, j) = ay * c + az * s;
                    a.at(jj, i) = az * c - ay * s;
                }
            }
            // The sweep wrote a scratch value to rv1[l], which lies outside the block. What
            // remains of the coupling goes to rv1[k], to be tested on the next turn.
            rv1[at(l)] = 0.0;
            rv1[at(k)] = f;
            w[at(k)] = x;
        }
    }
    a.last_row = m - 1;
    a.last_col = n - 1;
    a.defined = true;
    v.last_row = n - 1;
    v.last_col = n - 1;
    v.defined = true;
}

}  // namespace la

namespace {

using la::at;

// u goes into svd_decompose as the operand and comes out as U, so whoever needs the operand
// afterwards must read the original.
struct svd_factors {
    matrix_var u;
    matrix_var v;
    la::vector31 w{};
    int m = 0;
    int n = 0;
};

// Decomposes the operand, which must have at least as many rows as columns.
bool decompose_operand(calculator& calc, int ref, svd_factors& f) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return false;
    }
    if (a->rows() < a->cols()) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return false;
    }
    f.m = a->rows();
    f.n = a->cols();
    copy_matrix(f.u, *a);
    la::svd_decompose(f.u, f.m, f.n, f.w, f.v);
    return true;
}

}  // namespace

void matrix_svd_u(calculator& calc, int ref) {
    svd_factors f;
    if (decompose_operand(calc, ref, f)) {
        copy_matrix(calc.listmatrix.matrices.matrix_result, f.u);
    }
}

void matrix_svd_v(calculator& calc, int ref) {
    svd_factors f;
    if (decompose_operand(calc, ref, f)) {
        copy_matrix(calc.listmatrix.matrices.matrix_result, f.v);
    }
}

void matrix_svl(calculator& calc, int ref) {
    svd_factors f;
    if (!decompose_operand(calc, ref, f)) {
        return;
    }
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < f.n; ++i) {
        for (int j = 0; j < f.n; ++j) {
            out.at(i, j) = i == j ? f.w[at(i)] : 0.0;
        }
    }
    out.last_row = f.n - 1;
    out.last_col = f.n - 1;
    out.defined = true;
}

double matrix_cond(calculator& calc, int ref) {
    svd_factors f;
    if (!decompose_operand(calc, ref, f)) {
        return 0.0;
    }
    double largest = f.w[0];
    double smallest = f.w[0];
    for (int i = 1; i < f.n; ++i) {
        largest = std::max(largest, f.w[at(i)]);
        smallest = std::min(smallest, f.w[at(i)]);
    }
    // The test is exact: a smallest value that is merely tiny gives a very large condition number,
    // no error.
    if (smallest == 0.0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return 0.0;
    }
    return largest / smallest;
}

double matrix_rank(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    // A wide matrix has the singular values of its transpose.
    svd_factors f;
    f.m = std::max(a->rows(), a->cols());
    f.n = std::min(a->rows(), a->cols());
    for (int i = 0; i < f.m; ++i) {
        for (int j = 0; j < f.n; ++j) {
            // Swapping the indexes of a wide operand meets the m ≥ n precondition; a 2 by 5 matrix
            // is decomposed as 5 by 2.
            f.u.at(i, j) = a->rows() >= a->cols() ? a->at(i, j) : a->at(j, i);
        }
    }
    la::svd_decompose(f.u, f.m, f.n, f.w, f.v);
    // The decomposition leaves the singular values unordered: the tolerance
    // is taken from the largest of them.
    double largest = 0.0;
    for (int i = 0; i < f.n; ++i) {
        largest = std::max(largest, f.w[at(i)]);
    }
    // Values no larger than rounding noise do not count: with m = 3 and a largest value of 10 the
    // tolerance is about 6.7e-15. A zero matrix has tolerance 0, and the strict comparison below
    // gives it rank 0.
    const double tol = static_cast<double>(f.m) * largest * la::machine_epsilon(calc);
    int rank = 0;
    for (int i = 0; i < f.n; ++i) {
        if (f.w[at(i)] > tol) {
            ++rank;
        }
    }
    return static_cast<double>(rank);
}

void matrix_solve_svd(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int m = a->rows();
    const int n = a->cols() - 1;
    if (n < 1 || m < n) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    svd_factors f;
    f.m = m;
    f.n = n;
    copy_matrix(f.u, *a);
    // Leaves the right-hand side out of the decomposition; it is read from the operand itself
    // further down.
    f.u.last_col = n - 1;
    la::svd_decompose(f.u, m, n, f.w, f.v);
    la::vector31 t{};
    for (int j = 0; j < n; ++j) {
        // An exactly zero singular value leaves t[j] at 0 instead of dividing, which drops that
        // direction from the solution.
        if (f.w[at(j)] != 0.0) {
            double s = 0.0;
            for (int i = 0; i < m; ++i) {
                s += f.u.at(i, j) * a->at(i, n);
            }
            t[at(j)] = s / f.w[at(j)];
        }
    }
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int j = 0; j < n; ++j) {
        double s = 0.0;
        // x = V·t with t = Uᵀ·b / w. For rows (3, 3) and (4, 4): U = (-0.6, -0.8), w = 5 and V =
        // -1, so t = -5/5 = -1 and x = 1.
        for (int jj = 0; jj < n; ++jj) {
            s += f.v.at(j, jj) * t[at(jj)];
        }
        out.at(j, 0) = s;
    }
    out.last_row = n - 1;
    out.last_col = 0;
    out.defined = true;
}

}  // namespace vexlor
