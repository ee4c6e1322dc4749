/*
 * Routes each button press to the handler of the current face and connects this dispatcher to the
 * keypad. key_pressed_decoder makes the key click, then passes the calculator, the repaint flag
 * and the button index on, and returns the handler's answer unchanged. install_key_dispatch stores
 * the function pointers through which other code reaches the dispatcher and several dialogs, so it
 * must run before the keypad or those hooks are used.
 */
#include "frontend/dispatch/key_dispatch.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/editors/editor_keys.h"
#include "frontend/keypad/key_click.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/periodic/periodic_keys.h"
#include "frontend/plot/plot_face_keys.h"
#include "frontend/prog/prog_face_keys.h"
#include "frontend/prog/prog_statement_dialogs.h"
#include "frontend/stats/stats_dialogs.h"
#include "platform/platform.h"

namespace vexlor {

// A program waiting for input does not count as running here, so that the user can type and
// execute the answer.
bool refused_while_running(const calculator& calc) {
    return calc.errors.program_running && !calc.errors.program_waiting_for_input;
}

std::int32_t key_pressed_decoder(calculator& calc, bool& repaint, int index) {
    key_click(calc);
    switch (calc.settings.face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
            return calc_face_key(calc, repaint, index);
        case MATRIX_MODE:
        case LIST_MODE:
            return editor_face_key(calc, repaint, index);
        case PLOT_MODE:
            return plot_face_key(calc, repaint, index);
        case PERIODIC_MODE:
            return periodic_face_key(calc, repaint, index);
        case PROG_MODE:
            return prog_face_key(calc, repaint, index);
    }
    // Each known face returns inside the switch, so this point is reached only by a value outside
    // the enumerators handled above.
    calc.system().message_box("key_pressed_decoder", "Invalid calculator mode", box_icon::WARNING);
    repaint = true;
    return KEY_NOTHING;
}

void install_key_dispatch(calculator& calc) {
    calc.keypad.key_pressed_decoder = &key_pressed_decoder;
    calc.hooks.setting_stored = &show_stored_setting;
    install_editor_title(calc);
    calc.hooks.open_stats_list = &open_stats_list;
    calc.hooks.show_program_description = &show_description_dialog;
}

}  // namespace vexlor
