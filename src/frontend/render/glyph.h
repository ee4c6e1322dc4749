#pragma once
// Glyphs: the small bitmaps that text on the display is made of (token
// pictures, characters, the small-number pictures of the editors), drawn on
// the display colour, and the text lines built from them.

#include <string_view>

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// Draws the bitmap `name` with its top-left corner at (x, y) and returns its
// width (0 when it is missing, which shows "Bitmap not found: '%s'"). On a
// white display the bitmap is copied as stored (inverted with `invert`); on
// another display colour its white pixels are left out so that the glyph
// stands on that colour, and with `invert` it is copied inverted whole.
int draw_glyph(const calculator& calc, surface& target, std::string_view name, int x, int y, bool invert);

// The width of the bitmap `name`, measured once and then taken from the
// calculator's glyph width cache (a missing bitmap measures 0). When the
// cache is full, names not in it are measured each time.
int glyph_width(calculator& calc, std::string_view name);

// The bitmap that draws an entry-line or alpha-line picture: a text of one
// character is drawn by the picture of that character ("," "U_ASCII_44",
// "-" "neg", "." "decimal", digits "0_dig" ... "9_dig", "A"-"F" "hex_A" ...
// "hex_F", "_" "underline", "b" "base_bin", "d" "base_dec", "e" "Exp",
// "h" "base_hex", "o" "base_oct", any other its "U_ASCII_" glyph); a longer
// text is itself the bitmap's name.
std::string_view entry_glyph_name(std::string_view text);

// The bitmap of character `c` of the result line: digits, "." and "_" by
// their entry pictures, every other character by its "U_ASCII_" glyph (the
// result line's exponent, i and polar marks are characters of their own, so
// a letter there is always a letter).
std::string_view result_glyph_name(unsigned char c);

// Text line rows: row r covers y 17r + 8 to 17r + 25 of x 7-232; glyphs go
// from x = 20 and may use 202 pixels.
inline constexpr int TEXT_ROW_LEFT = 7;
inline constexpr int TEXT_ROW_RIGHT = 233;  // first column past the row
inline constexpr int TEXT_ROW_PITCH = 17;
inline constexpr int TEXT_ROW_TOP = 8;
inline constexpr int TEXT_ROW_HEIGHT = 18;
inline constexpr int TEXT_LINE_X = 20;
inline constexpr int TEXT_LINE_WIDTH = 202;

// Puts one glyph on text row `row`. With `clear`: the line's x position goes
// back to 0 and (when `draw`) the row is filled with the display colour.
// Otherwise the glyph `name` is drawn (when `draw`) at the line's x position
// and the position moves on by its width; a glyph that would pass the 202
// pixels is not drawn and gives 1. Returns 0 otherwise.
int line_put(calculator& calc, surface& target, std::string_view name, bool clear, int row, bool draw, bool invert);

}  // namespace vexlor
