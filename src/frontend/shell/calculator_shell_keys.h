#pragma once
// The desktop keyboard of the calculator: which face buttons a key presses.
// A key press works exactly as taps on those buttons (click, pressed look,
// shifts), so the keyboard reaches nothing the face does not show.
//
// Calculator faces (BASE-n, COMP, STATS):
//   0-9                 the digit keys
//   + - * /             plus, minus, times, divide
//   ( )                 the parentheses
//   .                   decimal point (COMP, STATS)
//   ,                   the argument comma (COMP)
//   e E                 exponent (COMP, STATS); in BASE-n the hex digit E
//   a-f A-F             BASE-n: the hex digits A-F
//   a                   COMP, STATS: Ans
//   ^                   COMP: power (y^x)
//   !                   COMP: factorial
//   ~                   the negative sign (BASE-n: Neg)
//   = Return Enter      execute (=)
//   Backspace           the key before the cursor (cursor left, Del)
//   Delete              the key at the cursor (Del, not at the line's end)
//   Left Right          cursor left and right
//   Page Up, Page Down  scroll the result line back and on
//   Escape              AC, always unshifted (a pending shift goes off first)
//   F1                  blue shift
//   F2                  orange shift (COMP)
//   F3                  Hyp (COMP)
//   F4                  Run
// Every face with a mode line:
//   F5-F10              the mode buttons COMP, PROG, PLOT, the fourth
//                       (dynamic) mode, MENU, SETUP
// PLOT: Home and the arrows are the cursor pad.
// LIST and MATRIX: Return the append key ({}+ or []+), Page Up and Page Down
// a page up and down, Home and End the first and the last page; the arrows,
// typing and Ctrl+C / Ctrl+V are the editors' (frontend/editors/editor_keyboard.h).
// Periodic table: Escape is Cancel.
// Alpha keyboard (over any face): digits, letters (a capital presses caps
// first), space, Backspace, Return/Enter OK, Escape Cancel.
// Ctrl+C and Ctrl+V press no button: they copy the result line and paste
// into the entry line (shell_clipboard.h).

#include <array>
#include <cstdint>
#include <optional>

#include "frontend/keypad/button_tables.h"
#include "platform/app_shell.h"

namespace vexlor {

struct calculator;

// The buttons one key presses, in order (a capital letter on the alpha
// keyboard presses caps, then the letter).
struct keyboard_buttons {
    std::array<int, 2> index{};
    int count = 0;
};

keyboard_buttons keyboard_map(const calculator& calc, const key_press& key);

// Ctrl+C (copy), Ctrl+V (paste) and Ctrl+S (save the picture), with or
// without Shift; NONE for any other key.
enum class clipboard_command : std::uint8_t { NONE, COPY, PASTE, SAVE };
clipboard_command clipboard_key(const key_press& key);

// The face point at the middle of button `index` of table `id`, where a tap
// hits that very button; nothing for an index outside the table.
std::optional<face_point> button_centre(button_table_id id, int index);

}  // namespace vexlor
