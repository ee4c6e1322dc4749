#pragma once
// The keys of the PROG face (the program editor): the run key, the blue
// shift, the cursor keys with their pages, delete, and the statement keys,
// which ask for a statement's details in a dialog or on the alpha keyboard
// and answer its editor key code; and what the window does with an editor
// key code and with a text typed for the editor.

#include <cstdint>
#include <string_view>

namespace vexlor {

struct calculator;

// Button `index` of prog_buttons (the key click already played). Returns
// an editor key code (>= 0), -1 when nothing happened (the blue shift
// stays; also after a page move) or -2 when the key was carried out.
std::int32_t prog_face_key(calculator& calc, bool& repaint, int index);

// An editor key code from the keys: the statement goes in.
void prog_editor_key(calculator& calc, std::int32_t editor_code);

// OK on the alpha keyboard with a text for purpose `purpose`: program names
// (purposes 0 and 1) and statement texts (2-7 and 10).
void finish_prog_alpha(calculator& calc, std::int32_t purpose, std::string_view text);

}  // namespace vexlor
