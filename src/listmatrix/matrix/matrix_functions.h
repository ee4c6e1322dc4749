#pragma once
// The operators on matrices, the element-by-element functions and the
// element and shape functions. Each takes matrix references (see
// matrix_storage.h) and real scalar arguments; rows and columns the user gives
// are 1-based.
//
// A function with a matrix result builds it in matrix_result and returns
// nothing; the dispatcher hands it on with finish_matrix_result, which also
// applies the result convention. A function with a scalar result returns it
// raw (matrix_scalar_result applies the convention). After an error
// (error_pending) nothing is to be handed on and no operand or variable has
// changed. Complex scalars never reach these routines: the dispatcher rejects
// them with "Data Type Error".

namespace vexlor {

struct calculator;

// --- Operators ---------------------------------------------------------------
void matrix_add(calculator& calc, int ref_a, int ref_b);       // sizes differ: "Matrix Size Mismatch"
void matrix_subtract(calculator& calc, int ref_a, int ref_b);  // as matrix_add
// The matrix product; columns of A ≠ rows of B: "Matrix Size Mismatch".
void matrix_multiply(calculator& calc, int ref_a, int ref_b);
void matrix_scale(calculator& calc, int ref, double s);          // A·s and s·A
void matrix_divide_scalar(calculator& calc, int ref, double s);  // A·(1/s); s = 0: "Division by Zero"
// A / B = B⁻¹·A: B not square, B singular, or a size mismatch.
void matrix_divide(calculator& calc, int ref_a, int ref_b);
// A ^ n for an integer n in −1000 ... 1000 ("Domain Error" otherwise); A must
// be square; n = 0 is the identity, n < 0 a power of the inverse.
void matrix_power(calculator& calc, int ref, double n);
void matrix_transpose(calculator& calc, int ref);
void matrix_negate(calculator& calc, int ref);
// 1 when the sizes agree and every element is exactly equal, else 0.
double matrices_equal(calculator& calc, int ref_a, int ref_b);
double matrices_differ(calculator& calc, int ref_a, int ref_b);

// --- Element-by-element functions ----------------------------------------------
enum class matrix_element_function {
    ABS,
    ROUND,  // argument: decimals 0 ... 10
    TRUNC,  // argument: decimals −100 ... 100
    IPART,
    FPART,
    FLOOR,
    CEIL,
    SIGN,
    MANT,
    XPON,
};
// Applies the scalar rule to every element; the argument of ROUND and TRUNC
// is checked once ("Domain Error") and ignored by the others.
void matrix_apply_element_function(calculator& calc, int ref, matrix_element_function fn, double argument);

// --- Element and shape functions -----------------------------------------------
// A row or column outside the matrix is "Matrix Index Range".
void matrix_row_swap(calculator& calc, int ref, double row1, double row2);
void matrix_col_swap(calculator& calc, int ref, double col1, double col2);
void matrix_row_scale(calculator& calc, int ref, double row, double s);
void matrix_col_scale(calculator& calc, int ref, double col, double s);
void matrix_row_scale_add(calculator& calc, int ref, double row1, double row2, double s);  // row2 += s·row1
void matrix_col_scale_add(calculator& calc, int ref, double col1, double col2, double s);  // col2 += s·col1
// Deleting the only row (column) leaves an undefined result.
void matrix_row_delete(calculator& calc, int ref, double row);
void matrix_col_delete(calculator& calc, int ref, double col);
void matrix_put_element(calculator& calc, int ref, double row, double col, double value);
// Sets the element of [A]-[J] itself (others: "Function Argument Type") after
// the program's save-before-write hook, and returns the value.
double matrix_put_element_direct(calculator& calc, int ref, double row, double col, double value);
double matrix_get_element(calculator& calc, int ref, double row, double col);
double matrix_row_size(calculator& calc, int ref);
double matrix_col_size(calculator& calc, int ref);
// rows by cols of `value`; rows or cols outside 1 ... 30: "Matrix Size Error".
void matrix_init(calculator& calc, double rows, double cols, double value);
// rows by cols of random integers −9 ... 9 from the calculator's generator,
// drawn row by row, left to right (randSeed makes the matrix reproducible);
// sizes as matrix_init.
void matrix_random(calculator& calc, double rows, double cols);
// Columns of B after A: over 30 columns "Matrix Size Error", rows differ "Matrix Size Mismatch".
void matrix_augment(calculator& calc, int ref_a, int ref_b);
// Rows of B below A: over 30 rows "Matrix Size Error", columns differ "Matrix Size Mismatch".
void matrix_stack(calculator& calc, int ref_a, int ref_b);
// The block rows row1 ... row2 by columns col1 ... col2 (each pair in either order).
void matrix_sub(calculator& calc, int ref, double row1, double col1, double row2, double col2);
// rows by cols, A's elements where they fit and 0 elsewhere; sizes as matrix_init.
void matrix_resize(calculator& calc, int ref, double rows, double cols);
// A copy of A with B written from (row, col); B not fitting: "Matrix Size Error".
void matrix_replace(calculator& calc, int ref_a, int ref_b, double row, double col);
// The n by n identity; n outside 1 ... 30: "Matrix Index Range".
void matrix_identity(calculator& calc, double n);
void matrix_diag(calculator& calc, int ref);     // 1 by r; not square: "Matrix Not Square"
double matrix_trace(calculator& calc, int ref);  // not square: "Matrix Not Square"
double matrix_norm(calculator& calc, int ref);   // Frobenius norm
double matrix_row_norm(calculator& calc, int ref);
double matrix_col_norm(calculator& calc, int ref);
// Σ aⱼbⱼ of two 1 by c matrices; other shapes "Matrix Size Mismatch".
double matrix_dot(calculator& calc, int ref_a, int ref_b);
// The cross product of two 1 by 3 matrices; other shapes "Matrix Size Mismatch".
void matrix_cross(calculator& calc, int ref_a, int ref_b);
// A copy; inside a program only [A]-[J] are accepted ("Function Argument
// Type"), and inside a program function the matrix is made global.
void matrix_out(calculator& calc, int ref);

}  // namespace vexlor
