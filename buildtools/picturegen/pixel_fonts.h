#pragma once
// The pixel fonts every label and glyph picture is drawn with. They are
// defined here, in our own tables, so that the pictures come out the same on
// every machine.
//
// - the label font: 5 by 7 capitals in a 9-row cell (rows 7 and 8 hold the
//   descenders), used for key labels and, emboldened, for the display glyphs;
// - the tiny font: 3 by 5 (a few letters 4 or 5 wide), for superscripts,
//   the legends on the big keys and the small-number bitmaps.
//
// A glyph's rows are bit patterns: bit (width - 1) is the leftmost column.

#include <array>
#include <cstdint>
#include <span>

namespace vexlor::picturegen {

inline constexpr int LABEL_FONT_ROWS = 9;
inline constexpr int LABEL_CAP_HEIGHT = 7;
inline constexpr int TINY_FONT_ROWS = 5;

struct font_glyph {
    char32_t code = 0;
    std::uint8_t width = 5;
    std::array<std::uint8_t, LABEL_FONT_ROWS> rows{};
};

struct pixel_font {
    std::span<const font_glyph> glyphs;
    int rows = 0;
};

// Bit `shift` (0 = the rightmost column) of a pattern row.
constexpr bool pattern_bit(std::uint8_t row, int shift) {
    return ((static_cast<unsigned>(row) >> static_cast<unsigned>(shift)) & 1U) != 0;
}

const pixel_font& label_font();
const pixel_font& tiny_font();

// The glyph of a code point; nothing when the font lacks it.
const font_glyph* find_glyph(const pixel_font& font, char32_t code);

// The first and last ink column of a glyph (both -1 for a blank glyph).
struct ink_span {
    int first = -1;
    int last = -1;
};
ink_span glyph_ink(const font_glyph& g, int rows);

}  // namespace vexlor::picturegen
