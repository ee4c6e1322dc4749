// The LU decomposition (Crout's method with implicit partial pivoting) and
// what rests on it: Det(, the inverse, LU_L(, LU_U(, LU_P( and solveLU(.

#include <cmath>
#include <utility>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_internal.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace la {

// Factors a square matrix into L and U with row interchanges, and gets determinants, inverses, the
// separate factors and the solutions of linear systems from that. lu_decompose fills an lu_factors
// owned by its caller, and lu_solve can then read it for several right-hand sides. regular_lu
// stands in front wherever a singular matrix must raise an error; matrix_det goes round it and
// reports 0 instead. Results that are matrices go to the shared matrix_result, written after the
// checks have passed. Two small numeric helpers come first.
double hypot2(double a, double b) {
    const double aa = std::fabs(a);
    const double ab = std::fabs(b);
    // Dividing the smaller magnitude by the larger keeps q at most 1, so its square cannot
    // overflow: 3 and 4 give q = 0.75 and 4·√1.5625 = 5.
    if (aa > ab) {
        const double q = ab / aa;
        return aa * std::sqrt(1.0 + q * q);
    }
    // The larger magnitude is 0 here, so both are; without this the quotient would be 0/0.
    if (ab == 0.0) {
        return 0.0;
    }
    const double q = aa / ab;
    return ab * std::sqrt(1.0 + q * q);
}

double machine_epsilon(calculator& calc) { return real_power(calc, 2.0, -52.0); }

bool lu_decompose(const matrix_var& a, int n, lu_factors& f) {
    matrix_var& m = f.lu;
    f.n = n;
    f.det = 0.0;
    vector31 scale{};
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j) {
            m.at(i, j) = a.at(i, j);
            big = std::fmax(big, std::fabs(a.at(i, j)));
        }
        // A zero row has no scale factor (1/0) and makes the matrix singular; det is still 0 from
        // above.
        if (big == 0.0) {
            return false;
        }
        // Rows compete for the pivot relative to their own largest entry, so multiplying an
        // equation by a constant gives it no advantage.
        scale[at(i)] = 1.0 / big;
    }
    double sign = 1.0;
    for (int j = 0; j < n; ++j) {
        // The U part of column j. Row i needs the entries of rows 0 to i-1 in this same column
        // already finished, hence the ascending order.
        for (int i = 0; i < j; ++i) {
            double sum = 0.0;
            for (int k = 0; k < i; ++k) {
                sum += m.at(i, k) * m.at(k, j);
            }
            m.at(i, j) -= sum;
        }
        double big = 0.0;
        int pivot_row = j;
        // The rows from the diagonal down get the same reduction, but stay undivided until the
        // pivot is known. For rows (1, 2) and (3, 4) the merits in column 0 are 1/2 and 3/4, so
        // row 1 wins.
        for (int i = j; i < n; ++i) {
            double sum = 0.0;
            for (int k = 0; k < j; ++k) {
                sum += m.at(i, k) * m.at(k, j);
            }
            m.at(i, j) -= sum;
            // Ties go to the later row.
            const double merit = scale[at(i)] * std::fabs(m.at(i, j));
            if (merit >= big) {
                big = merit;
                pivot_row = i;
            }
        }
        if (pivot_row != j) {
            // Whole rows move, including the multipliers already stored on the left, so L keeps
            // matching the interchanged rows.
            for (int k = 0; k < n; ++k) {
                std::swap(m.at(pivot_row, k), m.at(j, k));
            }
            sign = -sign;
            // The displaced row takes its scale along. The scale of row j itself is not read
            // again, so it need not be saved.
            scale[at(pivot_row)] = scale[at(j)];
        }
        // Records the partner row swapped at step j, not a finished permutation; readers must
        // replay the swaps from step 0 upwards.
        f.pivot[at(j)] = pivot_row;
        const double p = m.at(j, j);
        if (p == 0.0) {
            return false;
        }
        for (int i = j + 1; i < n; ++i) {
            m.at(i, j) /= p;
        }
    }
    // Each interchange flips the sign. Rows (1, 2) and (3, 4) give one swap and the diagonal 3 and
    // 2/3, so det = -1·3·2/3 = -2.
    double det = sign;
    for (int j = 0; j < n; ++j) {
        det *= m.at(j, j);
    }
    f.det = det;
    return true;
}

void lu_solve(const lu_factors& f, vector31& b) {
    const matrix_var& m = f.lu;
    const int n = f.n;
    // Leading zeros of the right-hand side add nothing to the sums, so elimination starts at the
    // first non-zero entry; this shortens the unit vectors that invert_matrix passes.
    int first_nonzero = -1;
    for (int i = 0; i < n; ++i) {
        const int p = f.pivot[at(i)];
        // The interchange of step i is applied to b just before row i is eliminated, in the order
        // in which lu_decompose made the swaps.
        double sum = b[at(p)];
        b[at(p)] = b[at(i)];
        if (first_nonzero >= 0) {
            for (int j = first_nonzero; j < i; ++j) {
                sum -= m.at(i, j) * b[at(j)];
            }
        } else if (sum != 0.0) {
            first_nonzero = i;
        }
        b[at(i)] = sum;
    }
    // Back substitution divides by U's diagonal, so the factors must come from a decomposition
    // that returned true.
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[at(i)];
        for (int j = i + 1; j < n; ++j) {
            sum -= m.at(i, j) * b[at(j)];
        }
        b[at(i)] = sum / m.at(i, i);
    }
}

void multiply_into(const matrix_var& a, const matrix_var& b, matrix_var& out) {
    for (int i = 0; i <= a.last_row; ++i) {
        for (int j = 0; j <= b.last_col; ++j) {
            double sum = 0.0;
            for (int k = 0; k <= a.last_col; ++k) {
                sum += a.at(i, k) * b.at(k, j);
            }
            out.at(i, j) = sum;
        }
    }
    out.last_row = a.last_row;
    out.last_col = b.last_col;
    out.defined = true;
}

}  // namespace la

namespace {

using la::at;

// Decomposes a square matrix for the functions that need a regular one.
bool regular_lu(calculator& calc, const matrix_var& a, la::lu_factors& f) {
    if (a.rows() != a.cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return false;
    }
    // The limit is absolute, not relative to the entries: diag(1e-8, 1e-8) has determinant 1e-16
    // and counts as singular.
    if (!la::lu_decompose(a, a.rows(), f) || std::fabs(f.det) < la::SINGULAR_LIMIT) {
        raise_error(calc, ERR_MATRIX_SINGULAR);
        return false;
    }
    return true;
}

// Direct expansion for n from 1 to 3; any other n would fall through to the 3 by 3 formula. It has
// no divisions, so small integer entries give an exact result.
double det_small(const matrix_var& a, int n) {
    if (n == 1) {
        return a.at(0, 0);
    }
    if (n == 2) {
        return a.at(0, 0) * a.at(1, 1) - a.at(0, 1) * a.at(1, 0);
    }
    return a.at(0, 0) * (a.at(1, 1) * a.at(2, 2) - a.at(1, 2) * a.at(2, 1)) -
           a.at(0, 1) * (a.at(1, 0) * a.at(2, 2) - a.at(1, 2) * a.at(2, 0)) +
           a.at(0, 2) * (a.at(1, 0) * a.at(2, 1) - a.at(1, 1) * a.at(2, 0));
}

// Builds L, U or P of a regular square matrix into matrix_result.
void lu_part(calculator& calc, int ref, char part) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    la::lu_factors f;
    if (a == nullptr || !regular_lu(calc, *a, f)) {
        return;
    }
    const int n = f.n;
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double v = 0.0;
            if (part == 'L') {
                // L's unit diagonal is not stored; the diagonal of f.lu belongs to U.
                v = i == j ? 1.0 : (i > j ? f.lu.at(i, j) : 0.0);
            } else if (part == 'U') {
                v = i <= j ? f.lu.at(i, j) : 0.0;
            } else {
                v = i == j ? 1.0 : 0.0;
            }
            out.at(i, j) = v;
        }
    }
    // Replaying the swaps on the identity gives P with P·A = L·U. For rows (1, 2) and (3, 4) the
    // pivots are 1 and 1, so P exchanges the two rows.
    if (part == 'P') {
        for (int j = 0; j < n; ++j) {
            const int p = f.pivot[at(j)];
            for (int k = 0; k < n; ++k) {
                std::swap(out.at(j, k), out.at(p, k));
            }
        }
    }
    out.last_row = n - 1;
    out.last_col = n - 1;
    out.defined = true;
}

}  // namespace

namespace la {

bool invert_matrix(calculator& calc, const matrix_var& a, matrix_var& out) {
    lu_factors f;
    if (!regular_lu(calc, a, f)) {
        return false;
    }
    const int n = f.n;
    // Solving for column j of the identity gives column j of the inverse; one decomposition serves
    // them all. Nothing is written to out when the matrix is refused.
    for (int j = 0; j < n; ++j) {
        vector31 column{};
        column[at(j)] = 1.0;
        lu_solve(f, column);
        for (int i = 0; i < n; ++i) {
            out.at(i, j) = column[at(i)];
        }
    }
    out.last_row = n - 1;
    out.last_col = n - 1;
    out.defined = true;
    return true;
}

}  // namespace la

double matrix_det(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return 0.0;
    }
    const int n = a->rows();
    double det = 0.0;
    if (n <= 3) {
        det = det_small(*a, n);
    } else {
        la::lu_factors f;
        // A failed decomposition means a singular matrix, which is a valid determinant of 0 here
        // and no error.
        det = la::lu_decompose(*a, n, f) ? f.det : 0.0;
    }
    // Rounding leftovers below the limit are reported as an exact 0, for the small formulas as
    // well.
    return std::fabs(det) < la::SINGULAR_LIMIT ? 0.0 : det;
}

void matrix_inverse(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    la::invert_matrix(calc, *a, calc.listmatrix.matrices.matrix_result);
}

void matrix_lu_l(calculator& calc, int ref) { lu_part(calc, ref, 'L'); }

void matrix_lu_u(calculator& calc, int ref) { lu_part(calc, ref, 'U'); }

void matrix_lu_p(calculator& calc, int ref) { lu_part(calc, ref, 'P'); }

void matrix_solve_lu(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int m = a->rows();
    // The operand is the system with its right-hand side as an extra last column, so m rows need m
    // + 1 columns.
    if (a->cols() != m + 1) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    matrix_var square;
    copy_matrix(square, *a);
    // Narrowing the copy hides the right-hand side, so that regular_lu sees a square matrix.
    square.last_col = m - 1;
    la::lu_factors f;
    if (!regular_lu(calc, square, f)) {
        return;
    }
    la::vector31 b{};
    for (int i = 0; i < m; ++i) {
        b[at(i)] = a->at(i, m);
    }
    // Rows (1, 2, 5) and (3, 4, 11): b becomes (11, 5) after the swap, then 5 - 11/3 = 4/3, and
    // back substitution gives x = (1, 2).
    la::lu_solve(f, b);
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < m; ++i) {
        out.at(i, 0) = b[at(i)];
    }
    out.last_row = m - 1;
    out.last_col = 0;
    out.defined = true;
}

}  // namespace vexlor
