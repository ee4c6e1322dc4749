/*
 * Exercises the matrix routines: storage, arithmetic, powers, element functions, row and column
 * edits, building, joining, norms and output. Operands are matrix variables, and most operations
 * leave their answer in the shared matrix_result, while others return a number directly. The
 * fixture's matrix_result() hands that answer over to temporary 0 and zeroes tiny elements,
 * whereas raw_matrix_result() reads it untouched. Both expect no pending error, so a failure must
 * be taken with take_error before the next result is read. Since operands normally stay unchanged,
 * one matrix can serve several operations in a row.
 */
#include <cmath>
#include <vector>

#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix_fixture.h"
#include "science/functions/math_functions.h"
#include "science/random/random_deviates.h"
#include "science/random/random_generator.h"

namespace vexlor::testing {
namespace {

using matrix_functions = listmatrix_fixture;

// Variable indices, used where the routines expect a matrix reference.
constexpr int A = 0;
constexpr int B = 1;

// Counts upwards row by row, so every element differs and a misplaced one shows: filled(2, 3) is
// {{1,2,3},{4,5,6}}. Ask for at least one row when the result goes to set_matrix, which reads
// rows[0] for the width.
rows_t filled(int rows, int cols, double start = 1.0) {
    rows_t m(static_cast<std::size_t>(rows), std::vector<double>(static_cast<std::size_t>(cols)));
    double v = start;
    for (auto& row : m) {
        for (double& x : row) {
            x = v++;
        }
    }
    return m;
}

TEST_F(matrix_functions, references_storage_and_size_texts) {
    // Nothing has been stored in A yet, so the lookup gives null and raises an error.
    EXPECT_EQ(get_matrix_ref(calc, A), nullptr);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_NOT_DEFINED);
    EXPECT_EQ(get_matrix_ref(calc, matrix_temp_ref(10)), nullptr);
    EXPECT_EQ(take_error(), ERR_MEMORY_LIMIT);

    set_matrix(A, filled(2, 3));
    EXPECT_EQ(matrix_size_text(calc, A).view(), "2 by 3");
    matrix_var resized;
    // Filling the target with 5 first proves that the copy writes zeros outside the 2 by 3 source,
    // up to the last corner of the 30 by 30 storage.
    resized.elements.fill(5.0);
    copy_matrix_resized(resized, matrix_variable(A));
    EXPECT_EQ(resized.at(0, 2), 3.0);
    EXPECT_EQ(resized.at(0, 3), 0.0);
    EXPECT_EQ(resized.at(29, 29), 0.0);

    // Variable 3 receives a copy of A, and the same matrix also becomes the step's result.
    store_matrix(calc, 3, A);
    EXPECT_EQ(rows_of(matrix_variable(3)), filled(2, 3));
    EXPECT_EQ(matrix_result(), filled(2, 3));
    // The answer matrix is refused as a store target.
    store_matrix(calc, MATRIX_ANSWER, A);
    EXPECT_EQ(take_error(), ERR_DATA_TYPE);

    calc.listmatrix.matrices.editor[A] = {3, 4, 5, 6};
    clear_all_matrices(calc);
    EXPECT_EQ(matrix_size_text(calc, A).view(), "Undefined");
    EXPECT_EQ(calc.listmatrix.matrices.editor[A].cursor_col, 0);
}

TEST_F(matrix_functions, hand_over_cleans_tiny_elements) {
    set_matrix(A, {{1e-15, -1e-15}, {1e-14, 2.0}});
    // Scaling by 1 moves A into matrix_result unchanged, so any difference seen afterwards comes
    // from the hand-over.
    matrix_scale(calc, A, 1.0);
    // The limit is strict: magnitudes below 1e-14 become 0, while 1e-14 itself stays.
    EXPECT_EQ(matrix_result(), (rows_t{{0.0, 0.0}, {1e-14, 2.0}}));
    EXPECT_EQ(matrix_scalar_result(-9e-15), 0.0);
    EXPECT_EQ(matrix_scalar_result(2e-14), 2e-14);
    // Level 0 was filled by the matrix_result() call above, so the answer receives the cleaned
    // elements.
    set_matrix_answer(calc, 0);
    EXPECT_EQ(rows_of(matrix_variable(MATRIX_ANSWER)), (rows_t{{0.0, 0.0}, {1e-14, 2.0}}));
}

TEST_F(matrix_functions, sums_products_and_scaling) {
    set_matrix(A, {{1.0, 2.0}, {3.0, 4.0}});
    set_matrix(B, {{1.0, 0.0}, {0.0, 2.0}});
    matrix_add(calc, A, B);
    EXPECT_EQ(matrix_result(), (rows_t{{2.0, 2.0}, {3.0, 6.0}}));
    matrix_subtract(calc, A, B);
    EXPECT_EQ(matrix_result(), (rows_t{{0.0, 2.0}, {3.0, 2.0}}));
    matrix_multiply(calc, A, B);
    EXPECT_EQ(matrix_result(), (rows_t{{1.0, 4.0}, {3.0, 8.0}}));
    matrix_scale(calc, A, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{2.0, 4.0}, {6.0, 8.0}}));
    matrix_divide_scalar(calc, A, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{0.5, 1.0}, {1.5, 2.0}}));
    // A zero divisor raises an error, which is taken here so that the next result can be read.
    matrix_divide_scalar(calc, A, 0.0);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);
    // The divisor's inverse multiplies from the left.
    matrix_divide(calc, A, B);
    // The inverse of B is {{1,0},{0,0.5}}, which halves the second row of A. Multiplying from the
    // right would halve the second column instead and give {{1,1},{3,2}}.
    expect_near(matrix_result(), {{1.0, 2.0}, {1.5, 2.0}}, 1e-15);
    matrix_negate(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{-1.0, -2.0}, {-3.0, -4.0}}));

    set_matrix(B, filled(3, 2));
    matrix_add(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    matrix_multiply(calc, A, B);  // 2 columns, 3 rows
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    // In this order the inner sizes agree, 3 by 2 times 2 by 2. The first row is 1*1+2*3 = 7 and
    // 1*2+2*4 = 10.
    matrix_multiply(calc, B, A);
    EXPECT_EQ(matrix_result(), (rows_t{{7.0, 10.0}, {15.0, 22.0}, {23.0, 34.0}}));
    // The divisor has to be inverted, so a 3 by 2 matrix fails for its shape.
    matrix_divide(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
    // The second row is twice the first, so the determinant 1*4-2*2 is 0 and no inverse exists.
    set_matrix(B, {{1.0, 2.0}, {2.0, 4.0}});
    matrix_divide(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SINGULAR);
    // A 1 by 1 divisor can be inverted, so the failure comes from the multiplication that follows.
    set_matrix(B, {{2.0}});
    matrix_divide(calc, A, B);  // rows of A ≠ columns of B⁻¹
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
}

TEST_F(matrix_functions, integer_powers) {
    set_matrix(A, {{1.0, 1.0}, {0.0, 2.0}});
    struct row {
        double n;
        rows_t expected;
    };
    // Power 0 gives the identity. For power 3 the square is {{1,3},{0,4}}, and one more factor
    // gives the corner 1*1+3*2 = 7.
    const row cases[] = {
        {0.0, {{1.0, 0.0}, {0.0, 1.0}}},   {1.0, {{1.0, 1.0}, {0.0, 2.0}}},     {3.0, {{1.0, 7.0}, {0.0, 8.0}}},
        {-1.0, {{1.0, -0.5}, {0.0, 0.5}}}, {-2.0, {{1.0, -0.75}, {0.0, 0.25}}},  // (A⁻¹)²
    };
    for (const row& c : cases) {
        matrix_power(calc, A, c.n);
        expect_near(matrix_result(), c.expected, 1e-15);
    }
    struct bad_row {
        double n;
        int error;
    };
    // The exponent must be a whole number, and 1001 is too large in either direction.
    for (const bad_row& c : {bad_row{1001.0, ERR_DOMAIN}, bad_row{-1001.0, ERR_DOMAIN}, bad_row{1.5, ERR_DOMAIN}}) {
        matrix_power(calc, A, c.n);
        EXPECT_EQ(take_error(), c.error);
    }
    set_matrix(B, {{1.0, 2.0}, {2.0, 4.0}});
    // A negative power needs the inverse, so a singular matrix fails here.
    matrix_power(calc, B, -1.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_SINGULAR);
    set_matrix(B, filled(2, 3));
    matrix_power(calc, B, 2.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
}

TEST_F(matrix_functions, transpose_and_comparison) {
    set_matrix(A, filled(2, 3));
    matrix_transpose(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{1.0, 4.0}, {2.0, 5.0}, {3.0, 6.0}}));
    set_matrix(B, filled(2, 3));
    EXPECT_EQ(matrices_equal(calc, A, B), 1.0);
    EXPECT_EQ(matrices_differ(calc, A, B), 0.0);
    // The change moves 6 to the next representable double, so this proves that the comparison is
    // exact and has no tolerance.
    matrix_variable(B).at(1, 2) += 1e-15;
    EXPECT_EQ(matrices_equal(calc, A, B), 0.0);
    // Matrices of different sizes compare as unequal, even though both hold the same six values in
    // the same order.
    set_matrix(B, filled(3, 2));
    EXPECT_EQ(matrices_equal(calc, A, B), 0.0);
    EXPECT_EQ(matrices_differ(calc, A, B), 1.0);
}

TEST_F(matrix_functions, element_by_element_functions) {
    // 2.99999999999 lies just below 3 and separates the functions: IPART and TRUNC lift it to 3,
    // while FLOOR still gives 2.
    set_matrix(A, {{-2.5, 7.8676}, {2.99999999999, 0.0}});
    struct row {
        matrix_element_function fn;
        double argument;
        rows_t expected;
    };
    // The argument is the number of decimals for ROUND and TRUNC; the other rows pass 0. With two
    // decimals 7.8676 rounds to 7.87 but truncates to 7.86.
    const row cases[] = {
        {matrix_element_function::ABS, 0.0, {{2.5, 7.8676}, {2.99999999999, 0.0}}},
        {matrix_element_function::ROUND, 0.0, {{-3.0, 8.0}, {3.0, 0.0}}},
        {matrix_element_function::ROUND, 2.0, {{-2.5, 7.87}, {3.0, 0.0}}},
        {matrix_element_function::TRUNC, 2.0, {{-2.5, 7.86}, {3.0, 0.0}}},
        {matrix_element_function::IPART, 0.0, {{-2.0, 7.0}, {3.0, 0.0}}},
        {matrix_element_function::FLOOR, 0.0, {{-3.0, 7.0}, {2.0, 0.0}}},
        {matrix_element_function::CEIL, 0.0, {{-2.0, 8.0}, {3.0, 0.0}}},
        {matrix_element_function::SIGN, 0.0, {{-1.0, 1.0}, {1.0, 0.0}}},
        {matrix_element_function::MANT, 0.0, {{2.5, 7.8676}, {2.99999999999, 0.0}}},
        {matrix_element_function::XPON, 0.0, {{0.0, 0.0}, {0.0, 0.0}}},
    };
    for (const row& c : cases) {
        matrix_apply_element_function(calc, A, c.fn, c.argument);
        expect_near(matrix_result(), c.expected, 1e-12);
    }
    matrix_apply_element_function(calc, A, matrix_element_function::FPART, 0.0);
    EXPECT_NEAR(matrix_result()[0][1], 0.8676, 1e-12);
    // ROUND refuses 11, negative and fractional digit counts.
    for (const double bad : {11.0, -1.0, 1.5}) {
        matrix_apply_element_function(calc, A, matrix_element_function::ROUND, bad);
        EXPECT_EQ(take_error(), ERR_DOMAIN);
    }
    matrix_apply_element_function(calc, A, matrix_element_function::TRUNC, 101.0);
    EXPECT_EQ(take_error(), ERR_DOMAIN);
    // TRUNC has a different range from ROUND: -100 is accepted here, although ROUND refuses -1.
    matrix_apply_element_function(calc, A, matrix_element_function::TRUNC, -100.0);
    EXPECT_EQ(take_error(), -1);
}

// The element functions follow the scalar rules exactly, including the
// fuzzy integer part at its awkward values (a fraction measured from the
// lifted integer, and no lifting of huge integers).
TEST_F(matrix_functions, element_functions_match_the_scalar_rules) {
    const double values[] = {2.99999999999, -2.99999999999, 1.15, 1e20, -7.5, 123.456789, 0.0};
    for (const double x : values) {
        set_matrix(A, {{x}});
        const struct {
            matrix_element_function fn;
            part_op op;
        } parts[] = {
            {matrix_element_function::IPART, part_op::IPART}, {matrix_element_function::FPART, part_op::FPART},
            {matrix_element_function::MANT, part_op::MANT},   {matrix_element_function::XPON, part_op::XPON},
            {matrix_element_function::SIGN, part_op::SIGN},
        };
        // Each result is compared exactly with the scalar function and read raw, so the
        // hand-over's zeroing cannot hide a difference.
        for (const auto& p : parts) {
            matrix_apply_element_function(calc, A, p.fn, 0.0);
            const double scalar = part_function(calc, p.op, real_value(x)).re;
            EXPECT_EQ(raw_matrix_result()[0][0], scalar) << x;
        }
        // TRUNC is also tried with -1 digits, which ROUND would refuse; ROUND gets a fixed 4
        // below.
        for (const double digits : {0.0, 3.0, -1.0}) {
            matrix_apply_element_function(calc, A, matrix_element_function::TRUNC, digits);
            const double scalar = part_function2(calc, part2_op::TRUNC, real_value(x), real_value(digits)).re;
            EXPECT_EQ(raw_matrix_result()[0][0], scalar) << x << " " << digits;
        }
        matrix_apply_element_function(calc, A, matrix_element_function::ROUND, 4.0);
        EXPECT_EQ(raw_matrix_result()[0][0], part_function2(calc, part2_op::ROUND, real_value(x), real_value(4.0)).re);
    }
    // In one matrix, 1e20 must pass through unchanged while its neighbour is lifted to 3.
    set_matrix(A, {{1e20, 2.99999999999}});
    matrix_apply_element_function(calc, A, matrix_element_function::IPART, 0.0);
    EXPECT_EQ(raw_matrix_result(), (rows_t{{1e20, 3.0}}));
}

TEST_F(matrix_functions, row_and_column_operations) {
    set_matrix(A, filled(3, 3));
    // Row and column numbers count from 1, unlike the zero-based at().
    matrix_row_swap(calc, A, 1.0, 3.0);
    EXPECT_EQ(matrix_result(), (rows_t{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
    matrix_col_swap(calc, A, 1.0, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{2, 1, 3}, {5, 4, 6}, {8, 7, 9}}));
    matrix_row_scale(calc, A, 2.0, 10.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3}, {40, 50, 60}, {7, 8, 9}}));
    matrix_col_scale(calc, A, 3.0, -1.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, -3}, {4, 5, -6}, {7, 8, -9}}));
    // Adds -7 times row 1 to row 3: 7-7 = 0, 8-14 = -6, 9-21 = -12.
    matrix_row_scale_add(calc, A, 1.0, 3.0, -7.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3}, {4, 5, 6}, {0, -6, -12}}));
    // Adds -2 times column 1 to column 2: 2-2 = 0, 5-8 = -3, 8-14 = -6.
    matrix_col_scale_add(calc, A, 1.0, 2.0, -2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 0, 3}, {4, -3, 6}, {7, -6, 9}}));
    matrix_row_delete(calc, A, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3}, {7, 8, 9}}));
    matrix_col_delete(calc, A, 3.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2}, {4, 5}, {7, 8}}));
    EXPECT_EQ(rows_of(matrix_variable(A)), filled(3, 3));  // all on copies

    set_matrix(B, {{1.0, 2.0}});
    // Deleting the sole row leaves nothing to hold, so the result is undefined and rows_of returns
    // an empty matrix.
    matrix_row_delete(calc, B, 1.0);
    EXPECT_EQ(matrix_result(), rows_t{});  // undefined
    // Taking over an undefined temporary makes the answer undefined as well.
    set_matrix_answer(calc, 0);
    EXPECT_FALSE(matrix_variable(MATRIX_ANSWER).defined);

    struct row {
        double first;
        double second;
    };
    // Covers an index below 1, one past the third row or column, and a fractional one. Rows and
    // columns share the same check result.
    for (const row& c : {row{0.0, 1.0}, row{1.0, 4.0}, row{1.5, 1.0}}) {
        matrix_row_swap(calc, A, c.first, c.second);
        EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
        matrix_col_scale_add(calc, A, c.first, c.second, 1.0);
        EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
    }
    matrix_row_delete(calc, A, 4.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
}

TEST_F(matrix_functions, elements_and_sizes) {
    set_matrix(A, filled(2, 3));
    matrix_put_element(calc, A, 2.0, 3.0, -1.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3}, {4, 5, -1}}));
    // Still 6, because the put above changed a copy and not A.
    EXPECT_EQ(matrix_get_element(calc, A, 2.0, 3.0), 6.0);
    EXPECT_EQ(matrix_row_size(calc, A), 2.0);
    EXPECT_EQ(matrix_col_size(calc, A), 3.0);
    matrix_get_element(calc, A, 3.0, 1.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
    matrix_put_element(calc, A, 1.0, 4.0, 0.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);

    // The direct form writes into the variable itself and returns the value written.
    EXPECT_EQ(matrix_put_element_direct(calc, A, 1.0, 1.0, 9.0), 9.0);
    EXPECT_EQ(matrix_variable(A).at(0, 0), 9.0);
    matrix_put_element_direct(calc, A, 1.0, 4.0, 7.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
    set_matrix(MATRIX_ANSWER, filled(1, 1));
    // The answer matrix cannot be written directly; its element keeps the value 1.
    matrix_put_element_direct(calc, MATRIX_ANSWER, 1.0, 1.0, 7.0);
    EXPECT_EQ(take_error(), ERR_FUNCTION_ARGUMENT_TYPE);
    EXPECT_EQ(matrix_variable(MATRIX_ANSWER).at(0, 0), 1.0);
}

TEST_F(matrix_functions, building_matrices) {
    matrix_init(calc, 2.0, 3.0, 7.0);
    EXPECT_EQ(matrix_result(), (rows_t{{7, 7, 7}, {7, 7, 7}}));
    matrix_init(calc, 30.0, 30.0, 0.0);
    EXPECT_EQ(matrix_result().size(), 30U);
    matrix_identity(calc, 3.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    struct row {
        double rows;
        double cols;
    };
    // Both dimensions must be whole numbers from 1 to 30.
    for (const row& c : {row{31.0, 1.0}, row{1.0, 31.0}, row{0.0, 1.0}, row{2.5, 2.0}}) {
        matrix_init(calc, c.rows, c.cols, 0.0);
        EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
        matrix_random(calc, c.rows, c.cols);
        EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
    }
    // An oversized identity raises the index error, not the size error that matrix_init and
    // matrix_random give.
    matrix_identity(calc, 31.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
}

TEST_F(matrix_functions, random_matrices_repeat_from_a_seed) {
    randSeed(calc, 0.5);
    matrix_random(calc, 3.0, 4.0);
    const rows_t first = matrix_result();
    randSeed(calc, 0.5);
    matrix_random(calc, 3.0, 4.0);
    EXPECT_EQ(matrix_result(), first);

    // The elements are the generator's integers -9 ... 9, drawn row by row,
    // left to right.
    randSeed(calc, 0.5);
    // Starting again from the same seed, twelve single draws must reproduce the matrix. This fixes
    // both the range and the drawing order, so changing either breaks the test.
    rows_t drawn(3, std::vector<double>(4));
    for (auto& row : drawn) {
        for (double& x : row) {
            x = randInt(calc, -9.0, 9.0);
        }
    }
    EXPECT_EQ(first, drawn);
    // Guards against a generator stuck on one value, which would pass the repeat and range checks.
    bool all_equal = true;
    for (const auto& row : first) {
        for (const double x : row) {
            EXPECT_TRUE(x >= -9.0 && x <= 9.0 && x == std::floor(x)) << x;
            all_equal = all_equal && x == first[0][0];
        }
    }
    EXPECT_FALSE(all_equal);

    // A 30 by 30 matrix is the largest; a failed size check leaves the
    // generator and the previous result alone.
    matrix_random(calc, 30.0, 30.0);
    EXPECT_EQ(matrix_result().size(), 30U);
    randSeed(calc, 0.25);
    matrix_random(calc, 2.0, 2.0);
    const rows_t before = raw_matrix_result();
    // The seed is set again before the failing call. Had that call drawn even one number, the
    // matrix made after it would start from a later state.
    randSeed(calc, 0.25);
    matrix_random(calc, 2.0, 31.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
    EXPECT_EQ(raw_matrix_result(), before);
    matrix_random(calc, 2.0, 2.0);
    EXPECT_EQ(raw_matrix_result(), before);
}

TEST_F(matrix_functions, joining_cutting_and_resizing) {
    set_matrix(A, filled(2, 2));
    // The start value 10 gives {{10},{11}}, easy to tell apart from the elements of A.
    set_matrix(B, filled(2, 1, 10.0));
    matrix_augment(calc, A, B);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 10}, {3, 4, 11}}));
    matrix_stack(calc, A, A);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2}, {3, 4}, {1, 2}, {3, 4}}));
    // Stacking needs equal column counts, and augmenting, below, equal row counts.
    matrix_stack(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    set_matrix(B, filled(3, 1));
    matrix_augment(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    // The row counts match, so it is the total of 30+1 columns that breaks the size limit. The
    // stack below does the same with rows.
    set_matrix(A, filled(2, 30));
    set_matrix(B, filled(2, 1));
    matrix_augment(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
    set_matrix(A, filled(30, 2));
    set_matrix(B, filled(1, 2));
    matrix_stack(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);

    set_matrix(A, filled(3, 3));
    // The two corners may come in either order; from (3,3) to (1,1) is the whole matrix.
    matrix_sub(calc, A, 3.0, 3.0, 1.0, 1.0);
    EXPECT_EQ(matrix_result(), filled(3, 3));
    // Corners (2,3) and (3,2) are sorted for rows and columns separately, which selects rows 2 to
    // 3 and columns 2 to 3.
    matrix_sub(calc, A, 2.0, 3.0, 3.0, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{5, 6}, {8, 9}}));
    matrix_sub(calc, A, 1.0, 1.0, 4.0, 1.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);

    // Shrinking drops the third row, and the new fourth column is filled with zeros.
    matrix_resize(calc, A, 2.0, 4.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3, 0}, {4, 5, 6, 0}}));
    matrix_resize(calc, A, 1.0, 31.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);

    set_matrix(B, {{-1.0, -2.0}, {-3.0, -4.0}});
    matrix_replace(calc, A, B, 2.0, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1, 2, 3}, {4, -1, -2}, {7, -3, -4}}));
    set_matrix(B, filled(3, 3));
    // A 3 by 3 block placed at (2,2) would reach row 4 of a 3 by 3 matrix. The block is refused,
    // not cut off.
    matrix_replace(calc, A, B, 2.0, 2.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE);
    // Row 4 does not exist in A, so the index error is raised even though the block would not fit
    // either.
    matrix_replace(calc, A, B, 4.0, 1.0);
    EXPECT_EQ(take_error(), ERR_MATRIX_INDEX_RANGE);
}

TEST_F(matrix_functions, diagonal_trace_norms_and_vector_products) {
    set_matrix(A, {{1.0, -2.0}, {-3.0, 4.0}});
    // The diagonal comes back as a single row, not a column.
    matrix_diag(calc, A);
    EXPECT_EQ(matrix_result(), (rows_t{{1.0, 4.0}}));
    EXPECT_EQ(matrix_trace(calc, A), 5.0);
    // The root of the summed squares, 1+4+9+16 = 30.
    EXPECT_DOUBLE_EQ(matrix_norm(calc, A), std::sqrt(30.0));
    // The largest row sum of absolute values, 3+4 = 7; the column norm likewise takes 2+4 = 6.
    EXPECT_EQ(matrix_row_norm(calc, A), 7.0);
    EXPECT_EQ(matrix_col_norm(calc, A), 6.0);
    set_matrix(B, filled(2, 3));
    matrix_diag(calc, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);
    matrix_trace(calc, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_NOT_SQUARE);

    set_matrix(A, {{1.0, 0.0, 0.0}});
    set_matrix(B, {{0.0, 1.0, 0.0}});
    matrix_cross(calc, A, B);
    EXPECT_EQ(matrix_result(), (rows_t{{0.0, 0.0, 1.0}}));
    set_matrix(A, {{1.0, 2.0, 3.0}});
    set_matrix(B, {{4.0, 5.0, 6.0}});
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_EQ(matrix_dot(calc, A, B), 32.0);
    matrix_cross(calc, A, B);
    // 2*6-3*5 = -3, 3*4-1*6 = 6 and 1*5-2*4 = -3.
    EXPECT_EQ(matrix_result(), (rows_t{{-3.0, 6.0, -3.0}}));
    set_matrix(B, {{1.0, 2.0, 3.0, 4.0}});
    matrix_dot(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    matrix_cross(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
    // A column of three does not match a row of three: the shapes must agree, not just the element
    // counts.
    set_matrix(B, {{1.0}, {2.0}, {3.0}});
    matrix_dot(calc, A, B);
    EXPECT_EQ(take_error(), ERR_MATRIX_SIZE_MISMATCH);
}

TEST_F(matrix_functions, out_matrix_inside_programs) {
    set_matrix(A, filled(1, 2));
    // The temporary is filled directly, so the reference below leads to a defined matrix.
    calc.listmatrix.matrices.temp_matrices[0] = matrix_variable(A);
    matrix_out(calc, matrix_temp_ref(0));
    EXPECT_EQ(matrix_result(), filled(1, 2));
    // While a program runs, a temporary is refused as the argument but a named matrix still works.
    calc.errors.program_running = true;
    matrix_out(calc, matrix_temp_ref(0));
    EXPECT_EQ(take_error(), ERR_FUNCTION_ARGUMENT_TYPE);
    matrix_out(calc, A);
    EXPECT_EQ(matrix_result(), filled(1, 2));
}

}  // namespace
}  // namespace vexlor::testing
