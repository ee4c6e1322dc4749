// Glyphs on the display: names, the display colour rules, the width cache,
// text lines and the small-number text of the editors.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>

#include "frontend/render/glyph.h"
#include "frontend/render/glyph_small_number.h"
#include "graphics/gif_writer.h"
#include "graphics/resources.h"
#include "support/test_support.h"

namespace vexlor::testing {
namespace {

constexpr colour SKY = rgb(170, 200, 255);

// A calculator whose pictures are a few test bitmaps: each is `width`
// columns by 3 rows, black in column 0 and white elsewhere.
struct glyph_fixture : ::testing::Test {
    test_calculator t;
    resource_registry pictures;
    std::deque<std::string> bytes;

    glyph_fixture() { t.calc.display.resources = &pictures; }

    void add_bitmap(std::string_view name, int width) {
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * 3, 1);
        for (int row = 0; row < 3; ++row) {
            indices[static_cast<std::size_t>(row * width)] = 0;
        }
        const std::array<colour, 2> palette{BLACK, WHITE};
        bytes.push_back(*encode_gif(width, 3, palette, indices));
        const std::string& b = bytes.back();
        register_resource(pictures, resource_kind::BITMAP, name,
                          {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()});
    }
};

TEST(glyph_names, one_character_texts_map_to_their_pictures_in_each_line) {
    struct row {
        std::string_view text;
        std::string_view entry;
        std::string_view result;
    };
    constexpr std::array<row, 12> rows{{
        {",", "U_ASCII_44", "U_ASCII_44"},
        {"-", "neg", "U_ASCII_45"},
        {".", "decimal", "decimal"},
        {"0", "0_dig", "0_dig"},
        {"9", "9_dig", "9_dig"},
        {"C", "hex_C", "U_ASCII_67"},
        {"_", "underline", "underline"},
        {"b", "base_bin", "U_ASCII_98"},
        {"e", "Exp", "U_ASCII_101"},
        {"o", "base_oct", "U_ASCII_111"},
        {"\x97", "U_ASCII_151", "U_ASCII_151"},
        {"x", "U_ASCII_120", "U_ASCII_120"},
    }};
    for (const row& r : rows) {
        EXPECT_EQ(entry_glyph_name(r.text), r.entry) << r.text;
        EXPECT_EQ(result_glyph_name(static_cast<unsigned char>(r.text[0])), r.result) << r.text;
    }
    EXPECT_EQ(entry_glyph_name("start_paren"), "start_paren");
}

TEST_F(glyph_fixture, a_glyph_is_copied_on_white_and_stands_on_another_display_colour) {
    add_bitmap("g", 3);
    struct row {
        colour display;
        bool invert;
        colour ink;    // what column 0 shows
        colour paper;  // what the other columns show
    };
    constexpr std::array<row, 4> rows{{
        {WHITE, false, BLACK, WHITE},
        {WHITE, true, WHITE, BLACK},
        {SKY, false, BLACK, SKY},  // the white of the glyph lets the display show
        {SKY, true, WHITE, BLACK},
    }};
    for (const row& r : rows) {
        t.calc.display.settings.display_colour = r.display;
        surface s = make_surface(10, 5, r.display);
        EXPECT_EQ(draw_glyph(t.calc, s, "g", 2, 1, r.invert), 3);
        EXPECT_EQ(pixel_at(s, 2, 1), r.ink);
        EXPECT_EQ(pixel_at(s, 4, 3), r.paper);
        EXPECT_EQ(pixel_at(s, 5, 1), r.display);  // beside the glyph
    }
}

TEST_F(glyph_fixture, widths_are_measured_once_and_a_missing_bitmap_measures_zero) {
    add_bitmap("wide", 7);
    EXPECT_EQ(glyph_width(t.calc, "wide"), 7);
    EXPECT_EQ(glyph_width(t.calc, "wide"), 7);
    EXPECT_EQ(t.calc.display.glyph_widths.count, 1);
    EXPECT_EQ(glyph_width(t.calc, "absent"), 0);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Bitmap Error");
    EXPECT_EQ(glyph_width(t.calc, "absent"), 0);  // cached: no second box
    EXPECT_EQ(t.sys.boxes.size(), 1U);

    // Names sharing their first 14 characters are told apart; a name beyond
    // the cache's room is measured each time.
    add_bitmap("alpha_output_text", 4);
    add_bitmap("alpha_output_text_label", 5);
    EXPECT_EQ(glyph_width(t.calc, "alpha_output_text"), 4);
    EXPECT_EQ(glyph_width(t.calc, "alpha_output_text_label"), 5);
    const std::string long_name(40, 'n');
    add_bitmap(long_name, 6);
    const int before = t.calc.display.glyph_widths.count;
    EXPECT_EQ(glyph_width(t.calc, long_name), 6);
    EXPECT_EQ(t.calc.display.glyph_widths.count, before);
}

TEST_F(glyph_fixture, a_full_cache_still_measures_new_names) {
    t.calc.display.glyph_widths.count = GLYPH_WIDTH_CACHE_SIZE;
    add_bitmap("late", 9);
    EXPECT_EQ(glyph_width(t.calc, "late"), 9);
    EXPECT_EQ(t.calc.display.glyph_widths.count, GLYPH_WIDTH_CACHE_SIZE);
}

TEST_F(glyph_fixture, line_put_fills_its_row_and_refuses_a_glyph_past_the_line) {
    add_bitmap("w100", 100);
    t.calc.display.settings.display_colour = SKY;
    surface s = make_surface(240, 60, BLACK);
    EXPECT_EQ(line_put(t.calc, s, {}, true, 1, true, false), 0);
    EXPECT_EQ(pixel_at(s, 7, 25), SKY);  // row 1: y 25-42, x 7-232
    EXPECT_EQ(pixel_at(s, 232, 42), SKY);
    EXPECT_EQ(pixel_at(s, 233, 30), BLACK);
    EXPECT_EQ(pixel_at(s, 30, 43), BLACK);
    EXPECT_EQ(line_put(t.calc, s, "w100", false, 1, true, false), 0);
    EXPECT_EQ(line_put(t.calc, s, "w100", false, 1, true, false), 0);
    EXPECT_EQ(pixel_at(s, 120, 25), BLACK);  // the second glyph's column 0 at x = 20 + 100
    EXPECT_EQ(line_put(t.calc, s, "w100", false, 1, true, false), 1);
    EXPECT_EQ(t.calc.display.line_x, 200);
    EXPECT_EQ(pixel_at(s, 220, 25), SKY);  // not drawn
}

TEST_F(glyph_fixture, small_numbers_use_their_bitmaps_and_refuse_other_characters) {
    struct row {
        char c;
        std::string_view name;
    };
    constexpr std::array<row, 8> rows{{{'7', "SMALL_7"},
                                       {'(', "SMALL_START_PAREN"},
                                       {'+', "SMALL_PLUSS"},
                                       {'.', "SMALL_DP"},
                                       {'E', "SMALL_E"},
                                       {'e', "SMALL_E"},
                                       {'^', "SMALL_E_TO_X"},
                                       {'i', "SMALL_IMAG"}}};
    for (const row& r : rows) {
        EXPECT_EQ(small_number_bitmap(t.calc, static_cast<unsigned char>(r.c)), r.name);
    }
    EXPECT_TRUE(t.sys.boxes.empty());
    EXPECT_EQ(small_number_bitmap(t.calc, 'x'), "");
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "get_small_number_character_bitmap");
    EXPECT_EQ(t.sys.boxes[0].text, "bitmap not found");
}

struct small_fixture : glyph_fixture {
    small_fixture() {
        // Digits 4 pixels, the rest 3: "1.5" is 11 pixels wide.
        for (char c = '0'; c <= '9'; ++c) {
            add_bitmap(std::string("SMALL_") + c, 4);
        }
        for (const std::string_view n : {"SMALL_DP", "SMALL_MINUS", "SMALL_E", "SMALL_PLUSS"}) {
            add_bitmap(n, 3);
        }
    }
};

TEST_F(small_fixture, text_is_drawn_from_x_or_ending_at_x) {
    surface s = make_surface(60, 5);
    EXPECT_EQ(draw_small_text(t.calc, s, "1.5", 10, 0, false, false), 11);
    EXPECT_EQ(pixel_at(s, 10, 0), BLACK);
    EXPECT_EQ(pixel_at(s, 14, 0), BLACK);  // the point after one digit
    s = make_surface(60, 5);
    EXPECT_EQ(draw_small_text(t.calc, s, "1.5", 40, 0, true, false), 11);
    EXPECT_EQ(pixel_at(s, 29, 0), BLACK);  // 40 - 11
    EXPECT_EQ(pixel_at(s, 28, 0), WHITE);
}

TEST_F(small_fixture, a_cell_value_too_wide_goes_scientific_and_keeps_its_format) {
    // 123456789 in Float is 9 digits (36 pixels) and fits; 1234567891 does
    // not and is shown in Scientific with the most digits that fit (6 digits:
    // exactly 38 pixels).
    EXPECT_EQ(cell_number_text(t.calc, 123456789.0, false, false).view(), "123456789");
    EXPECT_EQ(cell_number_text(t.calc, 1234567891.0, false, false).view(), "1.234568e9");
    EXPECT_EQ(t.calc.display.cell_formats.count, 2);
    EXPECT_TRUE(t.calc.display.cell_formats.entries[1].scientific);
    EXPECT_EQ(cell_number_text(t.calc, 1234567891.0, false, false).view(), "1.234568e9");
    EXPECT_EQ(t.calc.display.cell_formats.count, 2);  // found, not added again
    // The wide field has room for it and is not cached.
    EXPECT_EQ(cell_number_text(t.calc, 1234567891.0, false, true).view(), "1234567891");
    EXPECT_EQ(t.calc.display.cell_formats.count, 2);
    // A full cache gives up an entry for the new value.
    t.calc.display.cell_formats.count = CELL_FORMAT_CACHE_SIZE;
    EXPECT_EQ(cell_number_text(t.calc, 7.0, false, false).view(), "7");
    EXPECT_EQ(t.calc.display.cell_formats.count, CELL_FORMAT_CACHE_SIZE);
    int sevens = 0;
    for (const cell_format_entry& e : t.calc.display.cell_formats.entries) {
        sevens += e.value == 7.0 ? 1 : 0;
    }
    EXPECT_EQ(sevens, 1);
}

}  // namespace
}  // namespace vexlor::testing
