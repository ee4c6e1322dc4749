#pragma once
// The clipboard commands of the desktop program: Ctrl+C copies the result
// line, Ctrl+V types a text into the entry line. Both act in the faces with
// the calculator's entry and result lines (BASE-n, COMP, STATS, MATRIX and
// LIST) while the alpha keyboard is down.

#include <cstddef>
#include <string_view>

#include "expression/entry/entry_line.h"
#include "frontend/text_syntax/text_syntax.h"

namespace vexlor {

struct calculator;

// The caption of the box of a text that cannot be pasted.
inline constexpr std::string_view PASTE_CAPTION = "Paste";
// The longest first line pasted (in bytes): the longest written form of a
// full entry line. A longer one is refused with PASTE_TOO_LONG_TEXT.
inline constexpr std::size_t PASTE_LIMIT = ENTRY_KEY_LIMIT * TEXT_KEY_BYTES;
inline constexpr std::string_view PASTE_TOO_LONG_TEXT = "Input Error: the text is longer than an entry line holds";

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
// nothing (the text quoted there is a short excerpt, its control bytes shown
// as "\xNN"); so does a first line longer than PASTE_LIMIT, which is refused
// unread; an empty first line inserts nothing. Nothing is pasted while a
// program runs without waiting for input. Returns the number of keys
// inserted.
int paste_text(calculator& calc, std::string_view utf8);

}  // namespace vexlor
