#pragma once
// "Select List Size" (dialog 210) and "Select Matrix Size" (dialog 198): the
// Size key of the list and matrix editors.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int LIST_SIZE_DIALOG = 210;
inline constexpr int MATRIX_SIZE_DIALOG = 198;
inline constexpr int LIST_ROWS_ID = 1141;       // combo box "Rows:", "1" ... "999"
inline constexpr int MATRIX_ROWS_ID = 1112;     // combo box "Rows:", "1" ... "30"
inline constexpr int MATRIX_COLUMNS_ID = 1114;  // combo box "Columns:", "1" ... "30"

// Runs the dialog for the current list or matrix, opened on its size ("1"
// for one not defined). OK gives it the chosen size (set_list_size,
// set_matrix_size); Cancel changes nothing. True after OK: the caller
// redraws the editor.
bool run_list_size_dialog(calculator& calc);
bool run_matrix_size_dialog(calculator& calc);

const dialog_template& list_size_template();
const dialog_template& matrix_size_template();

}  // namespace vexlor
