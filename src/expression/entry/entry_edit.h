#pragma once
// Editing the entry line key by key: insertion with the automatic answer,
// deletion, the cursor keys, taps on the line, AC, and the saved copy of the
// line. The line holds key codes; a custom function call (its call key and
// the name characters that follow) is edited as one key.

#include <string_view>

#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;

// The refusal box of a full line.
inline constexpr std::string_view ENTRY_LIMIT_CAPTION = "Limit";
inline constexpr std::string_view ENTRY_LIMIT_TEXT = "Reached expression size limit";

// Inserts `key` at the cursor. The pending error is cleared first. In the
// done state the line is emptied first, and when the key is a binary or
// postfix operator, a store into a memory variable or a unit conversion (and
// AC has not been pressed since the last evaluation), the answer key of the
// last result goes in front: M_Ans after a matrix result, L_Ans after a list
// result, else Ans. A line of 100 keys refuses the key with the box
// "Reached expression size limit" captioned "Limit" and returns false.
// The result line is emptied; with `batch` (several keys in a row, the
// caller has the line drawn once at the end) the result text stays while a
// program runs.
bool insert_key(calculator& calc, key_code key, bool batch = false);

// Deletes the key at the cursor (with the name characters after it), or at
// the end of the line the key before the cursor (a custom call as a whole).
// Nothing happens in the done state.
void delete_key(calculator& calc);

// Cursor right: in the done state to the start of the line, else one key
// (with `jump` a fifth of the line, at least one) and past a custom call's
// name. Cursor left: in the done state the cursor stays at the end, else one
// key or a fifth back, resting on a custom call's key. Both end the done
// state, clear the pending error and empty the result line.
void cursor_right(calculator& calc, bool jump = false);
void cursor_left(calculator& calc, bool jump = false);

// A tap at display point (x, y). Only the BASE-n, COMP, STATS, MATRIX and
// LIST faces take it, and only for 6 <= y <= 25; the first key of the last
// drawing whose columns hold x gets the cursor, and the line then behaves as
// after a cursor key. Returns whether the cursor was placed.
bool tap_entry_line(calculator& calc, int x, int y);

// AC: the line and the item list become empty, the pending error, the number
// being typed and the result kind are cleared, Ans becomes 0 and the matrix
// and list answers are cleared; the done state and the no-automatic-answer
// flag are set; the result text is emptied unless a program waits for input.
void clear_entry_line(calculator& calc);

// Saves the line (its keys) and puts it back; the restored line has its
// cursor at the end.
void backup_entry_line(calculator& calc);
void restore_entry_line(calculator& calc);

// Whether `key`, pressed right after a result, gets the answer in front.
bool takes_automatic_answer(key_code key);

}  // namespace vexlor
