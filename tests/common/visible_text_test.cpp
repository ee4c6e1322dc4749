/*
 * Checks the functions that make arbitrary text fit to show: control bytes and malformed sequences
 * become \x escapes, and long text is cut to an excerpt ending in an ellipsis. The UTF-8 variant
 * escapes each byte of a bad sequence, while the 8-bit variant keeps high bytes as characters of
 * the set.
 */
#include "common/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vexlor {
namespace {

TEST(VisibleText, ControlBytesAndMalformedUtf8AreShownAsEscapes) {
    struct row {
        std::string in;
        std::string shown;
    };
    const row rows[] = {
        {"2+3", "2+3"},
        {"sin(θ)→x", "sin(θ)→x"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2J", "\\x1B[2J"},
        {"tab\there\x7f", "tab\\x09here\\x7F"},
        {"\xc2\x9b", "\\xC2\\x9B"},           // C1 control
        {"\xff\xfe", "\\xFF\\xFE"},           // no UTF-8 lead
        {"\xc0\xaf", "\\xC0\\xAF"},           // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // surrogate
        {"\xe2\x82", "\\xE2\\x82"},           // cut short
    };
    for (const row& r : rows) {
        EXPECT_EQ(visible_utf8(r.in), r.shown) << r.shown;
    }
}

TEST(VisibleText, LongTextsAreCutToAnExcerpt) {
    EXPECT_EQ(visible_utf8(std::string(40, '1')), std::string(40, '1'));
    // The default limit is 40 characters, and the ellipsis comes on top of it.
    EXPECT_EQ(visible_utf8(std::string(10'000'000, '1')), std::string(40, '1') + "…");
    std::string greek;
    for (int i = 0; i < 50; ++i) {
        greek += "π";
    }
    std::string forty;
    for (int i = 0; i < 40; ++i) {
        forty += "π";
    }
    // The limit counts characters, not bytes: 40 of these letters take 80 bytes.
    EXPECT_EQ(visible_utf8(greek), forty + "…");
    // An escape counts as the one character it stands for, so a limit of 2 still gives eight
    // visible characters before the ellipsis.
    EXPECT_EQ(visible_utf8(std::string(50, '\x1b'), 2), "\\x1B\\x1B…");
}

TEST(VisibleText, EightBitTextKeepsItsCharactersAndEscapesControls) {
    EXPECT_EQ(visible_8bit("km\x80mile \x90\x97"), "km\x80mile \x90\x97");  // arrow, Greek
    // The explicit length of 5 keeps the bytes after the embedded zero.
    EXPECT_EQ(visible_8bit(std::string("a\x1b\0\x7f\x85", 5)), "a\\x1B\\x00\\x7F\\x85");
    // A newline passes through here, but a carriage return is escaped.
    EXPECT_EQ(visible_8bit("two\nlines\r"), "two\nlines\\x0D");
}

}  // namespace
}  // namespace vexlor
