#pragma once
// "Plot Functions" (dialog 186): the six functions of the current plot type
// with their colours, each with a "Clear" button that empties it in a
// working copy, and the "Trace Function:" choice.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_FUNCTIONS_DIALOG = 186;

// Control ids: the colour boxes, the function texts and the Clear buttons
// of rows 0-5 are these plus the row.
inline constexpr int FUNCTION_BOX_FIRST = 1201;
inline constexpr int FUNCTION_TEXT_FIRST = 1211;
inline constexpr int FUNCTION_CLEAR_FIRST = 1221;
inline constexpr int FUNCTION_TRACE = 1231;

struct plot_functions_outcome {
    bool ok = false;             // closed with OK (the working copy was stored)
    bool redraw = false;         // the plot should be drawn again
    bool trace_changed = false;  // the trace function of the type changed
};

// Runs the dialog. OK writes the working copy back, sets the trace function
// of the type and turns plots on; a redraw is asked for when a row was
// cleared, the last plot was cancelled or plots had been off. Cancel
// changes nothing (a redraw when the last plot was cancelled).
plot_functions_outcome run_plot_functions_dialog(calculator& calc);

const dialog_template& plot_functions_template();

}  // namespace vexlor
