// The text form and the entry-line pictures of key codes.

#include "expression/tables/key_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "expression/entry/key_pictures.h"

namespace vexlor {
namespace {

// Checks how key codes become text through key_text and picture names through entry_pictures,
// under a decimal point and a decimal comma. The shared unit names and the two contexts feed both
// halves of the tests. Custom calls need a whole key sequence, which call_of builds, because their
// name is read from the keys after the call. For the picture tests, pictures copies the result
// into strings, while glyphs and join build the expected lists.
const std::array<std::string_view, 3> units{"km", "mile", "ft"};
// The two contexts differ in the separator alone, so a different result between them can only come
// from that setting.
const key_text_context point{DECIMAL_POINT, units};
const key_text_context comma{COMMA_POINT, units};

// Builds the call key, one name key per character and a closing digit. For "area" that is six
// keys: the call at index 0, the name at 1 to 4 and the digit at 5. The digit is no name key, so
// it marks where reading the name has to stop.
std::vector<key_code> call_of(key_code call, std::string_view name) {
    std::vector<key_code> keys{call};
    for (const char c : name) {
        // Without the cast, a character from 128 up would be negative wherever char is signed.
        keys.push_back(name_char_key(static_cast<unsigned char>(c)));
    }
    keys.push_back(KEY_DIGIT_1);
    return keys;
}

struct text_case {
    key_code code;
    std::string_view with_point;
    std::string_view with_comma;
};

// Passes a lone code, so nothing here can depend on neighbouring keys. Conversions read the shared
// unit list: conversion_key(1, 2) gives "mile>ft", while target 100 lies outside the three units
// and leaves its side empty, as "km>".
TEST(KeyText, SingleKeys) {
    const std::vector<text_case> cases{
        {KEY_DIGIT_7, "7", "7"},
        {KEY_DECIMAL_POINT, ".", ","},
        {KEY_EXPONENT, "e", "e"},
        {KEY_HEX_F, "F", "F"},
        {KEY_SUFFIX_O, "o", "o"},
        {36, "+", "+"},
        {KEY_COMMA, ",", "."},
        {5, "sin(", "sin("},
        {9, "^(2)", "^(2)"},
        {14, "sqRt ", "sqRt "},
        {114, "fmod(", "fmod("},
        {490, "clrDraw()", "clrDraw()"},
        {395, "AND", "AND"},
        {109, "", ""},  // a conversion without units has no text of its own
        {KEY_START_PAREN, "(", "("},
        {KEY_END_PAREN, ")", ")"},
        {KEY_START_PAREN_HIDDEN, "", ""},
        {KEY_END_PAREN_HIDDEN, "", ""},
        {KEY_START_BRACK_1, "[", "["},
        {KEY_END_BRACK_1, "]", "]"},
        {KEY_START_BRACK_2, "{", "{"},
        {KEY_END_BRACK_2, "}", "}"},
        {KEY_ANS, "(Ans)", "(Ans)"},
        {KEY_M_ANS, "(M_Ans)", "(M_Ans)"},
        {KEY_L_ANS, "(L_Ans)", "(L_Ans)"},
        {KEY_PI, "(pi)", "(pi)"},
        {KEY_E_CONSTANT, "(e)", "(e)"},
        {KEY_RAND_NUM, "(Rand)", "(Rand)"},
        {KEY_IMAGINARY, "(i)", "(i)"},
        {859, "x", "x"},
        {959, " > x", " > x"},
        {2105, "{F}", "{F}"},
        {3090, " > [A]", " > [A]"},
        {1011, " xMean ", " xMean "},
        {1016, " n ", " n "},
        {conversion_key(1, 2), "mile>ft", "mile>ft"},
        {conversion_key(0, 100), "km>", "km>"},
        {1403, "(calcMode)", "(calcMode)"},
        {1503, " > calcMode", " > calcMode"},
        {1600, "f1(x)", "f1(x)"},
        {1618, "f1()", "f1()"},
        {1650, " > f1(x)", " > f1(x)"},
        {1, "", ""},
        {5065, "", ""},
    };
    for (const text_case& c : cases) {
        // The code is streamed because all rows fail on the same line and could not be told apart
        // otherwise.
        EXPECT_EQ(key_text(c.code, point).view(), c.with_point) << c.code;
        EXPECT_EQ(key_text(c.code, comma).view(), c.with_comma) << c.code;
    }
}

TEST(KeyText, CustomCallsTakeTheirNameFromTheFollowingKeys) {
    const std::vector<key_code> f1 = call_of(KEY_FUNC1, "area");
    EXPECT_EQ(custom_name_at(f1, 0).view(), "area");
    EXPECT_EQ(key_text(f1, 0, point).view(), "area(");
    // The call at index 0 has already written the whole name. Joined in order, the six texts give
    // "area(1"; any text from a name key would repeat part of the name.
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(key_text(f1, i, point).view(), "") << i;  // the name keys have no text of their own
    }
    EXPECT_EQ(key_text(f1, 5, point).view(), "1");
    const std::vector<key_code> f2 = call_of(KEY_FUNC2, "go");
    // This call closes its own parentheses, even with a digit key behind it.
    EXPECT_EQ(key_text(f2, 0, point).view(), "go()");
    // A name longer than 24 characters is cut; a call at the end has no name.
    const std::vector<key_code> longer = call_of(KEY_FUNC1, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(custom_name_at(longer, 0).view(), "abcdefghijklmnopqrstuvwx");
    // Even with an empty name the call keeps its opening parenthesis.
    EXPECT_EQ(key_text(std::vector<key_code>{KEY_FUNC1}, 0, point).view(), "(");
    EXPECT_EQ(custom_name_at(f1, 99).view(), "");
    EXPECT_EQ(key_text(f1, 99, point).view(), "");
    // Codes 5256-5999 are name keys but no character: skipped.
    EXPECT_EQ(custom_name_at(std::vector<key_code>{KEY_FUNC1, 5065, 5300, 5066}, 0).view(), "AB");
}

// The name joins the units with character 0x80, where key_text shows ">". An index outside the
// list, such as 7 with three units, leaves that side empty.
TEST(KeyText, ConversionNames) {
    EXPECT_EQ(conversion_name(0, 1, units).view(), "km\x80mile");
    EXPECT_EQ(conversion_name(2, 7, units).view(), "ft\x80");
    const std::array<std::string_view, 1> long_unit{"abcdefghijklmnopqrstuvwxyz0123"};
    // Each unit is cut to 24 characters on its own, so a 30-character unit used twice gives 24 + 1
    // + 24. The literal is split after \x80 because the letters a to f would otherwise be read as
    // more hex digits.
    EXPECT_EQ(conversion_name(0, 0, long_unit).view(),
              "abcdefghijklmnopqrstuvwx\x80"
              "abcdefghijklmnopqrstuvwx");
}

std::vector<std::string> pictures(const std::vector<key_code>& keys, std::size_t position,
                                  const key_text_context& ctx) {
    const key_pictures p = entry_pictures(keys, position, ctx);
    std::vector<std::string> out;
    for (const std::string_view n : p.view()) {
        out.emplace_back(n);
    }
    return out;
}

// Spells out the expected picture names without glyph_name, so "(" becomes U_ASCII_40. The cast
// makes \x80 give 128 instead of a negative number.
std::vector<std::string> glyphs(std::string_view text) {
    std::vector<std::string> out;
    for (const char c : text) {
        out.push_back("U_ASCII_" + std::to_string(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct picture_case {
    key_code code;
    std::vector<std::string> with_point;
    std::vector<std::string> with_comma;
};

// A function with a picture of its own gives that picture and then a glyph for "(", as code 5
// does; code 114 is spelled glyph by glyph. Codes that store a value start with save_m, and 1403
// loses the parentheses it has as text.
TEST(KeyPictures, SingleKeys) {
    const std::vector<std::string> open = glyphs("(");
    const std::vector<picture_case> cases{
        {KEY_DIGIT_7, {"7"}, {"7"}},
        {KEY_DECIMAL_POINT, {"."}, {"U_ASCII_44"}},
        {KEY_HEX_A, {"A"}, {"A"}},
        {36, {"pluss"}, {"pluss"}},
        {KEY_COMMA, {"U_ASCII_44"}, {"."}},
        {14, {"square_root"}, {"square_root"}},
        {389, glyphs("<"), glyphs("<")},
        {395, glyphs("AND"), glyphs("AND")},
        {5, join({"sin"}, open), join({"sin"}, open)},
        {114, glyphs("fmod("), glyphs("fmod(")},
        {468, join({"INTEGRAL"}, open), join({"INTEGRAL"}, open)},
        {479, join({"SUMMATION"}, open), join({"SUMMATION"}, open)},
        {475, glyphs("fnMin("), glyphs("fnMin(")},
        {490, glyphs("clrDraw()"), glyphs("clrDraw()")},
        {109, {}, {}},
        {KEY_START_PAREN, {"start_paren"}, {"start_paren"}},
        {KEY_START_PAREN_HIDDEN, {}, {}},
        {KEY_END_PAREN_HIDDEN, {}, {}},
        {KEY_END_BRACK_2, {"end_brack_2"}, {"end_brack_2"}},
        {KEY_ANS, {"ans"}, {"ans"}},
        {KEY_M_ANS, {"m_ans"}, {"m_ans"}},
        {859, glyphs("x"), glyphs("x")},
        {959, join({"save_m"}, glyphs("x")), join({"save_m"}, glyphs("x"))},
        {2100, glyphs("{A}"), glyphs("{A}")},
        {1107, {"slope"}, {"slope"}},
        {conversion_key(0, 1), glyphs("km\x80mile"), glyphs("km\x80mile")},
        {1403, glyphs("calcMode"), glyphs("calcMode")},
        {1503, join({"save_m"}, glyphs("calcMode")), join({"save_m"}, glyphs("calcMode"))},
        {1606, glyphs("R1(\x97)"), glyphs("R1(\x97)")},
        {1656, join({"save_m"}, glyphs("R1(\x97)")), join({"save_m"}, glyphs("R1(\x97)"))},
        {1, {}, {}},
        {5065, {}, {}},
    };
    for (const picture_case& c : cases) {
        EXPECT_EQ(pictures({c.code}, 0, point), c.with_point) << c.code;
        EXPECT_EQ(pictures({c.code}, 0, comma), c.with_comma) << c.code;
    }
}

TEST(KeyPictures, CustomCallsDrawTheirName) {
    EXPECT_EQ(pictures(call_of(KEY_FUNC1, "ab"), 0, point), glyphs("ab("));
    EXPECT_EQ(pictures(call_of(KEY_FUNC2, "ab"), 0, point), glyphs("ab()"));
    EXPECT_TRUE(pictures(call_of(KEY_FUNC1, "ab"), 1, point).empty());
    EXPECT_EQ(pictures(call_of(KEY_FUNC1, "abcdefghijklmnopqrstuvwxyz"), 0, point),
              glyphs("abcdefghijklmnopqrstuvwx("));
    EXPECT_TRUE(pictures({KEY_DIGIT_1}, 1, point).empty());
}

// The names point into constant data: they stay valid after the keys and
// the unit names they came from are gone.
TEST(KeyPictures, NamesOutliveTheirKeys) {
    // Declared outside the block so that it can be read after the unit strings and keys are
    // destroyed.
    key_pictures p;
    {
        const std::vector<std::string> unit_storage{"in", "cm"};
        const std::array<std::string_view, 2> unit_views{unit_storage[0], unit_storage[1]};
        const std::vector<key_code> keys = call_of(KEY_FUNC1, "zz");
        p = entry_pictures(std::vector<key_code>{conversion_key(0, 1)}, 0, {DECIMAL_POINT, unit_views});
        const key_pictures q = entry_pictures(keys, 0, point);
        EXPECT_EQ(q.count, 3);
    }
    // "in", the separator and "cm" make five names. The check has to stop the test on failure,
    // since the lines below read up to index 4.
    ASSERT_EQ(p.count, 5);
    EXPECT_EQ(p.names[0], "U_ASCII_105");
    EXPECT_EQ(p.names[2], "U_ASCII_128");
    EXPECT_EQ(p.names[4], "U_ASCII_109");
}

}  // namespace
}  // namespace vexlor
