#pragma once
// The result line as plain UTF-8 text, for places outside the calculator's
// own display: the batch front end's output and the desktop clipboard. The
// display glyphs are spelled as ordinary characters, and a list or matrix
// result is written out element by element instead of its note.

#include <string>
#include <string_view>

namespace vexlor {

struct calculator;
struct list_var;
struct matrix_var;

// A display text as UTF-8: character 27 "E", 26 "i", 25 "e^", 29 a blank,
// 30 "0", 31 "1", 128 "→", the Greek letters as their Unicode letters, every
// other character as itself.
std::string display_utf8(std::string_view text);

// What the result line shows, as plain text: while it shows the note of a
// list or matrix result, that answer as "{1 2.5 3+i}" ("{}" when undefined)
// or "[[1 2][3 4]]" ("[]"), each element as the result line writes a scalar;
// any other text (a number, an error message, a prompt) spelled by
// display_utf8; "" for an empty line. The whole text, whatever its scroll
// offset. Formatting an element can fault (a polar form out of range); the
// element then reads as the error's message, and the calculator's error
// state is left as it was before.
std::string plain_result_text(calculator& calc);

// A list as "{1 2.5 3+i}" ("{}" when undefined) and a matrix as
// "[[1 2][3 4]]" ("[]"), each element as the result line writes a scalar in
// the current formats. Formatting an element can raise an error; the caller
// keeps the error state it wants.
std::string list_plain_text(calculator& calc, const list_var& list);
std::string matrix_plain_text(calculator& calc, const matrix_var& m);

}  // namespace vexlor
