// Composing whole faces with the real picture set: every face in every skin
// and at both brightness extremes without a missing picture, the pictures
// the settings choose, the pressed look and the display colour.

#include "frontend/render/render_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/render/render_pictures.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

// Whether the picture `name` stands on top at (x, y) of the face: drawing it
// there again changes nothing.
::testing::AssertionResult picture_on_top(const calculator& calc, const surface& face, std::string_view name, int x,
                                          int y, bool transparent, bool per_skin = false) {
    // The copy is drawn on with the current settings of calc, so calc must still have the skin and
    // brightness the face was rendered with. Equal pixels mean that the picture is there and
    // nothing different covers it; with a transparent picture, the pixels it leaves alone prove
    // nothing.
    surface again = face;
    draw_face_picture(calc, again, name, x, y, transparent, true, per_skin);
    if (again.pixels == face.pixels) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " is not what the face shows at (" << x << ", " << y << ")";
}

constexpr std::array<calc_face, 3> CALC_FACES{BASE_MODE, COMP_MODE, STATS_MODE};

TEST(render_face, every_calc_face_renders_in_every_skin_and_brightness_without_a_missing_picture) {
    shell_scenario s;
    calculator& calc = s.calc();
    // 3 faces, 3 skins, 3 brightness values and 2 marks make 54 frames. The boxes are not cleared
    // between them here, so after a failure the first message is the one to read.
    for (const calc_face face : CALC_FACES) {
        for (int skin = 0; skin < 3; ++skin) {
            for (const int brightness : {0, 128, 255}) {
                for (const bool comma : {false, true}) {
                    calc.settings.face = face;
                    calc.display.settings.skin = skin;
                    calc.display.settings.brightness = brightness;
                    calc.settings.mark = comma ? COMMA_POINT : DECIMAL_POINT;
                    s.frame();
                    EXPECT_TRUE(s.no_boxes()) << face << " skin " << skin << " brightness " << brightness;
                }
            }
        }
    }
    // The alpha keyboard is started in the state the loops left: STATS, skin 2, brightness 255 and
    // the decimal comma.
    start_alpha_entry(calc, ALPHA_CONSTANT_UNIT);
    s.frame();
    EXPECT_TRUE(s.no_boxes());
}

TEST(render_face, brightness_shifts_every_key_colour_and_leaves_the_display_alone) {
    shell_scenario s;
    calculator& calc = s.calc();
    // 128 is the neutral brightness the other two frames are measured against: 0 moves each
    // channel down by 64 and 255 moves it up by 63, clamped to 0-255. A channel of 200 becomes 136
    // and 255, one of 30 becomes 0 and 93.
    calc.display.settings.brightness = 128;
    const surface normal = s.frame();
    calc.display.settings.brightness = 0;
    const surface dark = s.frame();
    calc.display.settings.brightness = 255;
    const surface light = s.frame();
    int shifted = 0;
    for (int y = 192; y < FACE_HEIGHT; ++y) {  // the big keys and the background around them
        for (int x = 0; x < FACE_WIDTH; ++x) {
            const colour c = pixel_at(normal, x, y);
            const auto moved = [c](int d) {
                const auto ch = [d](int v) { return std::clamp(v + d, 0, 255); };
                return rgb(ch(red_of(c)), ch(green_of(c)), ch(blue_of(c)));
            };
            // A pixel counts when both the dark and the light frame match. Counting gives one
            // failure for a wrong area instead of one for each pixel in it.
            shifted += pixel_at(dark, x, y) == moved(-64) && pixel_at(light, x, y) == moved(63) ? 1 : 0;
        }
    }
    EXPECT_EQ(shifted, FACE_WIDTH * (FACE_HEIGHT - 192));
    EXPECT_EQ(pixel_at(dark, 120, 40), WHITE);  // the display keeps its colour
}

TEST(render_face, the_decimal_comma_shows_on_the_keys_of_comp_and_stats) {
    shell_scenario s;
    calculator& calc = s.calc();
    calc.settings.mark = COMMA_POINT;
    const surface comp = s.frame();
    EXPECT_TRUE(picture_on_top(calc, comp, "small_dot_button_gif", 83, 162, true));
    EXPECT_TRUE(picture_on_top(calc, comp, "comma_button_gif", 51, 270, true, true));
    calc.settings.face = STATS_MODE;
    const surface stats_comma = s.frame();
    calc.settings.mark = DECIMAL_POINT;
    const surface stats_point = s.frame();
    EXPECT_TRUE(picture_on_top(calc, stats_comma, "comma_button_gif", 51, 270, true, true));
    // In STATS the small key at (83, 162) looks the same with either mark, unlike in COMP; of
    // these two keys just the big one at (51, 270) changes.
    EXPECT_EQ(region_checksum(stats_comma, 83, 162, 36, 18), region_checksum(stats_point, 83, 162, 36, 18));
    EXPECT_NE(region_checksum(stats_comma, 51, 270, 43, 22), region_checksum(stats_point, 51, 270, 43, 22));
}

TEST(render_face, the_mode_line_and_the_sigma_key_follow_the_dynamic_mode) {
    shell_scenario s;
    calculator& calc = s.calc();
    calc.keypad.dynamic_mode = LIST_MODE;
    const surface comp = s.frame();
    EXPECT_TRUE(picture_on_top(calc, comp, "enun_comp", 4, 54, false));
    EXPECT_TRUE(picture_on_top(calc, comp, "enun_list_dark", 121, 54, false));
    EXPECT_TRUE(picture_on_top(calc, comp, "list_button_gif", 147, 192, true, true));
    calc.settings.face = BASE_MODE;
    const surface base = s.frame();
    // The dynamic mode is still LIST_MODE, but this place on the mode line now names BASE, where
    // the COMP face showed the list.
    EXPECT_TRUE(picture_on_top(calc, base, "enun_base", 121, 54, false));
    calc.display.settings.skin = 7;  // acts as the colourful skin
    EXPECT_EQ(skinned_name(calc, "ac_button_gif").view(), "ac_button_gif_0");
    // No frame is drawn with skin 7, so this covers the two frames above and the name lookup.
    EXPECT_TRUE(s.no_boxes());
}

TEST(render_face, impossible_states_are_reported_and_drawn_around) {
    shell_scenario s;
    calculator& calc = s.calc();
    calc.settings.face = static_cast<calc_face>(9);
    s.frame();
    EXPECT_TRUE(s.boxes_are({{"Bitmap error", "bitmap not found"}}));
    // Cleared so that the second check sees just the box of its own frame; the face is made valid
    // again for the same reason.
    s.sys().boxes.clear();
    calc.settings.face = COMP_MODE;
    start_alpha_entry(calc, 11);
    s.frame();
    EXPECT_TRUE(s.boxes_are({{"Bitmap error", "No prompt defined for alpha entry"}}));
}

TEST(render_face, a_missing_picture_says_so) {
    test_calculator t;
    surface face = make_surface(FACE_WIDTH, FACE_HEIGHT);
    render_face(t.calc, face, {});  // no pictures installed
    // Only the first box is checked, since others may follow for the pictures after the
    // background. The name in it already carries the skin suffix.
    ASSERT_FALSE(t.sys.boxes.empty());
    EXPECT_EQ(t.sys.boxes[0].caption, "Resource Error");
    EXPECT_EQ(t.sys.boxes[0].text, "GIF resource not found: 'background_gif_0'");
}

TEST(render_face, a_pressed_button_moves_one_pixel_up_and_left) {
    shell_scenario s;
    const surface released = s.frame();
    const button_rect& r = calc_buttons[D7];
    s.calc().keypad.pressed = pressed_button{true, r};
    const surface pressed = s.frame();
    // The source and target areas overlap, one pixel apart, so the expected pixels must come from
    // the frame without the pressed look.
    const pressed_copy c = pressed_look_copy(r);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(pixel_at(pressed, c.dest_x + x, c.dest_y + y),
                      pixel_at(released, c.source_x + x, c.source_y + y));
        }
    }
    EXPECT_EQ(pixel_at(pressed, r.x0, r.y0), pixel_at(released, r.x0, r.y0));  // the edge stays
}

TEST(render_face, a_coloured_display_shows_through_the_white_of_the_glyphs) {
    shell_scenario s;
    constexpr colour SKY = rgb(170, 200, 255);
    s.calc().display.settings.display_colour = SKY;
    s.press({D8, EQUALS});
    ASSERT_TRUE(s.result_is("8"));
    // The ink count proves that the 8 was drawn, for an empty display would also leave other at 0.
    // The second count takes pixels that are neither black nor the display colour, so white left
    // around a glyph would fail the test.
    int ink = 0;
    int other = 0;
    for (int y = 6; y < 47; ++y) {
        for (int x = 7; x < 233; ++x) {
            const colour c = pixel_at(s.last_frame(), x, y);
            ink += c == BLACK ? 1 : 0;
            other += c != BLACK && c != SKY ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace vexlor::testing
