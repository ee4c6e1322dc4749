#pragma once
// The tap entry: one stylus-down on the face, decoded into a button and
// handed on. The keypad changes its own state (shifts, alpha keyboard,
// pressed look) itself; what belongs to other subsystems comes back in the
// outcome for the caller to carry out.

#include <cstdint>

#include "frontend/keypad/find_button.h"
#include "frontend/keypad/keypad_context.h"
#include "frontend/keypad/keypad_state.h"
#include "platform/platform.h"

namespace vexlor {

struct calculator;

enum class tap_route : std::uint8_t {
    NONE,            // nothing more to do
    RESUME_PROGRAM,  // clear the program's pause; `value` 1: the key was Run, carry out the run key
    ENTRY_KEY,       // insert key code `value` into the entry line
    EDITOR_KEY,      // hand editor key code `value` to the program editor
    ASK_SYMBOL,      // show "Select Symbol"; append alpha_symbol_position of its choice
    FINISH_ALPHA,    // the alpha text is complete: hand it on for purpose `value`
};

struct tap_outcome {
    button_hit hit;                     // index -1: the tap was on no button and did nothing
    std::int32_t result = KEY_NOTHING;  // what the decoder gave: a code >= 0, -1 or -2
    tap_route route = tap_route::NONE;
    std::int32_t value = 0;
    bool repaint = false;  // the whole window was asked to be shown again
};

// Handles one tap at `p`:
//  1. no button: nothing (no click, no drawing);
//  2. the button is shown pressed;
//  3. on the PLOT cursor pad while a running program reads it, the pad key
//     (1 Home, 2 left, 3 right, 4 up, 5 down) is set for the program;
//  4. while the program is paused, a key other than a small one clicks and
//     resumes it (RESUME_PROGRAM);
//  5. the alpha keyboard (alpha_key_pressed) or the face's dispatcher
//     (keypad.key_pressed_decoder) decodes the button, clicking first;
//  6. while a program runs and does not wait for input, nothing more;
//  7. a code >= 0 is appended to the alpha text, or becomes EDITOR_KEY in
//     the PROG face, or ENTRY_KEY elsewhere unless an error is shown (the
//     key is then dropped);
//  8. a result other than -1 turns the blue and orange shifts off;
//  9. a full repaint asked for by the decoder is requested; the pressed
//     look goes with it, as with every paint (the dialog that asked for it
//     may have taken the stylus-up).
tap_outcome button_input(calculator& calc, face_point p, const keypad_context& ctx);

}  // namespace vexlor
