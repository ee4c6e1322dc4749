/*
 * Keeps a single pressed rectangle in the keypad state and requests a repaint after each change to
 * it.
 */
#include "frontend/keypad/pressed_look.h"

#include "core/calculator.h"
#include "platform/platform.h"

namespace vexlor {

void show_button_pressed(calculator& calc, const button_rect& r) {
    calc.keypad.pressed.shown = true;
    calc.keypad.pressed.rect = r;
    calc.system().request_repaint();
}

void restore_pressed_button(calculator& calc) {
    if (!calc.keypad.pressed.shown) {
        return;
    }
    // Resets the rectangle along with the flag.
    calc.keypad.pressed = pressed_button{};
    calc.system().request_repaint();
}

}  // namespace vexlor
