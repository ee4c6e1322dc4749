#pragma once
// The integer texts of Base-n mode: binary, octal, decimal and hexadecimal
// in 8, 16 or 32 bits.

#include <cstdint>

#include "common/bounded_text.h"
#include "core/settings.h"

namespace vexlor {

struct calculator;

// Narrow glyphs that let a 32-bit binary text fit the result line.
inline constexpr char CHAR_NARROW_BLANK = 29;
inline constexpr char CHAR_NARROW_ZERO = 30;
inline constexpr char CHAR_NARROW_ONE = 31;

// The text of n in `base` (U_BIN, U_OCT, U_DEC, U_HEX; any other value gives
// "?") after narrowing n to `bits`:
//   binary       every bit from the highest, a blank after each group of
//                four, then "b": 1111 0000b (-16 in 8 bits). With `glyph`,
//                16-bit texts use character 29 for the blanks; 32-bit texts
//                use 30, 31 and 29 for "0", "1" and the blank and put one
//                more 29 before the "b".
//   octal        3, 6 or 11 digits of the two's complement pattern, grouped
//                in threes from the right, then "o": 377o, 177 777o,
//                37 777 777 777o.
//   decimal      the signed value and "d": -1d.
//   hexadecimal  2, 4 or 8 digits, a blank after the fourth of eight, "h":
//                FFh, FFFFh, FFFF FFFFh.
short_text integer_text(std::int32_t n, word_size bits, int base, bool glyph);

// integer_text with the calculator's word size; empty while an error is
// pending (the result line then shows the message instead).
short_text format_integer(const calculator& calc, std::int32_t n, int base, bool glyph);

}  // namespace vexlor
