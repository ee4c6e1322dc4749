#pragma once
// The result line below the entry line: the formatted answer, an error
// message, a note ("Result in Matrix Answer") or a prompt, shown from a
// scroll offset when it is wider than the line.

#include <string_view>

namespace vexlor {

struct calculator;

// The text of the result line (empty when the line is empty).
std::string_view result_text(const calculator& calc);
// Whether the text is the message of the error of the evaluation it shows.
bool result_shows_error(const calculator& calc);
// The first character shown.
int result_scroll(const calculator& calc);

// Shows `text` (a prompt, "Running...", a program's output) from its start.
// A text of more than 119 characters leaves the line empty and says so in a
// box.
void set_result_text(calculator& calc, std::string_view text);

// Empties the result line.
void empty_result_line(calculator& calc);

// Shows the outcome of the last evaluation from its start: the error message
// while an error is pending, else the last result in the current formats
// with the result line's glyphs (the note for a matrix or list result). No
// result since AC gives an empty line.
void show_last_result(calculator& calc);

// Shows the last result again (in a new base, or after a face switch) when
// the result line shows it now; any other text stays.
void refresh_shown_result(calculator& calc);

// The display arrows: `direction` +1 shows one character further when the
// text did not fit at its last drawing, -1 one character back when the line
// is scrolled. Returns whether the offset changed.
bool scroll_result_line(calculator& calc, int direction);

}  // namespace vexlor
