/*
 * Checks how key codes become a list of items, how the same keys are written as text, and how
 * functions are stored and recalled along the way. compile() fills the item list inside the
 * calculator, finish_item_list() then adds implied brackets, separators and multiplications in
 * place, and items_text() turns the list into a short string to compare. The number tests skip the
 * finishing step and read the items directly. Stored functions stay in the calculator between
 * compiles, with f1 at index 0 and f2 at index 1 of functions.plot, so some tests compile several
 * times on one calculator while each table case gets a new one.
 */
#include "expression/compile/compiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/errors.h"
#include "expression/compile/finish_items.h"
#include "expression_keys.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::compile;
using testing::test_calculator;

// The item list in short: numbers "n<value>", operands "s<source>",
// operators "o<opcode>", brackets "(k" and ")k" with their kind.
std::string items_text(const calculator& calc) {
    std::string s;
    const item_list& list = calc.expression.compiler.items;
    for (int i = 0; i < list.count; ++i) {
        const expr_item& it = list.items[static_cast<std::size_t>(i)];
        // Zero filled, so an item of a type without a case below adds an empty text instead of
        // leftover characters.
        std::array<char, 40> b{};
        switch (it.type) {
            case ITEM_NUMBER:
                // %g keeps six significant digits, which suits the small numbers in these cases;
                // longer values would be rounded, so the number tests compare the stored value
                // itself.
                std::snprintf(b.data(), b.size(), "n%g", it.value);
                break;
            case ITEM_OPERAND:
                // The source tells where an operand comes from but not which variable it is: a, b
                // and x all print as s5, so a mix-up between them would not show in this text.
                std::snprintf(b.data(), b.size(), "s%d", static_cast<int>(it.source));
                break;
            case ITEM_OPERATOR:
                std::snprintf(b.data(), b.size(), "o%d", static_cast<int>(it.opcode));
                break;
            case ITEM_OPEN:
                std::snprintf(b.data(), b.size(), "(%d", static_cast<int>(it.bracket));
                break;
            case ITEM_CLOSE:
                std::snprintf(b.data(), b.size(), ")%d", static_cast<int>(it.bracket));
                break;
        }
        s += (s.empty() ? "" : " ") + std::string(b.data());
    }
    return s;
}

// The finishing step works on the list that compile() has just filled, so the order is fixed.
// Errors are left pending for the caller to check.
std::string finished(calculator& calc, const std::vector<key_code>& k) {
    compile(calc, k);
    finish_item_list(calc, calc.expression.compiler.items);
    return items_text(calc);
}

struct finish_case {
    const char* what;
    std::vector<key_code> keys;
    const char* items;
};

TEST(FinishItemList, ImpliedBracketsSeparatorsAndImplicitMultiplication) {
    // In the first case the SIN key gives only o7; finishing adds the bracket (1 after it and o2
    // between the number and the function. Commas inside braces are numbered by place, 253 and
    // then 254, and one with nothing before it becomes 255. A comma inside function brackets stays
    // 252 even when the function itself stands in braces.
    const finish_case cases[] = {
        {"2 sin(30): opcode 2 before a function", {K2, SIN, K3, K0, CLOSE}, "n2 o2 o7 (1 n30 )1"},
        {"2 pi: opcode 1", {K2, PI}, "n2 o1 s0"},
        {"2(3)", {K2, OPEN, K3, CLOSE}, "n2 o1 (1 n3 )1"},
        {"(1)(2)", {OPEN, K1, CLOSE, OPEN, K2, CLOSE}, "(1 n1 )1 o1 (1 n2 )1"},
        {"3! 2: opcode 1 after the postfix", {K3, FACTORIAL, K2}, "n3 o17 o1 n2"},
        {"3!x", {K3, FACTORIAL, RECALL_X}, "n3 o17 o1 s5"},
        {"a b", {RECALL_A, RECALL_B}, "s5 o1 s5"},
        {"2 neg 3: opcode 2 before a prefix", {K2, PLUS, RECALL_A, NEG, K3}, "n2 o5 s5 o2 o16 n3"},
        {"clrDraw() gets ( 0 )", {CLR_DRAW}, "o245 (1 s0 )1"},
        {"{1,2,3}", {OPEN_BRACE, K1, COMMA, K2, COMMA, K3, CLOSE_BRACE}, "(3 n1 o253 n2 o254 n3 )3"},
        {"{,5}", {OPEN_BRACE, COMMA, K5, CLOSE_BRACE}, "(3 o255 n5 )3"},
        {"fmod(7,3) keeps 252", {FMOD, K7, COMMA, K3, CLOSE}, "o4 (1 n7 o252 n3 )1"},
        {"{fmod(7,3),1}",
         {OPEN_BRACE, FMOD, K7, COMMA, K3, CLOSE, COMMA, K1, CLOSE_BRACE},
         "(3 o4 (1 n7 o252 n3 )1 o253 n1 )3"},
    };
    for (const finish_case& c : cases) {
        test_calculator t;
        EXPECT_EQ(finished(t.calc, c.keys), c.items) << c.what;
        EXPECT_FALSE(error_pending(t.calc)) << c.what;
    }
}

struct number_case {
    const char* what;
    std::vector<key_code> keys;
    double value;  // of the only item
};

TEST(CompileNumbers, Decimal) {
    // An exponent without a mantissa counts from 1, so "e 3" is 1000. A value too small for a
    // double becomes 0 without an error, unlike one too large, which is an overflow in the next
    // test.
    const number_case cases[] = {
        {"1 e neg 5", {K1, EXP, NEG, K5}, 1e-5},
        {"e 3", {EXP, K3}, 1000.0},
        {"1.5", {K1, POINT, K5}, 1.5},
        {".5", {POINT, K5}, 0.5},
        {"1e-400 underflows to 0", {K1, EXP, NEG, K4, K0, K0}, 0.0},
    };
    for (const number_case& c : cases) {
        test_calculator t;
        compile(t.calc, c.keys);
        ASSERT_FALSE(error_pending(t.calc)) << c.what;
        // Digits, point, sign and exponent must have merged into a single item before its value is
        // read.
        ASSERT_EQ(t.calc.expression.compiler.items.count, 1) << c.what;
        EXPECT_EQ(t.calc.expression.compiler.items.items[0].type, ITEM_NUMBER) << c.what;
        EXPECT_DOUBLE_EQ(t.calc.expression.compiler.items.items[0].value, c.value) << c.what;
    }
}

struct error_case {
    const char* what;
    std::vector<key_code> keys;
    int kind;
};

TEST(CompileNumbers, UnreadableNumbers) {
    // The negative key is part of a number while one is being typed: it is valid right after the
    // exponent key, as in 1 e neg 5, but not after the digit 5. After a variable it is a prefix
    // operator instead, as in the finishing cases.
    const error_case cases[] = {
        {"5 neg 3: the minus lands in the number", {K5, NEG, K3}, ERR_INVALID_SYNTAX},
        {"a second point", {K1, POINT, K2, POINT, K3}, ERR_INVALID_SYNTAX},
        {"exponent without digits", {K1, EXP}, ERR_INVALID_SYNTAX},
        {"hex digit outside Base-n", {HEX_A}, ERR_INVALID_SYNTAX},
        {"1e400", {K1, EXP, K4, K0, K0}, ERR_OVERFLOW},
    };
    for (const error_case& c : cases) {
        test_calculator t;
        compile(t.calc, c.keys);
        ASSERT_TRUE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(t.calc.errors.last_kind, c.kind) << c.what;
    }
}

TEST(CompileNumbers, BaseN) {
    struct base_case {
        const char* what;
        number_base base;
        std::vector<key_code> keys;
        double value;  // NAN: "Invalid Syntax"
    };
    // A suffix overrides the base that is set, so 17o is 1*8 + 7 = 15 in decimal mode. Values are
    // signed 32-bit numbers: FFFFFFFF is 4294967295 - 4294967296 = -1, and 80000000 is the lowest
    // value, -2147483648.
    const base_case cases[] = {
        {"FF in hex", U_HEX, {HEX_F, HEX_F}, 255.0},
        {"11b", U_HEX, {K1, K1, SUFFIX_B}, 3.0},
        {"17o", U_DEC, {K1, K7, SUFFIX_O}, 15.0},
        {"10d in binary", U_BIN, {K1, K0, SUFFIX_D}, 10.0},
        {"FFFFFFFFh is -1", U_DEC, {HEX_F, HEX_F, HEX_F, HEX_F, HEX_F, HEX_F, HEX_F, HEX_F, SUFFIX_H}, -1.0},
        {"80000000h", U_HEX, {K8, K0, K0, K0, K0, K0, K0, K0, SUFFIX_H}, -2147483648.0},
        {"1b1", U_HEX, {K1, SUFFIX_B, K1}, std::nan("")},
        {"a suffix alone", U_HEX, {SUFFIX_H}, std::nan("")},
        {"2 in binary", U_BIN, {K2}, std::nan("")},
        {"a point", U_DEC, {K1, POINT, K5}, std::nan("")},
    };
    for (const base_case& c : cases) {
        test_calculator t;
        // The mode has to be set before compiling, because outside it hex digits are a syntax
        // error.
        t.calc.settings.face = BASE_MODE;
        t.calc.settings.base = c.base;
        compile(t.calc, c.keys);
        // NaN is unequal even to itself, so only isnan can pick out the failing cases. They skip
        // the value check, as there is no number to read.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(error_pending(t.calc)) << c.what;
            EXPECT_EQ(t.calc.errors.last_kind, ERR_INVALID_SYNTAX) << c.what;
            continue;
        }
        ASSERT_FALSE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(t.calc.expression.compiler.items.items[0].value, c.value) << c.what;
    }
}

TEST(CompileNumbers, MoreThan32BitsIsAnOverflow) {
    test_calculator t;
    t.calc.settings.face = BASE_MODE;
    // 100000000h is 2 to the power 32, the smallest value that needs 33 bits.
    compile(t.calc, {K1, K0, K0, K0, K0, K0, K0, K0, K0, SUFFIX_H});
    ASSERT_TRUE(error_pending(t.calc));
    EXPECT_EQ(t.calc.errors.last_kind, ERR_OVERFLOW);
}

// The text form of each key, as the program editor writes an expression.
std::string text_of_keys(calculator& calc, const std::vector<key_code>& k) {
    // Each compile_key call builds on the state left by the one before, so the state must be
    // cleared first or keys of an earlier text would still count.
    reset_compiler(calc);
    std::string s;
    for (std::size_t i = 0; i < k.size(); ++i) {
        s += compile_key(calc, k[i], k, static_cast<int>(i), true).view();
    }
    // The end marker is passed as one more key at the position behind the last, and the text it
    // returns belongs to the result too.
    s += compile_key(calc, END_OF_KEYS, k, static_cast<int>(k.size()), true).view();
    return s;
}

TEST(CompileText, NumbersSeparatorsAndFunctions) {
    test_calculator t;
    EXPECT_EQ(text_of_keys(t.calc, {FMOD, K1, POINT, K5, COMMA, K2, CLOSE}), "fmod(1.5,2)");
    // With this mark the comma is the decimal sign and the point separates arguments, so
    // "fmod(1,5.2)" still means 1.5 and 2.
    t.calc.settings.mark = COMMA_POINT;
    EXPECT_EQ(text_of_keys(t.calc, {FMOD, K1, POINT, K5, COMMA, K2, CLOSE}), "fmod(1,5.2)");
    t.calc.settings.mark = DECIMAL_POINT;
    EXPECT_EQ(text_of_keys(t.calc, {K2, PLUS, RECALL_A, STORE_X}), "2+A > x");
    EXPECT_EQ(text_of_keys(t.calc, {K2, ANS, PI}), "2(Ans)(pi)");
    // Text mode neither stores nor expands.
    EXPECT_EQ(text_of_keys(t.calc, {K3, STORE_F1X, RECALL_F2X}), "3 > f1(x)f2(x)");
    EXPECT_FALSE(t.calc.functions.plot[0].defined());
    EXPECT_FALSE(error_pending(t.calc));
}

TEST(CompileItems, TooManyItems) {
    test_calculator t;
    std::vector<key_code> k;
    // Fifty rounds of a number and a plus give 100 items. The plus signs are needed, since digits
    // in a row would join into one number.
    for (int i = 0; i < 50; ++i) {
        k.insert(k.end(), {K1, PLUS});
    }
    k.push_back(K1);  // the 101st item
    compile(t.calc, k);
    ASSERT_TRUE(error_pending(t.calc));
    EXPECT_EQ(t.calc.errors.last_kind, ERR_MEMORY_LIMIT);
}

// Only the first count entries belong to the definition; the key array may be larger than that.
std::vector<key_code> defined_keys(const stored_function& f) { return {f.keys.begin(), f.keys.begin() + f.count}; }

TEST(StoredFunctions, StoreTakesTheExpressionBeforeTheKey) {
    // A store reaches back to the nearest separator or bracket that is still open and takes what
    // follows it. In 1,(2+x)>f1(x) the bracket before the key is already closed, so it is passed
    // over and the whole (2+x) is stored, while the 1 before the comma is not.
    const struct {
        const char* what;
        std::vector<key_code> keys;
        std::vector<key_code> stored;
    } cases[] = {
        {"sin(x)>f1(x)", {SIN, RECALL_X, CLOSE, STORE_F1X}, {SIN, RECALL_X, CLOSE}},
        {"3+sin(x)>f1(x)", {K3, PLUS, SIN, RECALL_X, CLOSE, STORE_F1X}, {K3, PLUS, SIN, RECALL_X, CLOSE}},
        {"fnInt(x^2>f1(x),...", {SUMM, RECALL_X, POWER, K2, STORE_F1X, COMMA, RECALL_X}, {RECALL_X, POWER, K2}},
        {"1,(2+x)>f1(x)",
         {FMOD, K1, COMMA, OPEN, K2, PLUS, RECALL_X, CLOSE, STORE_F1X},
         {OPEN, K2, PLUS, RECALL_X, CLOSE}},
        {"fmod(1,x>f1(x)", {FMOD, K1, COMMA, RECALL_X, STORE_F1X}, {RECALL_X}},
    };
    for (const auto& c : cases) {
        test_calculator t;
        compile(t.calc, c.keys);
        EXPECT_FALSE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(defined_keys(t.calc.functions.plot[0]), c.stored) << c.what;
    }
}

TEST(StoredFunctions, StoreAddsNoItemAndTheExpressionStillCompiles) {
    test_calculator t;
    compile(t.calc, {SIN, RECALL_X, CLOSE, STORE_F1X});
    // The list is not finished here, so the opening bracket that belongs to o7 is still absent.
    // The store key itself leaves no item.
    EXPECT_EQ(items_text(t.calc), "o7 s5 )1");
}

TEST(StoredFunctions, RecallExpandsInHiddenParentheses) {
    test_calculator t;
    compile(t.calc, {RECALL_X, POWER, K2, STORE_F1X});
    ASSERT_FALSE(error_pending(t.calc));
    // The brackets around x^2 keep operators next to the recall from reaching into the stored
    // expression, and the multiplication after the 2 is added as before any other open bracket.
    EXPECT_EQ(finished(t.calc, {K2, RECALL_F1X}), "n2 o1 (1 s5 o13 n2 )1");
}

TEST(StoredFunctions, RecallInsideADefinitionExpandsToo) {
    test_calculator t;
    compile(t.calc, {RECALL_X, PLUS, K1, STORE_F1X});
    compile(t.calc, {RECALL_F1X, TIMES, K2, STORE_F2X});
    // f2 holds the recall key of f1 and not a copy of its keys. The expansion happens when f2 is
    // compiled, giving (x+1) in its own brackets inside those of f2.
    EXPECT_EQ(defined_keys(t.calc.functions.plot[1]), (std::vector<key_code>{RECALL_F1X, TIMES, K2}));
    EXPECT_EQ(finished(t.calc, {RECALL_F2X}), "(1 (1 s5 o5 n1 )1 o0 n2 )1");
}

TEST(StoredFunctions, Errors) {
    const error_case cases[] = {
        {"recalling an empty function", {K2, RECALL_F1X}, ERR_UNDEFINED_FUNCTION_VAR},
        {"a store with nothing before it", {STORE_F1X}, ERR_INVALID_SYNTAX},
        {"a store right after an open bracket", {OPEN, STORE_F1X}, ERR_INVALID_SYNTAX},
        {"a store of an expression recalling its target",
         {RECALL_F1X, PLUS, K1, STORE_F1X},
         ERR_CANT_NEST_FUNCTION_VAR},
        {"a store key without a function", {K1, 1680}, ERR_INVALID_SYNTAX},
        {"a recall key without a function", {1649}, ERR_INVALID_SYNTAX},
    };
    for (const error_case& c : cases) {
        test_calculator t;
        // f1(x) is defined for the nesting case, so that only the nesting fails.
        if (c.kind == ERR_CANT_NEST_FUNCTION_VAR) {
            compile(t.calc, {RECALL_X, STORE_F1X});
            ASSERT_FALSE(error_pending(t.calc));
        }
        compile(t.calc, c.keys);
        ASSERT_TRUE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(t.calc.errors.last_kind, c.kind) << c.what;
        EXPECT_EQ(t.calc.errors.message.view(), error_message(c.kind)) << c.what;
    }
}

TEST(StoredFunctions, StoreAfterPosition99IsAMemoryLimit) {
    test_calculator t;
    std::vector<key_code> k;
    for (int i = 0; i < 50; ++i) {
        // Positions count from 0, so the 50 pairs fill 0 to 99. Putting the store in place of the
        // last plus leaves the 99 keys at 0 to 98 as the definition.
        k.insert(k.end(), {K1, PLUS});
    }
    k.back() = STORE_F1X;  // position 99 holds the store: accepted
    compile(t.calc, k);
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_EQ(t.calc.functions.plot[0].count, 99);
    k.back() = K1;
    k.push_back(STORE_F1X);  // position 100
    // Clearing first makes sure that an error found below comes from the second compile.
    clear_error(t.calc);
    compile(t.calc, k);
    ASSERT_TRUE(error_pending(t.calc));
    EXPECT_EQ(t.calc.errors.last_kind, ERR_MEMORY_LIMIT);
}

TEST(StoredFunctions, FunctionsRecallingEachOtherStopAtTheNestingLimit) {
    test_calculator t;
    // f1 = x + f2, f2 = x + f1, stored directly (the store refuses to build
    // such a cycle only for a function recalling itself).
    t.calc.functions.plot[0].keys[0] = RECALL_X;
    t.calc.functions.plot[0].keys[1] = PLUS;
    t.calc.functions.plot[0].keys[2] = RECALL_F2X;
    t.calc.functions.plot[0].count = 3;
    // Copies all three keys and the count, so that only the recalled function has to be exchanged
    // to close the circle.
    t.calc.functions.plot[1] = t.calc.functions.plot[0];
    t.calc.functions.plot[1].keys[2] = RECALL_F1X;
    // Expanding f1 calls for f2, which calls for f1 again, without an end of its own, so the
    // compiler has to stop with an error instead of going on for ever.
    compile(t.calc, {RECALL_F1X});
    ASSERT_TRUE(error_pending(t.calc));
    EXPECT_EQ(t.calc.errors.last_kind, ERR_MEMORY_LIMIT);
}

}  // namespace
}  // namespace vexlor
