#pragma once
// The hand-over of the commands whose effect lives outside the expression
// engine: the drawing functions change the drawing canvas, dispStatsList()
// opens the statistics list dialog. The dispatcher checks the arguments and
// gives the result 0; the calls here do the rest.

#include <span>

namespace vexlor {

struct calculator;

// Draws with drawing function `opcode` (Line 236 ... lineTo 248, clrDraw()
// and updateDraw() included) and its real arguments in written order, in
// plot coordinates.
void draw_on_canvas(calculator& calc, int opcode, std::span<const double> args);

// clrDraw(): the canvas white, the colour black, no drawing (also clrMem(6)
// and initDraw).
void clear_drawing_canvas(calculator& calc);

// drawListY / drawListXY after their checks: the polyline of one list
// against its row numbers (`x_ref` < 0) or of two lists, with the checked fit.
void draw_lists_on_canvas(calculator& calc, int x_ref, int y_ref, int fit);

// dispStatsList(): the statistics list dialog, when no program runs.
void open_stats_list_dialog(calculator& calc);

}  // namespace vexlor
