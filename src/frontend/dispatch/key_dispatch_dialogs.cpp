// The keys of the calculator faces that open a dialog: RCL and STO, the
// entry history and M Clr. Every dialog shown asks for the whole window to
// be repainted.

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_history.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/dialogs/dialog_select_expression.h"
#include "frontend/dialogs/dialog_select_variable.h"
#include "frontend/dispatch/key_dispatch_internal.h"

namespace vexlor {

std::int32_t recall_store_key(calculator& calc, bool& repaint, bool store) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    return run_select_variable_dialog(calc, store ? variable_dialog_purpose::STORE : variable_dialog_purpose::RECALL);
}

std::int32_t entry_history_key(calculator& calc, bool& repaint) {
    if (history_count(calc) < 1) {
        return KEY_DONE;
    }
    repaint = true;
    return run_select_expression_dialog(calc);
}

std::int32_t clear_items_key(calculator& calc, bool& repaint) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    return run_clear_items_dialog(calc);
}

}  // namespace vexlor
