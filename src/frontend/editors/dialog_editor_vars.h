#pragma once
// "Select Matrix Variable" (dialog 204) and "Select List Variable" (dialog
// 211): the Vars key of the matrix and list editors. Entry 0 recalls the
// answer, entries 1-10 recall A-J, entries 11-20 store into A-J.

#include <cstdint>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int MATRIX_VARS_DIALOG = 204;
inline constexpr int LIST_VARS_DIALOG = 211;
inline constexpr int EDITOR_VARS_LIST_ID = 1142;  // list box of the 21 entries

// Runs the dialog and gives the key code of the chosen entry: matrices 1299
// ([Matrix Ans]), 2090-2099 (recall [A]-[J]), 3090-3099 (store into
// [A]-[J]); lists 1300, 2100-2109, 3100-3109; KEY_DONE (-2) on Cancel.
std::int32_t run_matrix_vars_dialog(calculator& calc);
std::int32_t run_list_vars_dialog(calculator& calc);

const dialog_template& matrix_vars_template();
const dialog_template& list_vars_template();

}  // namespace vexlor
