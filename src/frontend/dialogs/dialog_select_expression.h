#pragma once
// "Select Expression" (dialog 168): the history of earlier entries, newest
// first, written as text. "Replace" (OK) puts the chosen entry on the entry
// line in place of what is there; "Insert" puts its keys in at the cursor.

#include <cstdint>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SELECT_EXPRESSION_DIALOG = 168;

inline constexpr int EXPRESSION_LIST_ID = 1046;    // list box of the entries
inline constexpr int EXPRESSION_INSERT_ID = 1047;  // button "Insert"

// Runs dialog 168 when the history holds at least one entry (with none it
// does nothing and shows nothing). OK or a double-click recalls the chosen
// entry in place of the line (recall_history_entry), "Insert" inserts it at
// the cursor (insert_history_entry, which refuses a line that would grow
// too long with its box); Cancel changes nothing. Always KEY_DONE (-2): the
// keys are already on the line. The caller repaints afterwards.
std::int32_t run_select_expression_dialog(calculator& calc);

const dialog_template& select_expression_template();

}  // namespace vexlor
