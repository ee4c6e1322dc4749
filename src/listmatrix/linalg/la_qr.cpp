// QR_Q(, QR_R( and solveQR(: Householder reflections, column by column.

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_internal.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

using la::at;

// The reflections stored below and on the diagonal of qr, the part of R above
// the diagonal above it, and R's diagonal apart.
struct qr_factors {
    matrix_var qr;
    // Kept apart because the diagonal of qr is taken by the leading elements of the reflection
    // vectors.
    la::vector31 r_diag{};
    int m = 0;
    int n = 0;
};

// Decomposes the first n columns of a (m ≥ n).
void qr_decompose(const matrix_var& a, int m, int n, qr_factors& f) {
    matrix_var& qr = f.qr;
    // Copies every column, so a right-hand side beyond the first n comes along but is not
    // transformed.
    copy_matrix(qr, a);
    f.m = m;
    f.n = n;
    for (int k = 0; k < n; ++k) {
        double nrm = 0.0;
        for (int i = k; i < m; ++i) {
            nrm = la::hypot2(nrm, qr.at(i, k));
        }
        if (nrm != 0.0) {
            // Giving the norm the sign of the diagonal makes the divided entry non-negative, so
            // adding 1 cannot cancel. The column (3, 4) has norm 5 and becomes (0.6, 0.8), then
            // (1.6, 0.8), with -5 on R's diagonal.
            if (qr.at(k, k) < 0.0) {
                nrm = -nrm;
            }
            for (int i = k; i < m; ++i) {
                qr.at(i, k) /= nrm;
            }
            qr.at(k, k) += 1.0;
            for (int j = k + 1; j < n; ++j) {
                double s = 0.0;
                for (int i = k; i < m; ++i) {
                    s += qr.at(i, k) * qr.at(i, j);
                }
                // The stored vector's squared length is twice its leading element (1.6² + 0.8² =
                // 2·1.6), so dividing by that element is all the normalising the reflection needs.
                s = -s / qr.at(k, k);
                for (int i = k; i < m; ++i) {
                    qr.at(i, j) += s * qr.at(i, k);
                }
            }
        }
        // A zero column leaves 0 here and on the diagonal of qr, which later code tests to skip
        // the missing reflection.
        f.r_diag[at(k)] = -nrm;
    }
}

// The decomposition of the operand for QR_Q and QR_R (m ≥ n).
bool decompose_operand(calculator& calc, int ref, qr_factors& f) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return false;
    }
    // Each column needs a diagonal entry of its own, so a wide matrix is refused.
    if (a->rows() < a->cols()) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return false;
    }
    qr_decompose(*a, a->rows(), a->cols(), f);
    return true;
}

}  // namespace

void matrix_qr_q(calculator& calc, int ref) {
    qr_factors f;
    if (!decompose_operand(calc, ref, f)) {
        return;
    }
    const int m = f.m;
    const int n = f.n;
    const matrix_var& qr = f.qr;
    matrix_var& q = calc.listmatrix.matrices.matrix_result;
    // Applies the reflections in reverse to the first n columns of the identity, giving Q with the
    // operand's m by n shape. Column k is still a unit vector when step k begins, so only columns
    // from k on need work.
    for (int k = n - 1; k >= 0; --k) {
        for (int i = 0; i < m; ++i) {
            q.at(i, k) = 0.0;
        }
        q.at(k, k) = 1.0;
        for (int j = k; j < n; ++j) {
            if (qr.at(k, k) != 0.0) {
                double s = 0.0;
                for (int i = k; i < m; ++i) {
                    s += qr.at(i, k) * q.at(i, j);
                }
                s = -s / qr.at(k, k);
                for (int i = k; i < m; ++i) {
                    q.at(i, j) += s * qr.at(i, k);
                }
            }
        }
    }
    q.last_row = m - 1;
    q.last_col = n - 1;
    q.defined = true;
}

void matrix_qr_r(calculator& calc, int ref) {
    qr_factors f;
    if (!decompose_operand(calc, ref, f)) {
        return;
    }
    const int n = f.n;
    matrix_var& r = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Below the diagonal qr holds reflection vectors, not zeros, so R's lower part is
            // written out explicitly. Diagonal entries can be negative.
            r.at(i, j) = i < j ? f.qr.at(i, j) : (i == j ? f.r_diag[at(i)] : 0.0);
        }
    }
    r.last_row = n - 1;
    r.last_col = n - 1;
    r.defined = true;
}

void matrix_solve_qr(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int m = a->rows();
    const int n = a->cols() - 1;  // unknowns; the last column is the right-hand side
    // At least one unknown besides the right-hand column, and no fewer equations than unknowns.
    if (n < 1 || m < n) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    qr_factors f;
    qr_decompose(*a, m, n, f);
    const matrix_var& qr = f.qr;
    la::vector31 x{};
    for (int i = 0; i < m; ++i) {
        x[at(i)] = a->at(i, n);
    }
    // Qᵀ·b; a column that was all zeros has no reflection.
    for (int k = 0; k < n; ++k) {
        if (qr.at(k, k) == 0.0) {
            continue;
        }
        double s = 0.0;
        for (int i = k; i < m; ++i) {
            s += qr.at(i, k) * x[at(i)];
        }
        s = -s / qr.at(k, k);
        for (int i = k; i < m; ++i) {
            x[at(i)] += s * qr.at(i, k);
        }
    }
    // R·x = Qᵀ·b backwards.
    for (int k = n - 1; k >= 0; --k) {
        // A zero on R's diagonal means dependent columns. The test is exact, and matrix_result is
        // still untouched when it raises.
        if (f.r_diag[at(k)] == 0.0) {
            raise_error(calc, ERR_DIVISION_BY_ZERO);
            return;
        }
        // Once x[k] is known, its share is taken out of all rows above. With m > n the entries of
        // x from n on are the part no solution can reach; they are ignored, which makes this the
        // least squares solution.
        x[at(k)] /= f.r_diag[at(k)];
        for (int i = 0; i < k; ++i) {
            x[at(i)] -= x[at(k)] * qr.at(i, k);
        }
    }
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < n; ++i) {
        out.at(i, 0) = x[at(i)];
    }
    out.last_row = n - 1;
    out.last_col = 0;
    out.defined = true;
}

}  // namespace vexlor
