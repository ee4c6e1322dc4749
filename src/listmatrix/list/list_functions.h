#pragma once
// The list functions. Each takes list references (see list_storage.h) and the
// real or complex scalar arguments of the call. Rows the user gives are
// 1-based.
//
// A function with a scalar result returns it (0 after an error). A function
// with a list result builds it in list_result and returns nothing; the
// dispatcher then hands it on with finish_list_result. listToMatrix builds its
// matrix in matrix_result (finish_matrix_result hands it on). After an error
// (error_pending) nothing is to be handed on, and no operand or variable has
// changed.
//
// A complex list (any row with a non-zero imaginary part) is ordered by the
// modulus of every row, a real list by the real parts.

#include "core/value.h"

namespace vexlor {

struct calculator;

// --- Statistics over a list -------------------------------------------------
// The largest (smallest) row by the ordering key; on ties the earliest row.
calc_value list_max(calculator& calc, int ref);
calc_value list_min(calculator& calc, int ref);
calc_value list_sum(calculator& calc, int ref);
calc_value list_prod(calculator& calc, int ref);  // the product, from 1
calc_value list_mean(calculator& calc, int ref);
// The middle row of the list sorted ascending; for an even count the mean of
// the two middle rows.
calc_value list_median(calculator& calc, int ref);
// (Σx² − (Σx)²/n) / (n − 1) in complex arithmetic; one row is "Division by Zero".
calc_value list_variance(calculator& calc, int ref);
// The square root of the variance: real for a real variance (a negative one is
// "Domain Error"), else the principal complex root.
calc_value list_std_dev(calculator& calc, int ref);

// --- List results over one list ---------------------------------------------
void list_cum_sum(calculator& calc, int ref);
void list_delta(calculator& calc, int ref);  // n − 1 rows; fewer than 2 rows: "List Size Error"
void list_dft(calculator& calc, int ref);    // forward transform, no scaling
void list_idft(calculator& calc, int ref);   // inverse transform, divided by n
void list_sort_ascending(calculator& calc, int ref);
void list_sort_descending(calculator& calc, int ref);
// The 1-based row numbers in the order that sorts the list ascending.
void list_sort_key_init(calculator& calc, int ref);
// Row i of the result is row key_i of the list, as many rows as the key list.
// A complex key list is "Data Type Error", a key outside the list "List Index Range".
void list_sort_key(calculator& calc, int key_ref, int ref);
void list_reverse(calculator& calc, int ref);

// --- Building and editing (on copies, except putListElemDir) ----------------
void list_augment(calculator& calc, int ref1, int ref2);          // over 999 rows: "List Size Error"
void list_init(calculator& calc, double rows, calc_value value);  // rows outside 1 ... 999: "List Size Error"
void list_resize(calculator& calc, int ref, double size);         // size outside 1 ... 999: "List Size Error"
// Rows row1 ... row2 (in either order); a row outside the list: "List Index Range".
void list_sub(calculator& calc, int ref, double row1, double row2);
// The list without rows row1 ... row2; deleting every row gives an undefined list.
void list_delete_sub(calculator& calc, int ref, double row1, double row2);
void list_swap_elements(calculator& calc, int ref, double row1, double row2);
void list_put_element(calculator& calc, int ref, double row, calc_value value);
calc_value list_get_element(calculator& calc, int ref, double row);
// Sets the row of {A}-{J} itself (others: "Function Argument Type") after the
// program's save-before-write hook, and returns the value.
calc_value list_put_element_direct(calculator& calc, int ref, double row, calc_value value);
calc_value list_size(calculator& calc, int ref);
// The first 1-based row equal to x in both parts, 0 when there is none.
calc_value list_position(calculator& calc, int ref, calc_value x);
calc_value list_type(calculator& calc, int ref);  // 1 complex, 0 real
// A copy of the list; inside a program only {A}-{J} are accepted ("Function
// Argument Type"), and inside a program function the list is made global.
void list_out(calculator& calc, int ref);
// Sets the list editor's top row of {A}-{J} or {List Ans} ("Function Argument
// Type" for others; a row outside 1 ... 999 is "List Index Range"), at most
// row 992, and returns the row set (1-based).
calc_value list_set_top_row(calculator& calc, int ref, double row);

// --- Whole-list comparison ---------------------------------------------------
// 1 when both lists have the same size and all rows are equal in both parts.
calc_value lists_equal(calculator& calc, int ref1, int ref2);
calc_value lists_differ(calculator& calc, int ref1, int ref2);

// --- Conversions ---------------------------------------------------------------
// The matrix (in matrix_result) filled row by row, n / rows columns. rows
// outside 1 ... 30, n not divisible by rows or more than 30 columns: "Matrix
// Size Error"; a complex list: "Data Type Error".
void list_to_matrix(calculator& calc, int ref, double rows);
// The matrix elements row by row (in list_result).
void matrix_to_list(calculator& calc, int matrix_ref);

// --- Argument checks of the list drawing commands ------------------------------
// drawListY(list, fit): a complex list is "Data Type Error", fit other than 0
// or 1 "Domain Error". Returns the fit (-1 after an error).
int check_draw_list_y(calculator& calc, int ref, double fit);
// drawListXY(list1, list2, fit): a complex list is "Data Type Error", fit
// outside 0 ... 3 "Domain Error", lists of different sizes "List Size
// Mismatch". Returns the fit (-1 after an error).
int check_draw_list_xy(calculator& calc, int ref1, int ref2, double fit);

}  // namespace vexlor
