#pragma once
// The desktop keyboard and clipboard in the LIST and MATRIX faces, beyond
// the keys that press the face's buttons (Return the append key, Page Up and
// Page Down a page, Home and End the first and last page, F5-F10 the mode
// buttons; see frontend/shell/calculator_shell_keys.h).
//
//   Up, Down            the cursor one row (the window follows)
//   Left, Right         MATRIX: the cursor one column; LIST: the entry cursor
//   digits . e E + - * / ^ ( ) , ! ~ a i
//                       typed into the entry line ("-" is the negation sign
//                       at the start of an expression and after an operator,
//                       "a" Ans, "i" the imaginary unit)
//   Backspace Delete    delete at the entry cursor
//   Escape              clear the entry line (AC)
//   Ctrl+C              the whole list or matrix as text, one row a line,
//                       columns separated by tabs, numbers at full precision
//   Ctrl+V              numbers separated by tabs, commas or blanks into the
//                       variable from the cursor cell on (a list takes them
//                       in reading order, a matrix line by line), growing it
//                       within 999 rows or 30 by 30; refused with a box, and
//                       nothing changed, when a cell is no number or the
//                       data would pass the limits

#include <string>
#include <string_view>

#include "platform/app_shell.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view EDITOR_PASTE_CAPTION = "Paste";

// Carries out a key of the table above in the LIST or MATRIX face; false for
// a key it does not know (or another face), which then does nothing.
bool editor_key_pressed(calculator& calc, const key_press& key);

// The current list or matrix as tab-separated text; empty when it has no
// size.
std::string editor_copy_text(calculator& calc);

// Ctrl+C: puts editor_copy_text on the clipboard unless it is empty.
bool copy_editor_variable(calculator& calc);

// Ctrl+V with `utf8`. Returns whether anything was stored.
bool paste_into_editor(calculator& calc, std::string_view utf8);

}  // namespace vexlor
