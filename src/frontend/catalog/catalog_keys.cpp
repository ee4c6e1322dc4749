/*
 * Runs the catalog dialogs for their keys and turns the choice into the key code the caller gets,
 * or KEY_DONE when nothing is left to insert. The repaint flag is set before a dialog opens, so it
 * holds after Cancel too; a call refused for a pending error leaves it as it was.
 */
#include "frontend/catalog/catalog_keys.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_insert.h"
#include "frontend/catalog/catalog_dialogs.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/keypad/keypad_state.h"

namespace vexlor {

std::int32_t test_catalog_key(calculator& calc, bool& repaint) {
    repaint = true;
    const int key = run_test_catalog(calc);
    return key < 0 ? KEY_DONE : key;
}

std::int32_t function_catalog_key(calculator& calc, bool& repaint, int start_category) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    const function_catalog_choice choice = run_function_catalog(calc, start_category);
    if (choice.key < 0) {
        return KEY_DONE;
    }
    // A custom call needs its name besides the key code, so it is inserted here, and KEY_DONE
    // keeps the key from being inserted again.
    if (choice.key == KEY_FUNC1 || choice.key == KEY_FUNC2) {
        insert_custom_call(calc, choice.custom_name, static_cast<key_code>(choice.key));
        return KEY_DONE;
    }
    return choice.key;
}

std::int32_t variable_catalog_key(calculator& calc, bool& repaint) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    const variable_catalog_choice choice = run_variable_catalog(calc);
    if (choice.key < 0) {
        return KEY_DONE;
    }
    if (!choice.write) {
        return choice.key;
    }
    const key_code store = variable_store_key(static_cast<key_code>(choice.key));
    return store == 0 ? KEY_DONE : store;
}

}  // namespace vexlor
