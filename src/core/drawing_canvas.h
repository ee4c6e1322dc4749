#pragma once
// The drawing canvas: a 226 by 180 picture that expressions and programs
// draw on with the drawing functions, in plot coordinates, and that every
// plot shows as its background. It lives in core because the expression
// dispatcher draws on it; the plot renderer and the state file read it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

inline constexpr int CANVAS_WIDTH = 226;
inline constexpr int CANVAS_HEIGHT = 180;

struct drawing_canvas {
    surface image = make_surface(CANVAS_WIDTH, CANVAS_HEIGHT);
    colour current = BLACK;
    bool pen_defined = false;  // lineTo draws from the pen only once moveTo or lineTo set it
    double pen_x = 0;
    double pen_y = 0;
    bool drawn = false;          // set by every drawing function and a loaded canvas; cleared by clrDraw()
    bool manual_update = false;  // updateDraw() was called in this program run
};

// The drawing function `opcode` (Line 236 ... lineTo 248, clrDraw() and
// updateDraw() included) with its real arguments.
void canvas_draw(calculator& calc, int opcode, std::span<const double> args);

// clrDraw(): white canvas, black colour, no drawing.
void canvas_clear(calculator& calc);

// A line between two points in plot coordinates, clipped to the canvas.
void canvas_line(calculator& calc, double x1, double y1, double x2, double y2);

// Whether the canvas holds a drawing: drawn, and some pixel is not white.
bool has_drawing(const calculator& calc);

// The canvas as the drawing file's image (see graphics/gif_writer.h).
std::string canvas_image(const calculator& calc);

// Decodes a canvas image into the canvas and marks it drawn; false when the
// data is not an image.
bool load_canvas_image(calculator& calc, std::span<const std::uint8_t> data);

// Whether a drawing function asks for the plot to be redrawn now: in the
// PLOT face, unless updateDraw() took over.
bool canvas_update_wanted(const calculator& calc);

}  // namespace vexlor
