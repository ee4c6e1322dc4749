// listToMatrix(, matixToList( and the argument checks of the list drawing
// commands.

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_internal.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using list_detail::at;

// Fills the matrix row by row. With 6 list rows and rows = 2, c is 3 and element (1, 1) comes from
// index 1 * 3 + 1 = 4, the fifth list row.
void list_to_matrix(calculator& calc, int ref, double rows) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    // The range test runs on rows - 1 and the 1 is added back afterwards, so r is at least 1 once
    // the error check has passed. The remainder and quotient below rely on that, because they
    // divide by r.
    const int r = to_int_arg(calc, rows - 1.0, 0, MATRIX_MAX_SIZE - 1, ERR_MATRIX_SIZE) + 1;
    if (error_pending(calc)) {
        return;
    }
    const int n = list->rows();
    if (n % r != 0 || n / r > MATRIX_MAX_SIZE) {
        raise_error(calc, ERR_MATRIX_SIZE);
        return;
    }
    // Only the real parts are copied below, so a complex list has to be refused here, before
    // matrix_result is touched.
    if (list_is_complex(*list)) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    const int c = n / r;
    matrix_var& m = calc.listmatrix.matrices.matrix_result;
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            m.at(i, j) = list->elements[at(i * c + j)].re;
        }
    }
    m.last_row = r - 1;
    m.last_col = c - 1;
    m.defined = true;
}

// One running counter numbers the elements across all matrix rows. In a 2 by 3 matrix, element (1,
// 0) lands at index 3 and last_row ends at 5.
void matrix_to_list(calculator& calc, int matrix_ref) {
    const matrix_var* m = get_matrix_ref(calc, matrix_ref);
    if (m == nullptr) {
        return;
    }
    list_var& result = calc.listmatrix.lists.list_result;
    int row = 0;
    for (int i = 0; i <= m->last_row; ++i) {
        for (int j = 0; j <= m->last_col; ++j) {
            result.elements[at(row++)] = real_value(m->at(i, j));
        }
    }
    result.last_row = row - 1;
    result.defined = true;
}

int check_draw_list_y(calculator& calc, int ref, double fit) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return -1;
    }
    if (list_is_complex(*list)) {
        raise_error(calc, ERR_DATA_TYPE);
        return -1;
    }
    const int f = to_int_arg(calc, fit, 0, 1, ERR_DOMAIN);
    return error_pending(calc) ? -1 : f;
}

int check_draw_list_xy(calculator& calc, int ref1, int ref2, double fit) {
    const list_var* a = get_list_ref(calc, ref1);
    if (a == nullptr) {
        return -1;
    }
    const list_var* b = get_list_ref(calc, ref2);
    if (b == nullptr) {
        return -1;
    }
    if (list_is_complex(*a) || list_is_complex(*b)) {
        raise_error(calc, ERR_DATA_TYPE);
        return -1;
    }
    // The checks run in the order data type, fit, list size, and each returns at once, so a call
    // with both a bad fit and unequal sizes reports the fit.
    const int f = to_int_arg(calc, fit, 0, 3, ERR_DOMAIN);
    if (error_pending(calc)) {
        return -1;
    }
    if (a->last_row != b->last_row) {
        raise_error(calc, ERR_LIST_SIZE_MISMATCH);
        return -1;
    }
    return f;
}

}  // namespace vexlor
