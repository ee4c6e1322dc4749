/*
 * Checks determinants, inverses, row reduction, factorizations, solvers, singular values, rank and
 * eigenvalues of matrices up to 30 by 30. A test stores its operand in the matrix variable A,
 * calls a function on calc, and then picks up the outcome with matrix_result() or take_error(),
 * where -1 means that no error was pending. Factorizations are mostly checked by multiplying the
 * factors back together with the plain helpers below, so signs and ordering may vary where a test
 * doesn't pin them. Each factor is a separate call, so its result has to be copied before the next
 * call is made. An expected error must also be taken before the next function runs.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix_fixture.h"

namespace vexlor::testing {
namespace {

using linear_algebra = listmatrix_fixture;

constexpr int A = 0;

// Plain triple loop, independent of the library under test. It reads b[0], so b must have a row,
// and the columns of a must equal the rows of b; neither is checked. A 4 by 3 times a 3 by 3
// matrix gives 4 by 3.
rows_t multiply(const rows_t& a, const rows_t& b) {
    rows_t out(a.size(), std::vector<double>(b[0].size(), 0.0));
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b[0].size(); ++j) {
            for (std::size_t k = 0; k < b.size(); ++k) {
                out[i][j] += a[i][k] * b[k][j];
            }
        }
    }
    return out;
}

// Turns an m by n matrix into n by m. It reads a[0], so the matrix must have at least one row.
rows_t transpose(const rows_t& a) {
    rows_t out(a[0].size(), std::vector<double>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < a[0].size(); ++j) {
            out[j][i] = a[i][j];
        }
    }
    return out;
}

rows_t identity(std::size_t n) {
    rows_t out(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        out[i][i] = 1.0;
    }
    return out;
}

// A non-symmetric matrix with no special structure.
const rows_t general5 = {{4, -2, 1, 3, 0}, {1, 5, -1, 2, 2}, {0, 3, 6, -2, 1}, {2, -1, 0, 7, -3}, {1, 1, 2, 0, 8}};

// A singular matrix has the determinant 0 as an ordinary value, so the loop expects no error even
// for equal or zero rows. Only a matrix that isn't square is an error.
TEST_F(linear_algebra, determinants) {
    struct row {
        rows_t m;
        double det;
    };
    // The sizes 1 to 4 are all covered. The last case is a permutation made of two row exchanges,
    // whose signs cancel to +1; losing the sign of one exchange would give -1.
    const row cases[] = {
        {{{5.0}}, 5.0},
        {{{1, 2}, {3, 4}}, -2.0},
        {{{1, 2}, {2, 4}}, 0.0},
        {{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6.0},
        {{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 0, 0, 5}}, 120.0},
        {{{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}, {2, 7, 1, 8}}, 0.0},              // two equal rows
        {{{1e-4, 0, 0, 0}, {0, 1e-4, 0, 0}, {0, 0, 1e-4, 0}, {0, 0, 0, 1e-4}}, 0.0},  // 1e-16
        {{{0, 0, 0, 0}, {1, 2, 3, 4}, {4, 3, 2, 1}, {1, 1, 1, 2}}, 0.0},              // a zero row: 0, not an error
        {{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}, 1.0},
    };
    for (const row& c : cases) {
        set_matrix(A, c.m);
        // The absolute tolerance of 1e-12 accepts both 0 and 1e-16 for the matrix with 1e-4 on its
        // diagonal.
        EXPECT_NEAR(matrix_det(calc, A), c.det, 1e-12);
        EXPECT_EQ(take_error(), -1);
    }
    set_matrix(A, general5);
    // Looser than above, because the value itself is in the thousands and its rounding error grows
    // with it.
    EXPECT_NEAR(matrix_det(calc, A), 5718.0, 1e-9);
    set_matrix(A, {{1, 2, 3}});
    matrix_det(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
}

TEST_F(linear_algebra, inverse_and_singular_matrices) {
    set_matrix(A, general5);
    matrix_inverse(calc, A);
    // Checks the inverse by its definition, A times the result, so no inverse has to be written
    // out by hand.
    expect_near(multiply(general5, matrix_result()), identity(5), 1e-12);

    // The third matrix has full rank on paper, with 1e4 on the diagonal of its inverse, but its
    // determinant of 1e-16 is small enough for the inverse to be refused as singular.
    const rows_t singular[] = {
        {{1, 2}, {2, 4}},
        {{0, 0}, {1, 1}},
        {{1e-4, 0, 0, 0}, {0, 1e-4, 0, 0}, {0, 0, 1e-4, 0}, {0, 0, 0, 1e-4}},
    };
    for (const rows_t& m : singular) {
        set_matrix(A, m);
        matrix_inverse(calc, A);
        EXPECT_EQ(take_error(), ERR_MATRIX_SINGULAR);
    }
    set_matrix(A, {{1, 2, 3}, {4, 5, 6}});
    matrix_inverse(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
}

TEST_F(linear_algebra, reduced_row_echelon_form) {
    struct row {
        rows_t m;
        rows_t rref;
    };
    // In the first case the rows are exchanged to {1, 2, 3}, {0, 1, 2}, and then twice the second
    // is taken from the first, which gives {1, 0, -1}. In the last, halving the first row and
    // subtracting it leaves {0, 1, 2, 3}, and the first becomes {1, 0, -1, -2}.
    const row cases[] = {
        {{{0, 1, 2}, {1, 2, 3}}, {{1, 0, -1}, {0, 1, 2}}},                        // rows exchanged first
        {{{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}, {{1, 0, -1}, {0, 1, 2}, {0, 0, 0}}},  // rank 2
        {{{0, 0, 1}, {0, 0, 2}}, {{0, 0, 1}, {0, 0, 0}}},                         // zero columns are passed over
        {{{2, 4, 6, 8}, {1, 3, 5, 7}}, {{1, 0, -1, -2}, {0, 1, 2, 3}}},
    };
    for (const row& c : cases) {
        set_matrix(A, c.m);
        matrix_rref(calc, A);
        expect_near(matrix_result(), c.rref, 1e-15);
    }
    // Square and wide matrices are accepted above; one with more rows than columns is refused.
    set_matrix(A, {{1, 2}, {3, 4}, {5, 6}});
    matrix_rref(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
}

// The factors satisfy P·A = L·U. The pivot row is the one whose entry is largest in relation to
// the largest entry of its own row, which the expected permutations pin down.
TEST_F(linear_algebra, lu_factors_and_scaled_pivots) {
    struct row {
        rows_t m;
        rows_t p;
    };
    // In the first case 1/2 loses to 3/4, so the rows are exchanged. In the third 2/2 beats 2/3
    // and they stay. An empty p leaves the pivot order of that matrix unchecked.
    const row cases[] = {
        {{{1, 2}, {3, 4}}, {{0, 1}, {1, 0}}},
        {{{3, 1000}, {2, 1}}, {{0, 1}, {1, 0}}},  // 2/2 beats 3/1000: the scaled entry decides
        {{{2, 1}, {2, 3}}, {{1, 0}, {0, 1}}},
        {{{1, 0}, {1, 1}}, {{0, 1}, {1, 0}}},  // equal scaled entries: the later row
        {general5, {}},
    };
    for (const row& c : cases) {
        set_matrix(A, c.m);
        matrix_lu_l(calc, A);
        const rows_t l = matrix_result();
        matrix_lu_u(calc, A);
        const rows_t u = matrix_result();
        matrix_lu_p(calc, A);
        const rows_t p = matrix_result();
        if (!c.p.empty()) {
            EXPECT_EQ(p, c.p);
        }
        // The row exchanges are applied to A and not to L·U, so P has to stand on the left.
        expect_near(multiply(p, c.m), multiply(l, u), 1e-12);
        // L must have a unit diagonal and zeros above it, and U zeros below its diagonal. These
        // are compared exactly, since rounding residue in those places would not be acceptable.
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i][i], 1.0);
            for (std::size_t j = i + 1; j < l.size(); ++j) {
                EXPECT_EQ(l[i][j], 0.0);
                EXPECT_EQ(u[j][i], 0.0);
            }
        }
    }
    // Unlike the determinant, which gives 0 for this matrix, the factorization reports it as
    // singular.
    set_matrix(A, {{1, 2}, {2, 4}});
    matrix_lu_u(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_SINGULAR);
}

// The last column of the matrix is the right-hand side and the columns before it are the
// coefficients. The first system is 2x + y = 3, x + 3y = 5, with x = 0.8 and y = 1.4. A is stored
// once for several solvers, which therefore must not change it.
TEST_F(linear_algebra, solvers_on_an_augmented_matrix) {
    set_matrix(A, {{2, 1, 3}, {1, 3, 5}});
    matrix_solve_lu(calc, A);
    expect_near(matrix_result(), {{0.8}, {1.4}}, 1e-15);
    matrix_solve_qr(calc, A);
    expect_near(matrix_result(), {{0.8}, {1.4}}, 1e-14);
    matrix_solve_svd(calc, A);
    expect_near(matrix_result(), {{0.8}, {1.4}}, 1e-14);

    // The left part has to be symmetric and positive definite here: 4x + 2y = 2 and 2x + 3y = 1
    // give x = 0.5, y = 0.
    set_matrix(A, {{4, 2, 2}, {2, 3, 1}});
    matrix_solve_cholesky(calc, A);
    expect_near(matrix_result(), {{0.5}, {0.0}}, 1e-15);

    // Least squares: the points (0, 1), (1, 3), (2, 5), (3, 8).
    set_matrix(A, {{1, 0, 1}, {1, 1, 3}, {1, 2, 5}, {1, 3, 8}});
    // With more rows than unknowns the solvers minimize the squared error. The means are 1.5 and
    // 4.25, the slope is 11.5 / 5 = 2.3 and the intercept 4.25 - 2.3 · 1.5 = 0.8.
    matrix_solve_qr(calc, A);
    expect_near(matrix_result(), {{0.8}, {2.3}}, 1e-13);
    matrix_solve_svd(calc, A);
    expect_near(matrix_result(), {{0.8}, {2.3}}, 1e-13);

    // A column of zeros: QR divides by a zero diagonal of R, the SVD drops
    // the zero singular value.
    set_matrix(A, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
    matrix_solve_qr(calc, A);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);
    matrix_solve_svd(calc, A);
    // The unknown of the zero column has no influence on the equations and comes out as 0.
    expect_near(matrix_result(), {{1.0}, {0.0}}, 1e-14);

    struct row {
        rows_t m;
        int lu_error;
        int qr_error;
    };
    // A qr_error of -1 means that the outcome of QR and SVD isn't checked for that matrix, not
    // that they must succeed. Two rows with four columns are refused by all, as three unknowns
    // can't be settled by two equations.
    const row bad[] = {
        {{{1, 2}, {3, 4}}, ERR_MATRIX_SIZE, -1},  // square: no right-hand side column for LU
        {{{1, 2, 3, 4}, {5, 6, 7, 8}}, ERR_MATRIX_SIZE, ERR_MATRIX_SIZE},
        {{{1}, {2}}, ERR_MATRIX_SIZE, ERR_MATRIX_SIZE},
        {{{1, 2, 3}, {2, 4, 6}}, ERR_MATRIX_SINGULAR, -1},
    };
    for (const row& c : bad) {
        set_matrix(A, c.m);
        matrix_solve_lu(calc, A);
        EXPECT_EQ(take_error(), c.lu_error);
        matrix_solve_cholesky(calc, A);
        // None of these matrices suits Cholesky, but which error is raised is left open.
        EXPECT_NE(take_error(), -1);
        matrix_solve_qr(calc, A);
        // Taken even when it isn't compared, so that a pending error can't spill over into the SVD
        // call.
        const int qr = take_error();
        if (c.qr_error >= 0) {
            EXPECT_EQ(qr, c.qr_error);
        }
        matrix_solve_svd(calc, A);
        const int sv = take_error();
        if (c.qr_error >= 0) {
            EXPECT_EQ(sv, c.qr_error);
        }
    }
}

TEST_F(linear_algebra, cholesky) {
    set_matrix(A, {{4, 2}, {2, 3}});
    matrix_cholesky(calc, A);
    // By hand: l11 = √4 = 2, l21 = 2/2 = 1 and l22 = √(3 - 1²) = √2.
    expect_near(matrix_result(), {{2, 0}, {1, std::sqrt(2.0)}}, 1e-15);

    const rows_t spd = {{6, 3, 4, 8}, {3, 6, 5, 1}, {4, 5, 10, 7}, {8, 1, 7, 25}};
    set_matrix(A, spd);
    matrix_cholesky(calc, A);
    const rows_t l = matrix_result();
    expect_near(multiply(l, transpose(l)), spd, 1e-12);

    struct row {
        rows_t m;
        int error;
    };
    // The second pivot of {{1, 2}, {2, 1}} would be 1 - 2² = -3. A zero pivot fails as well, so
    // semidefinite isn't enough. Symmetry is compared without tolerance: a difference of about
    // 1e-15 already counts.
    const row bad[] = {
        {{{1, 2}, {2, 1}}, ERR_MATRIX_NOT_POSITIVE_DEF},
        {{{0, 0}, {0, 1}}, ERR_MATRIX_NOT_POSITIVE_DEF},
        {{{2, 1 + 1e-15}, {1, 2}}, ERR_MATRIX_NOT_SYMMETRIC},
        {{{1, 2, 3}, {4, 5, 6}}, ERR_MATRIX_NOT_SQUARE},
    };
    for (const row& c : bad) {
        set_matrix(A, c.m);
        matrix_cholesky(calc, A);
        EXPECT_EQ(take_error(), c.error);
    }
    // The solver applies the same checks to the square left part alone; the third column is the
    // right-hand side and plays no part in the symmetry.
    set_matrix(A, {{2, 1 + 1e-15, 1}, {1, 2, 1}});
    matrix_solve_cholesky(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SYMMETRIC);
    set_matrix(A, {{1, 2, 1}, {2, 1, 1}});
    matrix_solve_cholesky(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_POSITIVE_DEF);
}

// For an m by n matrix with m >= n, Q is m by n with orthonormal columns and R is n by n and upper
// triangular.
TEST_F(linear_algebra, qr_factors) {
    const rows_t tall = {{12, -51}, {6, 167}, {-4, 24}};
    set_matrix(A, tall);
    matrix_qr_q(calc, A);
    const rows_t q = matrix_result();
    matrix_qr_r(calc, A);
    const rows_t r = matrix_result();
    ASSERT_EQ(q.size(), 3U);
    ASSERT_EQ(q[0].size(), 2U);
    ASSERT_EQ(r.size(), 2U);
    expect_near(multiply(q, r), tall, 1e-12);
    expect_near(multiply(transpose(q), q), identity(2), 1e-14);
    EXPECT_EQ(r[1][0], 0.0);
    // The first column has length √(144 + 36 + 16) = 14. The sign is pinned to minus here, so a
    // change of sign convention breaks this line although Q·R stays the same.
    EXPECT_NEAR(r[0][0], -14.0, 1e-12);  // the diagonal may be negative

    set_matrix(A, general5);
    matrix_qr_q(calc, A);
    const rows_t q5 = matrix_result();
    matrix_qr_r(calc, A);
    expect_near(multiply(q5, matrix_result()), general5, 1e-12);

    // Fewer rows than columns leave no room for orthonormal columns and are refused.
    set_matrix(A, {{1, 2, 3}, {4, 5, 6}});
    matrix_qr_q(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
}

// For m by n the product U·S·Vᵀ gives back A, with U of size m by n and S and V of size n by n.
// The values in S are nonnegative but in no promised order, so nothing here may rely on the
// largest coming first.
TEST_F(linear_algebra, singular_values) {
    set_matrix(A, {{3, 0}, {0, 4}});
    matrix_svl(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{3, 0}, {0, 4}}));  // not sorted
    // The condition number is the largest singular value over the smallest, found without relying
    // on their order.
    EXPECT_NEAR(matrix_cond(calc, A), 4.0 / 3.0, 1e-15);

    for (const rows_t& m :
         {rows_t{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}, {1, -1, 2}}, general5, rows_t{{1, 2}, {2, 4}, {3, 6}}}) {
        set_matrix(A, m);
        matrix_svd_u(calc, A);
        const rows_t u = matrix_result();
        matrix_svd_v(calc, A);
        const rows_t v = matrix_result();
        matrix_svl(calc, A);
        const rows_t s = matrix_result();
        ASSERT_EQ(u.size(), m.size());
        ASSERT_EQ(u[0].size(), m[0].size());
        expect_near(multiply(multiply(u, s), transpose(v)), m, 1e-12);
        expect_near(multiply(transpose(v), v), identity(m[0].size()), 1e-12);
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_GE(s[i][i], 0.0);
        }
    }

    struct row {
        rows_t m;
        double rank;
    };
    // Rank accepts wide matrices, although the SVD factors and the condition number refuse them at
    // the end of this test.
    const row ranks[] = {
        {identity(3), 3.0},
        {{{0, 0}, {0, 0}}, 0.0},
        {{{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}, 2.0},
        {{{1, 2, 3}, {4, 5, 6}}, 2.0},  // wider than tall
        {{{1, 2, 3, 4}}, 1.0},
        {general5, 5.0},
    };
    for (const row& c : ranks) {
        set_matrix(A, c.m);
        EXPECT_EQ(matrix_rank(calc, A), c.rank);
    }

    // The smallest singular value is 0, so the quotient has no value and the error is raised
    // instead of returning infinity.
    set_matrix(A, {{1, 0}, {0, 0}});
    matrix_cond(calc, A);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);
    set_matrix(A, {{1, 2, 3}, {4, 5, 6}});
    matrix_svd_u(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
    matrix_cond(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
}

// A·V = V·D, which holds for the real block form of complex pairs as well.
void expect_eigen_pair(const rows_t& a, const rows_t& v, const rows_t& d) {
    // Column j of v belongs to column j of d, so both must come from the same matrix and keep the
    // same order. The tolerance is absolute.
    expect_near(multiply(a, v), multiply(v, d), 1e-10);
}

// The rank counts the singular values above max(m, n) * w_max * 2^-52,
// whichever order the decomposition leaves them in.
TEST_F(linear_algebra, rank_of_singular_matrices) {
    // The nonzero singular value may stand first or last. The limit is relative to the largest
    // value, so a lone 1e-300 still counts as rank 1, while it would vanish under a fixed limit.
    const struct {
        rows_t m;
        double rank;
    } exact[] = {
        {{{1, 2}, {2, 4}}, 1.0},
        {{{2, 4}, {1, 2}}, 1.0},
        {{{0, 0}, {0, 5}}, 1.0},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 1e-300}}, 1.0},
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, 1.0},
        {{{1, 2}, {2, 4}, {3, 6}}, 1.0},
        {{{1, 2, 3, 4}, {2, 4, 6, 8}}, 1.0},
    };
    for (const auto& c : exact) {
        set_matrix(A, c.m);
        EXPECT_EQ(matrix_rank(calc, A), c.rank);
    }

    // Products of an m by r and an r by n factor of random values have rank
    // r (the factors are of full rank with probability one).
    std::mt19937 gen(29);
    std::uniform_real_distribution<double> digit(-1.0, 1.0);
    // Draws from the shared generator, so each call continues the sequence and returns different
    // values.
    const auto random_rows = [&](int rows, int cols) {
        rows_t out(static_cast<std::size_t>(rows), std::vector<double>(static_cast<std::size_t>(cols)));
        for (auto& row : out) {
            for (double& x : row) {
                x = digit(gen);
            }
        }
        return out;
    };
    // Runs through all 900 sizes, tall, square and wide. The rank r is drawn from 1 to min(m, n),
    // so deficient and full ranks both occur.
    for (int m = 1; m <= 30; ++m) {
        for (int n = 1; n <= 30; ++n) {
            const int r = 1 + static_cast<int>(gen() % static_cast<unsigned>(std::min(m, n)));
            // C++ doesn't fix which of the two factors is drawn first, so the matrices may differ
            // between compilers; the expected rank holds in either order.
            set_matrix(A, multiply(random_rows(m, r), random_rows(r, n)));
            EXPECT_EQ(matrix_rank(calc, A), r) << m << " by " << n;
        }
    }
}

// For symmetric input the eigenvalues stand on the diagonal in ascending order, and the
// eigenvectors are orthonormal columns in the same order. The 3 by 3 example has the eigenvalues 2
// - √2, 2 and 2 + √2.
TEST_F(linear_algebra, eigenvalues_of_symmetric_matrices) {
    set_matrix(A, {{2, 0}, {0, 1}});
    matrix_eigenvalues(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 0}, {0, 2}}));  // ascending

    const rows_t s = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
    set_matrix(A, s);
    matrix_eigenvalues(calc, A);
    const rows_t d = matrix_result();
    expect_near(d, {{2 - std::sqrt(2.0), 0, 0}, {0, 2, 0}, {0, 0, 2 + std::sqrt(2.0)}}, 1e-14);
    matrix_eigenvectors(calc, A);
    const rows_t v = matrix_result();
    expect_eigen_pair(s, v, d);
    expect_near(multiply(transpose(v), v), identity(3), 1e-14);

    set_matrix(A, {{7}});
    matrix_eigenvalues(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{7}}));
}

TEST_F(linear_algebra, eigenvalues_of_general_matrices) {
    set_matrix(A, {{0, 1}, {-1, 0}});
    matrix_eigenvalues(calc, A);
    // A complex pair a ± bi takes a 2 by 2 block: a twice on the diagonal and b with opposite
    // signs beside it. Here a = 0 and b = 1.
    EXPECT_EQ(matrix_result(), (rows_t{{0, 1}, {-1, 0}}));  // the pair ±i as a block

    struct row {
        rows_t m;
        rows_t d;  // empty: only A·V = V·D is checked
    };
    const row cases[] = {
        {{{4, 1}, {2, 3}}, {}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 2}}, {}},
        {{{1, 2, 3}, {0, 4, 5}, {0, 0, 6}}, {}},
        {general5, {}},
        {{{0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {}},  // a cyclic shift: ±1, ±i
    };
    for (const row& c : cases) {
        set_matrix(A, c.m);
        matrix_eigenvalues(calc, A);
        const rows_t d = matrix_result();
        matrix_eigenvectors(calc, A);
        expect_eigen_pair(c.m, matrix_result(), d);
    }

    // The real eigenvalues of [[4, 1], [2, 3]] are 2 and 5.
    set_matrix(A, {{4, 1}, {2, 3}});
    matrix_eigenvalues(calc, A);
    const rows_t d = matrix_result();
    // The order of the two values isn't fixed, so their sum 2 + 5 and their product 2 · 5 are
    // checked instead.
    EXPECT_NEAR(d[0][0] + d[1][1], 7.0, 1e-12);
    EXPECT_NEAR(d[0][0] * d[1][1], 10.0, 1e-12);
    // Exact zeros beside the diagonal are what marks the eigenvalues as real.
    EXPECT_EQ(d[0][1], 0.0);
    EXPECT_EQ(d[1][0], 0.0);

    // The rotation block of [[0, −1, 0], [1, 0, 0], [0, 0, 2]]: 0 ± 1i and 2.
    set_matrix(A, {{0, -1, 0}, {1, 0, 0}, {0, 0, 2}});
    matrix_eigenvalues(calc, A);
    const rows_t r = matrix_result();
    // The block may lie before or after the eigenvalue 2, so sums over the matrix are compared:
    // the off-diagonal entries 1 and -1 add up to 2 in absolute value, and the diagonal 0 + 0 + 2
    // gives 2.
    double imaginary = 0.0;
    double trace = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        trace += r[i][i];
        for (std::size_t j = 0; j < 3; ++j) {
            if (i != j) {
                imaginary += std::fabs(r[i][j]);
            }
        }
    }
    EXPECT_NEAR(trace, 2.0, 1e-12);
    EXPECT_NEAR(imaginary, 2.0, 1e-12);

    set_matrix(A, {{1, 2, 3}});
    matrix_eigenvalues(calc, A);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
    // An infinite entry has to end in an error rather than in vectors filled with meaningless
    // values.
    set_matrix(A, {{1, std::numeric_limits<double>::infinity()}, {0, 1}});
    matrix_eigenvectors(calc, A);
    EXPECT_EQ(take_error(), ERR_OVERFLOW);
}

// Runs the largest size through most of the functions in one go, with wider tolerances, as
// rounding errors build up over 30 rows.
TEST_F(linear_algebra, thirty_by_thirty_is_accepted_everywhere) {
    // A fixed pseudo-random matrix with integer entries −9 … 9.
    rows_t m(30, std::vector<double>(30));
    unsigned state = 12345;
    for (auto& row : m) {
        for (double& x : row) {
            // Unsigned arithmetic wraps around by definition, so the sequence is the same on each
            // run. The remainder 0 to 18 less 9 gives the range -9 to 9.
            state = state * 1103515245U + 12345U;
            x = static_cast<double>((state >> 16) % 19U) - 9.0;
        }
    }
    set_matrix(A, m);
    // The checks below rest on this: a nonzero determinant is needed for the inverse, for rank 30
    // and for a row reduction that ends in the identity.
    EXPECT_NE(matrix_det(calc, A), 0.0);
    matrix_inverse(calc, A);
    expect_near(multiply(m, matrix_result()), identity(30), 1e-9);
    matrix_eigenvalues(calc, A);
    const rows_t d = matrix_result();
    matrix_eigenvectors(calc, A);
    expect_eigen_pair(m, matrix_result(), d);
    matrix_svd_u(calc, A);
    const rows_t u = matrix_result();
    matrix_svd_v(calc, A);
    const rows_t v = matrix_result();
    matrix_svl(calc, A);
    expect_near(multiply(multiply(u, matrix_result()), transpose(v)), m, 1e-9);
    EXPECT_EQ(matrix_rank(calc, A), 30.0);
    matrix_qr_q(calc, A);
    const rows_t q = matrix_result();
    matrix_qr_r(calc, A);
    expect_near(multiply(q, matrix_result()), m, 1e-9);
    matrix_rref(calc, A);
    expect_near(matrix_result(), identity(30), 1e-9);
    // Catches an error left pending by the last calls of the chain.
    EXPECT_EQ(take_error(), -1);
}

}  // namespace
}  // namespace vexlor::testing
