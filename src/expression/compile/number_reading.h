#pragma once
// Reading the text of a typed number.

#include <string_view>

namespace vexlor {

struct calculator;

// The value of a typed number text. Outside Base-n mode the text is a
// decimal floating-point number ("e5" means 1e5); a value too large for a
// double is "Overflow" (value 0). In Base-n mode a final suffix "b", "o",
// "d" or "h" picks base 2, 8, 10 or 16, else the base setting does; the text
// is read as an unsigned 32-bit integer whose bit pattern is taken as signed
// (FFFFFFFFh is -1), and more than 32 bits is "Overflow". A suffix anywhere
// but at the end, a suffix alone, and characters left over after reading (a
// second ".", a misplaced "-", a digit outside the base) are "Invalid
// Syntax". Returns 0 after an error.
double read_number_text(calculator& calc, std::string_view text);

}  // namespace vexlor
