#pragma once
// "Custom Function Arguments" (dialog 162), asked before a "func(" goes in:
// the argument count and, for each argument, its kind ("Value", "List",
// "Matrix", "Function") and a variable of that kind. It opens with the
// current program's arguments when the program starts with "func(". On OK
// the argument text (each argument's variable number + 14 as one
// character) becomes the editor's last text.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int FUNCTION_ARGUMENTS_DIALOG = 162;
inline constexpr int ARGUMENT_COUNT_ID = 1001;
inline constexpr int ARGUMENT_KIND_FIRST_ID = 1010;      // + argument 0-5
inline constexpr int ARGUMENT_VARIABLE_FIRST_ID = 1020;  // + argument 0-5
inline constexpr int ARGUMENT_TEXT_OFFSET = 14;

bool run_function_arguments_dialog(calculator& calc);

const dialog_template& function_arguments_template();

}  // namespace vexlor
