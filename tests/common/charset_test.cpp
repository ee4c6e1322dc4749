/*
 * Checks the conversion between the 8-bit character set and UTF-8 or UTF-16 in both directions.
 * Narrow bytes are widened and narrowed back, and the lossless flag must tell whether the text
 * survived. Text the set cannot hold must come out as question marks with the flag cleared.
 */
#include "common/charset.h"

#include <gtest/gtest.h>

#include <string>

namespace vexlor {
namespace {

// The Greek letters of the set, in order, as UTF-8.
constexpr const char* greek_utf8[28] = {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "κ", "λ", "μ", "ν", "ξ", "ρ",
                                        "ς", "σ", "τ", "υ", "φ", "ψ", "ω", "Γ", "Δ", "Λ", "Π", "Φ", "Ψ", "Ω"};

TEST(Charset, EveryGreekCharacterWidensAndNarrowsBack) {
    for (int i = 0; i < 28; ++i) {
        // The Greek codes are consecutive, so one index serves the byte, the UTF-8 table and the
        // code point table. Reordering one of them breaks the others.
        const auto c = static_cast<char>(CHAR_FIRST_GREEK + i);
        const std::string text(1, c);
        EXPECT_EQ(to_utf8(text), greek_utf8[i]) << i;
        const std::u16string wide = to_utf16(text);
        ASSERT_EQ(wide.size(), 1U);
        EXPECT_EQ(wide[0], greek_code_points[static_cast<std::size_t>(i)]);
        // Starts as false, so a true afterwards must have been written by the conversion.
        bool lossless = false;
        EXPECT_EQ(from_utf8(greek_utf8[i], &lossless), text);
        EXPECT_TRUE(lossless);
        EXPECT_EQ(from_utf16(wide, &lossless), text);
        EXPECT_TRUE(lossless);
    }
    EXPECT_EQ(to_utf8(std::string(1, static_cast<char>(CHAR_THETA))), "θ");
}

TEST(Charset, ArrowAndAsciiAndEveryByteRoundTrip) {
    EXPECT_EQ(to_utf8("km\x80mile"), "km→mile");
    EXPECT_EQ(from_utf8("km→mile"), "km\x80mile");
    // Codes from 128 up matter most here: each needs its own wide character, or two bytes would
    // narrow back to the same one.
    for (int b = 1; b < 256; ++b) {
        const std::string text(1, static_cast<char>(b));
        bool lossless = false;
        EXPECT_EQ(from_utf8(to_utf8(text), &lossless), text) << b;
        EXPECT_TRUE(lossless) << b;
        EXPECT_EQ(from_utf16(to_utf16(text), &lossless), text) << b;
        EXPECT_TRUE(lossless) << b;
    }
}

TEST(Charset, WhatTheSetLacksBecomesAQuestionMark) {
    const struct {
        std::string utf8;
        std::string narrow;
    } cases[] = {
        {"a€b", "a?b"},           // no euro sign in the set
        {"\xC3", "?"},            // cut sequence
        {"\xC0\xAF", "??"},       // overlong form
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"x😀y", "x?y"},          // beyond the basic plane
        {"\xC2\xAB", "?"},        // U+00AB: its byte is a Greek letter of the set
    };
    for (const auto& c : cases) {
        // Starts as true, the opposite of the expected result. Malformed input gives one mark for
        // each byte, while a well-formed character gives one mark however many bytes it has.
        bool lossless = true;
        EXPECT_EQ(from_utf8(c.utf8, &lossless), c.narrow) << c.utf8;
        EXPECT_FALSE(lossless);
    }
    bool lossless = true;
    // The hex escape ends at x, which is no hex digit, so this is a lone high surrogate followed
    // by a letter.
    EXPECT_EQ(from_utf16(u"\xD800x", &lossless), "?x");
    EXPECT_FALSE(lossless);
}

}  // namespace
}  // namespace vexlor
