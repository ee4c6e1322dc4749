#pragma once
// "Select Symbol" (dialog 165), behind the Symbol key of the alpha
// keyboard: the symbols the keyboard's purpose may type, in the order of
// its character string.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SELECT_SYMBOL_DIALOG = 165;
inline constexpr int SYMBOL_LIST_ID = 1040;

// The chosen entry (0-based), or -1 when the dialog was cancelled.
int run_select_symbol_dialog(calculator& calc);

const dialog_template& select_symbol_template();

}  // namespace vexlor
