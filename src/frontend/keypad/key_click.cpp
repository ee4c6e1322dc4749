/*
 * Plays the click sound through the platform layer if the setting allows it.
 */
#include "frontend/keypad/key_click.h"

#include "core/calculator.h"
#include "platform/platform.h"

namespace vexlor {

void key_click(calculator& calc) {
    if (calc.settings.key_click) {
        calc.system().play_sound(CLICK_SOUND_FILE);
    }
}

}  // namespace vexlor
