#pragma once
// From plot coordinates to pixels of the 226 by 180 plot area, and the
// clipped drawing every plot uses: pixels only inside columns 0-225 and
// rows 0-179, lines clipped to that rectangle (Cohen-Sutherland), a line
// with an undefined end not drawn.

#include "core/plot_settings.h"
#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// A point in plot pixels, unrounded.
struct plot_pixel_point {
    double x = 0.0;
    double y = 0.0;
};

// Function plots: the x of column j (0-226).
double function_column_x(const plot_settings& p, int column);
// Function plots: the row of y, clamped to +-3000.
double function_row(const plot_settings& p, double y);
// Polar, parametric and 3D plots and drawing at a point: the pixel of
// (x, y). An undefined coordinate gives an undefined pixel (both parts
// UNDEFINED_VALUE).
plot_pixel_point point_pixel(const plot_settings& p, double x, double y);
// The whole pixel a plot pixel point falls on.
int pixel_index(double v);

// The clipped line from (x0, y0) to (x1, y1); nothing when an end is
// undefined or the line misses the area. Its last pixel is left out, so
// joined lines draw no pixel twice.
void plot_line(surface& s, plot_pixel_point a, plot_pixel_point b, colour c);
// One pixel, when inside the area and defined.
void plot_point(surface& s, plot_pixel_point a, colour c);

// Clips a line to the plot area in place; false when nothing of it is
// inside (or an end is undefined).
bool clip_to_plot_area(plot_pixel_point& a, plot_pixel_point& b);

// The plot bitmaps (plot, cursor, canvas), made when missing: the canvas
// white, the other two copies of it.
void ensure_plot_bitmaps(calculator& calc);

}  // namespace vexlor
