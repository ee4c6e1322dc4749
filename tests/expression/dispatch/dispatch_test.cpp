// The operation dispatch through the whole pipeline: keys compiled, parsed
// and run.

#include <gtest/gtest.h>

#include <cmath>

#include "core/memory.h"
#include "dispatch_fixture.h"
#include "stats/stats_entry.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using namespace testing::dispatch_keys;
using testing::operator+;
using testing::reals;

// Adds nothing to the fixture but a suite name. GoogleTest builds a fresh object for each test, so
// each starts with its own calculator, while the runs inside one test share settings, variables
// and answers, and their order matters.
class Dispatch : public testing::dispatch_fixture {};

// Kept as key vectors so that tests can join them with the fixture's + to other keys; the digits
// are typed between braces and commas like any list.
const std::vector<key_code> LIST_1_2 = {OPEN_BRACE, K1, COMMA, K2, CLOSE_BRACE};
const std::vector<key_code> LIST_1_2_3 = {OPEN_BRACE, K1, COMMA, K2, COMMA, K3, CLOSE_BRACE};

// Checks how many arguments a call accepts and of which kind. The list and matrix set here are
// what the recall keys in the cases refer to.
TEST_F(Dispatch, ArgumentCountWithAndWithoutTheOptionalArgument) {
    set_list(0, reals({1, 2, 3}));
    set_matrix(0, {{1, 2}, {3, 4}});
    // An empty message means the call must succeed, and a case without a value then expects 0, as
    // the drawListY calls do. Too few, too many and more than six arguments must all give the same
    // count error, while a wrong kind of value gives the type error instead.
    const outcome_case cases[] = {
        {"fmod(7, 3)", {FMOD, K7, COMMA, K3, CLOSE}, "", real_value(1.0)},
        {"fmod(7, 3, 1)", {FMOD, K7, COMMA, K3, COMMA, K1, CLOSE}, "Function Argument Count"},
        {"fmod(7)", {FMOD, K7, CLOSE}, "Function Argument Count"},
        {"Round(2.5): its second argument is not optional", {ROUND, K2, POINT, K5, CLOSE}, "Function Argument Count"},
        {"drawListY({A}) leaves the fit out", {DRAW_LIST_Y, RECALL_LIST_A, CLOSE}, ""},
        {"drawListY({A}, 1)", {DRAW_LIST_Y, RECALL_LIST_A, COMMA, K1, CLOSE}, ""},
        {"drawListY({A}, 1, 1)", {DRAW_LIST_Y, RECALL_LIST_A, COMMA, K1, COMMA, K1, CLOSE}, "Function Argument Count"},
        {"drawListY({A}, 2): the fit filled in is checked like a given one",
         {DRAW_LIST_Y, RECALL_LIST_A, COMMA, K2, CLOSE},
         "Domain Error"},
        {"a seventh argument",
         {MAX, K1, COMMA, K2, COMMA, K3, COMMA, K4, COMMA, K5, COMMA, K6, COMMA, K7, CLOSE},
         "Function Argument Count"},
        {"fnInt(x^2, x, 0, 1) runs with the tolerance left out",
         {FN_INT, RECALL_X, SQUARED, COMMA, RECALL_X, COMMA, K0, COMMA, K1, CLOSE},
         "",
         real_value(1.0 / 3.0)},
        {"fnInt with six arguments",
         {FN_INT, RECALL_X, COMMA, RECALL_X, COMMA, K0, COMMA, K1, COMMA, K1, COMMA, K1, CLOSE},
         "Function Argument Count"},
        {"drawListY(2): a scalar for a list", {DRAW_LIST_Y, K2, CLOSE}, "Function Argument Type"},
        {"listSum(3)", {LIST_SUM, K3, CLOSE}, "Function Argument Type"},
        {"Det(3): a scalar for a matrix", {DET, K3, CLOSE}, "Function Argument Type"},
        {"sin([A]): no matrix form", {SIN, RECALL_MATRIX_A, CLOSE}, "Function Argument Type"},
        {"Round(2.5, 1+i): a complex for a real",
         {ROUND, K2, POINT, K5, COMMA, K1, PLUS, IMAG, CLOSE},
         "Function Argument Type"},
    };
    // This must run before Error(1) below, which reads the estimate left behind by an integral.
    // The six-argument fnInt is refused, so the integral of x^2 from 0 to 1 is the one that
    // counts.
    expect_outcomes(cases);
    // Error(1): the error estimate of that last fnInt.
    EXPECT_EQ(run({ERROR_FN, K1, CLOSE}), real_value(calc.calculus.last_fnint_error));
    // Only the argument differs from the accepted call above, so the error comes from the value 2
    // and not from the kind or count of arguments.
    run({ERROR_FN, K2, CLOSE});
    EXPECT_EQ(error_text(), "Domain Error");
}

// Separates functions and operators that work on each row from those that take a list as one
// value.
TEST_F(Dispatch, ListsElementByElementAndWhole) {
    // Degrees make the second row easy to check: sin(30) is 0.5. The setting holds for the rest of
    // this test.
    calc.settings.angle = DEGREE;
    run({SIN, OPEN_BRACE, K0, COMMA, K3, K0, CLOSE_BRACE, CLOSE});
    ASSERT_EQ(error_text(), "");
    EXPECT_TRUE(calc.memory.list_result());
    // A copy of the rows, taken before the next run puts another list in the answer variable.
    const std::vector<calc_value> sines = list_answer();
    ASSERT_EQ(sines.size(), 2U);
    // The sine of 0 must be exactly 0, while the sine of 30 degrees may carry a rounding error
    // from the conversion to radians and gets a tolerance.
    EXPECT_EQ(sines[0], calc_value{});
    EXPECT_NEAR(sines[1].re, 0.5, 1e-15);
    EXPECT_EQ(sines[1].im, 0.0);

    // Row by row, 1 > 0 is true and 2 > 3 is false, hence {1, 0}.
    run(LIST_1_2 + std::vector<key_code>{GREATER, OPEN_BRACE, K0, COMMA, K3, CLOSE_BRACE});
    EXPECT_EQ(list_answer(), reals({1, 0}));

    // Max of two lists and a list with a scalar: row by row.
    run(std::vector<key_code>{MAX} + LIST_1_2 +
        std::vector<key_code>{COMMA, OPEN_BRACE, K3, COMMA, K0, CLOSE_BRACE, CLOSE});
    // The larger of 1 and 3 is 3, and of 2 and 0 is 2. The lists cross over, so returning either
    // one unchanged would fail.
    EXPECT_EQ(list_answer(), reals({3, 2}));
    run(LIST_1_2_3 + std::vector<key_code>{PLUS, K1, K0});
    EXPECT_EQ(list_answer(), reals({11, 12, 13}));

    // Unlike >, the operators = and <> compare whole lists and give a single number. Lists of
    // different length are simply unequal there, though + refuses them. The two complex-list cases
    // that succeed expect 0, because the rows go to the list answer and not into the returned
    // value.
    const outcome_case cases[] = {
        {"{1, 2} + {1, 2, 3}", LIST_1_2 + std::vector<key_code>{PLUS} + LIST_1_2_3, "List Size Mismatch"},
        {"{1, 2} = {1, 2}", LIST_1_2 + std::vector<key_code>{EQUAL} + LIST_1_2, "", real_value(1.0)},
        {"{1, 2} = {1, 2, 3}", LIST_1_2 + std::vector<key_code>{EQUAL} + LIST_1_2_3, "", real_value(0.0)},
        {"{1, 2} <> {1, 2}", LIST_1_2 + std::vector<key_code>{NOT_EQUAL} + LIST_1_2, "", real_value(0.0)},
        {"{1, 2} <> {2, 1}", LIST_1_2 + std::vector<key_code>{NOT_EQUAL, OPEN_BRACE, K2, COMMA, K1, CLOSE_BRACE}, "",
         real_value(1.0)},
        {"a list element that is a list",
         {OPEN_BRACE, K1, COMMA, OPEN_BRACE, K2, COMMA, K3, CLOSE_BRACE, CLOSE_BRACE},
         "Data Type Error"},
        {"sin of a complex list goes row by row", {SIN, OPEN_BRACE, IMAG, COMMA, K0, CLOSE_BRACE, CLOSE}, ""},
        {"Round of a complex list: the real argument must be real",
         {ROUND, OPEN_BRACE, IMAG, COMMA, K0, CLOSE_BRACE, COMMA, K1, CLOSE},
         ""},
        {"fmod of a complex list: a real argument",
         {FMOD, OPEN_BRACE, IMAG, COMMA, K0, CLOSE_BRACE, COMMA, K2, CLOSE},
         "Function Argument Type"},
    };
    expect_outcomes(cases);
}

// Checks that a store key accepts only the kind of value its variable holds: a number, a list or a
// matrix.
TEST_F(Dispatch, StoresByTheKindOfValueAndName) {
    run({K3, PLUS, K4, IMAG, STORE_A});
    // Index 10 of the value memory is the variable A. Both parts of 3+4i must arrive there, which
    // the recall and the doubling to 6+8i confirm.
    EXPECT_EQ(calc.memory.values[10], (calc_value{3.0, 4.0}));
    EXPECT_EQ(run({RECALL_A}), (calc_value{3.0, 4.0}));
    EXPECT_EQ(run({RECALL_A, TIMES, K2}), (calc_value{6.0, 8.0}));

    run(LIST_1_2_3 + std::vector<key_code>{STORE_LIST_B});
    ASSERT_EQ(error_text(), "");
    // Recalling {B} in a new calculation shows that the store reached the variable itself; the
    // doubled rows cannot be a leftover of the list answer {1, 2, 3}.
    run({RECALL_LIST_B, TIMES, K2});
    EXPECT_EQ(list_answer(), reals({2, 4, 6}));

    // The source is matrix variable 1, recalled by key 891, and the target is variable 0. Reading
    // row 1, column 0 must give 3; a transposed copy would give 2.
    set_matrix(1, {{1, 2}, {3, 4}});
    run({891, STORE_MATRIX_A});
    ASSERT_EQ(error_text(), "");
    EXPECT_EQ(calc.listmatrix.matrices.matrix_vars[0].at(1, 0), 3.0);

    memory_store(calc, 11, real_value(5.0));
    const outcome_case cases[] = {
        {"3 > A gives 3", {K3, STORE_A}, "", real_value(3.0)},
        {"a list into A", LIST_1_2 + std::vector<key_code>{STORE_A}, "Data Type Error"},
        {"a scalar into {A}", {K3, STORE_LIST_A}, "Data Type Error"},
        {"a scalar into [A]", {K3, STORE_MATRIX_A}, "Data Type Error"},
        {"a list into [A]", LIST_1_2 + std::vector<key_code>{STORE_MATRIX_A}, "Data Type Error"},
        {"a matrix into {A}", {891, STORE_LIST_A}, "Data Type Error"},
        {"a matrix into A", {891, STORE_A}, "Data Type Error"},
        {"5 > xMax", {K5, 1523}, "", real_value(5.0)},
        {"a list into xMax", LIST_1_2 + std::vector<key_code>{1523}, "Data Type Error"},
    };
    expect_outcomes(cases);
    // The last case tries to store a list into xMax after 5 was stored. Finding 5 here shows that
    // the refused store left the setting alone.
    EXPECT_EQ(calc.settings.plot.x_max, 5.0);
}

// Checks which error a failed calculation reports and how the complex format changes the domain of
// a function.
TEST_F(Dispatch, FloatingPointFaultsAndDomains) {
    // A marker value in the variable A, read again after the failing cases to show that none of
    // them disturbed it.
    memory_store(calc, 10, real_value(7.0));
    // Both overflow cases pass the largest double, about 1.8e308: one by a power, one by a product
    // of 1e309. In the list case the first row, 1/1, is fine, but the second divides by zero and
    // fails the whole calculation.
    const outcome_case cases[] = {
        {"1/0", {K1, DIVIDE, K0}, "Division by Zero"},
        {"10^400", {K1, K0, POWER, K4, K0, K0}, "Overflow"},
        {"1e308 * 10", {K1, EXP, K3, K0, K8, TIMES, K1, K0}, "Overflow"},
        {"asin(2) in the real format", {ASIN, K2, CLOSE}, "Domain Error"},
        {"(-8)^(2/3) in the real format", {OPEN, NEG, K8, CLOSE, POWER, OPEN, K2, DIVIDE, K3, CLOSE}, "Domain Error"},
        {"1/0 inside a list step", {K1, DIVIDE, OPEN_BRACE, K1, COMMA, K0, CLOSE_BRACE}, "Division by Zero"},
        {"Sign(1+i): a real-only function", {SIGN, K1, PLUS, IMAG, CLOSE}, "Data Type Error"},
    };
    expect_outcomes(cases);
    EXPECT_EQ(calc.memory.values[10], real_value(7.0));

    // With a complex format asin(2) has a value: its real part is pi/2 and its imaginary part has
    // the size ln(2 + sqrt(3)), about 1.317. The sign of the imaginary part depends on the branch
    // chosen, so only its size is compared.
    calc.settings.complex = ST_COMPLEX_R;
    const calc_value z = run({ASIN, K2, CLOSE});
    EXPECT_EQ(error_text(), "");
    EXPECT_NEAR(z.re, 1.5707963267948966, 1e-12);
    EXPECT_NEAR(std::abs(z.im), 1.3169578969248166, 1e-12);
    // A plot evaluation computes in the real branch whatever the format.
    execute_key_sequence(calc, std::vector<key_code>{ASIN, K2, CLOSE}, true);
    // The complex format set above is still active, so the error can come only from the last
    // argument of the call, which asks for a plot evaluation.
    EXPECT_EQ(error_text(), "Domain Error");
}

// Checks how complex values are ordered, compared and read as true or false.
TEST_F(Dispatch, ComparisonAndLogic) {
    const std::vector<key_code> one_plus_2i = {OPEN, K1, PLUS, K2, IMAG, CLOSE};
    const std::vector<key_code> two_plus_0i = {OPEN, K2, PLUS, K0, IMAG, CLOSE};
    // The modulus of 1+2i is sqrt(5), about 2.236, which lies above 2 and below 3. Real numbers
    // keep their sign: by modulus -3 > 2 would be true. Equality looks at both parts, so 1+2i and
    // 1-2i differ despite equal moduli. Logic yields 0 or 1: 0 XOR 3 is 1, where a bitwise result
    // would be 3.
    const outcome_case cases[] = {
        {"(1+2i) > (2+0i) by modulus", one_plus_2i + std::vector<key_code>{GREATER} + two_plus_0i, "", real_value(1.0)},
        {"(1+2i) > 3i by modulus", one_plus_2i + std::vector<key_code>{GREATER, K3, IMAG}, "", real_value(0.0)},
        {"-3 > 2 by value", {NEG, K3, GREATER, K2}, "", real_value(0.0)},
        {"(1+2i) = (1+2i)", one_plus_2i + std::vector<key_code>{EQUAL} + one_plus_2i, "", real_value(1.0)},
        {"(1+2i) = (1-2i)", one_plus_2i + std::vector<key_code>{EQUAL, OPEN, K1, MINUS, K2, IMAG, CLOSE}, "",
         real_value(0.0)},
        {"i AND 2: a complex value is true", {IMAG, 395, K2}, "", real_value(1.0)},
        {"NOT(0)", {394, K0, CLOSE}, "", real_value(1.0)},
        {"0 XOR 3", {K0, 396, K3}, "", real_value(1.0)},
        {"0 OR 0", {K0, 397, K0}, "", real_value(0.0)},
    };
    expect_outcomes(cases);
}

// Checks that Base-N results become whole numbers of the chosen width, and that leaving the mode
// brings fractions back.
TEST_F(Dispatch, BaseNModeCutsAroundEveryStep) {
    calc.settings.face = BASE_MODE;
    calc.settings.bits = BITS_8;
    // Fractions are cut, not rounded: 3.5 becomes 3 and sqRt 8, about 2.83, becomes 2. In 8 bits
    // the range is -128 to 127, so 127+1 wraps to -128, and inverting all bits of 0 gives -1.
    const outcome_case cases[] = {
        {"7/2", {K7, DIVIDE, K2}, "", real_value(3.0)},
        {"127+1 in 8 bits", {K1, K2, K7, PLUS, K1}, "", real_value(-128.0)},
        {"sqRt 8: the result is cut", {SQRT, K8}, "", real_value(2.0)},
        {"not 0", {505, K0}, "", real_value(-1.0)},
        {"7 mod 0", {K7, 605, K0}, "Division by Zero"},
    };
    expect_outcomes(cases);
    calc.settings.face = COMP_MODE;
    EXPECT_EQ(run({K7, DIVIDE, K2}), real_value(3.5));
    EXPECT_EQ(run({K7, 605, K3}), real_value(1.0));  // the integer operators work in every mode
    // The integer operators stay available here, but a complex operand is outside their domain.
    run({505, IMAG});
    EXPECT_EQ(error_text(), "Domain Error");
}

// Each expected value tells the right grouping from a plausible wrong one.
TEST_F(Dispatch, PrecedenceGivesTheRightValues) {
    // Powers group from the left: (2^3)^2 is 64, while 2^(3^2) would be 512. A power binds tighter
    // than a leading minus, so -2^2 is -4 and not 4. The last case multiplies without a typed sign
    // and takes 30 as radians, since this test leaves the angle setting alone.
    const outcome_case cases[] = {
        {"2^3^2", {K2, POWER, K3, POWER, K2}, "", real_value(64.0)},
        {"-2^2", {NEG, K2, POWER, K2}, "", real_value(-4.0)},
        {"2^-3", {K2, POWER, NEG, K3}, "", real_value(0.125)},
        {"sqRt sqRt 16", {SQRT, SQRT, K1, K6}, "", real_value(2.0)},
        {"2+sin(1+2)*3", {K2, PLUS, SIN, K1, PLUS, K2, CLOSE, TIMES, K3}, "", real_value(2.0 + 3.0 * std::sin(3.0))},
        {"2 sin(30) in radians", {K2, SIN, K3, K0, CLOSE}, "", real_value(2.0 * std::sin(30.0))},
    };
    expect_outcomes(cases);
}

// Walks through the clrMem selectors and checks after a clear that its target is gone and, for the
// narrower ones, that something else survived.
TEST_F(Dispatch, ClrMemChecksAndClears) {
    // Just outside the range 1 to 10 on either side, and a fraction inside it.
    const outcome_case refused[] = {
        {"clrMem(0)", {CLR_MEM, K0, CLOSE}, "Domain Error"},
        {"clrMem(11)", {CLR_MEM, K1, K1, CLOSE}, "Domain Error"},
        {"clrMem(2.5)", {CLR_MEM, K2, POINT, K5, CLOSE}, "Domain Error"},
    };
    set_list(0, reals({1, 2}));
    memory_store(calc, MEMORY_X, real_value(4.0));
    expect_outcomes(refused);
    // The refused calls must not have cleared anything.
    EXPECT_EQ(calc.memory.values[MEMORY_X], real_value(4.0));

    // 1: every variable, x included; the value 0 becomes Ans.
    calc.memory.ans = real_value(9.0);
    EXPECT_EQ(run({CLR_MEM, K1, CLOSE}), calc_value{});
    EXPECT_EQ(error_text(), "");
    EXPECT_EQ(calc.memory.values[MEMORY_X], calc_value{});
    EXPECT_EQ(calc.memory.ans, calc_value{});
    EXPECT_TRUE(calc.listmatrix.lists.list_vars[0].defined);

    // 3 lists, 4 matrices, 2 statistics data.
    set_matrix(0, {{1}});
    // Gives the statistics one value, so that clearing the lists and then the matrices can be seen
    // to leave it in place until selector 2.
    stats_add_value(calc, real_value(5.0));
    run({CLR_MEM, K3, CLOSE});
    EXPECT_FALSE(calc.listmatrix.lists.list_vars[0].defined);
    EXPECT_TRUE(calc.listmatrix.matrices.matrix_vars[0].defined);
    run({CLR_MEM, K4, CLOSE});
    EXPECT_FALSE(calc.listmatrix.matrices.matrix_vars[0].defined);
    EXPECT_EQ(calc.stats.n, 1);
    run({CLR_MEM, K2, CLOSE});
    EXPECT_EQ(calc.stats.n, 0);

    // 5 plot functions, 8 program functions; 10 everything.
    calc.functions.plot[0].count = 1;
    calc.functions.program[0].count = 1;
    // Reset first, so that the true value found below must come from clearing the plot functions.
    calc.settings.plot.replot_needed = false;
    run({CLR_MEM, K5, CLOSE});
    EXPECT_FALSE(calc.functions.plot[0].defined());
    EXPECT_TRUE(calc.settings.plot.replot_needed);
    EXPECT_TRUE(calc.functions.program[0].defined());
    run({CLR_MEM, K8, CLOSE});
    EXPECT_FALSE(calc.functions.program[0].defined());

    // Fills each kind of storage again, mostly at other indexes than before, since the earlier
    // steps already emptied the first ones.
    set_list(1, reals({1}));
    set_matrix(1, {{1}});
    memory_store(calc, 10, real_value(1.0));
    calc.functions.plot[3].count = 2;
    stats_add_value(calc, real_value(5.0));
    run({CLR_MEM, K1, K0, CLOSE});
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(calc.listmatrix.lists.list_vars[1].defined);
    EXPECT_FALSE(calc.listmatrix.matrices.matrix_vars[1].defined);
    EXPECT_EQ(calc.memory.values[10], calc_value{});
    EXPECT_FALSE(calc.functions.plot[3].defined());
    EXPECT_EQ(calc.stats.n, 0);
}

// Checks where matrix results land and which mixed operand kinds are refused.
TEST_F(Dispatch, MatrixOperations) {
    set_matrix(0, {{1, 2}, {3, 4}});
    run({K2, TIMES, RECALL_MATRIX_A});
    ASSERT_EQ(error_text(), "");
    EXPECT_TRUE(calc.memory.matrix_result());
    // A matrix result is read from its own answer variable; the lower right element 4 has been
    // doubled to 8.
    EXPECT_EQ(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].at(1, 1), 8.0);
    run({IDEN, K3, CLOSE});
    ASSERT_EQ(error_text(), "");
    EXPECT_EQ(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].rows(), 3);
    run({ROUND, RECALL_MATRIX_A, DIVIDE, K3, COMMA, K1, CLOSE});
    ASSERT_EQ(error_text(), "");
    // The element 2/3 rounded to one decimal is 0.7, which shows that the first argument may be a
    // calculated matrix and not just a variable.
    EXPECT_NEAR(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].at(0, 1), 0.7, 1e-15);
    run({462, RECALL_MATRIX_A, CLOSE});  // matixToList
    // The elements come out row after row; going down the columns would give {1, 3, 2, 4}.
    EXPECT_EQ(list_answer(), reals({1, 2, 3, 4}));

    // The determinant is 1*4 - 2*3 = -2. A real factor was accepted above, but a complex factor,
    // an added scalar and a matrix as divisor of a number are not.
    const outcome_case cases[] = {
        {"Det([A])", {DET, RECALL_MATRIX_A, CLOSE}, "", real_value(-2.0)},
        {"[A] = [A]", {RECALL_MATRIX_A, EQUAL, RECALL_MATRIX_A}, "", real_value(1.0)},
        {"[A] + 1", {RECALL_MATRIX_A, PLUS, K1}, "Data Type Error"},
        {"[A] * (1+2i)", {RECALL_MATRIX_A, TIMES, OPEN, K1, PLUS, K2, IMAG, CLOSE}, "Data Type Error"},
        {"1 / [A]", {K1, DIVIDE, RECALL_MATRIX_A}, "Data Type Error"},
        {"[A] / 0", {RECALL_MATRIX_A, DIVIDE, K0}, "Division by Zero"},
        {"[A] + {1, 2}", std::vector<key_code>{RECALL_MATRIX_A, PLUS} + LIST_1_2, "Data Type Error"},
        {"Round([A], {1, 2})",
         std::vector<key_code>{ROUND, RECALL_MATRIX_A, COMMA} + LIST_1_2 + std::vector<key_code>{CLOSE},
         "Data Type Error"},
        {"sin of a matrix result", {SIN, IDEN, K2, CLOSE, CLOSE}, "Function Argument Type"},
        {"[A] ^ 1001", {RECALL_MATRIX_A, POWER, K1, K0, K0, K1}, "Domain Error"},
        {"Iden(0)", {IDEN, K0, CLOSE}, "Matrix Index Range"},
    };
    expect_outcomes(cases);
}

// Checks that initDraw validates its arguments and that only an accepted call changes the screen
// and plot settings.
TEST_F(Dispatch, DrawingCommandsCheckAndSwitchToThePlotFace) {
    const outcome_case cases[] = {
        {"initDraw(1, 0, 1, 2)", {INIT_DRAW, K1, COMMA, K0, COMMA, K1, COMMA, K2, CLOSE}, "Domain Error"},
        {"Line(0, 0, 1, 1)", {493, K0, COMMA, K0, COMMA, K1, COMMA, K1, CLOSE}, "", real_value(0.0)},
    };
    expect_outcomes(cases);
    // Neither the refused initDraw nor the Line that ran may switch the face.
    EXPECT_EQ(calc.settings.face, COMP_MODE);

    // Differs from the 10 expected below, so the reset of the plot range becomes visible.
    calc.settings.plot.x_max = 3.0;
    run({INIT_DRAW, K0, COMMA, K1, COMMA, K0, COMMA, K0, CLOSE});
    EXPECT_EQ(error_text(), "");
    EXPECT_EQ(calc.settings.face, PLOT_MODE);
    EXPECT_EQ(calc.settings.plot.x_max, 10.0);  // initPlot ran
    EXPECT_FALSE(calc.settings.plot.plots_on);
    EXPECT_FALSE(calc.settings.plot.grid);

    // A drawing function given a list draws once per row and makes no list.
    run({493, OPEN_BRACE, K0, COMMA, K1, CLOSE_BRACE, COMMA, K0, COMMA, K1, COMMA, K1, CLOSE});
    EXPECT_EQ(error_text(), "");
    EXPECT_TRUE(calc.memory.scalar_result());
}

}  // namespace
}  // namespace vexlor
