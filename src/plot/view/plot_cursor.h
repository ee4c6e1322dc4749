#pragma once
// The stylus on the plot area in the cursor modes: Trace shows the point of
// the trace function under the stylus with its labels, Box zoom drags a
// rectangle that becomes the view, Pan drags the picture, Rotate turns a 3D
// plot. Points are face (window) points; the plot area is columns 7-232
// and rows 6-185.

#include "platform/platform.h"

namespace vexlor {

struct calculator;

// True when a face point lies on the plot area.
bool on_plot_area(face_point p);

// Shows the trace cursor for a tap at `p`: on a function plot at the
// column's x, on the other plots at the nearest point of the trace record.
// False (nothing shown) when the point is off the plot area, the trace
// function is not defined, or the record is empty.
bool trace_at(calculator& calc, face_point p);

// Stylus-down in the PLOT face: starts a gesture; with the Trace cursor the
// point is traced. True when the trace took the point (it then goes no
// further, otherwise it is a tap on the keypad).
bool plot_pen_down(calculator& calc, face_point p);
// A move with the stylus down: only on the plot area and only when the
// point moved. Rotate re-renders the 3D plot turned by the drag; Trace
// traces; Box zoom and Pan show the drag. Returns true when the picture
// changed.
bool plot_pen_move(calculator& calc, face_point p);
// Stylus-up: applies a box zoom or pan that was drawn, or adds a rotation
// to the view angles and redraws. Returns true when the picture changed.
bool plot_pen_up(calculator& calc);

}  // namespace vexlor
