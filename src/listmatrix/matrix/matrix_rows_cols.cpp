// Row and column operations: rowSwap(, colSwap(, rowScale(, colScale(,
// rowScaleAdd(, colScaleAdd(, rowDel( and colDel(.

#include <utility>

#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_internal.h"

namespace vexlor {

using matrix_detail::copy_to_result;
using matrix_detail::index_arg;
using matrix_detail::result_of;

// Changes or removes one row or column of a copy of the operand, never of the operand itself. The
// index arguments are checked against the operand's own size before matrix_result is touched. The
// swap and scale routines first copy the whole operand and then alter the affected line, so the
// size comes with the copy. The delete routines instead copy just the elements that stay and write
// the smaller size themselves.
void matrix_row_swap(calculator& calc, int ref, double row1, double row2) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r1 = index_arg(calc, row1, a->last_row);
    // A failed first index skips the second conversion and carries -1 on, so the single test on r2
    // catches both.
    const int r2 = r1 < 0 ? -1 : index_arg(calc, row2, a->last_row);
    if (r2 < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int j = 0; j <= a->last_col; ++j) {
        // Naming the same row twice is allowed and leaves the copy equal to the operand.
        std::swap(out.at(r1, j), out.at(r2, j));
    }
}

void matrix_col_swap(calculator& calc, int ref, double col1, double col2) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int c1 = index_arg(calc, col1, a->last_col);
    const int c2 = c1 < 0 ? -1 : index_arg(calc, col2, a->last_col);
    if (c2 < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int i = 0; i <= a->last_row; ++i) {
        // Elements of one column lie 31 apart in storage, so the swap goes through at() row by
        // row.
        std::swap(out.at(i, c1), out.at(i, c2));
    }
}

void matrix_row_scale(calculator& calc, int ref, double row, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r = index_arg(calc, row, a->last_row);
    if (r < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int j = 0; j <= a->last_col; ++j) {
        // A factor of 0 is accepted and clears the row; the other rows keep the copied values.
        out.at(r, j) *= s;
    }
}

void matrix_col_scale(calculator& calc, int ref, double col, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int c = index_arg(calc, col, a->last_col);
    if (c < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int i = 0; i <= a->last_row; ++i) {
        out.at(i, c) *= s;
    }
}

void matrix_row_scale_add(calculator& calc, int ref, double row1, double row2, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r1 = index_arg(calc, row1, a->last_row);
    const int r2 = r1 < 0 ? -1 : index_arg(calc, row2, a->last_row);
    if (r2 < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int j = 0; j <= a->last_col; ++j) {
        // Both terms are read from the operand, which stays unchanged. With s = 2, row1 (1, 2) and
        // row2 (5, 5), row2 becomes (7, 9). If both indices name the same row, that row ends up
        // multiplied by s + 1.
        out.at(r2, j) = s * a->at(r1, j) + a->at(r2, j);
    }
}

void matrix_col_scale_add(calculator& calc, int ref, double col1, double col2, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int c1 = index_arg(calc, col1, a->last_col);
    const int c2 = c1 < 0 ? -1 : index_arg(calc, col2, a->last_col);
    if (c2 < 0) {
        return;
    }
    matrix_var& out = copy_to_result(calc, *a);
    for (int i = 0; i <= a->last_row; ++i) {
        // Only column c2 of the copy changes; column c1 is read from the operand and keeps its
        // values in the result.
        out.at(i, c2) = s * a->at(i, c1) + a->at(i, c2);
    }
}

void matrix_row_delete(calculator& calc, int ref, double row) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int r = index_arg(calc, row, a->last_row);
    if (r < 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    // i walks the operand's rows and k the result's. k stands still at the deleted row, so later
    // rows move up by one: deleting row 2 of 3 sends row index 0 to 0 and 2 to 1.
    for (int i = 0, k = 0; i <= a->last_row; ++i) {
        if (i == r) {
            continue;
        }
        for (int j = 0; j <= a->last_col; ++j) {
            out.at(k, j) = a->at(i, j);
        }
        ++k;
    }
    // One row fewer; deleting the only row leaves last_row at -1, which the
    // hand-over turns into an undefined result.
    out.last_row = a->last_row - 1;
    out.last_col = a->last_col;
    out.defined = true;
}

void matrix_col_delete(calculator& calc, int ref, double col) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int c = index_arg(calc, col, a->last_col);
    if (c < 0) {
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i <= a->last_row; ++i) {
        for (int j = 0, k = 0; j <= a->last_col; ++j) {
            if (j != c) {
                // k advances only when a column is kept, which closes the gap. Deleting column 1
                // of (7, 8, 9) gives (8, 9).
                out.at(i, k++) = a->at(i, j);
            }
        }
    }
    out.last_row = a->last_row;
    // For a one-column operand this becomes -1; finish_matrix_result tests for that and stores an
    // undefined matrix with its header reset to 0.
    out.last_col = a->last_col - 1;
    out.defined = true;
}

}  // namespace vexlor
