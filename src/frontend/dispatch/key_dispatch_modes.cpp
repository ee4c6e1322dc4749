// The mode buttons and the run key.

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/dispatch/key_dispatch_menu.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/prog/prog_programs.h"
#include "frontend/setup/setup_dialogs.h"

namespace vexlor {

namespace {

// UNCHANGED counts as handled just like SWITCHED: pressing the button of the face already shown
// gives KEY_DONE, and only a face without a switch gives KEY_NOTHING.
std::int32_t switch_result(face_switch s) { return s == face_switch::NOT_BUILT ? KEY_NOTHING : KEY_DONE; }

}  // namespace

std::int32_t mode_button_action(calculator& calc, int k) {
    const bool error = error_pending(calc);
    switch (k) {
        case 0:
            return switch_result(set_face(calc, COMP_MODE, true));
        case 1:
            return error ? KEY_NOTHING : switch_result(set_face(calc, PROG_MODE, true));
        case 2:
            return error ? KEY_NOTHING : switch_result(set_face(calc, PLOT_MODE, true));
        case 3: {
            // The face that set_face or finish_face_switch last stored for this button. With an
            // error pending, BASE-n and STATS can still be reached, as in the mode menu.
            const calc_face target = calc.keypad.dynamic_mode;
            if (error && (target == MATRIX_MODE || target == LIST_MODE)) {
                return KEY_NOTHING;
            }
            return switch_result(set_face(calc, target, true));
        }
        case 4:
            return run_mode_menu(calc);
        // Takes 5 (SETUP) and also any k outside 0 to 4.
        default:
            setup_action(calc);
            return KEY_DONE;
    }
}

std::int32_t run_key(calculator& calc) {
    program_run_key(calc);
    return KEY_DONE;
}

}  // namespace vexlor
