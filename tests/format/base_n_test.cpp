/*
 * Pins down how doubles become signed words of 8, 16 or 32 bits, how the word operators compute on
 * them, and how the words are written in binary, octal, decimal and hexadecimal. The tests build
 * on each other: first the cut of a double to a word, then the operators, then the texts. Word
 * size and pending errors live in the calculator, so the operator tables build a fresh one for
 * each case to keep one case from affecting the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/errors.h"
#include "format/format_integer.h"
#include "format/integer_operators.h"
#include "format/word_value.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// The value is clamped to the 32-bit range and truncated toward zero, then its low bits are read
// as a signed word. So 300 in 8 bits is 300 - 256 = 44. 1e10 clamps to 2147483647, whose low 16
// bits are all ones, hence -1; -1e10 clamps to -2147483648, whose low 8 bits are all zeros, hence
// 0. NaN has no place in the range and gives 0.
TEST(WordValue, CutsToTheWordSize) {
    const struct {
        double x;
        word_size bits;
        double word;
    } cases[] = {
        {128.0, BITS_8, -128.0},  // 127+1
        {200.0, BITS_8, -56.0},
        {300.0, BITS_8, 44.0},  // 200+100
        {255.0, BITS_8, -1.0},
        {255.0, BITS_16, 255.0},
        {3.5, BITS_16, 3.0},  // 7/2
        {-3.5, BITS_16, -3.0},
        {-0.5, BITS_16, 0.0},
        {32768.0, BITS_16, -32768.0},
        {65535.0, BITS_16, -1.0},
        {2147483647.0, BITS_32, 2147483647.0},
        // Outside the 32-bit range the value is clamped before it is cut.
        {1e10, BITS_32, 2147483647.0},
        {-1e10, BITS_32, -2147483648.0},
        {4294967295.0, BITS_32, 2147483647.0},
        {1e10, BITS_16, -1.0},
        {-1e10, BITS_8, 0.0},
        {std::numeric_limits<double>::infinity(), BITS_32, 2147483647.0},
        {std::numeric_limits<double>::quiet_NaN(), BITS_32, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(word_value(c.x, c.bits), c.word) << c.x << " bits " << static_cast<int>(c.bits);
    }
    // Each part is cut on its own: 200.5 truncates to 200 and wraps to -56, and -300 wraps to -300
    // + 256 = -44.
    EXPECT_EQ(base_n_cut({200.5, -300.0}, BITS_8), (calc_value{-56.0, -44.0}));
}

using binary_operator = double (*)(calculator&, calc_value, calc_value);

// These two adapters give the one-operand operators the signature of the others, so one loop can
// call them all; the second operand is dropped.
double not_of(calculator& calc, calc_value a, calc_value) { return base_not(calc, a); }
double neg_of(calculator& calc, calc_value a, calc_value) { return base_neg(calc, a); }

struct operator_case {
    const char* name;
    binary_operator op;
    double a;
    double b;
    word_size bits;
    double result;
};

// Operands are cut first and the result is cut again: 5 xnor 3 is the complement of 6, so -7, and
// negating -128 gives 128, which 8 bits read as -128. The remainder takes the sign of the
// dividend. A masked shift count may still exceed the word: 40 shifts every bit out to the left,
// while a right shift fills with the sign bit, so -1 stays -1. The remainder of -2147483648 by -1
// needs its own case because the quotient does not fit in 32 bits.
TEST(IntegerOperators, ResultsInEachWordSize) {
    const operator_case cases[] = {
        {"not", not_of, 0, 0, BITS_8, -1},
        {"not", not_of, 0, 0, BITS_16, -1},
        {"not", not_of, 0, 0, BITS_32, -1},
        {"not", not_of, 127, 0, BITS_8, -128},
        {"and", base_and, 12, 10, BITS_16, 8},
        {"and", base_and, 2.9, 3, BITS_16, 2},   // truncated toward zero
        {"and", base_and, 1e10, 1, BITS_32, 1},  // clamped to 2147483647
        {"or", base_or, 12, 10, BITS_16, 14},
        {"or", base_or, 0x80, 0, BITS_8, -128},
        {"xor", base_xor, 12, 10, BITS_16, 6},
        {"xnor", base_xnor, 5, 3, BITS_8, -7},
        {"xnor", base_xnor, 5, 3, BITS_32, -7},
        {"mod", base_mod, 7, 3, BITS_16, 1},
        {"mod", base_mod, -7, 3, BITS_16, -1},
        {"mod", base_mod, 7, -3, BITS_16, 1},
        {"mod", base_mod, -2147483648.0, -1, BITS_32, 0},
        {"mod", base_mod, 300, 7, BITS_8, 2},  // 300 is 44 in 8 bits
        {"neg", neg_of, 5, 0, BITS_16, -5},
        {"neg", neg_of, -128, 0, BITS_8, -128},
        {"neg", neg_of, -2147483648.0, 0, BITS_32, -2147483648.0},
        {"shl", base_shl, 1, 16, BITS_16, 0},
        {"shl", base_shl, 1, 15, BITS_16, -32768},
        {"shl", base_shl, 1, 31, BITS_32, -2147483648.0},
        {"shl", base_shl, 1, 40, BITS_32, 0},
        {"shl", base_shl, 1, 7, BITS_8, -128},
        {"shl", base_shl, 1, -1, BITS_32, 0},   // the count is b AND 255: 255
        {"shl", base_shl, 3, 256, BITS_32, 3},  // 256 AND 255 is 0
        {"shr", base_shr, -8, 1, BITS_32, -4},
        {"shr", base_shr, 1, 40, BITS_32, 0},
        {"shr", base_shr, -1, 40, BITS_32, -1},
        {"shr", base_shr, -2147483648.0, 31, BITS_32, -1},
        {"shr", base_shr, -128, 3, BITS_8, -16},
        {"shr", base_shr, 5, 256, BITS_16, 5},
    };
    for (const auto& c : cases) {
        testing::test_calculator t;
        // The operators read the word size from the settings, so it must be set before the call.
        t.calc.settings.bits = c.bits;
        EXPECT_EQ(c.op(t.calc, real_value(c.a), real_value(c.b)), c.result)
            << c.a << " " << c.name << " " << c.b << " in bits " << static_cast<int>(c.bits);
        // A raised error also returns 0, so this check is what tells the expected zeros from
        // failures.
        EXPECT_FALSE(error_pending(t.calc)) << c.name;
    }
}

// An imaginary part in either operand is a domain error. The divisor {0, 1} has a real part of
// zero and still reports the domain error, so the check for complex operands wins over the one for
// a zero divisor.
TEST(IntegerOperators, ComplexOperandsAndZeroDivisorRaise) {
    const calc_value complex{1.0, 2.0};
    const struct {
        binary_operator op;
        calc_value a;
        calc_value b;
    } cases[] = {
        {not_of, complex, {}},       {neg_of, complex, {}},       {base_and, complex, {1, 0}},
        {base_or, {1, 0}, complex},  {base_xor, complex, {1, 0}}, {base_xnor, {1, 0}, complex},
        {base_mod, complex, {1, 0}}, {base_mod, {1, 0}, {0, 1}},  {base_shl, {1, 0}, complex},
        {base_shr, complex, {1, 0}},
    };
    for (const auto& c : cases) {
        testing::test_calculator t;
        EXPECT_EQ(c.op(t.calc, c.a, c.b), 0.0);
        EXPECT_EQ(t.calc.errors.message.view(), "Domain Error");
    }
    testing::test_calculator t;
    EXPECT_EQ(base_mod(t.calc, real_value(7.0), real_value(0.4)), 0.0);  // 0.4 truncates to 0
    EXPECT_EQ(t.calc.errors.message.view(), "Division by Zero");
}

// n is a 32-bit integer whatever the word size; bits decides how many of its low bits count.
struct integer_case {
    std::int32_t n;
    word_size bits;
    int base;
    const char* text;
};

// Binary, octal and hexadecimal show the bit pattern at full width with leading zeros, decimal
// shows the signed value. An octal digit holds three bits, so 8, 16 and 32 bits need 3, 6 and 11
// digits, and the top digit holds only the 2, 1 or 2 bits left over: -1 starts with 3, 1 and 3. A
// base other than these four gives "?".
TEST(FormatInteger, TextsOfEachBaseAndWordSize) {
    const integer_case cases[] = {
        {-16, BITS_8, U_BIN, "1111 0000b"},
        {255, BITS_8, U_BIN, "1111 1111b"},  // FF h in 8 bits
        {5, BITS_16, U_BIN, "0000 0000 0000 0101b"},
        {-1, BITS_32, U_BIN, "1111 1111 1111 1111 1111 1111 1111 1111b"},
        {-1, BITS_8, U_OCT, "377o"},
        {8, BITS_8, U_OCT, "010o"},
        {-1, BITS_16, U_OCT, "177 777o"},
        {-1, BITS_32, U_OCT, "37 777 777 777o"},
        {-2147483648, BITS_32, U_OCT, "20 000 000 000o"},
        {8, BITS_32, U_OCT, "00 000 000 010o"},
        {-1, BITS_8, U_DEC, "-1d"},
        {255, BITS_8, U_DEC, "-1d"},
        {32767, BITS_16, U_DEC, "32767d"},
        {-2147483648, BITS_32, U_DEC, "-2147483648d"},
        {-1, BITS_8, U_HEX, "FFh"},
        {100, BITS_8, U_HEX, "64h"},
        {-1, BITS_16, U_HEX, "FFFFh"},
        {255, BITS_16, U_HEX, "00FFh"},
        {-1, BITS_32, U_HEX, "FFFF FFFFh"},
        {0x1234ABCD, BITS_32, U_HEX, "1234 ABCDh"},
        {0x1234ABCD, BITS_16, U_HEX, "ABCDh"},
        {1, BITS_16, 4, "?"},
        {1, BITS_16, -1, "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(integer_text(c.n, c.bits, c.base, false).view(), c.text)
            << c.n << " bits " << static_cast<int>(c.bits) << " base " << c.base;
    }
}

// The glyph flag leaves 8-bit binary as it is, narrows only the gaps in 16 bits, and narrows both
// digits and gaps in 32 bits, where a blank also precedes the b.
TEST(FormatInteger, GlyphsOfWideBinaryTexts) {
    const std::string blank(1, CHAR_NARROW_BLANK);
    const std::string z(1, CHAR_NARROW_ZERO);
    const std::string o(1, CHAR_NARROW_ONE);
    EXPECT_EQ(integer_text(-16, BITS_8, U_BIN, true).view(), "1111 0000b");
    EXPECT_EQ(integer_text(5, BITS_16, U_BIN, true).view(), "0000" + blank + "0000" + blank + "0000" + blank + "0101b");
    std::string wide;
    for (int group = 0; group < 8; ++group) {
        wide += group < 7 ? z + z + z + z + blank : z + o + z + o;
    }
    EXPECT_EQ(integer_text(5, BITS_32, U_BIN, true).view(), wide + blank + "b");
    // The other bases have no glyphs.
    EXPECT_EQ(integer_text(-1, BITS_32, U_HEX, true).view(), "FFFF FFFFh");
    EXPECT_EQ(integer_text(-1, BITS_32, U_OCT, true).view(), "37 777 777 777o");
}

// The same call is made before and after the error is raised, so only the pending error can
// account for the empty text.
TEST(FormatInteger, EmptyWhileAnErrorIsPending) {
    testing::test_calculator t;
    t.calc.settings.bits = BITS_8;
    EXPECT_EQ(format_integer(t.calc, 255, U_DEC, false).view(), "-1d");
    raise_error(t.calc, ERR_DOMAIN);
    EXPECT_TRUE(format_integer(t.calc, 255, U_DEC, false).empty());
}

}  // namespace
}  // namespace vexlor
