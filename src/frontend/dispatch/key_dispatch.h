#pragma once
// The key dispatcher: what each button of the current face does besides
// yielding a key code (shift toggles, setting keys, the mode buttons, the
// run key, the keys that act at once and the keys that open a dialog).

#include <cstdint>

namespace vexlor {

struct calculator;

// Gives button `index` of the current face its meaning, after the key click.
// Returns a key code (>= 0) for the entry line, -1 when nothing happened
// (the shifts stay) or -2 when the key was carried out (the shifts go off);
// sets `repaint` when the whole window must be shown again. A face value
// outside the known faces shows "Invalid calculator mode" captioned
// "key_pressed_decoder", asks for a repaint and gives -1.
std::int32_t key_pressed_decoder(calculator& calc, bool& repaint, int index);

// Makes key_pressed_decoder the keypad's dispatcher and show_stored_setting
// (frontend/set_face.h) the answer to settings stored by expressions.
void install_key_dispatch(calculator& calc);

}  // namespace vexlor
