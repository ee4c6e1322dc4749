// Joining and cutting: Augment(, Stack(, subMatrix(, Resize( and Replace(.

#include <utility>

#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_internal.h"

namespace vexlor {

using matrix_detail::copy_to_result;
using matrix_detail::index_arg;
using matrix_detail::result_of;
using matrix_detail::set_size;
using matrix_detail::size_arg;

// Builds a new matrix by joining two operands or by cutting, resizing or overwriting one. Operands
// are fetched with get_matrix_ref, shapes and positions are checked, and only then is
// matrix_result written, so a call that stops early leaves the previous contents there. Operands
// live in matrix_vars or temp_matrices, never in matrix_result, so filling the result cannot
// overwrite an element still to be read. A null operand means the error is already raised and the
// routine simply returns.
void matrix_augment(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    const matrix_var* b = a == nullptr ? nullptr : get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    // The 30-column limit is tested before the row counts, so a 2 by 16 and a 3 by 16 matrix give
    // the size error (32 columns), not the mismatch.
    if (a->cols() + b->cols() > MATRIX_MAX_SIZE) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    if (a->rows() != b->rows()) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i < a->rows(); ++i) {
        for (int j = 0; j < a->cols(); ++j) {
            out.at(i, j) = a->at(i, j);
        }
        for (int j = 0; j < b->cols(); ++j) {
            // B's column j lands at a->cols() + j: with a 2 by 3 A, B's first column becomes
            // column index 3.
            out.at(i, a->cols() + j) = b->at(i, j);
        }
    }
    set_size(out, a->rows(), a->cols() + b->cols());
}

void matrix_stack(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    const matrix_var* b = a == nullptr ? nullptr : get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    if (a->rows() + b->rows() > MATRIX_MAX_SIZE) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    if (a->cols() != b->cols()) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    matrix_var& out = result_of(calc);
    for (int j = 0; j < a->cols(); ++j) {
        for (int i = 0; i < a->rows(); ++i) {
            out.at(i, j) = a->at(i, j);
        }
        for (int i = 0; i < b->rows(); ++i) {
            // B's rows continue below A's: with a 2-row A, row 0 of B goes to row index 2.
            out.at(a->rows() + i, j) = b->at(i, j);
        }
    }
    set_size(out, a->rows() + b->rows(), a->cols());
}

void matrix_sub(calculator& calc, int ref, double row1, double col1, double row2, double col2) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    int r1 = index_arg(calc, row1, a->last_row);
    // Once one argument fails, the -1 is passed down the chain and the remaining arguments are not
    // converted, so testing c2 alone covers all four.
    int c1 = r1 < 0 ? -1 : index_arg(calc, col1, a->last_col);
    int r2 = c1 < 0 ? -1 : index_arg(calc, row2, a->last_row);
    int c2 = r2 < 0 ? -1 : index_arg(calc, col2, a->last_col);
    if (c2 < 0) {
        return;
    }
    // Corners may come in either order. Rows 3 and 1 become r1 = 2 and r2 = 0, are swapped to 0
    // and 2, and give a result of three rows.
    if (r2 < r1) {
        std::swap(r1, r2);
    }
    if (c2 < c1) {
        std::swap(c1, c2);
    }
    matrix_var& out = result_of(calc);
    for (int i = r1; i <= r2; ++i) {
        for (int j = c1; j <= c2; ++j) {
            out.at(i - r1, j - c1) = a->at(i, j);
        }
    }
    set_size(out, r2 - r1 + 1, c2 - c1 + 1);
}

void matrix_resize(calculator& calc, int ref, double rows, double cols) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r = size_arg(calc, rows, ERR_MATRIX_SIZE);
    const int c = r == 0 ? 0 : size_arg(calc, cols, ERR_MATRIX_SIZE);
    if (c == 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    // This zero-fills the 30 by 30 area around A's elements but also copies A's own size, so
    // set_size has to come after it.
    copy_matrix_resized(out, *a);
    set_size(out, r, c);
}

void matrix_replace(calculator& calc, int ref_a, int ref_b, double row, double col) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    const matrix_var* b = a == nullptr ? nullptr : get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    const int r = index_arg(calc, row, a->last_row);
    const int c = r < 0 ? -1 : index_arg(calc, col, a->last_col);
    if (c < 0) {
        return;
    }
    // B must lie wholly inside A. In a 3 by 3 A, a 2 by 2 B at row 2 passes (1 + 2 = 3), while at
    // row 3 it fails (2 + 2 = 4).
    if (r + b->rows() > a->rows() || c + b->cols() > a->cols()) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int i = 0; i < b->rows(); ++i) {
        for (int j = 0; j < b->cols(); ++j) {
            out.at(r + i, c + j) = b->at(i, j);
        }
    }
}

}  // namespace vexlor
