#pragma once
// The small-number text of the list and matrix editors: formatted numbers
// drawn with the "SMALL_" bitmaps, and the fit of a value into a cell.

#include <string_view>

#include "common/bounded_text.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view SMALL_CHARACTER_CAPTION = "get_small_number_character_bitmap";
inline constexpr std::string_view SMALL_CHARACTER_TEXT = "bitmap not found";

// Cell widths, in pixels.
inline constexpr int CELL_WIDTH = 38;
inline constexpr int WIDE_CELL_WIDTH = 120;

// The bitmap of character `c`: "SMALL_0" ... "SMALL_9", "SMALL_START_PAREN",
// "SMALL_END_PAREN", "SMALL_PLUSS", "SMALL_COMMA", "SMALL_MINUS", "SMALL_DP",
// "SMALL_EQUAL", "SMALL_E" (for "E" and "e"), "SMALL_E_TO_X" (for "^") and
// "SMALL_IMAG" (for "i"). Any other character shows "bitmap not found"
// captioned "get_small_number_character_bitmap" and gives no name.
std::string_view small_number_bitmap(const calculator& calc, unsigned char c);

// The width of `text` in small-number bitmaps (characters without one
// count 0, and say so).
int small_text_width(calculator& calc, std::string_view text);

// Draws `text` left to right from x, or with `right_aligned` so that it ends
// at x (its last column is x - 1), with the top at y. Returns its width.
int draw_small_text(calculator& calc, surface& target, std::string_view text, int x, int y, bool right_aligned,
                    bool invert);

// The text of `value` for a cell: Float with 10 digits (with
// `current_format`, the result format and digits in force), or, when that is
// wider than the cell (38 pixels, 120 with `wide`), Scientific with 8, 7, ...
// 0 digits, the first that fits (0 digits when none does). The format chosen
// for a value is kept in the cell format cache and used again at once; the
// wide field is neither looked up nor kept.
short_text cell_number_text(calculator& calc, double value, bool current_format, bool wide);

}  // namespace vexlor
