// Elements and sizes, and the matrices built from sizes: putElem(,
// putElemDirect(, getElem(, rowSize(, colSize(, initMatrix(, randMatrix(, Iden(.

#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_internal.h"
#include "science/random/random_deviates.h"

namespace vexlor {

using matrix_detail::copy_to_result;
using matrix_detail::index_arg;
using matrix_detail::is_named_matrix;
using matrix_detail::result_of;
using matrix_detail::set_size;
using matrix_detail::size_arg;

// Reads and writes single elements, reports sizes, and builds matrices from nothing but a size.
// Results that are matrices go into matrix_result, while scalar results are returned directly,
// with 0.0 standing in when an error was raised. The direct write is the exception: it changes a
// stored matrix in place and leaves matrix_result alone. Row and column arguments are converted to
// 0-based indices before anything is written.
void matrix_put_element(calculator& calc, int ref, double row, double col, double value) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r = index_arg(calc, row, a->last_row);
    const int c = r < 0 ? -1 : index_arg(calc, col, a->last_col);
    if (c < 0) {
        return;
    }
    copy_to_result(calc, *a).at(r, c) = value;
}

double matrix_put_element_direct(calculator& calc, int ref, double row, double col, double value) {
    // The reference must be 0 to 9 because the write goes into matrix_vars itself; the answer
    // matrix (10) and the temporaries are refused.
    if (!is_named_matrix(ref)) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return 0.0;
    }
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    const int r = index_arg(calc, row, a->last_row);
    const int c = r < 0 ? -1 : index_arg(calc, col, a->last_col);
    if (c < 0) {
        return 0.0;
    }
    // The hook must run before the element changes, since it is there to act on the old contents.
    // It comes after all the checks, so a rejected call does not trigger it.
    if (calc.listmatrix.hooks.before_matrix_write != nullptr) {
        calc.listmatrix.hooks.before_matrix_write(calc, ref);
    }
    calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(ref)].at(r, c) = value;
    return value;
}

double matrix_get_element(calculator& calc, int ref, double row, double col) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return 0.0;
    }
    const int r = index_arg(calc, row, a->last_row);
    const int c = r < 0 ? -1 : index_arg(calc, col, a->last_col);
    // The 0.0 for a bad index is only a filler; callers tell it from a stored zero by
    // error_pending.
    return c < 0 ? 0.0 : a->at(r, c);
}

double matrix_row_size(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    return a == nullptr ? 0.0 : static_cast<double>(a->rows());
}

double matrix_col_size(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    return a == nullptr ? 0.0 : static_cast<double>(a->cols());
}

void matrix_init(calculator& calc, double rows, double cols, double value) {
    const int r = size_arg(calc, rows, ERR_MATRIX_SIZE);
    // A size of 0 means the error is already raised, so the column count is not checked after a
    // bad row count, and c == 0 covers both failures.
    const int c = r == 0 ? 0 : size_arg(calc, cols, ERR_MATRIX_SIZE);
    if (c == 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            out.at(i, j) = value;
        }
    }
    set_size(out, r, c);
}

void matrix_random(calculator& calc, double rows, double cols) {
    const int r = size_arg(calc, rows, ERR_MATRIX_SIZE);
    const int c = r == 0 ? 0 : size_arg(calc, cols, ERR_MATRIX_SIZE);
    if (c == 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    // The stride is passed along because row i starts at i * 31 in elements, whatever the number
    // of columns.
    random_matrix_elements(calc, out.elements, r, c, MATRIX_STRIDE);
    // On an error the size is not set, so matrix_result keeps its old header although elements may
    // have been written.
    if (error_pending(calc)) {
        return;
    }
    set_size(out, r, c);
}

void matrix_identity(calculator& calc, double n) {
    const int size = size_arg(calc, n, ERR_MATRIX_INDEX_RANGE);
    if (size == 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // The zeros have to be written too, because matrix_result still holds elements of
            // earlier operations.
            out.at(i, j) = i == j ? 1.0 : 0.0;
        }
    }
    set_size(out, size, size);
}

}  // namespace vexlor
