// rref(: Gauss-Jordan elimination without magnitude pivoting. The
// comparisons are exact: a pivot is a non-zero entry, nothing is rounded away.

#include <utility>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

// Turns a copy of the operand into reduced row echelon form inside matrix_result. matrix_rref
// checks the shape and copies, then rref_reduce walks a pivot row r and a column c: a pivot
// advances both, a column without one advances only c.
void rref_reduce(matrix_var& a) {
    const int m = a.rows();
    const int n = a.cols();
    int r = 0;
    int c = 0;
    while (c < n && r < m) {
        const double p = a.at(r, c);
        if (p == 0.0) {
            int i = r + 1;
            while (i < m && a.at(i, c) == 0.0) {
                ++i;
            }
            if (i < m) {
                for (int j = 0; j < n; ++j) {
                    std::swap(a.at(r, j), a.at(i, j));
                }
            } else {
                ++c;
            }
            // After a swap the same position is read again, now with a non-zero pivot.
            continue;
        }
        if (p != 1.0) {
            for (int j = 0; j < n; ++j) {
                a.at(r, j) /= p;
            }
        }
        for (int i = 0; i < m; ++i) {
            // The factor is saved first, because the loop below clears this very entry. Rows above
            // the pivot are cleared too.
            const double f = a.at(i, c);
            if (i == r || f == 0.0) {
                continue;
            }
            for (int j = 0; j < n; ++j) {
                a.at(i, j) -= f * a.at(r, j);
            }
        }
        ++r;
        ++c;
    }
}

}  // namespace

void matrix_rref(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    // A matrix with more rows than columns is refused.
    if (a->cols() < a->rows()) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    copy_matrix(out, *a);
    rref_reduce(out);
}

}  // namespace vexlor
