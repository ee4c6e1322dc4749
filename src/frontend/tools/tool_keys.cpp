/*
 * Opens the constant and conversion dialogs for their keys, unless an error is pending, in which
 * case `repaint` is left untouched.
 */
#include "frontend/tools/tool_keys.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/keypad/keypad_state.h"
#include "frontend/periodic/periodic_keys.h"
#include "frontend/tools/dialog_constants.h"
#include "frontend/tools/dialog_conversion.h"

namespace vexlor {

std::int32_t constant_selection_key(calculator& calc, bool& repaint) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    // The periodic table is shown only after the constant dialog has returned, not on top of it.
    if (run_select_constant_dialog(calc) == constant_choice::PERIODIC_TABLE) {
        show_periodic_table(calc);
    }
    return KEY_DONE;
}

std::int32_t conversion_selection_key(calculator& calc, bool& repaint) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    run_select_conversion_dialog(calc);
    return KEY_DONE;
}

}  // namespace vexlor
