#pragma once
// The texts of results: one real part, a complex value in the current
// complex format, and a value as typing would produce it.

#include <cstdint>

#include "common/bounded_text.h"
#include "core/value.h"

namespace vexlor {

struct calculator;

// What the last evaluation left: a scalar, or a matrix or list in its answer.
enum class answer_kind : std::uint8_t { SCALAR, MATRIX, LIST };

// The text that stands for one real number:
//   - while an error is pending, its message ("Domain Error", or
//     "Domain Error (line 3)" for an error in a program);
//   - for a matrix or list answer, unless `always_number` is set,
//     "Result in Matrix Answer" or "Result in List Answer";
//   - in Base-n mode, the integer text of x's word value in the current base;
//   - else format_number with the current number format and digits.
// The formatting runs under the floating-point protection; a fault (a NaN
// counts as an invalid operation) raises its error and its message is shown.
// `glyph` selects the glyph characters of the result line and program
// output; dialogs and insertion texts leave it clear.
short_text format_part(calculator& calc, double x, bool glyph, bool always_number, answer_kind shown);

// A complex value for display in the current complex format:
//   rectangular (and real only)  3, i, -i, -2.5i, 1+2i, 1-i
//   polar                        1, 2e^(0.5i), 2e^(-i), e^(0.5i), e^(-i)
// ("e^" and "i" are characters 25 and 26 with `glyph`). An error message or
// an answer note stands alone.
short_text format_value(calculator& calc, calc_value v, bool glyph, bool always_number, answer_kind shown);

// A value written as typing would enter it, without glyphs, for inserting a
// stored value or constant into the entry line and for saving a constant:
// the parts by format_number(format, digits), or by their integer texts in
// Base-n mode; "3+-2i", "2i", "1+1i" (no shortening), "2e^(0.5i)" in the
// polar format. While an error is pending only the real part is written.
short_text format_entry_text(calculator& calc, calc_value v, int format, int digits);

}  // namespace vexlor
