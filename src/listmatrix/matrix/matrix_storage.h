#pragma once
// Storage routines of the matrices and the hand-over of matrix results.
//
// A matrix reference is an int like a list reference: negative = not a
// matrix; 0-9 = [A]-[J]; 10 = [Matrix Ans]; 11-20 = the temporaries of stack
// levels 0-9. Routines that take a matrix index accept 0-10.

#include "common/bounded_text.h"
#include "listmatrix/matrix/matrix_record.h"

namespace vexlor {

struct calculator;

inline constexpr double MATRIX_CLEAN_LIMIT = 1e-14;  // results smaller in magnitude become 0

constexpr int matrix_temp_ref(int slot) { return MATRIX_TEMP_REF_BASE + slot; }

// The matrix a reference names. Raises "Matrix Size Not Defined" for one not
// defined, "Memory Limit Error" for a temporary of level 10 or above and
// "Data Type Error" for a negative reference; returns nullptr after raising.
const matrix_var* get_matrix_ref(calculator& calc, int ref);

// Copies last_row, last_col, defined and the used block; an undefined source
// copies only the header.
void copy_matrix(matrix_var& dst, const matrix_var& src);
// Copies the header and all 30 by 30 positions, 0 outside the source's size.
void copy_matrix_resized(matrix_var& dst, const matrix_var& src);

// Makes matrix variable `index` (0-10) undefined, 0 by 0 in size, all zero,
// and puts its editor position back to the start.
void clear_matrix(calculator& calc, int index);
void clear_all_matrices(calculator& calc);  // [A]-[J]

// "%d by %d" (rows, columns) or "Undefined" for matrix variable `index`.
short_text matrix_size_text(const calculator& calc, int index);

// Storing a matrix into [A]-[J] (`matrix_index` 0-9, any other target "Data
// Type Error"): calls the program's save-before-write hook, copies the matrix
// into the variable and leaves it in matrix_result as the step's result.
void store_matrix(calculator& calc, int matrix_index, int ref);

// The result convention of a scalar result of a matrix operation: a
// magnitude below 1e-14 becomes 0.
double matrix_scalar_result(double value);

// Hands matrix_result to the temporary of stack level `slot`: elements below
// 1e-14 in magnitude become 0; a negative last_row or last_col (the only row
// or column deleted) makes the result an undefined 0 by 0 matrix. A level of
// 10 or more is "Memory Limit Error". Returns the temporary's reference, or -1.
int finish_matrix_result(calculator& calc, int slot);

// Delivers the matrix result of an evaluation (the temporary of `slot`) to
// [Matrix Ans].
void set_matrix_answer(calculator& calc, int slot);

}  // namespace vexlor
