#include "graphics/text.h"

#include <gtest/gtest.h>

#include "graphics_test_support.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor {
namespace {

// The scripted platform's stand-in face: 8 pixels per character on a line of
// 16, ink in columns 1-6 and rows 3-12 of each cell.
using testing::picture_of;

bool inked(const surface& s, int x, int y) { return pixel_at(s, x, y) == BLACK; }

TEST(Text, HorizontalTextStartsAtThePointOrEndsThereWhenRightAligned) {
    scripted_platform sys;
    surface s = make_surface(60, 30);
    const text_box left = text(sys, s, "ab", 10, 5, true, false, TEXT_LEFT);
    EXPECT_EQ(left, (text_box{10, 5, 26, 21}));
    EXPECT_TRUE(inked(s, 11, 8));
    EXPECT_TRUE(inked(s, 16, 17));
    EXPECT_FALSE(inked(s, 10, 8));  // cell column 0 has no ink
    EXPECT_FALSE(inked(s, 11, 18));
    EXPECT_TRUE(inked(s, 19, 8));

    surface r = make_surface(60, 30);
    const text_box right = text(sys, r, "ab", 50, 5, true, false, TEXT_RIGHT);
    EXPECT_EQ(right, (text_box{34, 5, 50, 21}));
    EXPECT_TRUE(inked(r, 35, 8));
    EXPECT_TRUE(inked(r, 48, 8));
    EXPECT_FALSE(inked(r, 49, 8));
    EXPECT_EQ(sys.texts_rendered, (std::vector<std::string>{"ab", "ab"}));
}

TEST(Text, TurnedTextReadsUpwardsFromThePoint) {
    scripted_platform sys;
    surface s = make_surface(30, 40);
    const text_box box = text(sys, s, "x", 5, 30, false, false, TEXT_LEFT);
    EXPECT_EQ(box, (text_box{5, 22, 21, 30}));
    // Line pixel (u, v) lands at column 5 + v, row 30 - u - 1: the ink of
    // cell columns 1-6 fills rows 23-28, its rows 3-12 columns 8-17.
    for (int y = 20; y < 32; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool expected = x >= 8 && x <= 17 && y >= 23 && y <= 28;
            EXPECT_EQ(inked(s, x, y), expected) << x << "," << y;
        }
    }
    surface r = make_surface(30, 40);
    EXPECT_EQ(text(sys, r, "x", 5, 10, false, false, TEXT_RIGHT), (text_box{5, 10, 21, 18}));
    EXPECT_TRUE(inked(r, 8, 11));
    EXPECT_TRUE(inked(r, 17, 16));
    EXPECT_FALSE(inked(r, 8, 17));
}

TEST(Text, InkIsCutToTheLayoutBoxAndMeasuringDrawsNothing) {
    scripted_platform sys;
    surface s = make_surface(140, 30);
    // 14 characters are 112 pixels: the 13th cell (96-103) is drawn, the 14th not.
    const text_box box = text(sys, s, "abcdefghijklmn", 0, 0, true, false, TEXT_LEFT);
    EXPECT_EQ(box.right, 112);
    EXPECT_TRUE(inked(s, 97, 5));
    EXPECT_FALSE(inked(s, 105, 5));

    surface m = make_surface(20, 20);
    EXPECT_EQ(text(sys, m, "ab", 0, 0, true, true, TEXT_LEFT), (text_box{0, 0, 16, 16}));
    EXPECT_EQ(picture_of(m, {{WHITE, '.'}}), picture_of(make_surface(20, 20), {{WHITE, '.'}}));

    surface absent;
    EXPECT_EQ(text(sys, absent, "a", 3, 4, true, false, TEXT_LEFT), (text_box{3, 4, 11, 20}));
    surface edge = make_surface(4, 4);
    text(sys, edge, "abc", -5, -5, true, false, TEXT_LEFT);
    text(sys, edge, "abc", 2, 2, false, false, TEXT_RIGHT);
    EXPECT_TRUE(inked(edge, 0, 0));
}

}  // namespace
}  // namespace vexlor
