/*
 * Compiles key sequences with testing::compile_list and checks the resulting operation list
 * without running it. Most order cases are compared as text: operations_text flattens a list into
 * opcodes, operands and result slots, so a table row can spell out the expected order. The error
 * cases check the kind at each place where a failed compile reports it. The call tests read the
 * list directly, because call ids, calculus ids and nesting levels do not appear in the text form.
 */
#include "expression/parse/parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/errors.h"
#include "expression/run/execute.h"
#include "expression_keys.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::test_calculator;

// Gives "t" and a slot number for a temporary, the bare number for a literal, and "m" and an index
// for whatever is left, so RECALL_A shows as m10. The temporary flag is tested first, so source,
// value and index are not read for a temporary.
std::string operand_text(const operand_descriptor& d) {
    std::array<char, 32> b{};
    if (d.is_temporary) {
        std::snprintf(b.data(), b.size(), "t%d", static_cast<int>(d.slot));
    } else if (d.source == SRC_LITERAL) {
        // %g drops trailing zeros, which lets the tables write 5 for the literal 5.0.
        std::snprintf(b.data(), b.size(), "%g", d.value);
    } else {
        std::snprintf(b.data(), b.size(), "m%d", static_cast<int>(d.index));
    }
    return b.data();
}

// The operation list in short: "opcode(operands)>slot" per operation.
std::string operations_text(calculator& calc, const std::vector<key_code>& k) {
    // A failed compile and a lone operand return early with "error" or "plain ...", since neither
    // is described by a sequence of operations.
    operation_list list;
    testing::compile_list(calc, k, list);
    if (list.compile_error) {
        return "error";
    }
    if (list.plain_operand) {
        return "plain " + operand_text(list.operand);
    }
    std::string s;
    for (int i = 0; i < list.count; ++i) {
        const operation& op = list.operations[static_cast<std::size_t>(i)];
        // Opcodes named here show two operands and others show the first alone. A two-operand
        // opcode missing from this list would lose its second operand in the text, so a new one
        // used in a table has to be added.
        const bool binary = op.opcode == 0 || op.opcode == 1 || op.opcode == 2 || op.opcode == 3 || op.opcode == 5 ||
                            op.opcode == 6 || op.opcode == 13 || op.opcode == 252;
        std::array<char, 16> code{};
        std::snprintf(code.data(), code.size(), "%d(", static_cast<int>(op.opcode));
        s += (s.empty() ? "" : " ") + std::string(code.data()) + operand_text(op.operands[0]);
        if (binary) {
            s += "," + operand_text(op.operands[1]);
        }
        s += ")>" + std::to_string(op.result_slot);
    }
    return s;
}

struct order_case {
    const char* what;
    std::vector<key_code> keys;
    const char* operations;
};

// The slots are part of what is checked. In 2+3*4 the product goes to slot 0, and the sum then
// reads t0 and writes slot 0 again. In (1+2)(3+4) the last group runs first and takes slot 0, the
// first group takes slot 1, and the multiplication reads t1,t0, which keeps the operands in their
// written order.
TEST(ParseOrder, OperationsRunInBindingOrder) {
    const order_case cases[] = {
        {"2+3*4", {K2, PLUS, K3, TIMES, K4}, "0(3,4)>0 5(2,t0)>0"},
        {"1-2-3: left to right", {K1, MINUS, K2, MINUS, K3}, "6(1,2)>0 6(t0,3)>0"},
        {"2^3^2 is (2^3)^2", {K2, POWER, K3, POWER, K2}, "13(2,3)>0 13(t0,2)>0"},
        {"neg 2^2: neg after ^", {NEG, K2, POWER, K2}, "13(2,2)>0 16(t0)>0"},
        {"2^neg 3: ^ waits for neg", {K2, POWER, NEG, K3}, "16(3)>0 13(2,t0)>0"},
        {"sqRt sqRt 16", {SQRT, SQRT, K1, K6}, "15(16)>0 15(t0)>0"},
        {"2+sin(1+2)*3", {K2, PLUS, SIN, K1, PLUS, K2, CLOSE, TIMES, K3}, "5(1,2)>0 7(t0)>0 0(t0,3)>0 5(2,t0)>0"},
        {"2 sin 1: the implicit multiplication waits for sin", {K2, SIN, K1, CLOSE}, "7(1)>0 2(2,t0)>0"},
        {"(1+2)(3+4): inner groups first, last group first",
         {OPEN, K1, PLUS, K2, CLOSE, OPEN, K3, PLUS, K4, CLOSE},
         "5(3,4)>0 5(1,2)>1 1(t1,t0)>0"},
        {"fmod(7,3): the separator, then the function", {FMOD, K7, COMMA, K3, CLOSE}, "252(7,3)>0 4(t0)>0"},
        {"A alone is a plain operand", {RECALL_A}, "plain m10"},
        {"((5)) too", {OPEN, OPEN, K5, CLOSE, CLOSE}, "plain 5"},
    };
    for (const order_case& c : cases) {
        test_calculator t;
        EXPECT_EQ(operations_text(t.calc, c.keys), c.operations) << c.what;
    }
}

struct parse_error_case {
    const char* what;
    std::vector<key_code> keys;
    int kind;
};

// Wraps a 5 in the given number of bracket pairs: nested(2) is ((5)).
std::vector<key_code> nested(int depth) {
    std::vector<key_code> k(static_cast<std::size_t>(depth), OPEN);
    k.push_back(K5);
    k.insert(k.end(), static_cast<std::size_t>(depth), CLOSE);
    return k;
}

// The table holds the refused side of the bracket limit, twelve levels, and the end of the test
// holds the accepted side, eleven. Both are needed to pin the limit exactly.
TEST(ParseErrors, BracketsAndSyntax) {
    const parse_error_case cases[] = {
        {"twelve nested (", nested(12), ERR_PARENTHESIS_LEVEL},
        {"( closed by ]", {OPEN, K5, CLOSE_SQUARE}, ERR_PARENTHESIS_UNBALANCED},
        {"a stray )", {K5, CLOSE}, ERR_PARENTHESIS_UNBALANCED},
        {"an unclosed (", {OPEN, K5}, ERR_PARENTHESIS_UNBALANCED},
        {"3 +", {K3, PLUS}, ERR_INVALID_SYNTAX},
        {"+ alone", {PLUS}, ERR_INVALID_SYNTAX},
        {"empty parentheses", {OPEN, CLOSE}, ERR_INVALID_SYNTAX},
        {"nothing at all", {}, ERR_INVALID_SYNTAX},
        {"a separator outside any call", {K1, COMMA, K2}, ERR_INVALID_SYNTAX},
        {"a separator in plain brackets", {SIN, OPEN, K1, COMMA, K2, CLOSE, CLOSE}, ERR_INVALID_SYNTAX},
        {"two numbers in a row (a key that is no token ends the first)", {K1, 5065, K2}, ERR_INVALID_SYNTAX},
    };
    for (const parse_error_case& c : cases) {
        test_calculator t;
        operation_list list;
        // The kind is reported twice, as the return value and in the list, and the two must agree.
        const int kind = testing::compile_list(t.calc, c.keys, list);
        EXPECT_TRUE(list.compile_error) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(list.compile_error_kind, c.kind) << c.what;
    }
    test_calculator t;
    operation_list list;
    testing::compile_list(t.calc, nested(11), list);
    EXPECT_FALSE(list.compile_error) << "eleven nested ( are accepted";
}

// Calls are numbered in the order they open. The calculus id marks the operations that Summ has to
// repeat: x*2 and Summ itself carry 0, while sin(3) carries -1 because it sits in the upper bound,
// which is worked out outside the repeated expression.
TEST(ParseCalls, CallAndCalculusIds) {
    test_calculator t;
    // 1 + Summ(x*2, x, 1, sin(3))
    operation_list list;
    testing::compile_list(
        t.calc, {K1, PLUS, SUMM, RECALL_X, TIMES, K2, COMMA, RECALL_X, COMMA, K1, COMMA, SIN, K3, CLOSE, CLOSE}, list);
    ASSERT_FALSE(list.compile_error);
    EXPECT_EQ(list.highest_call_id, 1);  // Summ is call 0, sin call 1
    for (int i = 0; i < list.count; ++i) {
        const operation& op = list.operations[static_cast<std::size_t>(i)];
        switch (op.opcode) {
            case 0:
                EXPECT_EQ(op.calculus_id, 0) << "the expression belongs to Summ";
                break;
            case 7:
                EXPECT_EQ(op.call_id, 1);
                EXPECT_EQ(op.calculus_id, -1);
                break;
            case 156:
                EXPECT_EQ(op.call_id, 0);
                EXPECT_EQ(op.calculus_id, 0);
                break;
            case 252:
                EXPECT_EQ(op.call_id, 0);
                break;
            case 5:
                EXPECT_EQ(op.call_id, -1);
                EXPECT_EQ(op.calculus_id, -1);
                break;
            default:
                // An opcode without a case fails the test instead of passing unchecked.
                ADD_FAILURE() << "unexpected opcode " << op.opcode;
        }
    }
}

TEST(ParseCalls, NestCheckNumbersCalculusInsideCalculus) {
    // Summ(Summ(Summ(x,x,1,2),x,1,2),x,1,2) ... nested n deep
    auto nest = [](int n) {
        std::vector<key_code> k;
        for (int i = 0; i < n; ++i) {
            k.push_back(SUMM);
        }
        k.push_back(RECALL_X);
        for (int i = 0; i < n; ++i) {
            // Each round closes one Summ, so nest(1) is Summ(x,x,1,2) and nest(2) uses that as the
            // expression of another.
            k.insert(k.end(), {COMMA, RECALL_X, COMMA, K1, COMMA, K2, CLOSE});
        }
        return k;
    };
    {
        test_calculator t;
        operation_list list;
        testing::compile_list(t.calc, nest(3), list);
        ASSERT_FALSE(list.compile_error);
        std::vector<int> levels;
        for (int i = 0; i < list.count; ++i) {
            if (list.operations[static_cast<std::size_t>(i)].opcode == 156) {
                levels.push_back(list.operations[static_cast<std::size_t>(i)].nesting_level);
            }
        }
        EXPECT_EQ(levels, (std::vector<int>{2, 1, 0}));  // innermost runs first
    }
    // One list serves both compiles, so the second must also replace the good result of the first
    // with an error.
    test_calculator t;
    operation_list list;
    testing::compile_list(t.calc, nest(10), list);  // nine inside one are allowed
    EXPECT_FALSE(list.compile_error);
    testing::compile_list(t.calc, nest(11), list);  // ten are not
    ASSERT_TRUE(list.compile_error);
    EXPECT_EQ(list.compile_error_kind, ERR_FUNCTION_NEST_LIMIT);
}

}  // namespace
}  // namespace vexlor
