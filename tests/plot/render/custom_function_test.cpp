/*
 * Evaluates stored plot functions at single arguments and checks what a full plot must leave
 * untouched. The first test brackets each plot_evaluate between plot_evaluation_begin and
 * plot_evaluation_end, then reads the remembered reason from calc.plot.last_error. The next two
 * seed the answers, variables or error state, call plot_it and compare afterwards. The last one
 * passes an unknown plot type and phase and reads the message boxes that result.
 */
#include "plot/render/custom_function.h"

#include "core/errors.h"
#include "core/memory.h"
#include "plot/render/plot_labels.h"
#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using namespace plot_keys;
using custom_function_test = plot_fixture;
// Multiplying X by this key gives a real result at x = 0 but not at x = 1, and the table uses
// both.
constexpr key_code IMAG = 120;

TEST_F(custom_function_test, values_and_what_makes_them_undefined) {
    // The error field is compared just for rows whose expected value is UNDEFINED_VALUE; in the
    // other rows its -1 is filler.
    struct row {
        std::vector<key_code> keys;
        double x;
        double expected;  // UNDEFINED_VALUE: undefined
        int error;        // the remembered error of an undefined value
    };
    const row rows[] = {
        {{X, TIMES, K2}, 3.0, 6.0, -1},
        {{K1, DIVIDE, X}, 0.0, UNDEFINED_VALUE, ERR_DIVISION_BY_ZERO},
        {{X, TIMES, IMAG}, 1.0, UNDEFINED_VALUE, -1},  // not real
        {{X, TIMES, IMAG}, 0.0, 0.0, -1},
        {{OPEN_BRACE, K1, COMMA, X, CLOSE_BRACE}, 1.0, UNDEFINED_VALUE, ERR_DATA_TYPE},  // a list
        {{K1, PLUS}, 1.0, UNDEFINED_VALUE, ERR_INVALID_SYNTAX},
    };
    for (const row& r : rows) {
        define(PLOT_FUNCTION, 0, r.keys);
        // Begin must succeed for the incomplete "1+" too: its syntax error surfaces through the
        // undefined value, not through a refused begin.
        ASSERT_TRUE(plot_evaluation_begin(calc, PLOT_FUNCTION, 0));
        const double v = plot_evaluate(calc, r.x);
        plot_evaluation_end(calc);
        if (r.expected == UNDEFINED_VALUE) {
            EXPECT_TRUE(is_undefined(v)) << r.x;
            EXPECT_EQ(calc.plot.last_error, r.error) << r.x;
        } else {
            EXPECT_DOUBLE_EQ(v, r.expected) << r.x;
        }
    }
    EXPECT_EQ(error_word_picture(ERR_DATA_TYPE), "SMALL_DATA_TYPE");
    EXPECT_EQ(error_word_picture(-1), "SMALL_UNDEFINED");
    EXPECT_EQ(error_word_picture(ERR_DOMAIN), "SMALL_DOMAIN");
}

TEST_F(custom_function_test, plotting_leaves_ans_variables_and_the_error_state) {
    calc.memory.ans = {7.0, 0.0};
    calc.memory.last_result = result_kind::SCALAR;
    memory_set(calc, MEMORY_X, 3.0, 0.0);
    raise_error(calc, ERR_DOMAIN);
    // This is a copy, so it keeps the state from before the plot while calc.errors stays live.
    const error_state before = calc.errors;
    define(PLOT_FUNCTION, 0, {K1, DIVIDE, K0, TIMES, X});  // division by zero everywhere
    define(PLOT_FUNCTION, 1, {X, TIMES, K2});
    plot_it(calc);
    EXPECT_EQ(calc.memory.ans.re, 7.0);
    EXPECT_EQ(calc.memory.last_result, result_kind::SCALAR);
    EXPECT_EQ(memory_recall(calc, MEMORY_X).re, 3.0);
    EXPECT_TRUE(calc.errors.error_pending);
    EXPECT_EQ(calc.errors.last_kind, before.last_kind);
    EXPECT_EQ(calc.errors.message.view(), before.message.view());
    // Slot 0 fails at every x, yet that must not stop slot 1 from being plotted.
    EXPECT_GT(count_colour(calc.plot.plot, slot_colour(1)), 100);  // the second function was drawn
    EXPECT_EQ(count_colour(calc.plot.plot, slot_colour(0)), 0);
}

TEST_F(custom_function_test, a_list_valued_function_leaves_the_list_and_matrix_answers) {
    list_var& answer = calc.listmatrix.lists.list_vars[LIST_ANSWER];
    answer = {};
    answer.elements[0] = {5.0, 0.0};
    answer.elements[1] = {6.0, 0.0};
    // last_row is an index, so 1 means two elements, which rows() reports as 2 below.
    answer.last_row = 1;
    answer.defined = true;
    calc.memory.last_result = result_kind::LIST;
    calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].defined = false;
    define(PLOT_FUNCTION, 0, {OPEN_BRACE, K1, COMMA, X, CLOSE_BRACE});
    plot_it(calc);
    // This proves that the list function really was evaluated, so the unchanged answers below mean
    // something.
    EXPECT_EQ(calc.plot.last_error, ERR_DATA_TYPE);
    EXPECT_EQ(calc.memory.last_result, result_kind::LIST);
    EXPECT_TRUE(answer.defined);
    EXPECT_EQ(answer.rows(), 2);
    EXPECT_EQ(answer.elements[0].re, 5.0);
    EXPECT_EQ(answer.elements[1].re, 6.0);
    EXPECT_FALSE(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].defined);
}

TEST_F(custom_function_test, unknown_kinds_and_phases_are_reported) {
    EXPECT_FALSE(plot_evaluation_begin(calc, 4, 0));
    EXPECT_EQ(custom_function(calc, 1, 0, 0, 0, static_cast<plot_phase>(7)), UNDEFINED_VALUE);
    // One box comes from each of the two calls; the assertion stops the test before it indexes a
    // missing entry.
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Bug (custom_function)");
    EXPECT_EQ(t.sys.boxes[0].text, "Undefined Plot Type");
    EXPECT_EQ(t.sys.boxes[1].text, "Undefined Plot Function Type");
    // Without a begin nothing is evaluated.
    EXPECT_TRUE(is_undefined(plot_evaluate(calc, 1.0)));
}

}  // namespace
}  // namespace vexlor::testing
