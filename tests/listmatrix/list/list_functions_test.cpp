/*
 * Tests the list functions: extremes, sums, statistics, sorting, building, slicing, element
 * access, comparison, conversion to matrices and argument checks. Operands go into numbered lists;
 * a function then either returns a value directly or leaves a list that list_result() or
 * real_list_result() picks up, and take_error() gives the pending error or -1. Row numbers passed
 * to the functions count from 1, while the vectors compared here count from 0. Apart from
 * list_put_element_direct, the editing functions tested here leave the stored operand alone, which
 * is why one list often serves several calls in a row.
 */
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "listmatrix/list/list_functions.h"
#include "listmatrix_fixture.h"

namespace vexlor::testing {
namespace {

using list_functions = listmatrix_fixture;

constexpr int A = 0;
constexpr int B = 1;

// Rows 1, 2, … n, so each value equals its row number. An n of 0 gives an empty vector.
std::vector<double> iota_rows(int n) {
    std::vector<double> rows;
    for (int i = 1; i <= n; ++i) {
        rows.push_back(static_cast<double>(i));
    }
    return rows;
}

// A single row with an imaginary part switches the whole list from ordering by value to ordering
// by modulus. With i added to {3, -5}, the maximum changes from 3 to -5 (modulus 5) and the
// minimum from -5 to i (modulus 1).
TEST_F(list_functions, max_and_min_order_complex_lists_by_modulus) {
    set_real_list(A, {3.0, -5.0});
    EXPECT_EQ(list_max(calc, A), real_value(3.0));
    EXPECT_EQ(list_min(calc, A), real_value(-5.0));
    set_list(A, {{3.0, 0.0}, {-5.0, 0.0}, {0.0, 1.0}});
    EXPECT_EQ(list_max(calc, A), real_value(-5.0));
    EXPECT_EQ(list_min(calc, A), (calc_value{0.0, 1.0}));
    // Ties keep the earliest row: 3 and 3i have the same modulus.
    set_list(A, {{0.0, 3.0}, {3.0, 0.0}, {-3.0, 0.0}});
    EXPECT_EQ(list_max(calc, A), (calc_value{0.0, 3.0}));
    EXPECT_EQ(list_min(calc, A), (calc_value{0.0, 3.0}));
}

TEST_F(list_functions, sums_products_and_means) {
    set_real_list(A, {1.0, 2.0, 3.0, 4.0});
    EXPECT_EQ(list_sum(calc, A), real_value(10.0));
    EXPECT_EQ(list_prod(calc, A), real_value(24.0));
    EXPECT_EQ(list_mean(calc, A), real_value(2.5));
    set_list(A, {{1.0, 1.0}, {1.0, -1.0}, {0.0, 2.0}});
    EXPECT_EQ(list_sum(calc, A), (calc_value{2.0, 2.0}));
    EXPECT_EQ(list_prod(calc, A), (calc_value{0.0, 4.0}));  // (1+i)(1−i)·2i
    // The product 1e400 is beyond the range of a double and must raise the error.
    set_real_list(A, {1e200, 1e200});
    list_prod(calc, A);
    EXPECT_EQ(take_error(), ERR_OVERFLOW);
}

TEST_F(list_functions, median_of_odd_and_even_counts) {
    struct row {
        std::vector<double> list;
        double median;
    };
    // An even count averages the two middle rows: 1, 2, 3, 5 gives (2 + 3) / 2 = 2.5.
    const row cases[] = {
        {{5.0, 1.0, 3.0, 2.0}, 2.5},
        {{5.0, 1.0, 3.0}, 3.0},
        {{7.0}, 7.0},
        {{4.0, -4.0}, 0.0},
    };
    for (const row& c : cases) {
        set_real_list(A, c.list);
        EXPECT_EQ(list_median(calc, A), real_value(c.median));
    }
    set_real_list(B, {5.0, 1.0, 3.0, 2.0});
    list_median(calc, B);
    EXPECT_EQ(rows_of(list_variable(B))[0], real_value(5.0));  // the operand is not sorted
    // A complex list is sorted by modulus: 1, 2i, −3, 4 → (2i − 3)/2.
    set_list(A, {{4.0, 0.0}, {-3.0, 0.0}, {0.0, 2.0}, {1.0, 0.0}});
    EXPECT_EQ(list_median(calc, A), (calc_value{-1.5, 1.0}));
}

TEST_F(list_functions, variance_and_standard_deviation) {
    set_real_list(A, {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0});
    // The divisor is n - 1. The sum is 40 and the sum of squares 232, so the variance is (232 -
    // 40²/8) / 7 = 32/7.
    EXPECT_NEAR(list_variance(calc, A).re, 32.0 / 7.0, 1e-12);
    EXPECT_NEAR(list_std_dev(calc, A).re, std::sqrt(32.0 / 7.0), 1e-12);
    EXPECT_EQ(list_std_dev(calc, A).im, 0.0);

    // With one row n - 1 is 0, which raises the error in both functions.
    set_real_list(A, {3.0});
    list_variance(calc, A);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);
    list_std_dev(calc, A);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);

    // Squares, not squared moduli: {i, −i} has S = 0, Q = −2, variance −2.
    set_list(A, {{0.0, 1.0}, {0.0, -1.0}});
    EXPECT_EQ(list_variance(calc, A), real_value(-2.0));
    // The variance itself is a valid result, but a negative real variance of complex rows has no
    // deviation here and gives a domain error.
    list_std_dev(calc, A);
    EXPECT_EQ(take_error(), ERR_DOMAIN);

    // A complex variance takes the principal root.
    set_list(A, {{0.0, 0.0}, {2.0, 2.0}});
    const calc_value var = list_variance(calc, A);  // Q = 8i, S²/2 = 4i: 4i
    EXPECT_NEAR(var.re, 0.0, 1e-12);
    EXPECT_NEAR(var.im, 4.0, 1e-12);
    const calc_value sd = list_std_dev(calc, A);  // √(4i) = √2 + √2·i
    EXPECT_NEAR(sd.re, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(sd.im, std::sqrt(2.0), 1e-12);

    // Equal real rows whose variance rounds below zero have deviation 0.
    set_real_list(A, {0.3, 0.3, 0.3, 0.3, 0.3});
    // Makes sure that rounding really pushes this variance below zero; otherwise the next line
    // would not exercise the case. For real rows such a value counts as 0 and not as a domain
    // error.
    ASSERT_LT(list_variance(calc, A).re, 0.0);
    EXPECT_EQ(list_std_dev(calc, A), real_value(0.0));
    EXPECT_EQ(take_error(), -1);
}

TEST_F(list_functions, running_sums_and_differences) {
    set_real_list(A, {1.0, 2.0, 4.0});
    list_cum_sum(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 3.0, 7.0}));
    // Differences of neighbouring rows, so the result is one row shorter than the operand. A
    // single row would leave nothing, and this is an error rather than an empty list.
    list_delta(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 2.0}));
    set_real_list(A, {1.0});
    list_delta(calc, A);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
}

TEST_F(list_functions, selection_sort_is_not_stable) {
    // {2a, 2b, 1} ascending is {1, 2b, 2a}: the row numbers show which 2 is which.
    set_real_list(A, {2.0, 2.0, 1.0});
    list_sort_key_init(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{3.0, 2.0, 1.0}));
    // In a complex list equal moduli stand for equal keys: 2 and 2i.
    set_list(A, {{2.0, 0.0}, {0.0, 2.0}, {1.0, 0.0}});
    list_sort_ascending(calc, A);
    EXPECT_EQ(list_result(), (std::vector<calc_value>{{1.0, 0.0}, {0.0, 2.0}, {2.0, 0.0}}));
}

// The selection sort as written, one scan of the unsorted rows per position:
// the order every sort must leave, ties included.
std::vector<int> scanned_order(const std::vector<calc_value>& rows, bool descending, bool complex_list) {
    std::vector<calc_value> v = rows;
    std::vector<int> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // The same rule as for maximum and minimum: modulus in a complex list, the plain value in a
    // real one.
    const auto key = [&](calc_value z) { return complex_list ? std::hypot(z.re, z.im) : z.re; };
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (descending ? key(v[j]) > key(v[best]) : key(v[j]) < key(v[best])) {
                best = j;
            }
        }
        std::swap(v[i], v[best]);
        std::swap(order[i], order[best]);
    }
    return order;
}

// A faster sort is acceptable as long as ties end up exactly where the scanning version puts them.
// The seed is fixed, so a failing trial number can be reproduced.
TEST_F(list_functions, sorts_leave_the_order_of_the_scanning_selection_sort) {
    std::mt19937 gen(18);
    for (int trial = 0; trial < 60; ++trial) {
        const bool complex_list = trial % 2 == 1;
        // The first four trials have 1 to 4 rows, the small sizes where boundary mistakes show;
        // the others take a random length up to LIST_MAX_ROWS.
        const int rows = trial < 4 ? trial + 1 : 1 + static_cast<int>(gen() % LIST_MAX_ROWS);
        // Few distinct keys, so most rows tie; complex rows of equal modulus
        // (3+4i, 5, -5i, ...) tie as well.
        const int distinct = 1 + static_cast<int>(gen() % 8);
        std::vector<calc_value> values;
        for (int r = 0; r < rows; ++r) {
            // Gives whole numbers from -3 up to at most 4, so negative keys and 0 occur as well.
            const double k = static_cast<double>(gen() % static_cast<unsigned>(distinct)) - 3.0;
            if (!complex_list) {
                values.push_back({k, 0.0});
                continue;
            }
            // All four have the modulus 5·|k|. For k = 1 they are 3+4i, 5, -5i and -4+3i:
            // different values with equal keys, so a wrong order among ties becomes visible.
            const calc_value same_modulus[] = {{3 * k, 4 * k}, {5 * k, 0}, {0, -5 * k}, {-4 * k, 3 * k}};
            values.push_back(same_modulus[gen() % 4]);
        }
        set_list(A, values);
        list_sort_key_init(calc, A);
        const std::vector<int> ascending = scanned_order(values, false, complex_list);
        std::vector<double> expected_rows;
        for (const int r : ascending) {
            // Sort keys are row numbers counted from 1, the scanned order counts from 0.
            expected_rows.push_back(r + 1.0);
        }
        EXPECT_EQ(real_list_result(), expected_rows) << "trial " << trial;
        for (const bool descending : {false, true}) {
            if (descending) {
                list_sort_descending(calc, A);
            } else {
                list_sort_ascending(calc, A);
            }
            std::vector<calc_value> expected;
            for (const int r : scanned_order(values, descending, complex_list)) {
                // Takes the values through the expected order instead of sorting them, so tied
                // rows are compared as well.
                expected.push_back(values[static_cast<std::size_t>(r)]);
            }
            EXPECT_EQ(list_result(), expected) << "trial " << trial << (descending ? " descending" : " ascending");
        }
    }
}

TEST_F(list_functions, sorts_and_sort_keys) {
    set_real_list(A, {3.0, 1.0, 2.0});
    list_sort_ascending(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 2.0, 3.0}));
    list_sort_descending(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_EQ(rows_of(list_variable(A))[0], real_value(3.0));  // sorted on a copy

    set_real_list(A, {30.0, 10.0, 20.0});
    list_sort_key_init(calc, A);
    // The smallest value, 10, stands in row 2, then 20 in row 3 and 30 in row 1.
    EXPECT_EQ(real_list_result(), (std::vector<double>{2.0, 3.0, 1.0}));
    set_real_list(B, {2.0, 3.0, 1.0});
    // The key list comes first and the data second: row i of the result is the data row that key i
    // names. Applying the keys from above therefore sorts the list.
    list_sort_key(calc, B, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{10.0, 20.0, 30.0}));
    set_real_list(B, {1.0, 1.0, 3.0, 3.0});  // a key list may repeat rows and be longer
    list_sort_key(calc, B, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{30.0, 30.0, 20.0, 20.0}));

    struct row {
        std::vector<calc_value> keys;
        int error;
    };
    // A key must be a whole number from 1 to the length of the data, which is 3 here; a complex
    // key is a wrong type rather than a wrong index.
    const row bad[] = {
        {{real_value(2.0), real_value(4.0)}, ERR_LIST_INDEX_RANGE},
        {{real_value(0.0)}, ERR_LIST_INDEX_RANGE},
        {{real_value(1.5)}, ERR_LIST_INDEX_RANGE},
        {{{1.0, 1.0}}, ERR_DATA_TYPE},
    };
    for (const row& c : bad) {
        set_list(B, c.keys);
        list_sort_key(calc, B, A);
        EXPECT_EQ(take_error(), c.error);
    }
}

TEST_F(list_functions, building_and_resizing) {
    set_real_list(A, {1.0, 2.0});
    set_real_list(B, {3.0});
    list_augment(calc, A, B);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 2.0, 3.0}));
    list_init(calc, 3.0, {1.0, 2.0});
    EXPECT_EQ(list_result(), (std::vector<calc_value>(3, {1.0, 2.0})));
    // Growing fills up with zeros and shrinking cuts off the end. The operand keeps its two rows,
    // as list_reverse shows below.
    list_resize(calc, A, 4.0);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 2.0, 0.0, 0.0}));
    list_resize(calc, A, 1.0);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0}));
    list_reverse(calc, A);
    EXPECT_EQ(real_list_result(), (std::vector<double>{2.0, 1.0}));

    set_real_list(A, iota_rows(999));  // 999 rows are accepted everywhere
    list_init(calc, 999.0, real_value(0.0));
    EXPECT_EQ(list_result().size(), 999U);
    list_resize(calc, A, 999.0);
    EXPECT_EQ(list_result().size(), 999U);
    list_sort_descending(calc, A);
    EXPECT_EQ(list_result().front(), real_value(999.0));
    list_dft(calc, A);
    EXPECT_EQ(list_result().size(), 999U);

    // 500 + 500 rows pass the limit of 999 by one and are refused as a whole, not cut short; 500 +
    // 499 fits exactly.
    set_real_list(A, iota_rows(500));
    set_real_list(B, iota_rows(500));
    list_augment(calc, A, B);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
    set_real_list(B, iota_rows(499));
    list_augment(calc, A, B);
    EXPECT_EQ(list_result().size(), 999U);
    list_init(calc, 1000.0, real_value(0.0));
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
    list_init(calc, 0.0, real_value(0.0));
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
    list_resize(calc, A, 0.0);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
    list_resize(calc, A, 1000.0);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
}

TEST_F(list_functions, slicing_and_element_access) {
    set_real_list(A, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
    // The two bounds may come in either order, and both rows belong to the slice: 5 and 2 give
    // rows 2 to 5.
    list_sub(calc, A, 5.0, 2.0);
    const std::vector<double> reversed_order = real_list_result();
    list_sub(calc, A, 2.0, 5.0);
    EXPECT_EQ(real_list_result(), reversed_order);
    EXPECT_EQ(reversed_order, (std::vector<double>{2.0, 3.0, 4.0, 5.0}));
    list_delete_sub(calc, A, 5.0, 2.0);
    EXPECT_EQ(real_list_result(), (std::vector<double>{1.0, 6.0}));
    list_delete_sub(calc, A, 1.0, 6.0);
    EXPECT_EQ(list_result(), std::vector<calc_value>{});  // every row deleted: undefined
    EXPECT_FALSE(calc.listmatrix.lists.temp_lists[0].defined);
    // The operand still has its six rows, although the call before deleted all of them from its
    // copy.
    list_swap_elements(calc, A, 1.0, 6.0);
    EXPECT_EQ(real_list_result(), (std::vector<double>{6.0, 2.0, 3.0, 4.0, 5.0, 1.0}));
    list_put_element(calc, A, 2.0, {0.0, 1.0});
    EXPECT_EQ(list_result()[1], (calc_value{0.0, 1.0}));
    EXPECT_EQ(list_get_element(calc, A, 6.0), real_value(6.0));
    EXPECT_EQ(rows_of(list_variable(A))[1], real_value(2.0));  // editing works on copies
    EXPECT_EQ(list_size(calc, A), real_value(6.0));

    struct row {
        double first;
        double second;
    };
    // Row 0 lies before the first row, row 7 after the sixth, and 1.5 isn't a whole number.
    const row out_of_range[] = {{0.0, 2.0}, {2.0, 7.0}, {1.5, 2.0}};
    for (const row& c : out_of_range) {
        list_sub(calc, A, c.first, c.second);
        EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
        list_delete_sub(calc, A, c.first, c.second);
        EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
        list_swap_elements(calc, A, c.first, c.second);
        EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
        // This function takes a single row number, so the invalid one of the pair is picked: 0, 7
        // and 1.5 in turn.
        list_put_element(calc, A, c.first == 2.0 ? c.second : c.first, {});
        EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
    }
    list_get_element(calc, A, 7.0);
    EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
}

// This variant writes into the stored list itself and returns the value. The answer list is
// refused as a target, and a row past the end neither extends the list nor changes it.
TEST_F(list_functions, put_element_direct_changes_only_named_lists) {
    set_real_list(A, {1.0, 2.0});
    EXPECT_EQ(list_put_element_direct(calc, A, 2.0, real_value(9.0)), real_value(9.0));
    EXPECT_EQ(rows_of(list_variable(A))[1], real_value(9.0));
    set_real_list(LIST_ANSWER, {1.0});
    list_put_element_direct(calc, LIST_ANSWER, 1.0, real_value(9.0));
    EXPECT_EQ(take_error(), ERR_FUNCTION_ARGUMENT_TYPE);
    list_put_element_direct(calc, A, 3.0, real_value(5.0));
    EXPECT_EQ(take_error(), ERR_LIST_INDEX_RANGE);
    EXPECT_EQ(rows_of(list_variable(A)), (std::vector<calc_value>{real_value(1.0), real_value(9.0)}));
}

TEST_F(list_functions, position_type_and_comparison) {
    set_real_list(A, {1.0, 2.0, 2.0});
    // The first match counts, numbered from 1; 0 stands for not found.
    EXPECT_EQ(list_position(calc, A, real_value(2.0)), real_value(2.0));
    EXPECT_EQ(list_position(calc, A, real_value(7.0)), real_value(0.0));
    EXPECT_EQ(list_position(calc, A, {2.0, 1e-300}), real_value(0.0));  // both parts exactly
    EXPECT_EQ(list_type(calc, A), real_value(0.0));

    struct row {
        std::vector<calc_value> other;
        double equal;
    };
    // Equality needs the same length and the same value in both parts of each row. The loop also
    // holds lists_differ to being the exact complement.
    const row cases[] = {
        {{real_value(1.0), real_value(2.0), real_value(2.0)}, 1.0},
        {{real_value(1.0), real_value(2.0)}, 0.0},
        {{real_value(1.0), real_value(2.0), {2.0, 1.0}}, 0.0},
    };
    for (const row& c : cases) {
        set_list(B, c.other);
        EXPECT_EQ(lists_equal(calc, A, B), real_value(c.equal));
        EXPECT_EQ(lists_differ(calc, A, B), real_value(1.0 - c.equal));
        EXPECT_EQ(list_type(calc, B), real_value(list_is_complex(list_variable(B)) ? 1.0 : 0.0));
    }
    lists_equal(calc, A, 5);  // {F} never stored
    EXPECT_EQ(take_error(), ERR_LIST_SIZE_NOT_DEFINED);
}

// Leaves a visible trace in the editor of the given list, so that the test can tell that the hook
// ran and for which index.
void mark_global(calculator& c, int index) {
    c.listmatrix.lists.editor[static_cast<std::size_t>(index)].cursor_row = 77;
}

// Outside a program a temporary list may be passed on. While a program is running it is refused,
// and a named list goes through the make_list_global hook, whose trace, 77, is found in list 0.
TEST_F(list_functions, out_list_inside_and_outside_programs) {
    set_real_list(A, {1.0});
    calc.listmatrix.lists.temp_lists[2] = list_variable(A);
    calc.listmatrix.hooks.make_list_global = mark_global;
    list_out(calc, list_temp_ref(2));
    EXPECT_EQ(real_list_result(), std::vector<double>{1.0});
    calc.errors.program_running = true;
    list_out(calc, list_temp_ref(2));
    EXPECT_EQ(take_error(), ERR_FUNCTION_ARGUMENT_TYPE);
    list_out(calc, A);
    EXPECT_EQ(real_list_result(), std::vector<double>{1.0});
    EXPECT_EQ(calc.listmatrix.lists.editor[0].cursor_row, 77);
}

// Rows count from 1 in the argument and in the return value, while the stored top_row counts from
// 0. With 8 visible rows out of 999 the last possible top row is 992, so 995 is pulled back to it.
// Row 1000 doesn't exist and isn't clamped but refused, with 0 as the result.
TEST_F(list_functions, editor_top_row) {
    struct row {
        int ref;
        double row;
        double set;
        int error;
    };
    const row cases[] = {
        {A, 995.0, 992.0, -1},
        {A, 5.0, 5.0, -1},
        {LIST_ANSWER, 999.0, 992.0, -1},
        {A, 1000.0, 0.0, ERR_LIST_INDEX_RANGE},
        {A, 0.0, 0.0, ERR_LIST_INDEX_RANGE},
        {list_temp_ref(0), 5.0, 0.0, ERR_FUNCTION_ARGUMENT_TYPE},
    };
    for (const row& c : cases) {
        EXPECT_EQ(list_set_top_row(calc, c.ref, c.row), real_value(c.set));
        EXPECT_EQ(take_error(), c.error);
        if (c.error < 0) {
            EXPECT_EQ(calc.listmatrix.lists.editor[static_cast<std::size_t>(c.ref)].top_row, c.set - 1.0);
        }
    }
}

TEST_F(list_functions, list_and_matrix_conversion) {
    set_real_list(A, iota_rows(6));
    // The last argument is the number of matrix rows, and the cells are filled row by row: six
    // values in 2 rows give 6 / 2 = 3 columns. matrix_to_list reads them in the same order, so the
    // round trip restores the list.
    list_to_matrix(calc, A, 2.0);
    EXPECT_EQ(matrix_result(), (rows_t{{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}));
    matrix_to_list(calc, matrix_temp_ref(0));
    EXPECT_EQ(real_list_result(), iota_rows(6));

    struct row {
        int rows;
        double split;
        int error;
    };
    // 62 values divide evenly both times, but 31 rows of 2 and 2 rows of 31 each pass the limit of
    // 30.
    const row bad[] = {
        {6, 4.0, ERR_MATRIX_SIZE},  // not divisible
        {6, 0.0, ERR_MATRIX_SIZE},
        {62, 31.0, ERR_MATRIX_SIZE},  // more than 30 rows
        {62, 2.0, ERR_MATRIX_SIZE},   // 31 columns
    };
    for (const row& c : bad) {
        set_real_list(A, iota_rows(c.rows));
        list_to_matrix(calc, A, c.split);
        EXPECT_EQ(take_error(), c.error);
    }
    // Matrices hold real numbers, so one complex row is enough to refuse the list.
    set_list(A, {{1.0, 1.0}, {2.0, 0.0}});
    list_to_matrix(calc, A, 1.0);
    EXPECT_EQ(take_error(), ERR_DATA_TYPE);
}

// On success the checks return the last argument as an int; otherwise they return -1 and leave an
// error pending. For a single list 1 is accepted and 2 is not, while for a pair 3 is accepted and
// 4 is not.
TEST_F(list_functions, list_drawing_argument_checks) {
    set_real_list(A, {1.0, 2.0});
    set_real_list(B, {1.0, 2.0, 3.0});
    set_list(2, {{1.0, 1.0}, {2.0, 0.0}});
    EXPECT_EQ(check_draw_list_y(calc, A, 1.0), 1);
    EXPECT_EQ(check_draw_list_y(calc, A, 2.0), -1);
    EXPECT_EQ(take_error(), ERR_DOMAIN);
    EXPECT_EQ(check_draw_list_y(calc, 2, 0.0), -1);
    EXPECT_EQ(take_error(), ERR_DATA_TYPE);
    EXPECT_EQ(check_draw_list_xy(calc, A, A, 3.0), 3);
    EXPECT_EQ(check_draw_list_xy(calc, A, A, 4.0), -1);
    EXPECT_EQ(take_error(), ERR_DOMAIN);
    // The two lists of a pair need the same number of rows, and here 2 meets 3. In the last case
    // the lengths agree, and the complex rows of list 2 cause the refusal.
    EXPECT_EQ(check_draw_list_xy(calc, A, B, 0.0), -1);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE_MISMATCH);
    EXPECT_EQ(check_draw_list_xy(calc, A, 2, 0.0), -1);
    EXPECT_EQ(take_error(), ERR_DATA_TYPE);
}

}  // namespace
}  // namespace vexlor::testing
