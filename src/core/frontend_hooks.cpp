/*
 * Passes a stored setting on to the front end's hook, if one is installed.
 */
#include "core/frontend_hooks.h"

#include "core/calculator.h"

namespace vexlor {

void notify_setting_stored(calculator& calc, int index, int previous) {
    if (calc.hooks.setting_stored != nullptr) {
        calc.hooks.setting_stored(calc, index, previous);
    }
}

}  // namespace vexlor
