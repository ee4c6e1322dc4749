// Diag(, Trace(, the norms, dotP(, crossP( and outMatrix(.

#include <cmath>

#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_internal.h"

namespace vexlor {

using matrix_detail::copy_to_result;
using matrix_detail::is_named_matrix;
using matrix_detail::result_of;
using matrix_detail::set_size;

// Reduces matrices to a diagonal, a scalar measure or a product of row vectors, and copies a
// matrix out for display or further use. Operands are resolved first, then their shape is checked,
// so an undefined matrix is reported before a wrong shape. Scalars are returned without the
// small-value cleaning, which matrix_scalar_result does separately. Matrix results are left in
// matrix_result for finish_matrix_result.
void matrix_diag(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return;
    }
    matrix_var& out = result_of(calc);
    for (int j = 0; j < a->rows(); ++j) {
        // The diagonal is laid out as one row: the matrix with rows (1, 2) and (3, 4) gives (1,
        // 4).
        out.at(0, j) = a->at(j, j);
    }
    set_size(out, 1, a->rows());
}

double matrix_trace(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return 0.0;
    }
    // For rows (1, 2) and (3, 4) the sum is 1 + 4 = 5.
    double sum = 0.0;
    for (int i = 0; i < a->rows(); ++i) {
        sum += a->at(i, i);
    }
    return sum;
}

double matrix_norm(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i <= a->last_row; ++i) {
        for (int j = 0; j <= a->last_col; ++j) {
            sum += a->at(i, j) * a->at(i, j);
        }
    }
    // The sum holds the squares of all elements: a 1 by 2 matrix (3, 4) passes 25 and yields 5.
    return real_sqrt(calc, sum);
}

double matrix_row_norm(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    double best = 0.0;
    for (int i = 0; i <= a->last_row; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= a->last_col; ++j) {
            sum += std::fabs(a->at(i, j));
        }
        // The first row sets the starting value and a later row replaces it only when its sum is
        // larger. Rows (1, -2) and (3, 0.5) have sums 3 and 3.5, so the result is 3.5.
        if (i == 0 || sum > best) {
            best = sum;
        }
    }
    return best;
}

double matrix_col_norm(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    double best = 0.0;
    for (int j = 0; j <= a->last_col; ++j) {
        double sum = 0.0;
        for (int i = 0; i <= a->last_row; ++i) {
            sum += std::fabs(a->at(i, j));
        }
        // Same scheme with the loops exchanged: rows (1, -2) and (3, 0.5) have column sums 4 and
        // 2.5, so the result is 4.
        if (j == 0 || sum > best) {
            best = sum;
        }
    }
    return best;
}

double matrix_dot(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    const matrix_var* b = a == nullptr ? nullptr : get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return 0.0;
    }
    // Both operands must be single rows of equal length; a column vector is refused even when its
    // element count fits.
    if (a->rows() != 1 || b->rows() != 1 || a->cols() != b->cols()) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return 0.0;
    }
    double sum = 0.0;
    for (int j = 0; j < a->cols(); ++j) {
        sum += a->at(0, j) * b->at(0, j);
    }
    return sum;
}

void matrix_cross(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    const matrix_var* b = a == nullptr ? nullptr : get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    if (a->rows() != 1 || b->rows() != 1 || a->cols() != 3 || b->cols() != 3) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    const double a0 = a->at(0, 0);
    const double a1 = a->at(0, 1);
    const double a2 = a->at(0, 2);
    const double b0 = b->at(0, 0);
    const double b1 = b->at(0, 1);
    const double b2 = b->at(0, 2);
    matrix_var& out = result_of(calc);
    // The order of the operands sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and
    // exchanging them gives (0, 0, -1).
    out.at(0, 0) = a1 * b2 - a2 * b1;
    out.at(0, 1) = a2 * b0 - a0 * b2;
    out.at(0, 2) = a0 * b1 - a1 * b0;
    set_size(out, 1, 3);
}

void matrix_out(calculator& calc, int ref) {
    // While a program runs, the kind of reference is checked before the matrix is looked up, so a
    // temporary or the answer matrix gives the argument type error even if it is undefined.
    if (calc.errors.program_running && !is_named_matrix(ref)) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return;
    }
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    copy_to_result(calc, *a);
    // Reached only once the matrix is known to be defined and its copy is in matrix_result.
    // Outside a program other references get this far too, and for them the hook is skipped.
    if (is_named_matrix(ref) && calc.listmatrix.hooks.make_matrix_global != nullptr) {
        calc.listmatrix.hooks.make_matrix_global(calc, ref);
    }
}

}  // namespace vexlor
