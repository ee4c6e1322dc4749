// Whole-calculator scenarios of the COMP face: taps and keys through the
// shell, checked on the calculator's records and on the rendered face.

#include <gtest/gtest.h>

#include <optional>

#include "frontend/render/glyph.h"
#include "frontend/render/render_pictures.h"
#include "graphics/gif_decoder.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

// The pixels the glyph `name` leaves on a white display at (x, y).
::testing::AssertionResult glyph_shown_at(const calculator& calc, const surface& face, std::string_view name, int x,
                                          int y, bool inverted = false) {
    const std::optional<surface> glyph = load_bitmap(display_picture_env(calc), name);
    if (!glyph.has_value()) {
        return ::testing::AssertionFailure() << "no bitmap " << name;
    }
    for (int row = 0; row < glyph->height; ++row) {
        for (int col = 0; col < glyph->width; ++col) {
            colour want = pixel_at(*glyph, col, row);
            want = inverted ? (~want & WHITE) : want;
            if (pixel_at(face, x + col, y + row) != want) {
                return ::testing::AssertionFailure() << name << " differs at (" << x + col << ", " << y + row << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(scenario_comp, two_plus_three_shows_five_in_the_result_glyphs) {
    shell_scenario s;
    s.press({D2, PLUS, D3});
    EXPECT_TRUE(s.entry_keys_are({34, 36, 35}));
    // 2 + 3 with the cursor after it: the three pictures from x = 20, then
    // the underscore.
    const int two = glyph_width(s.calc(), "2_dig");
    const int plus = glyph_width(s.calc(), "pluss");
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "2_dig", 20, 8));
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "pluss", 20 + two, 8));
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "3_dig", 20 + two + plus, 8));
    s.press(EQUALS);
    EXPECT_TRUE(s.result_is("5"));
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "5_dig", 20, 27));
    EXPECT_TRUE(s.no_boxes());
    EXPECT_TRUE(s.title_is("Vexlor (n=0)"));
    // The display after 2+3=, as looked at in frame_08.png.
    EXPECT_TRUE(s.region_checksum_is(0, 0, 240, 50, 0xE6615808U));
}

TEST(scenario_comp, the_keyboard_types_executes_and_clears) {
    shell_scenario s;
    s.type("12*3");
    s.key(named_key::ENTER);
    EXPECT_TRUE(s.result_is("36"));
    s.key(named_key::ESCAPE);
    EXPECT_TRUE(s.entry_keys_are({}));
    EXPECT_TRUE(s.result_is(""));
    s.type("(4~2)");  // ( 4 neg 2 ): a syntax error
    s.key(named_key::BACKSPACE);
    EXPECT_TRUE(s.entry_keys_are({3, 28, 17, 34}));
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_comp, a_tap_on_the_entry_line_puts_the_cursor_on_the_key_drawn_there) {
    shell_scenario s;
    s.press({D1, D2, D3});
    const int one = glyph_width(s.calc(), "1_dig");
    s.tap({20 + one + 1, 15});  // on the 2
    EXPECT_EQ(s.calc().entry.line.cursor, 1);
    // The key at the cursor is drawn inverted, and no underscore follows.
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "2_dig", 20 + one, 8, true));
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "1_dig", 20, 8));
}

TEST(scenario_comp, an_error_turns_the_ac_key_red_until_ac) {
    shell_scenario s;
    const surface before = s.last_frame();
    s.press({D1, DIVIDE, D0, EQUALS});
    EXPECT_TRUE(s.result_is("Division by Zero"));
    const std::uint32_t normal = region_checksum(before, 194, 192, 43, 22);
    EXPECT_NE(region_checksum(s.last_frame(), 194, 192, 43, 22), normal);
    s.press(AC);
    EXPECT_EQ(region_checksum(s.last_frame(), 194, 192, 43, 22), normal);
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_comp, a_long_entry_shows_the_arrow_on_the_side_where_it_is_cut) {
    shell_scenario s;
    for (int i = 0; i < 40; ++i) {
        s.press(D7);
    }
    // The cursor at the end: the first keys are hidden.
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "left_arrow", 9, 13));
    s.key(named_key::ENTER);
    s.press(RIGHT);  // after a result: the cursor goes to the start
    EXPECT_EQ(s.calc().entry.line.cursor, 0);
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "right_arrow", 224, 13));
    EXPECT_TRUE(glyph_shown_at(s.calc(), s.last_frame(), "7_dig", 20, 8, true));
    EXPECT_TRUE(s.no_boxes());
}

}  // namespace
}  // namespace vexlor::testing
