#pragma once
// The clipboard commands of the desktop program: Ctrl+C copies the result
// line, Ctrl+V types a text into the entry line. Both act in the faces with
// the calculator's entry and result lines (BASE-n, COMP, STATS, MATRIX and
// LIST) while the alpha keyboard is down.

#include <string_view>

namespace vexlor {

struct calculator;

// The caption of the box of a text that cannot be pasted.
inline constexpr std::string_view PASTE_CAPTION = "Paste";

// Puts what the result line shows on the clipboard, as plain text (the
// spelling of plain_result_text.h: a list or matrix result as its
// elements). An empty result line leaves the clipboard alone. Returns
// whether something was copied.
bool copy_result_line(calculator& calc);

// Reads the first line of `utf8` (up to the first line break; the rest is
// dropped) with the text syntax of the current face and inserts its keys one
// by one at the cursor as typed keys go in, so a leading operator gets the
// answer in front after a result. A key the full line refuses stops the
// paste there (with the line's own box). A text that cannot be read shows
// its "Input Error: ..." line in a box captioned "Paste" and inserts
// nothing; an empty first line inserts nothing. Nothing is pasted while a
// program runs without waiting for input. Returns the number of keys
// inserted.
int paste_text(calculator& calc, std::string_view utf8);

}  // namespace vexlor
