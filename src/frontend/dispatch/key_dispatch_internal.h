#pragma once
// What the parts of the key dispatcher share: the guards and the actions
// that several faces reach.

#include <cstdint>

#include "frontend/keypad/key_action.h"
#include "frontend/keypad/keypad_state.h"

namespace vexlor {

struct calculator;

// A program runs and does not wait for input: most keys are refused.
bool refused_while_running(const calculator& calc);

// The buttons of the BASE-n, COMP and STATS faces.
std::int32_t calc_face_key(calculator& calc, bool& repaint, int index);

// Mode button k (0 COMP, 1 PROG, 2 PLOT, 3 the dynamic mode, 4 MENU,
// 5 SETUP), the same in every face that has the mode buttons.
std::int32_t mode_button_action(calculator& calc, int k);

// The run key of the calculator faces.
std::int32_t run_key(calculator& calc);

// The display arrows: `direction` -1 scrolls the result line back, +1 on.
std::int32_t scroll_result_key(calculator& calc, int direction);

// Executes the entry line; when it gave a result, that result becomes the
// next statistics value (Σ+).
void execute_and_add_stats(calculator& calc);

// The dialog keys: RCL / STO, the entry history and M Clr.
std::int32_t recall_store_key(calculator& calc, bool& repaint, bool store);
std::int32_t entry_history_key(calculator& calc, bool& repaint);
std::int32_t clear_items_key(calculator& calc, bool& repaint);

}  // namespace vexlor
