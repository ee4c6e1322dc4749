#pragma once
// "Plot Calculate" (dialog 212): the calculation (Value, Root, Minimum,
// Maximum, Intersection, Slope, Table for function plots; Value and Table
// for the others), its description, the function (or the pair of an
// intersection) and the x value, enabled as the calculation needs them.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_CALCULATE_DIALOG = 212;

// Control ids.
inline constexpr int CALCULATE_CHOICE = 1201, CALCULATE_DESCRIPTION = 1202, CALCULATE_FUNCTION_LABEL = 1203,
                     CALCULATE_FUNCTION = 1204, CALCULATE_X_LABEL = 1205, CALCULATE_X = 1206;

// Runs the dialog. OK stores the choices in the calculate settings (the x
// value read as a number, 0 when unreadable) and gives true; Cancel keeps
// the settings as they were and gives false.
bool run_plot_calculate_dialog(calculator& calc);

const dialog_template& plot_calculate_template();

}  // namespace vexlor
