#pragma once
// The dialogs of the periodic table face: "Element Information" (dialog
// 177) for a tapped element and "Element Data Table" (dialog 203) of all
// elements.

#include <string>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;
struct element_data;

inline constexpr int ELEMENT_INFO_DIALOG = 177;
inline constexpr int ELEMENT_INFO_LIST_ID = 1063;    // list box: the 19 rows as "name: value unit"
inline constexpr int ELEMENT_INFO_SELECT_ID = 1064;  // "Select Constant", enabled for a number row

inline constexpr int ELEMENT_TABLE_DIALOG = 203;
inline constexpr int ELEMENT_TABLE_LIST_ID = 1026;  // list view: 19 columns, 109 rows

// Runs dialog 177 for the element. "Select Constant" answers the chosen
// row's value text (the atomic number for that row); "Back to Table" and
// Cancel answer "".
std::string run_element_info_dialog(calculator& calc, const element_data& element);

// Runs dialog 203 until "Back to Periodic Table".
void run_element_table_dialog(calculator& calc);

const dialog_template& element_info_template();
const dialog_template& element_table_template();

}  // namespace vexlor
