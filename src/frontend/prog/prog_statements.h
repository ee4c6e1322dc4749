#pragma once
// The program editor's statements: the editor key codes the PROG keys give
// (6 if, 106 else, 7 loop, 107 func(, ... 535 Program Description), the
// new statement each makes from the template, where it may go, and the
// cursor moves and deletion.

#include <cstdint>
#include <string_view>

namespace vexlor {

struct calculator;

// Editor key codes besides the PROG key indexes themselves (6-17 plain).
inline constexpr int EDIT_MENU_CLEAR = 117;
inline constexpr int EDIT_MENU_TITLE = 217;
inline constexpr int EDIT_MENU_ITEM = 317;
inline constexpr int EDIT_MENU_DISPLAY = 417;
inline constexpr int EDIT_DESCRIPTION = 535;

inline constexpr std::string_view BUILTIN_NOTE_TEXT = "A built-in program can't be edited";
inline constexpr int PAGE_STATEMENTS = 10;

// The statement code an editor key code inserts; -1 for none.
int statement_code_of_key(int editor_code);

// The statement of `editor_code` made from the template (the fields whose
// carry-over flag is set taken from the last dialog choices, the last text
// for the kinds that hold one, the entry line for an expression) and put in
// by the placement rules, each refusal with its box. A "func(" into a
// program that starts with one replaces it. After an insertion the cursor
// stands past the new statement, the view follows, and a custom function
// holding statements it cannot run gets the "Program Note" box. Returns
// whether the program changed.
bool insert_editor_statement(calculator& calc, int editor_code);

// The delete key: the statement at the cursor, or the last one when the
// cursor stands after it; an empty program stays empty.
void delete_editor_statement(calculator& calc);

// The cursor keys: `delta` statements up (negative) or down, kept within
// 0 ... count, the view following.
void move_editor_cursor(calculator& calc, int delta);

// Whether a description statement may go at the cursor (the first line, or
// the second after a leading "func("); refused with its box otherwise.
bool description_allowed_here(calculator& calc);

// Whether the program already has its description statement in its place.
bool has_description_statement(const calculator& calc);

// Whether the current program is built-in; then "A built-in program can't
// be edited" (caption "Note") is shown.
bool refuse_builtin_edit(calculator& calc);

}  // namespace vexlor
