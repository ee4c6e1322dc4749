#pragma once
// Real numbers as the calculator shows them: Float, Fixed, Scientific and
// Engineering texts. The digits are those of the standard printf-style
// formatter for the same double (round half to even on the binary value).

#include "common/bounded_text.h"
#include "core/settings.h"

namespace vexlor {

// Glyph characters of the result line and program output.
inline constexpr char CHAR_GLYPH_POLAR = 25;     // an "e" with a superscript x: the polar prefix
inline constexpr char CHAR_GLYPH_I = 26;         // an italic "i": the imaginary unit
inline constexpr char CHAR_GLYPH_EXPONENT = 27;  // a serif "E": the exponent letter

// Formats x in `format` (NORM, FIX, SCIENTIFIC, ENGINEERING; any other value
// gives "?") with `digits` decimals (0-10; Float ignores it, Engineering
// uses at least 2). The decimal mark comes from s.mark: with COMMA_POINT the
// first "." becomes ",". The exponent letter is written as character 27 when
// `glyph` is set and as "e" when it is clear:
//   Float        0.3333333333, 1.2345678901e11, 1e-4, 0
//   Fixed (2)    1234.57, 5.00e9
//   Scientific   -1.230e-3 (3 digits)
//   Engineering  12.3e3, 123e-6
// Infinities and NaN are written as the formatter's exponent form gives them
// ("INF", "-INF", "NAN") in every format.
short_text format_number(const settings_state& s, double x, int format, int digits, bool glyph);

}  // namespace vexlor
