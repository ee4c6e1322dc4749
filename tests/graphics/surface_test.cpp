/*
 * Checks when a surface counts as absent and how copies behave at the edges of source and
 * destination. Pictures are drawn through `ink` and read back through `legend`, which must stay
 * exact inverses of each other.
 */
#include "graphics/surface.h"

#include <gtest/gtest.h>

#include <climits>

#include "graphics_test_support.h"

namespace vexlor {
namespace {

using testing::picture_of;
using testing::surface_from;

const std::map<char, colour> ink{{'.', WHITE}, {'#', BLACK}, {'r', rgb(255, 0, 0)}, {'m', rgb(255, 0, 255)}};
const std::map<colour, char> legend{{WHITE, '.'}, {BLACK, '#'}, {rgb(255, 0, 0), 'r'}, {rgb(255, 0, 255), 'm'}};

TEST(Surface, SizesOutsideTheLimitsGiveAnAbsentSurface) {
    EXPECT_TRUE(make_surface(0, 5).absent());
    EXPECT_TRUE(make_surface(5, -1).absent());
    EXPECT_TRUE(make_surface(MAX_SURFACE_SIDE + 1, 1).absent());
    const surface s = make_surface(3, 2, BLACK);
    EXPECT_FALSE(s.absent());
    EXPECT_EQ(s.pixels.size(), 6U);
    EXPECT_EQ(pixel_at(s, 2, 1), BLACK);
    EXPECT_EQ(pixel_at(s, 3, 1), BLACK);  // outside
    surface bad;
    bad.width = 10;
    bad.height = 10;  // no pixels behind the size
    // The size alone would accept (1, 1), so the checks must also look at the pixel buffer;
    // otherwise put_pixel would write into an empty vector.
    EXPECT_TRUE(bad.absent());
    put_pixel(bad, 1, 1, WHITE);
    EXPECT_FALSE(on_surface(bad, 1, 1));
}

TEST(Surface, CopiesAreClippedOnBothSides) {
    const surface source = surface_from({"rr#", "r#r", "#rr"}, ink);
    surface dest = make_surface(4, 3);
    // Source row 0 falls above the destination and source column 2 lands past its right edge,
    // leaving two columns of rows 1 and 2.
    copy_surface(dest, 2, -1, source, 0, 0, 3, 3);
    EXPECT_EQ(picture_of(dest, legend), (std::vector<std::string>{"..r#", "..#r", "...."}));

    surface dest2 = make_surface(4, 3);
    copy_surface(dest2, 0, 0, source, 1, 1, 10, 10);  // only the 2 by 2 the source has
    EXPECT_EQ(picture_of(dest2, legend), (std::vector<std::string>{"#r..", "rr..", "...."}));

    surface dest3 = make_surface(2, 2);
    // Adding a size to these positions would overflow int, so clipping cannot simply compute the
    // far corner.
    copy_surface(dest3, INT_MIN, INT_MAX, source, INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    // This source box ends before column 0 and row 0, so nothing is copied.
    copy_surface(dest3, 0, 0, source, -5, -5, 3, 3);
    EXPECT_EQ(picture_of(dest3, legend), (std::vector<std::string>{"..", ".."}));
}

TEST(Surface, AKeyedCopyLeavesTheKeyColourOut) {
    const surface source = surface_from({"mr", "#m"}, ink);
    surface dest = surface_from({"...", "..."}, ink);
    copy_surface_keyed(dest, 1, 0, source, 0, 0, 2, 2, rgb(255, 0, 255));
    EXPECT_EQ(picture_of(dest, legend), (std::vector<std::string>{"..r", ".#."}));
}

}  // namespace
}  // namespace vexlor
