#pragma once
// The grid, the axes and the grid spacing of 2D plots.

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

inline constexpr colour GRID_COLOUR = rgb(208, 208, 208);
inline constexpr colour AXIS_COLOUR = rgb(96, 96, 96);

// The grid spacing for a range of width r: a power of ten brought to give
// between 1 and 10 lines, then made 5 or 2 times finer when that gives
// fewer than 2.5 or 5 (r 20: spacing 2). A width that is not a positive
// finite number gives its own width.
double grid_spacing(double r);

// The fractional part of v, with values a hair below an integer counted as
// that integer.
double grid_fraction(double v);

// The distance from the low end of a range to its first grid line: the
// first multiple of the spacing at or above the low end.
double first_grid_line(double low, double spacing);

struct grid_spacings {
    double x = 0.0;
    double y = 0.0;
};

// Draws the vertical and horizontal grid lines and the axes that lie
// inside the view, and returns the spacings for the labels.
grid_spacings draw_grid_and_axes(calculator& calc, surface& s);

}  // namespace vexlor
