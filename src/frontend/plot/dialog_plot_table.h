#pragma once
// "Plot Table" (dialog 213): ten rows of the plot's variable and the value
// of each defined function there, with the start and delta fields,
// "Recalc" and "Exit". The table moves by a line or by a page of ten rows
// with the four scroll buttons beside it (a line computes one new row, a
// page all ten).

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_TABLE_DIALOG = 213;

// Control ids.
inline constexpr int TABLE_LIST = 1301, TABLE_START_LABEL = 1302, TABLE_START = 1303, TABLE_DELTA_LABEL = 1304,
                     TABLE_DELTA = 1305, TABLE_RECALC = 1306, TABLE_LINE_UP = 1307, TABLE_LINE_DOWN = 1308,
                     TABLE_PAGE_UP = 1309, TABLE_PAGE_DOWN = 1310;

// Opens the table at the plot's start (xMin and 0.1 for function plots,
// the parameter minimum and step otherwise) and runs the dialog.
void run_plot_table_dialog(calculator& calc);

const dialog_template& plot_table_template();

}  // namespace vexlor
