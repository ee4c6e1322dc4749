/*
 * Converts plot coordinates to pixels and draws clipped lines and points with them. Function plots
 * take their x from a column and turn y into a clamped row, while other curves map both
 * coordinates through point_pixel. Positions stay unrounded until after clipping, and pixel_index
 * then picks the whole pixel. ensure_plot_bitmaps prepares the bitmaps and the buffers that the
 * curve code writes to by index.
 */
#include "plot/render/plot_mapping.h"

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "graphics/clip_line.h"
#include "graphics/primitives.h"
#include "plot/render/custom_function.h"

namespace vexlor {

namespace {

constexpr double ROW_CLAMP = 3000.0;
// The last column and row inside the area, 225 and 179, as the clip rectangle includes its edges.
constexpr double AREA_RIGHT = PLOT_WIDTH - 1;
constexpr double AREA_BOTTOM = PLOT_HEIGHT - 1;
// Points far outside are brought nearer first, so that rounding never
// meets numbers a pixel cannot hold; a line's slope changes by far less
// than a pixel over the area.
constexpr double FAR_OUTSIDE = 1e9;

bool undefined_point(plot_pixel_point p) { return is_undefined(p.x) || is_undefined(p.y); }

double bring_near(double v) { return std::clamp(v, -FAR_OUTSIDE, FAR_OUTSIDE); }

}  // namespace

double function_column_x(const plot_settings& p, int column) {
    return p.x_min + column * ((p.x_max - p.x_min) / PLOT_WIDTH);
}

double function_row(const plot_settings& p, double y) {
    const double yc = (p.y_min + p.y_max) / 2.0;
    const double hy = (p.y_max - p.y_min) / 2.0;
    // With y from -10 to 10, y 5 gives row 45; the top of the range is row 0 and the bottom row
    // 180.
    const double row = 90.0 - (y - yc) * 90.0 / hy;
    // Happens when the range has no height and y lies on it (0 / 0); the clamp below would pass it
    // through.
    if (std::isnan(row)) {
        return ROW_CLAMP;
    }
    return std::clamp(row, -ROW_CLAMP, ROW_CLAMP);
}

plot_pixel_point point_pixel(const plot_settings& p, double x, double y) {
    if (is_undefined(x) || is_undefined(y)) {
        return {UNDEFINED_VALUE, UNDEFINED_VALUE};
    }
    const double xc = (p.x_min + p.x_max) / 2.0;
    const double hx = (p.x_max - p.x_min) / 2.0;
    const double yc = (p.y_min + p.y_max) / 2.0;
    const double hy = (p.y_max - p.y_min) / 2.0;
    // The ends of the range land on the centres of the outer pixels: x_min on 0, x_max on 225. A
    // range of no width divides by zero and ends as undefined below.
    const double col = 112.5 + (x - xc) * 112.5 / hx;
    const double row = 89.5 - (y - yc) * 89.5 / hy;
    if (!std::isfinite(col) || !std::isfinite(row)) {
        return {UNDEFINED_VALUE, UNDEFINED_VALUE};
    }
    return {bring_near(col), bring_near(row)};
}

// Halves round away from zero, so 112.5 gives 113. Limiting to 1e9 first keeps the result within
// an int.
int pixel_index(double v) { return static_cast<int>(std::lround(bring_near(v))); }

bool clip_to_plot_area(plot_pixel_point& a, plot_pixel_point& b) {
    if (undefined_point(a) || undefined_point(b)) {
        return false;
    }
    // The points are changed even when the result is false. plot_line passes its own copies, so a
    // curve's previous point stays unclipped for the next segment.
    a = {bring_near(a.x), bring_near(a.y)};
    b = {bring_near(b.x), bring_near(b.y)};
    return clip_segment({0.0, 0.0, AREA_RIGHT, AREA_BOTTOM}, a.x, a.y, b.x, b.y);
}

void plot_line(surface& s, plot_pixel_point a, plot_pixel_point b, colour c) {
    if (!clip_to_plot_area(a, b)) {
        return;
    }
    line(s, pixel_index(a.x), pixel_index(a.y), pixel_index(b.x), pixel_index(b.y), c, false);
}

void plot_point(surface& s, plot_pixel_point a, colour c) {
    if (undefined_point(a) || a.x < -0.5 || a.y < -0.5 || a.x >= AREA_RIGHT + 0.5 || a.y >= AREA_BOTTOM + 0.5) {
        return;
    }
    put_pixel(s, pixel_index(a.x), pixel_index(a.y), c);
}

void ensure_plot_bitmaps(calculator& calc) {
    plot_state& ps = calc.plot;
    surface& canvas = calc.drawing.image;
    // The canvas comes first because the other two bitmaps are copied from it.
    if (canvas.absent() || canvas.width != PLOT_WIDTH || canvas.height != PLOT_HEIGHT) {
        canvas = make_surface(PLOT_WIDTH, PLOT_HEIGHT, WHITE);
    }
    if (ps.plot.absent()) {
        ps.plot = canvas;
    }
    if (ps.cursor.absent()) {
        ps.cursor = canvas;
    }
    // The size of the trace record stands for all four buffers, so they must be resized together.
    if (ps.trace.size() != static_cast<std::size_t>(TRACE_RECORD_LIMIT)) {
        ps.trace.assign(static_cast<std::size_t>(TRACE_RECORD_LIMIT), trace_entry{});
        ps.values_a.assign(static_cast<std::size_t>(TRACE_RECORD_LIMIT), 0.0);
        ps.values_b.assign(static_cast<std::size_t>(TRACE_RECORD_LIMIT), 0.0);
        ps.values_c.assign(static_cast<std::size_t>(TRACE_RECORD_LIMIT), 0.0);
    }
}

}  // namespace vexlor
