#pragma once
// Helpers shared by the matrix element and shape function files.

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/matrix/matrix_record.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor::matrix_detail {

inline matrix_var& result_of(calculator& calc) { return calc.listmatrix.matrices.matrix_result; }

// A 1-based row or column argument as a 0-based index up to `last`, or -1
// after raising "Matrix Index Range".
inline int index_arg(calculator& calc, double value, int last) {
    const int i = to_int_arg(calc, value - 1.0, 0, last, ERR_MATRIX_INDEX_RANGE);
    return error_pending(calc) ? -1 : i;
}

// A size argument 1 ... 30, or 0 after raising `error`.
inline int size_arg(calculator& calc, double value, int error) {
    const int last = to_int_arg(calc, value - 1.0, 0, MATRIX_MAX_SIZE - 1, error);
    return error_pending(calc) ? 0 : last + 1;
}

inline void set_size(matrix_var& m, int rows, int cols) {
    m.last_row = rows - 1;
    m.last_col = cols - 1;
    m.defined = true;
}

// A copy of the operand in matrix_result, for the functions that change one
// row, column or element.
inline matrix_var& copy_to_result(calculator& calc, const matrix_var& a) {
    matrix_var& out = result_of(calc);
    copy_matrix(out, a);
    return out;
}

inline bool is_named_matrix(int ref) { return ref >= 0 && ref < MATRIX_ANSWER; }

}  // namespace vexlor::matrix_detail
