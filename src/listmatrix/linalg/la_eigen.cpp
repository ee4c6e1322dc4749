// eigenVal( and eigenVec(: the symmetric or the general eigen decomposition.

#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_eigen_internal.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace la {

// Picks the symmetric or the general eigen decomposition and turns its output into the
// calculator's result matrix. decompose_operand fetches a square operand, eigen_decompose rejects
// non-finite elements and tests symmetry exactly, and the chosen routine fills d (real parts), e
// (imaginary parts) and v (vectors). Both entry points write the result only after a true return,
// so a failed run leaves it as it was.
bool eigen_decompose(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v) {
    bool symmetric = true;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (!std::isfinite(a.at(i, j))) {
                // An element that overflowed earlier would keep the iterations going forever.
                raise_error(calc, ERR_OVERFLOW);
                return false;
            }
            if (a.at(i, j) != a.at(j, i)) {
                symmetric = false;
            }
        }
    }
    const bool ok = symmetric ? eigen_symmetric(calc, a, n, d, e, v) : eigen_general(calc, a, n, d, e, v);
    v.last_row = n - 1;
    v.last_col = n - 1;
    v.defined = true;
    return ok;
}

}  // namespace la

namespace {

using la::at;

bool decompose_operand(calculator& calc, int ref, la::vector31& d, la::vector31& e, matrix_var& v) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return false;
    }
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return false;
    }
    return la::eigen_decompose(calc, *a, a->rows(), d, e, v);
}

}  // namespace

void matrix_eigenvalues(calculator& calc, int ref) {
    la::vector31 d{};
    la::vector31 e{};
    matrix_var v;
    if (!decompose_operand(calc, ref, d, e, v)) {
        return;
    }
    // The operand is not at hand here, so its size comes from v, whose last_row eigen_decompose
    // has set.
    const int n = v.rows();
    matrix_var& out = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            out.at(i, j) = 0.0;
        }
        out.at(i, i) = d[at(i)];
        // A complex pair a ± bi is the block [[a, b], [−b, a]].
        if (e[at(i)] > 0.0) {
            // The positive part comes first in a pair, so i + 1 stays below n. For 2 ± 3i, d = {2,
            // 2} and e = {3, −3} give the rows [2, 3] and [−3, 2].
            out.at(i, i + 1) = e[at(i)];
        } else if (e[at(i)] < 0.0) {
            out.at(i, i - 1) = e[at(i)];
        }
    }
    out.last_row = n - 1;
    out.last_col = n - 1;
    out.defined = true;
}

void matrix_eigenvectors(calculator& calc, int ref) {
    la::vector31 d{};
    la::vector31 e{};
    matrix_var v;
    if (decompose_operand(calc, ref, d, e, v)) {
        copy_matrix(calc.listmatrix.matrices.matrix_result, v);
    }
}

}  // namespace vexlor
