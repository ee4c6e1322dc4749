// The drawing canvas: colours, pen, clipping, shapes, and its image.

#include "core/drawing_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "core/calculator.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// The fixture is built anew for each test, so each starts with a white canvas, black as the colour
// and no pen position.
class drawing_canvas_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    // Collects the arguments in a vector that stays alive for the whole canvas_draw call.
    void draw(int opcode, std::initializer_list<double> args) {
        const std::vector<double> a(args);
        canvas_draw(t.calc, opcode, a);
    }
    // Matches the exact colour, so the counts rely on shapes being drawn without blended edges.
    int count(colour c) const {
        int n = 0;
        for (const colour px : t.calc.drawing.image.pixels) {
            n += px == c ? 1 : 0;
        }
        return n;
    }
    colour at(int x, int y) const { return pixel_at(t.calc.drawing.image, x, y); }
};

// Operation codes as canvas_draw expects them; they must match the codes it handles.
constexpr int LINE = 236, POINT = 237, COLOR = 238, RECT = 239, FILL_RECT = 240, FILL_CIRCLE = 242, CLEAR = 245,
              MOVE_TO = 247, LINE_TO = 248;

TEST_F(drawing_canvas_test, colour_components_are_clamped_and_truncated) {
    draw(COLOR, {2, -1, 0.5});
    // 0.5 * 255 is 127.5, which truncates to 127 where rounding would give 128.
    EXPECT_EQ(t.calc.drawing.current, rgb(255, 0, 127));
    // Clearing also resets the colour to black, which the shapes test relies on when it counts
    // black pixels after drawing in red.
    draw(CLEAR, {});
    EXPECT_EQ(t.calc.drawing.current, BLACK);
}

TEST_F(drawing_canvas_test, line_to_needs_a_pen_position_first) {
    // The first call only sets the pen position. The second draws from there, and ten units across
    // cover about 112 columns, hence the bound of 100.
    draw(LINE_TO, {5, 5});
    EXPECT_EQ(count(BLACK), 0);
    EXPECT_FALSE(has_drawing(t.calc));
    draw(LINE_TO, {-5, -5});
    EXPECT_GT(count(BLACK), 100);
    EXPECT_TRUE(has_drawing(t.calc));
}

TEST_F(drawing_canvas_test, lines_are_clipped_to_the_canvas) {
    draw(LINE, {20, 20, 30, 40});  // wholly outside the -10..10 view
    EXPECT_EQ(count(BLACK), 0);
    draw(LINE, {-20, 0, 20, 0});  // across: every column of row 89 or 90
    int row_pixels = 0;
    for (int x = 0; x < CANVAS_WIDTH; ++x) {
        row_pixels += at(x, 89) == BLACK || at(x, 90) == BLACK ? 1 : 0;
    }
    EXPECT_GE(row_pixels, CANVAS_WIDTH - 1);
    draw(POINT, {11, 0});  // outside: nothing
    draw(POINT, {0, 0});
    EXPECT_EQ(at(112, 89), BLACK);
}

TEST_F(drawing_canvas_test, shapes_land_where_their_corners_say) {
    draw(COLOR, {1, 0, 0});
    // The x range 0 to 5 covers columns 112 to 168, and y from 0 down to -5 covers rows 90 to 133,
    // since rows count downwards.
    draw(FILL_RECT, {0, 0, 5, -5});
    EXPECT_EQ(at(112, 90), rgb(255, 0, 0));
    EXPECT_EQ(at(168, 133), rgb(255, 0, 0));  // bottom edge of the box left out
    EXPECT_EQ(at(168, 134), WHITE);
    EXPECT_EQ(at(111, 100), WHITE);
    draw(CLEAR, {});
    draw(RECT, {-5, -5, 5, 5});
    EXPECT_EQ(at(112, 90), WHITE);  // an outline only
    EXPECT_GT(count(BLACK), 150);
    draw(CLEAR, {});
    draw(FILL_CIRCLE, {0, 0, 2});
    EXPECT_EQ(at(112, 89), BLACK);
    // Five units are about 44 rows, so a radius of 2 reaches some 18 rows from the centre. Row 60
    // is 29 rows above it and stays white.
    EXPECT_EQ(at(112, 60), WHITE);
}

TEST_F(drawing_canvas_test, the_image_reloads_into_a_new_canvas) {
    draw(COLOR, {0, 0, 1});
    draw(MOVE_TO, {-8, -8});
    draw(LINE_TO, {8, 8});
    const std::string image = canvas_image(t.calc);
    // A second calculator, so its pixels can only have come from the image.
    testing::test_calculator u;
    ASSERT_TRUE(
        load_canvas_image(u.calc, std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size())));
    EXPECT_TRUE(has_drawing(u.calc));
    EXPECT_EQ(u.calc.drawing.image.pixels, t.calc.drawing.image.pixels);  // pure blue survives the 16-bit image
    const std::array<std::uint8_t, 3> junk{1, 2, 3};
    EXPECT_FALSE(load_canvas_image(u.calc, junk));
    EXPECT_TRUE(has_drawing(u.calc));  // unchanged
}

}  // namespace
}  // namespace vexlor
