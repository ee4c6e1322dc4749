/*
 * Checks the storage side of list variables: turning references into lists, copying, storing,
 * clearing, handing results over, and running a function row by row. The fixture's calculator
 * holds the shared state: the list variables, the temporaries and the pending error. A typical
 * step fills variables, calls one routine, then reads a temporary or the error. Reading the error
 * through take_error also clears it, so each expected failure has to be taken before the next
 * result is read.
 */
#include <span>
#include <vector>

#include "listmatrix/list/list_elementwise.h"
#include "listmatrix_fixture.h"

namespace vexlor::testing {
namespace {

using list_storage = listmatrix_fixture;

TEST_F(list_storage, references_name_variables_answer_and_temporaries) {
    set_real_list(3, {1.0});
    set_real_list(LIST_ANSWER, {2.0});
    // The reference must lead to a defined list, so the last temporary, 9, gets a copy of list 3
    // first.
    calc.listmatrix.lists.temp_lists[9] = list_variable(3);
    EXPECT_EQ(get_list_ref(calc, 3), &list_variable(3));
    EXPECT_EQ(get_list_ref(calc, 10), &list_variable(LIST_ANSWER));
    EXPECT_EQ(get_list_ref(calc, list_temp_ref(9)), &calc.listmatrix.lists.temp_lists[9]);
    EXPECT_EQ(take_error(), -1);
}

TEST_F(list_storage, bad_references_raise_their_errors) {
    struct row {
        int ref;
        int error;
    };
    const row cases[] = {
        {0, ERR_LIST_SIZE_NOT_DEFINED},  // {A} never stored
        {list_temp_ref(0), ERR_LIST_SIZE_NOT_DEFINED},
        {list_temp_ref(10), ERR_MEMORY_LIMIT},  // an eleventh temporary level
        {-1, ERR_DATA_TYPE},
    };
    for (const row& c : cases) {
        EXPECT_EQ(get_list_ref(calc, c.ref), nullptr) << c.ref;
        EXPECT_EQ(take_error(), c.error) << c.ref;
    }
}

TEST_F(list_storage, copies_clear_and_size_texts) {
    set_real_list(1, {1.0, 2.0, 3.0});
    list_var copy;
    // A leftover value in row 5, beyond the three rows copied in, makes the zero-filling visible.
    copy.elements[5] = real_value(9.0);
    ASSERT_TRUE(copy_list_checked(calc, copy, list_variable(1)));
    EXPECT_EQ(copy.last_row, 2);
    EXPECT_EQ(copy.elements[5], calc_value{});  // rows past the list are zero-filled

    list_var undefined;
    EXPECT_FALSE(copy_list_checked(calc, copy, undefined));
    EXPECT_EQ(take_error(), ERR_LIST_SIZE_NOT_DEFINED);
    copy_list(copy, undefined);  // the plain copy only takes the flag
    EXPECT_FALSE(copy.defined);

    EXPECT_EQ(list_size_text(calc, 1).view(), "3 rows");
    // Nonzero editor fields show that clearing the lists resets the editor position too.
    calc.listmatrix.lists.editor[1] = {5, 6};
    set_real_list(LIST_ANSWER, {4.0});
    clear_all_lists(calc);
    EXPECT_EQ(list_size_text(calc, 1).view(), "Undefined");
    EXPECT_EQ(list_variable(1).elements[0], calc_value{});
    EXPECT_EQ(calc.listmatrix.lists.editor[1].top_row, 0);
    EXPECT_TRUE(list_variable(LIST_ANSWER).defined);  // {List Ans} has its own call
    clear_list_answer(calc);
    EXPECT_FALSE(list_variable(LIST_ANSWER).defined);
}

TEST_F(list_storage, complex_means_a_nonzero_imaginary_part) {
    // The sign of the real part plays no role: -5 with imaginary part 0 still counts as real.
    set_list(0, {{1.0, 0.0}, {-5.0, 0.0}});
    EXPECT_FALSE(list_is_complex(list_variable(0)));
    set_list(0, {{1.0, 0.0}, {0.0, 1.0}});
    EXPECT_TRUE(list_is_complex(list_variable(0)));
}

// A save-before-write hook as the program layer installs it: it keeps the
// variable's content before the write (here in temporary 9).
void save_old_list(calculator& c, int index) {
    copy_list(c.listmatrix.lists.temp_lists[9], c.listmatrix.lists.list_vars[static_cast<std::size_t>(index)]);
}

TEST_F(list_storage, store_copies_into_a_named_list_after_the_hook) {
    calc.listmatrix.hooks.before_list_write = save_old_list;
    set_real_list(4, {1.0});
    set_real_list(LIST_ANSWER, {7.0, 8.0});
    store_list(calc, 4, LIST_ANSWER);
    // Temporary 9 holds the old {1}, which proves the hook ran before list 4 was overwritten.
    EXPECT_EQ(rows_of(calc.listmatrix.lists.temp_lists[9]), std::vector<calc_value>{real_value(1.0)});
    EXPECT_EQ(rows_of(list_variable(4)), rows_of(list_variable(LIST_ANSWER)));
    EXPECT_EQ(real_list_result(), (std::vector<double>{7.0, 8.0}));  // the stored list is the step's result

    store_list(calc, LIST_ANSWER, 4);  // {List Ans} is no store target
    EXPECT_EQ(take_error(), ERR_DATA_TYPE);
}

TEST_F(list_storage, hand_over_normalises_and_checks_the_level) {
    list_var& result = calc.listmatrix.lists.list_result;
    // A last row of -1 stands for zero rows. The hand-over turns this into an undefined list with
    // last row 0, although the flag was set.
    result.last_row = -1;  // every row deleted
    result.defined = true;
    EXPECT_EQ(finish_list_result(calc, 3), list_temp_ref(3));
    EXPECT_FALSE(calc.listmatrix.lists.temp_lists[3].defined);
    EXPECT_EQ(calc.listmatrix.lists.temp_lists[3].last_row, 0);

    set_list_answer(calc, 3);
    EXPECT_FALSE(list_variable(LIST_ANSWER).defined);

    // Levels run from 0 to 9, so 10 is refused with -1 and an error.
    EXPECT_EQ(finish_list_result(calc, 10), -1);
    EXPECT_EQ(take_error(), ERR_MEMORY_LIMIT);
}

TEST_F(list_storage, list_literals_are_limited_to_999_rows) {
    std::vector<calc_value> rows(999, real_value(1.0));
    EXPECT_EQ(store_list_literal(calc, 0, rows), list_temp_ref(0));
    EXPECT_EQ(calc.listmatrix.lists.temp_lists[0].last_row, 998);
    rows.push_back(real_value(1.0));
    EXPECT_EQ(store_list_literal(calc, 0, rows), -1);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE);
    // Two rows are well within the limit, so this error can come from the level alone.
    EXPECT_EQ(store_list_literal(calc, 10, std::span(rows).first(2)), -1);
    EXPECT_EQ(take_error(), ERR_MEMORY_LIMIT);
}

// Receives one value per operand for the current row and needs at least two operands.
calc_value add_rows(std::span<const calc_value> v) { return {v[0].re + v[1].re, v[0].im + v[1].im}; }

TEST_F(list_storage, element_by_element_rule) {
    set_real_list(0, {1.0, 2.0, 3.0});
    set_real_list(1, {3.0, 4.0, 5.0});
    set_real_list(2, {1.0, 2.0});

    // {1,2,3} + 10
    std::vector<elementwise_operand> ops{{{}, 0}, {real_value(10.0), -1}};
    // A reference of -1 marks a plain value, which is reused for each row: 1+10, 2+10, 3+10.
    EXPECT_EQ(run_elementwise(calc, ops, 1, add_rows), list_temp_ref(1));
    EXPECT_EQ(rows_of(calc.listmatrix.lists.temp_lists[1]),
              (std::vector<calc_value>{real_value(11.0), real_value(12.0), real_value(13.0)}));

    // A temporary operand may be the result's own temporary.
    ops = {{{}, list_temp_ref(1)}, {{}, 1}};
    // Temporary 1 is both input and output: {11,12,13} + {3,4,5} gives {14,16,18}.
    EXPECT_EQ(run_elementwise(calc, ops, 1, add_rows), list_temp_ref(1));
    EXPECT_EQ(rows_of(calc.listmatrix.lists.temp_lists[1]),
              (std::vector<calc_value>{real_value(14.0), real_value(16.0), real_value(18.0)}));

    ops = {{{}, 2}, {{}, 0}};  // {1,2} + {1,2,3}
    EXPECT_EQ(run_elementwise(calc, ops, 1, add_rows), -1);
    EXPECT_EQ(take_error(), ERR_LIST_SIZE_MISMATCH);

    // These valid three-row operands also serve the two runs below.
    ops = {{{}, 0}, {real_value(1.0), -1}};
    EXPECT_EQ(run_elementwise(calc, ops, 10, add_rows), -1);
    EXPECT_EQ(take_error(), ERR_MEMORY_LIMIT);

    // A step that raises stops the run at that row.
    int calls = 0;
    auto failing = [&](std::span<const calc_value>) {
        if (++calls == 2) {
            raise_error(calc, ERR_DIVISION_BY_ZERO);
        }
        return calc_value{};
    };
    EXPECT_EQ(run_elementwise(calc, ops, 0, failing), -1);
    // A count of 2 out of 3 rows shows that the third row was not visited.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(take_error(), ERR_DIVISION_BY_ZERO);

    // A drawing command runs once per row and makes no list, at any level.
    calls = 0;
    auto drawing = [&](std::span<const calc_value>) {
        ++calls;
        return calc_value{};
    };
    // Here -1 means that no list was made, not that the run failed, so callers must look at the
    // pending error to tell the two apart.
    EXPECT_EQ(run_elementwise(calc, ops, 12, drawing, false), -1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(take_error(), -1);
}

}  // namespace
}  // namespace vexlor::testing
