// Lines and polylines (raster rules in primitives.h).

#include <algorithm>
#include <cstdint>

#include "graphics/primitives.h"

namespace vexlor {

namespace {

// Products of two coordinate differences with a step count need more than 64
// bits when the end points are far off the surface.
__extension__ using wide_int = __int128;

void plot_clipped(surface& s, std::int64_t x, std::int64_t y, colour c) {
    if (x >= 0 && y >= 0 && x < s.width && y < s.height) {
        put_pixel(s, static_cast<int>(x), static_cast<int>(y), c);
    }
}

// One segment without its end point. Only the steps whose major coordinate
// lies on the surface are visited, so the work never exceeds the surface's
// side whatever the end points are.
void draw_segment(surface& s, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, colour c,
                  bool thick) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool x_major = adx >= ady;
    const std::int64_t steps = x_major ? adx : ady;
    if (steps == 0) {
        return;
    }
    const std::int64_t minor_span = x_major ? ady : adx;
    const std::int64_t major0 = x_major ? x0 : y0;
    const std::int64_t minor0 = x_major ? y0 : x0;
    const std::int64_t major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t limit = x_major ? s.width : s.height;

    // Steps i with 0 <= major0 + major_sign * i < limit.
    std::int64_t first = major_sign > 0 ? -major0 : major0 - (limit - 1);
    std::int64_t last = major_sign > 0 ? limit - 1 - major0 : major0;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, steps - 1);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t major = major0 + major_sign * i;
        const auto offset = static_cast<std::int64_t>((wide_int{2} * i * minor_span + steps) / (wide_int{2} * steps));
        const std::int64_t minor = minor0 + minor_sign * offset;
        if (x_major) {
            plot_clipped(s, major, minor, c);
            if (thick) {
                plot_clipped(s, major, minor + 1, c);
            }
        } else {
            plot_clipped(s, minor, major, c);
            if (thick) {
                plot_clipped(s, minor + 1, major, c);
            }
        }
    }
}

}  // namespace

void line(surface& s, int x0, int y0, int x1, int y1, colour c, bool thick) {
    if (s.absent()) {
        return;
    }
    draw_segment(s, x0, y0, x1, y1, c, thick);
}

void polyline(surface& s, std::span<const surface_point> points, colour c, bool thick) {
    if (s.absent()) {
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        draw_segment(s, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, c, thick);
    }
}

}  // namespace vexlor
