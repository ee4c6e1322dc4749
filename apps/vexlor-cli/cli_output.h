#pragma once
// The texts the batch front end prints: the calculator's 8-bit display texts
// as UTF-8 with the display glyphs spelled as plain text, and the result of
// the last evaluation as the result line shows it, with list and matrix
// answers written out element by element.

#include <string>
#include <string_view>

namespace vexlor {
struct calculator;
}

namespace vexlor::cli {

// The display text as UTF-8: character 27 "E", 26 "i", 25 "e^", 29 a blank,
// 30 "0", 31 "1", 128 "→", the Greek letters as their Unicode letters.
std::string display_utf8(std::string_view text);

// The outcome of the last execution: the error message, a list answer as
// "{1 2.5 3+i}" ("{}" when undefined), a matrix answer as "[[1 2][3 4]]"
// ("[]"), else the result line's text.
std::string result_output(calculator& calc);

}  // namespace vexlor::cli
