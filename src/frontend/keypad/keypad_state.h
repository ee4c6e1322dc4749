#pragma once
// The keypad's part of the calculator state, the same whatever face is
// shown: the shifts, the alpha keyboard, the pressed button, the face the
// fourth mode button opens, and what is waiting to be drawn again. The face
// itself is calc.settings.face.

#include <cstdint>

#include "common/bounded_text.h"
#include "core/settings.h"
#include "frontend/keypad/button_rect.h"

namespace vexlor {

struct calculator;

// The key dispatcher: gives button `index` of the current face its meaning,
// playing the key click first (also for a button that then does nothing).
// Returns a key code (>= 0) to insert, -1 when nothing happened (the shifts
// stay) or -2 when the key was carried out (the shifts are cleared); sets
// `repaint` when the whole window must be shown again (after a dialog).
using key_decoder = std::int32_t (*)(calculator& calc, bool& repaint, int index);

inline constexpr std::int32_t KEY_NOTHING = -1;
inline constexpr std::int32_t KEY_DONE = -2;

// One-shot shifts: blue and orange go off with the next key that does
// anything and never are on together; hyp stays on until a trig key uses it
// or it is toggled off. Orange and hyp exist in the COMP face only.
struct shift_state {
    bool blue = false;
    bool orange = false;
    bool hyp = false;
};

// Texts typed on the alpha keyboard: 22 characters at most (see
// alpha_text_limit), kept zero-terminated in a buffer of the common size.
inline constexpr std::size_t ALPHA_TEXT_ROOM = 120;
// The name of a new constant, kept while its unit is typed.
inline constexpr std::size_t CONSTANT_NAME_ROOM = 25;

struct alpha_keyboard {
    bool active = false;       // every tap goes to the keyboard, whatever the face
    bool caps = false;         // one-shot: the next letter is upper case
    std::int32_t purpose = 0;  // what the text is for (alpha_purpose)
    bounded_text<ALPHA_TEXT_ROOM> text;
    bounded_text<CONSTANT_NAME_ROOM> constant_name;
};

// The one button shown pressed (its face moved one pixel up and left) until
// it is restored.
struct pressed_button {
    bool shown = false;
    button_rect rect;
};

struct keypad_state {
    // The face the fourth mode button opens: the last of BASE-n, STATS,
    // MATRIX and LIST chosen.
    calc_face dynamic_mode = STATS_MODE;
    shift_state shifts;
    alpha_keyboard alpha;
    pressed_button pressed;

    // Drawing asked for and not yet done: one bit per indicator type, and
    // the alpha text line. The renderer draws them and clears the marks.
    std::uint32_t indicators_to_redraw = 0;
    bool alpha_line_to_redraw = false;
    // Whether the AC and cursor keys were last drawn red (an error shown).
    bool error_keys_red = false;

    // The dispatcher that decoded taps are handed to; none installed: taps
    // click and show their pressed look but do nothing.
    key_decoder key_pressed_decoder = nullptr;
};

}  // namespace vexlor
