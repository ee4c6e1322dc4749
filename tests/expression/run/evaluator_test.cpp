/*
 * Runs key sequences through the compiler and the evaluator and checks the value together with
 * what the run leaves behind: Ans, the memory variables and the pending error. The CalculusLoop
 * tests pass summing_dispatch to run_evaluation, which exercises the repeating of an expression
 * without the real calculus routines. There, the evaluator and the dispatch function share the
 * call records, argument vectors and temporary slots in calc.expression.run, and a call asks for
 * another pass through its return value. The last test drives the stack of saved variables
 * directly.
 */
#include "expression/run/evaluator.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/memory.h"
#include "expression/run/execute.h"
#include "expression/run/saved_variables.h"
#include "expression_keys.h"
#include "listmatrix/list/list_storage.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::test_calculator;

// 1e308 * 10: an overflow whatever the variables hold.
const std::vector<key_code> OVERFLOW_KEYS = {K1, EXP, K3, K0, K8, TIMES, K1, K0};

// Joins key sequences. One operand must already be a vector, because a bare braced list cannot
// stand beside an operator; hence the spelled-out std::vector<key_code>{...} in the callers.
std::vector<key_code> operator+(std::vector<key_code> a, const std::vector<key_code>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct value_case {
    const char* what;
    std::vector<key_code> keys;
    calc_value value;
};

// With A = 1+2i, the row 2+A neg 3 gives 2 + (1+2i)*(-3) = -1-6i, which shows that the implicit
// multiplication runs before the addition. 1/A is (1-2i)/5 = 0.2-0.4i.
TEST(Evaluate, BasicArithmeticEndToEnd) {
    const value_case cases[] = {
        {"2+3*4", {K2, PLUS, K3, TIMES, K4}, {14.0, 0.0}},
        {"1-2-3", {K1, MINUS, K2, MINUS, K3}, {-4.0, 0.0}},
        {"6/4", {K6, DIVIDE, K4}, {1.5, 0.0}},
        {"neg 2*3", {NEG, K2, TIMES, K3}, {-6.0, 0.0}},
        {"2(3+4)", {K2, OPEN, K3, PLUS, K4, CLOSE}, {14.0, 0.0}},
        {"(1)(2)+1", {OPEN, K1, CLOSE, OPEN, K2, CLOSE, PLUS, K1}, {3.0, 0.0}},
        {"2+A neg 3: the implicit multiplication before neg", {K2, PLUS, RECALL_A, NEG, K3}, {-1.0, -6.0}},
        {"A*A with A = 1+2i", {RECALL_A, TIMES, RECALL_A}, {-3.0, 4.0}},
        {"1/A with A = 1+2i", {K1, DIVIDE, RECALL_A}, {0.2, -0.4}},
        {"A alone", {RECALL_A}, {1.0, 2.0}},
        {"a typed number alone", {K4, K2}, {42.0, 0.0}},
        {"a setup variable: calcMode reads 1 in COMP", {1403, PLUS, K1}, {2.0, 0.0}},
    };
    for (const value_case& c : cases) {
        test_calculator t;
        memory_store(t.calc, 10, {1.0, 2.0});  // A
        const calc_value v = testing::execute(t.calc, c.keys);
        ASSERT_FALSE(error_pending(t.calc)) << c.what << ": " << t.calc.errors.message.view();
        EXPECT_DOUBLE_EQ(v.re, c.value.re) << c.what;
        EXPECT_DOUBLE_EQ(v.im, c.value.im) << c.what;
        // The value is compared with the table within rounding, but Ans must equal the returned
        // value exactly.
        EXPECT_EQ(t.calc.memory.ans, v) << c.what;
        EXPECT_TRUE(t.calc.memory.scalar_result()) << c.what;
    }
}

// The second run reads both results of the first, Ans and A, so 3*3+1 gives 10.
TEST(Evaluate, StoreIntoAVariableAndUseAns) {
    test_calculator t;
    EXPECT_EQ(testing::execute(t.calc, {K3, STORE_A}), real_value(3.0));
    EXPECT_EQ(memory_recall(t.calc, 10), real_value(3.0));
    EXPECT_EQ(testing::execute(t.calc, {ANS, TIMES, RECALL_A, PLUS, K1}), real_value(10.0));
}

// The quotient 3.5 loses its fraction and becomes 3. The sum 300 does not fit in 8 bits and
// becomes 300-256 = 44; cutting 200 to -56 beforehand leads to the same 44.
TEST(Evaluate, BaseNCutsOperandsAndResults) {
    test_calculator t;
    t.calc.settings.face = BASE_MODE;
    t.calc.settings.bits = BITS_8;
    EXPECT_EQ(testing::execute(t.calc, {K7, DIVIDE, K2}), real_value(3.0));
    EXPECT_EQ(testing::execute(t.calc, {K2, K0, K0, PLUS, K1, K0, K0}), real_value(44.0));
}

struct error_case {
    const char* what;
    std::vector<key_code> keys;
    int kind;
};

TEST(Evaluate, ErrorsKeepTheOldAnswers) {
    const error_case cases[] = {
        {"1/0 then an overflow: the first error wins", std::vector<key_code>{K1, DIVIDE, K0, PLUS} + OVERFLOW_KEYS,
         ERR_DIVISION_BY_ZERO},
        {"an overflow", OVERFLOW_KEYS, ERR_OVERFLOW},
        {"a compile error", {K3, PLUS}, ERR_INVALID_SYNTAX},
        {"an undefined matrix alone", {890}, ERR_MATRIX_SIZE_NOT_DEFINED},
        {"an undefined list alone", {2100}, ERR_LIST_SIZE_NOT_DEFINED},
        {"a custom function with no program", {181, 5065, K1, CLOSE}, ERR_PROGRAM_NOT_FOUND},
        {"a domain error of a library function", {SQRT, NEG, K4}, ERR_DOMAIN},
    };
    for (const error_case& c : cases) {
        test_calculator t;
        // Puts 7 into Ans, so that a failing run that wrote its zero result there would be
        // noticed.
        testing::execute(t.calc, {K7});
        ASSERT_FALSE(error_pending(t.calc));
        const calc_value v = testing::execute(t.calc, c.keys);
        ASSERT_TRUE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(t.calc.errors.message.view(), error_message(c.kind)) << c.what;
        // A failed run returns zero, not a partial result.
        EXPECT_EQ(v, calc_value{}) << c.what;
        EXPECT_EQ(t.calc.memory.ans, real_value(7.0)) << c.what;
        EXPECT_TRUE(t.calc.memory.scalar_result()) << c.what;
    }
}

TEST(Evaluate, StoresBeforeTheErrorStay) {
    test_calculator t;
    // (5>A)+1/0: the bracket group runs first.
    testing::execute(t.calc, {OPEN, K5, STORE_A, CLOSE, PLUS, K1, DIVIDE, K0});
    EXPECT_EQ(t.calc.errors.message.view(), "Division by Zero");
    // The store is not rolled back when the division, which runs later, fails.
    EXPECT_EQ(memory_recall(t.calc, 10), real_value(5.0));
}

TEST(Evaluate, AnEvaluationStartsWithoutTheOldError) {
    test_calculator t;
    testing::execute(t.calc, {K1, DIVIDE, K0});
    ASSERT_TRUE(error_pending(t.calc));
    EXPECT_EQ(testing::execute(t.calc, {K2, PLUS, K2}), real_value(4.0));
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(Evaluate, ListAnswerFromAListAlone) {
    test_calculator t;
    const std::array<calc_value, 2> rows{real_value(1.0), real_value(2.0)};
    ASSERT_EQ(store_list_literal(t.calc, 0, rows), list_temp_ref(0));
    copy_list(t.calc.listmatrix.lists.list_vars[0], t.calc.listmatrix.lists.temp_lists[0]);
    // A value found nowhere in the list, so a list element written to Ans would show.
    t.calc.memory.ans = real_value(9.0);
    testing::execute(t.calc, {2100});  // {A}
    ASSERT_FALSE(error_pending(t.calc));
    EXPECT_TRUE(t.calc.memory.list_result());
    const list_var& answer = t.calc.listmatrix.lists.list_vars[LIST_ANSWER];
    EXPECT_TRUE(answer.defined);
    EXPECT_EQ(answer.rows(), 2);
    EXPECT_EQ(answer.elements[1], real_value(2.0));
    EXPECT_EQ(t.calc.memory.ans, real_value(9.0));  // Ans holds scalars only
}

TEST(Evaluate, CompiledListRunsAgain) {
    test_calculator t;
    operation_list list;
    testing::compile_list(t.calc, {RECALL_X, TIMES, K2}, list);
    ASSERT_FALSE(list.compile_error);
    for (int x = 0; x < 3; ++x) {
        // The compiled list refers to x and does not hold its value, so one list gives 0, 2 and 4
        // as x changes.
        memory_store(t.calc, MEMORY_X, real_value(x));
        begin_evaluation(t.calc);
        EXPECT_EQ(run_evaluation(t.calc, list, false), real_value(2.0 * x));
    }
    // A list that failed to compile reports its error on every run.
    testing::compile_list(t.calc, {K3, PLUS}, list);
    for (int run = 0; run < 2; ++run) {
        begin_evaluation(t.calc);
        run_evaluation(t.calc, list, false);
        EXPECT_EQ(t.calc.errors.message.view(), "Invalid Syntax");
    }
}

// A stand-in for the calculus routines, following their protocol:
// Summ(expression, variable, from, to) saves the variable at set-up, sets it
// to from, from + 1, ... asking each time for another pass over the
// expression, adds up the values and puts the variable back when done, ready
// to start afresh when an enclosing calculus call runs it again. The real
// routines keep their state in records of their own, one per nesting level;
// this one keeps its running sum in the top temporary slots, which short
// expressions never use.
dispatch_outcome summing_dispatch(calculator& calc, const operation& op, bool for_plot) {
    constexpr int OP_SUMM = 156;
    // Other operations go to the real dispatcher, so the repeated expression is computed as usual.
    if (op.opcode != OP_SUMM) {
        return dispatch_operation(calc, op, for_plot);
    }
    // An error ends the repetition here without the pop below. Putting the variable back is then
    // left to the run.
    if (error_pending(calc)) {
        return {};
    }
    evaluation_state& run = calc.expression.run;
    const argument_vector& v = run.arguments[static_cast<std::size_t>(op.call_id)];
    call_record& c = run.calls[static_cast<std::size_t>(op.call_id)];
    // The outermost call takes the last slot and each deeper level the one before it, so nested
    // sums do not overwrite each other.
    calc_value& sum = run.slots[static_cast<std::size_t>(TEMP_SLOT_COUNT - 1 - op.nesting_level)].value;
    // Arguments are held last first: args[0] is the upper bound and args[3] the expression. The
    // second written argument has to be a memory variable, which a negative memory_index rules
    // out.
    if (v.count != 4 || v.args[2].memory_index < 0) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
        return {};
    }
    const argument_record& expression = v.args[3];
    const int variable = v.args[2].memory_index;
    const double from = v.args[1].value.re;
    const double to = v.args[0].value.re;
    // A count of 0 marks set-up. The expression has already run once by now, with the variable's
    // old value, so that value is not added.
    if (c.count == 0) {
        c.count = 1;
        c.variable = variable;
        c.iterations = 0;
        sum = {};
        // The push must come before the first memory_store below, or the old value would be lost.
        if (!push_saved_variable(calc, variable, false)) {
            return {};
        }
    } else {
        sum.re += expression.value.re;
    }
    // For Summ(x*x, x, 1, 4) k takes 1, 2, 3 and 4, and at 5 the sum of 30 is delivered. When the
    // lower bound exceeds the upper one, the set-up call itself ends with 0.
    const double k = from + c.iterations;
    if (k > to) {
        pop_saved_variable(calc);
        // Without this reset, an enclosing Summ that runs this call again would find it still in
        // progress and skip the set-up.
        c.count = 0;
        run.slots[static_cast<std::size_t>(op.result_slot)] = {sum, TEMP_SCALAR};
        return {};
    }
    memory_store(calc, variable, real_value(k));
    ++c.iterations;
    return {true, false};
}

// Summ(<expression>, x, <from>, <to>)
std::vector<key_code> summ(const std::vector<key_code>& expression, key_code from, key_code to) {
    // Each bound is a single key, so a longer number has to be inserted before the closing bracket
    // afterwards.
    return std::vector<key_code>{SUMM} + expression +
           std::vector<key_code>{COMMA, RECALL_X, COMMA, from, COMMA, to, CLOSE};
}

calc_value run_with_summing(calculator& calc, const std::vector<key_code>& k) {
    begin_evaluation(calc);
    testing::compile_list(calc, k, calc.expression.operations);
    return run_evaluation(calc, calc.expression.operations, false, summing_dispatch);
}

TEST(CalculusLoop, RepeatsTheExpressionAndRestoresTheVariable) {
    test_calculator t;
    memory_store(t.calc, MEMORY_X, real_value(7.0));
    // 1 + Summ(x*x, x, 1, 4) * 2 = 61
    const auto k =
        std::vector<key_code>{K1, PLUS} + summ({RECALL_X, TIMES, RECALL_X}, K1, K4) + std::vector<key_code>{TIMES, K2};
    EXPECT_EQ(run_with_summing(t.calc, k), real_value(61.0));
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(7.0));
    EXPECT_EQ(t.calc.expression.run.saved.count, 0);
}

// The outer call runs the inner one four times, once in the pass before its set-up and once for
// each x from 1 to 3, and adds the last three: 3+3+3 = 9. Both use x, so the inner call must hand
// back the outer value each time.
TEST(CalculusLoop, NestedCallsEachRepeatTheirOwnExpression) {
    test_calculator t;
    // Summ(Summ(x, x, 1, 2), x, 1, 3): the inner sum is 3 whatever the outer x.
    const auto k = summ(summ({RECALL_X}, K1, K2), K1, K3);
    EXPECT_EQ(run_with_summing(t.calc, k), real_value(9.0));
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{});
}

TEST(CalculusLoop, FirstPassErrorsAreDroppedOrKept) {
    {
        // 1/x with the old x = 0: the division by zero of the first pass is
        // dropped; 1/1 + 1/2 = 1.5.
        test_calculator t;
        // The error has to be gone before Summ itself is dispatched, because summing_dispatch
        // gives up on a pending error.
        EXPECT_EQ(run_with_summing(t.calc, summ({K1, DIVIDE, RECALL_X}, K1, K2)), real_value(1.5));
        EXPECT_FALSE(error_pending(t.calc));
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{});
    }
    {
        // An overflow stays; the later division by zero does not replace it.
        test_calculator t;
        run_with_summing(t.calc, summ(OVERFLOW_KEYS + std::vector<key_code>{PLUS, K1, DIVIDE, RECALL_X}, K1, K2));
        EXPECT_EQ(t.calc.errors.message.view(), "Overflow");
        EXPECT_EQ(memory_recall(t.calc, MEMORY_X), calc_value{});
    }
}

TEST(CalculusLoop, ErrorWhileRepeatingEndsTheRunAndRestoresTheVariable) {
    test_calculator t;
    // With x = -5 the first pass computes 1/(-7) without error, so the division by zero arises in
    // a repeated pass, after the variable was saved.
    memory_store(t.calc, MEMORY_X, real_value(-5.0));
    testing::execute(t.calc, {K8});
    // Summ(1/(x-2), x, 1, 3) divides by zero at x = 2.
    run_with_summing(t.calc, summ({K1, DIVIDE, OPEN, RECALL_X, MINUS, K2, CLOSE}, K1, K3));
    EXPECT_EQ(t.calc.errors.message.view(), "Division by Zero");
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(-5.0));
    EXPECT_EQ(t.calc.memory.ans, real_value(8.0));
}

TEST(CalculusLoop, ACancelStopsALongRun) {
    test_calculator t;
    memory_store(t.calc, MEMORY_X, real_value(3.0));
    t.sys.set_tick_step(501);  // every look at the clock finds the period over
    t.sys.queue_cancel_request();
    // Summ(x, x, 1, 99999999) would take a long time.
    auto k = summ({RECALL_X}, K1, K9);
    // Seven more nines go in front of the closing bracket, making the upper bound 99999999.
    k.insert(k.end() - 1, {K9, K9, K9, K9, K9, K9, K9});
    run_with_summing(t.calc, k);
    EXPECT_EQ(t.calc.errors.message.view(), "Operation Canceled");
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(3.0));
}

// Each push saves the current x before the loop changes it, so the saved values are 1, 2, 3 and so
// on. Restoring in the opposite order ends with 1; restoring first to last would leave the latest
// saved value instead.
TEST(SavedVariables, ElevenAtMostRestoredLastFirst) {
    test_calculator t;
    memory_store(t.calc, MEMORY_X, real_value(1.0));
    for (int i = 0; i < SAVED_VARIABLE_LIMIT; ++i) {
        ASSERT_TRUE(push_saved_variable(t.calc, MEMORY_X, i == 3));
        memory_store(t.calc, MEMORY_X, real_value(i + 2.0));
    }
    // The one entry pushed with true is enough, although later entries lie above it.
    EXPECT_TRUE(fn_int_active(t.calc));
    EXPECT_FALSE(push_saved_variable(t.calc, MEMORY_X, false));
    EXPECT_EQ(t.calc.errors.message.view(), "Memory Limit Error");
    restore_saved_variables(t.calc);
    EXPECT_EQ(memory_recall(t.calc, MEMORY_X), real_value(1.0));  // the first value saved is written last
    EXPECT_FALSE(fn_int_active(t.calc));
}

}  // namespace
}  // namespace vexlor
