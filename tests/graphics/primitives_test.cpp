/*
 * Draws rectangles, ellipses, lines and single pixels on small surfaces and compares the result
 * with pictures typed as characters. Each test makes its own surfaces, white unless a colour is
 * given, and reads them back through picture_of and the shared legend. The last test checks no
 * picture: it feeds random coordinates to the drawing calls to exercise their clipping and
 * arithmetic.
 */
#include "graphics/primitives.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "graphics_test_support.h"

namespace vexlor {
namespace {

using testing::picture_of;
using pic = std::vector<std::string>;

const colour RED = rgb(255, 0, 0);
const colour BLUE = rgb(0, 0, 255);
const std::map<colour, char> legend{{WHITE, '.'}, {BLACK, '#'}, {RED, 'r'}, {BLUE, 'b'}};

TEST(FillRect, FillsTheBoxWithoutItsRightAndBottomEdges) {
    surface s = make_surface(6, 5);
    fill_rect(s, BLACK, BLACK, 1, 1, 4, 3);
    EXPECT_EQ(picture_of(s, legend), (pic{"......", ".###..", ".###..", "......", "......"}));
}

TEST(FillRect, OutlinesWhenTheColoursDifferAndPutsCornersInOrder) {
    surface s = make_surface(6, 5);
    // The corners come in reversed and are sorted to (0, 0) and (5, 4), so columns 0-4 and rows
    // 0-3 are covered. The first colour fills, the second outlines.
    fill_rect(s, RED, BLACK, 5, 4, 0, 0);
    EXPECT_EQ(picture_of(s, legend), (pic{"#####.", "#rrr#.", "#rrr#.", "#####.", "......"}));
    // Clipped: the outline along the surface's edge is not drawn where the
    // box's own edge lies outside.
    surface t = make_surface(4, 3);
    // The box spans columns -2 to 2 and rows 1 to 8, so only its top edge (row 1) and right edge
    // (column 2) are on the surface.
    fill_rect(t, RED, BLACK, -2, 1, 3, 9);
    EXPECT_EQ(picture_of(t, legend), (pic{"....", "###.", "rr#."}));
}

TEST(Pixel, SetsOnlyPixelsOnTheSurface) {
    surface s = make_surface(2, 2);
    pixel(s, 1, 0, BLACK);
    pixel(s, 2, 0, BLACK);
    pixel(s, -1, 1, BLACK);
    EXPECT_EQ(picture_of(s, legend), (pic{".#", ".."}));
}

TEST(PatternRect, ChecksFromTheSurfaceOrigin) {
    surface s = make_surface(5, 4);
    // The first colour goes where x + y is even: (1, 1) is black, (2, 1) red.
    pattern_rect(s, BLACK, RED, 1, 1, 5, 4);
    EXPECT_EQ(picture_of(s, legend), (pic{".....", ".#r#r", ".r#r#", ".#r#r"}));
}

TEST(Ellipse, FilledAndOutlinedCircles) {
    surface s = make_surface(7, 7);
    ellipse(s, true, RED, BLACK, 1, 1, 6, 6);
    EXPECT_EQ(picture_of(s, legend),
              (pic{".......", "..###..", ".#rrr#.", ".#rrr#.", ".#rrr#.", "..###..", "......."}));
    surface t = make_surface(7, 7, BLUE);
    // Without filling, the fill colour is ignored and the blue background shows through.
    ellipse(t, false, RED, BLACK, 0, 0, 7, 7);
    EXPECT_EQ(picture_of(t, legend),
              (pic{"bb###bb", "b#bbb#b", "#bbbbb#", "#bbbbb#", "#bbbbb#", "b#bbb#b", "bb###bb"}));
}

TEST(Ellipse, WideAndTinyBoxes) {
    surface s = make_surface(10, 4);
    // In a flat ellipse one row of the outline can be several pixels wide: row 1 has two at each
    // end, which join up with row 0 starting at column 2.
    ellipse(s, true, RED, BLACK, 0, 0, 10, 4);
    EXPECT_EQ(picture_of(s, legend), (pic{"..######..", "##rrrrrr##", "##rrrrrr##", "..######.."}));
    surface t = make_surface(4, 3);
    ellipse(t, true, RED, BLACK, 1, 1, 2, 2);  // one pixel
    ellipse(t, true, RED, BLACK, 3, 0, 3, 3);  // no width: nothing
    EXPECT_EQ(picture_of(t, legend), (pic{"....", ".#..", "...."}));
}

TEST(Ellipse, AClippedEllipseKeepsItsShape) {
    surface whole = make_surface(9, 9);
    ellipse(whole, true, RED, BLACK, 0, 0, 9, 9);
    surface part = make_surface(5, 5);
    // This is the same 9 by 9 box moved by -4 both ways, so pixel (x, y) must equal (x + 4, y + 4)
    // of the whole one. The curve therefore has to come from the full box, not from its visible
    // part.
    ellipse(part, true, RED, BLACK, -4, -4, 5, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(pixel_at(part, x, y), pixel_at(whole, x + 4, y + 4)) << x << "," << y;
        }
    }
}

TEST(Line, LeavesOutTheEndPointAndRoundsHalvesAwayFromTheStart) {
    surface s = make_surface(6, 3);
    // The exact heights at x = 0 to 3 are 0, 0.25, 0.5 and 0.75. The half at x = 2 goes to row 1,
    // away from the starting row.
    line(s, 0, 0, 4, 1, BLACK, false);
    line(s, 5, 0, 5, 0, RED, false);  // no length: nothing
    EXPECT_EQ(picture_of(s, legend), (pic{"##....", "..##..", "......"}));

    surface back = make_surface(6, 3);
    // Drawn backwards, the half at x = 2 goes to row 0 instead, so swapping the end points of a
    // line can change its pixels.
    line(back, 4, 1, 0, 0, BLACK, false);
    EXPECT_EQ(picture_of(back, legend), (pic{".##...", "...##.", "......"}));
}

TEST(Line, SteepDiagonalAndThickLines) {
    surface s = make_surface(5, 5);
    line(s, 1, 0, 2, 4, BLACK, false);
    // The red line is drawn second and covers the black pixel at (2, 2); its end point (4, 0)
    // stays white.
    line(s, 0, 4, 4, 0, RED, false);
    EXPECT_EQ(picture_of(s, legend), (pic{".#...", ".#.r.", "..r..", ".r#..", "r...."}));

    surface t = make_surface(5, 4);
    // A thick line gets its second pixel below when it runs flat and to the right when it runs
    // upright, as `u` shows. Without length it draws nothing even when thick.
    line(t, 0, 1, 5, 1, BLACK, true);
    line(t, 4, 0, 4, 0, RED, true);
    EXPECT_EQ(picture_of(t, legend), (pic{".....", "#####", "#####", "....."}));
    surface u = make_surface(4, 3);
    line(u, 1, 0, 1, 3, BLACK, true);
    EXPECT_EQ(picture_of(u, legend), (pic{".##.", ".##.", ".##."}));
}

TEST(Line, EndPointsFarOffTheSurfaceGiveTheSamePixelsAsTheFullLine) {
    // The line y = x / 2 through the origin, from far away.
    surface s = make_surface(8, 8);
    // The x distance is 4000000000, more than a 32-bit int holds, so the stepping needs wider
    // arithmetic.
    line(s, -2000000000, -1000000000, 2000000000, 1000000000, BLACK, false);
    surface t = make_surface(8, 8);
    line(t, -16, -8, 16, 8, BLACK, false);
    EXPECT_EQ(picture_of(s, legend), picture_of(t, legend));
    // No picture is compared after these two; they only have to return with the widest distances
    // int coordinates allow.
    line(s, INT_MIN, INT_MAX, INT_MAX, INT_MIN, RED, true);
    line(s, INT_MAX, INT_MAX, INT_MIN, INT_MIN, RED, true);
}

TEST(Polyline, SegmentsMeetWithoutTheLastPoint) {
    surface s = make_surface(5, 4);
    const std::array<surface_point, 4> points{{{0, 0}, {3, 0}, {3, 3}, {0, 3}}};
    // Each inner corner is drawn as the start of the next segment, so only (0, 3) is missing. The
    // path is not closed back to (0, 0).
    polyline(s, points, BLACK, false);
    EXPECT_EQ(picture_of(s, legend), (pic{"####.", "...#.", "...#.", ".###."}));
}

TEST(Primitives, NothingIsWrittenOutsideTheSurfaceWhateverTheCoordinates) {
    // Run under the sanitizer build: any write outside a buffer stops it.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> near(-40, 40);
    surface s = make_surface(13, 9);
    surface absent;
    for (int i = 0; i < 4000; ++i) {
        // The periods 2, 3 and 5 share no factor, so every mix of coordinate range, filling and
        // thickness comes up within 30 rounds.
        const bool wild = i % 2 == 0;
        const auto c = [&] { return wild ? any(random) : near(random); };
        // Separate declarators are evaluated left to right; calling c() inside an argument list
        // would leave the order of the draws unspecified.
        const int a = c(), b = c(), d = c(), e = c();
        for (surface* target : {&s, &absent}) {
            fill_rect(*target, RED, BLACK, a, b, d, e);
            fill_rect(*target, RED, RED, a, b, d, e);
            ellipse(*target, i % 3 == 0, RED, BLACK, a, b, d, e);
            line(*target, a, b, d, e, BLUE, i % 5 == 0);
            pattern_rect(*target, BLACK, WHITE, a, b, d, e);
            pixel(*target, a, b, BLACK);
        }
    }
    EXPECT_EQ(s.pixels.size(), 13U * 9U);
    EXPECT_TRUE(absent.pixels.empty());
}

}  // namespace
}  // namespace vexlor
