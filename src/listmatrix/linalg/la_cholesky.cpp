// Cholesky( and solveCH(: L·Lᵀ = A for a symmetric positive definite A,
// computed row by row.

#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_internal.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

using la::at;

// Symmetry of the n by n block, compared exactly.
bool is_symmetric(const matrix_var& a, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            if (a.at(i, j) != a.at(j, i)) {
                return false;
            }
        }
    }
    return true;
}

// L of the n by n block into `l` (zeros above the diagonal). Raises "Matrix
// Not Symmetric" or "Matrix Not Positive Def." and returns false.
bool cholesky_decompose(calculator& calc, const matrix_var& a, int n, matrix_var& l) {
    if (!is_symmetric(a, n)) {
        raise_error(calc, ERR_MATRIX_NOT_SYMMETRIC);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            l.at(i, j) = 0.0;
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = 0.0;
            for (int k = 0; k < j; ++k) {
                sum += l.at(i, k) * l.at(j, k);
            }
            const double s = a.at(i, j) - sum;
            if (j == i) {
                if (!(s > 0.0)) {
                    raise_error(calc, ERR_MATRIX_NOT_POSITIVE_DEF);
                    return false;
                }
                l.at(i, i) = std::sqrt(s);
            } else {
                l.at(i, j) = s / l.at(j, j);
            }
        }
    }
    l.last_row = n - 1;
    l.last_col = n - 1;
    l.defined = true;
    return true;
}

}  // namespace

void matrix_cholesky(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return;
    }
    cholesky_decompose(calc, *a, a->rows(), calc.listmatrix.matrices.matrix_result);
}

void matrix_solve_cholesky(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int n = a->rows();
    if (a->cols() != n + 1) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    matrix_var l;
    if (!cholesky_decompose(calc, *a, n, l)) {
        return;
    }
    la::vector31 x{};
    // L·y = b forwards, then Lᵀ·x = y backwards.
    for (int i = 0; i < n; ++i) {
        double sum = a->at(i, n);
        for (int k = 0; k < i; ++k) {
            sum -= l.at(i, k) * x[at(k)];
        }
        x[at(i)] = sum / l.at(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = x[at(i)];
        for (int k = i + 1; k < n; ++k) {
            sum -= l.at(k, i) * x[at(k)];
        }
        x[at(i)] = sum / l.at(i, i);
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
