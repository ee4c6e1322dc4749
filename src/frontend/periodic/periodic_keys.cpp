/*
 * Switches to the periodic table face and carries out its buttons. button_meaning turns the button
 * index into an action, and each action that opens a dialog or changes the face sets repaint for
 * the caller.
 */
#include "frontend/periodic/periodic_keys.h"

#include <string>

#include "core/calculator.h"
#include "expression/entry/entry_insert.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/keypad/keypad_state.h"
#include "frontend/periodic/dialog_element_info.h"
#include "platform/platform.h"
#include "tools/periodic/element.h"
#include "tools/periodic/element_text.h"

namespace vexlor {

void show_periodic_table(calculator& calc) {
    calc.settings.face = PERIODIC_MODE;
    // The face is set before this request, so the paint processed next already shows the table.
    calc.system().request_repaint();
    calc.system().process_pending_paint();
}

std::int32_t periodic_face_key(calculator& calc, bool& repaint, int index) {
    const key_meaning m = button_meaning(calc, index).meaning;
    switch (m.action) {
        case PERIODIC_CANCEL:
            repaint = true;
            set_face(calc, COMP_MODE, true);
            return KEY_DONE;
        case ELEMENT_TABLE:
            repaint = true;
            run_element_table_dialog(calc);
            return KEY_DONE;
        case ELEMENT_INFO: {
            element_data element;
            // The data index counts from 0, so a value of 1 loads entry 0.
            if (!load_element(calc, m.value - 1, element)) {
                return KEY_NOTHING;  // no data for this cell
            }
            repaint = true;
            const std::string value = run_element_info_dialog(calc, element);
            if (!value.empty()) {
                // COMP comes back first, then the value is inserted; an empty value leaves the
                // periodic table showing.
                set_face(calc, COMP_MODE, true);
                insert_constant_string(calc, value, true);
            }
            return KEY_DONE;
        }
        default:
            return KEY_NOTHING;
    }
}

}  // namespace vexlor
