// The names of memory variables, statistics results, setup variables,
// stored functions and characters.

#include "expression/tables/names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/charset.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Checks the functions that turn an index or a character code into a name, mainly at the ends of
// each range and just outside, where the plain lookups give an empty string. The expected names
// above the ASCII range are built by one, which makes a one-character string from a code. Only
// get_stats_string needs a calculator, because it shows a box for an index it does not know.
std::string one(int c) { return std::string(1, static_cast<char>(c)); }

// The cases sit where one group of names gives way to the next: digits end at 9, capitals run from
// 10 to 35, small letters to 61 and Greek letters to 89. Then come [A] to [J], {A} to {J} and f1()
// to f9(), ending at 118.
TEST(Names, MemoryIndexBoundaries) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "R0"},
        {9, "R9"},
        {10, "A"},
        {35, "Z"},
        {36, "a"},
        {55, "t"},
        {56, "u"},
        {57, "v"},
        {59, "x"},
        {60, "y"},
        {61, "z"},
        {62, one(144)},
        {69, one(CHAR_THETA)},
        {89, one(171)},
        {90, "[A]"},
        {99, "[J]"},
        {100, "{A}"},
        {105, "{F}"},
        {109, "{J}"},
        {110, "f1()"},
        {118, "f9()"},
        {119, ""},
        {-1, ""},
    };
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(memory_name(index), name) << index;
    }
    // Every Greek memory variable is its own character.
    for (int i = 62; i <= 89; ++i) {
        // The index and the character code run in step: 62 gives 144 and 89 gives 144 + 27 = 171.
        EXPECT_EQ(memory_name(i), one(CHAR_FIRST_GREEK + i - 62)) << i;
    }
}

TEST(Names, StatisticsPicturesAndTexts) {
    EXPECT_EQ(stats_picture_name(0), "sum_xy");
    EXPECT_EQ(stats_picture_name(7), "std_dev-1_x");
    EXPECT_EQ(stats_picture_name(20), "stats_count");
    EXPECT_EQ(stats_picture_name(21), "");
    EXPECT_EQ(stats_text(1), " xMeanw ");
    EXPECT_EQ(stats_text(12), " ySD-1 ");
    EXPECT_EQ(stats_text(17), " a ");
    EXPECT_EQ(stats_text(-1), "");
    for (int i = 0; i < STATS_NAME_COUNT; ++i) {
        EXPECT_FALSE(stats_picture_name(i).empty()) << i;
        EXPECT_TRUE(stats_text(i).starts_with(' ') && stats_text(i).ends_with(' ')) << i;
    }
}

TEST(Names, StatsStringOutsideTheTableWarnsAndSaysNotDefined) {
    testing::test_calculator t;
    EXPECT_EQ(get_stats_string(t.calc, 20), " n ");
    EXPECT_TRUE(t.sys.boxes.empty());
    // Each bad index adds one box of its own, hence the two boxes expected below.
    for (const int bad : {21, -1}) {
        EXPECT_EQ(get_stats_string(t.calc, bad), "Not Defined ");
    }
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "get_stats_string");
    EXPECT_EQ(t.sys.boxes[0].text, "Stats string not defined");
}

TEST(Names, SettingsAndStoredFunctions) {
    const std::string th = one(CHAR_THETA);
    const std::vector<std::pair<int, std::string>> settings{
        {0, "angleMode"},  {3, "calcMode"}, {12, "tickCount"},  {19, "tStep"},      {20, th + "Max"}, {21, th + "Min"},
        {22, th + "Step"}, {23, "xMax"},    {28, "plotType3D"}, {29, "plotButton"}, {30, ""},         {-1, ""}};
    for (const auto& [index, name] : settings) {
        EXPECT_EQ(setting_name(index), name) << index;
    }
    // The numbers start at 100. From 112 on, X and Y alternate, so one pair takes two numbers: X1
    // and Y1 are 112 and 113, X3 and Y3 are 116 and 117.
    const std::vector<std::pair<int, std::string>> functions{
        {99, ""},       {100, "f1(x)"}, {105, "f6(x)"}, {106, "R1(" + th + ")"}, {111, "R6(" + th + ")"},
        {112, "X1(t)"}, {113, "Y1(t)"}, {116, "X3(t)"}, {117, "Y3(t)"},          {118, "f1()"},
        {126, "f9()"},  {127, ""}};
    for (const auto& [index, name] : functions) {
        EXPECT_EQ(stored_function_name(index), name) << index;
    }
}

TEST(Names, GlyphAndGreekNames) {
    EXPECT_EQ(glyph_name(0), "U_ASCII_0");
    EXPECT_EQ(glyph_name(','), "U_ASCII_44");
    EXPECT_EQ(glyph_name(128), "U_ASCII_128");
    EXPECT_EQ(glyph_name(CHAR_THETA), "U_ASCII_151");
    EXPECT_EQ(glyph_name(255), "U_ASCII_255");
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(glyph_name(static_cast<unsigned char>(c)), "U_ASCII_" + std::to_string(c));
    }
    const std::vector<std::pair<int, std::string_view>> greek{
        {143, ""},      {144, "alpha"}, {151, "theta"}, {157, "rho"},   {158, "sigma 0"}, {159, "sigma 1"},
        {164, "omega"}, {165, "Gamma"}, {168, "Pi"},    {171, "Omega"}, {172, ""},        {65, ""}};
    for (const auto& [c, name] : greek) {
        EXPECT_EQ(greek_letter_name(static_cast<unsigned char>(c)), name) << c;
    }
    // The names follow the code points: final sigma before sigma, capitals last.
    EXPECT_EQ(widen_char(158), U'\u03C2');
    EXPECT_EQ(widen_char(159), U'\u03C3');
}

}  // namespace
}  // namespace vexlor
