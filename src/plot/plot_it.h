#pragma once
// Rendering the plot: plot_it draws the grid, axes and range labels and the
// functions of the current plot type (or the 3D plot) onto a copy of the
// drawing canvas, and chooses what the plot area shows. The window title
// with the plot type and cursor mode.

#include <string_view>

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view PLOT_TITLE_BUG_CAPTION = "Bug (Set_WindowText_with_Plot_Data)";
inline constexpr std::string_view UNDEFINED_CURSOR_TYPE_TEXT = "Undefined Cursor Type";

// Renders the plot bitmap (or chooses the drawing canvas when nothing is
// to be plotted and the grid is off), clears the replot-needed mark, the
// plot-cancelled flag, the cursor picture and the trace record. Ans, the
// variables and the error state are as before afterwards. While a plot
// function is being evaluated (a plot inside a plot), no function is
// evaluated and the plot is marked as owed.
void plot_it(calculator& calc);

// The picture the plot area shows now: the cursor picture while it is
// shown, else the plot bitmap or the drawing canvas (made when missing).
const surface& shown_plot_picture(calculator& calc);

// Renders when the plot is marked for recomputation; otherwise leaves the
// bitmaps as they are.
void prepare_plot(calculator& calc);

// The title: the plot type's name, and unless a program runs the cursor
// mode (" (trace)", " (box zoom)", " (pan)", " (rotate)"). A plot type or
// cursor out of range shows "Undefined Plot Type" or "Undefined Cursor
// Type" captioned "Bug (Set_WindowText_with_Plot_Data)".
void set_window_text_with_plot_data(calculator& calc);

}  // namespace vexlor
