#pragma once
// Two small dialogs of plotting: "Note" (dialog 187), shown on the way to
// the PLOT face when there is nothing to plot, which tells how to enter a
// plot expression from the COMP face; and "Select Variable" (dialog 192),
// the plot variable u or v of the COMP x,t,θ key for 3D plots.

#include <cstdint>
#include <string_view>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_NOTE_DIALOG = 187;
inline constexpr int PLOT_VARIABLE_DIALOG = 192;
inline constexpr int NOTE_TEXT_ID = 1301;
inline constexpr int PLOT_VARIABLE_LIST_ID = 1311;

inline constexpr std::string_view PLOT_NOTE_TEXT =
    "While in COMP mode an expression can be entered for plotting. Use the <orange shift> 'x,t,\x97...' key to "
    "enter the dependent variable. Use the <blue shift> 'Plot' key to enter the expression into the function "
    "list for plotting.";

void run_plot_note_dialog(calculator& calc);

// The key code of the chosen 3D plot variable (2056 u, 2057 v), or KEY_DONE
// (-2) when the dialog was cancelled.
std::int32_t run_plot_variable_dialog(calculator& calc);

const dialog_template& plot_note_template();
const dialog_template& plot_variable_template();

}  // namespace vexlor
