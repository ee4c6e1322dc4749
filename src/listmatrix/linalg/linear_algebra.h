#pragma once
// Determinant, inverse, row reduction, the LU, Cholesky, QR, singular value
// and eigen decompositions, and the linear-system solvers. All work on copies
// of the first matrix operand (A, m rows by n columns) and, like the matrix
// functions, build matrix results in matrix_result or return a raw scalar.

namespace vexlor {

struct calculator;

// Cofactor formulas for n ≤ 3, LU otherwise; below 1e-14 gives 0 (a singular
// matrix gives 0, not an error). Not square: "Matrix Not Square".
double matrix_det(calculator& calc, int ref);
// "Matrix Not Square"; |det| < 1e-14, a zero row or a zero pivot: "Matrix is Singular".
void matrix_inverse(calculator& calc, int ref);
// The reduced row-echelon form (exact comparisons); n < m: "Matrix Size Error".
void matrix_rref(calculator& calc, int ref);
// P·A = L·U with L unit lower triangular; errors as matrix_inverse.
void matrix_lu_l(calculator& calc, int ref);
void matrix_lu_u(calculator& calc, int ref);
void matrix_lu_p(calculator& calc, int ref);
// [square part | right-hand side] → the m by 1 solution; n ≠ m + 1: "Matrix Size Error".
void matrix_solve_lu(calculator& calc, int ref);
// L with L·Lᵀ = A: "Matrix Not Square", "Matrix Not Symmetric", "Matrix Not Positive Def.".
void matrix_cholesky(calculator& calc, int ref);
void matrix_solve_cholesky(calculator& calc, int ref);  // shape as matrix_solve_lu
// Householder QR, m ≥ n ("Matrix Size Error"): Q is m by n, R n by n.
void matrix_qr_q(calculator& calc, int ref);
void matrix_qr_r(calculator& calc, int ref);
// Least squares of the first n − 1 columns against the last; m ≥ n − 1. A
// rank-deficient system is "Division by Zero".
void matrix_solve_qr(calculator& calc, int ref);
// A = U·SVL·Vᵀ, m ≥ n ("Matrix Size Error"); the singular values stay in the
// order the iteration produced them.
void matrix_svd_u(calculator& calc, int ref);
void matrix_svd_v(calculator& calc, int ref);
void matrix_svl(calculator& calc, int ref);
// Largest over smallest singular value; a zero one is "Division by Zero".
double matrix_cond(calculator& calc, int ref);
// The number of singular values above max(m, n)·w₁·2⁻⁵²; any shape.
double matrix_rank(calculator& calc, int ref);
void matrix_solve_svd(calculator& calc, int ref);  // shape as matrix_solve_qr
// Eigenvalue matrix D and eigenvector matrix V of a square matrix.
void matrix_eigenvalues(calculator& calc, int ref);
void matrix_eigenvectors(calculator& calc, int ref);

}  // namespace vexlor
