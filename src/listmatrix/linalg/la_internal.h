#pragma once
// The decompositions behind the linear algebra functions, shared by their
// files. Each works on a copy in the 31 by 31 layout; nothing persists
// between calls.

#include <array>
#include <cstddef>

#include "listmatrix/matrix/matrix_record.h"

namespace vexlor {
struct calculator;
}

namespace vexlor::la {

using vector31 = std::array<double, MATRIX_STRIDE>;

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }

inline constexpr double SINGULAR_LIMIT = 1e-14;

// √(a² + b²) without overflow.
double hypot2(double a, double b);

// 2⁻⁵², the relative spacing of doubles.
double machine_epsilon(calculator& calc);

// Crout's method with implicit partial pivoting: L below the diagonal (unit
// diagonal implied) and U on and above it, the pivot row of every column,
// the sign of the interchanges and the determinant.
struct lu_factors {
    matrix_var lu;
    std::array<int, MATRIX_STRIDE> pivot{};
    int n = 0;
    double det = 0.0;
};

// Decomposes the n by n block of `a`. Returns false when a row is all zeros
// or a pivot is exactly 0 (the determinant is then 0).
bool lu_decompose(const matrix_var& a, int n, lu_factors& f);

// Solves L·U·x = P·b in place.
void lu_solve(const lu_factors& f, vector31& b);

// The inverse of a square matrix into `out`: "Matrix Not Square", and
// "Matrix is Singular" for a zero row, a zero pivot or |det| < 1e-14.
// Returns false after raising.
bool invert_matrix(calculator& calc, const matrix_var& a, matrix_var& out);

// The product a·b into `out` (sizes already checked; out may not be a or b).
void multiply_into(const matrix_var& a, const matrix_var& b, matrix_var& out);

// Singular value decomposition of an m by n matrix, m ≥ n: a is replaced by U
// (m by n), w holds the singular values in the order produced, v is n by n.
void svd_decompose(matrix_var& a, int m, int n, vector31& w, matrix_var& v);

// Eigen decomposition of an n by n matrix: d (real parts) and e (imaginary
// parts) of the eigenvalues, v the eigenvectors (real; a complex pair's two
// columns hold the real and imaginary parts). Returns false after raising
// (overflow, cancel).
bool eigen_decompose(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v);

}  // namespace vexlor::la
