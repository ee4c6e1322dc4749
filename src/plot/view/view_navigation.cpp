/*
 * Computes new plot windows for zooming, centring, panning and box selection. Each operation reads
 * the current window, builds a candidate and hands it to apply_view, which stores it whole or
 * rejects it without changing anything. A stored window just sets replot_needed; drawing is left
 * to the caller. Scaling z follows the same pattern but changes a factor instead of the window.
 */
#include "plot/view/view_navigation.h"

#include <cmath>
#include <cstdlib>

#include "core/calculator.h"
#include "plot/plot_state.h"

namespace vexlor {

namespace {

constexpr int BOX_ZOOM_MIN_SIDE = 10;  // a box must be wider and higher than this
constexpr int PAN_MIN_DRAG = 2;

// NaN and infinity fail here, so they can't enter the settings through apply_view.
bool within_limit(double v) { return std::isfinite(v) && std::fabs(v) <= PLOT_RANGE_LIMIT; }

}  // namespace

bool valid_view(const view_window& v) {
    // Strict order of the bounds keeps both ranges above zero, which matters because the plots
    // divide by them.
    return within_limit(v.x_min) && within_limit(v.x_max) && within_limit(v.y_min) && within_limit(v.y_max) &&
           v.x_min < v.x_max && v.y_min < v.y_max;
}

view_window current_view(const calculator& calc) {
    const plot_settings& p = calc.settings.plot;
    return {p.x_min, p.x_max, p.y_min, p.y_max};
}

bool apply_view(calculator& calc, const view_window& v) {
    if (!valid_view(v)) {
        return false;
    }
    plot_settings& p = calc.settings.plot;
    p.x_min = v.x_min;
    p.x_max = v.x_max;
    p.y_min = v.y_min;
    p.y_max = v.y_max;
    p.replot_needed = true;
    return true;
}

bool zoom_view(calculator& calc, bool zoom_in) {
    const plot_state& ps = calc.plot;
    if (ps.lock_x && ps.lock_y) {
        return false;
    }
    view_window v = current_view(calc);
    const double factor = zoom_in ? 0.25 : 1.0;  // half the new range
    if (!ps.lock_x) {
        const double c = (v.x_min + v.x_max) / 2.0;
        // From the window -10 to 10, zooming in gives 0 ± 20 * 0.25, so -5 to 5; zooming out gives
        // -20 to 20. A locked axis keeps its range.
        const double h = (v.x_max - v.x_min) * factor;
        v.x_min = c - h;
        v.x_max = c + h;
    }
    if (!ps.lock_y) {
        const double c = (v.y_min + v.y_max) / 2.0;
        const double h = (v.y_max - v.y_min) * factor;
        v.y_min = c - h;
        v.y_max = c + h;
    }
    return apply_view(calc, v);
}

bool zoom_view_about(calculator& calc, bool zoom_in, int x, int y) {
    const plot_state& ps = calc.plot;
    if (ps.lock_x && ps.lock_y) {
        return false;
    }
    view_window v = current_view(calc);
    const double factor = zoom_in ? 0.5 : 2.0;
    if (!ps.lock_x) {
        const double fx = static_cast<double>(x) / PLOT_WIDTH;
        const double r = v.x_max - v.x_min;
        const double at = v.x_min + fx * r;
        // Keeps the value under pixel x at the same fraction of the window. For 0 to 10 and a
        // fraction of 0.25 that value is 2.5; zooming in gives 1.25 to 6.25, where 2.5 is again a
        // quarter of the way. x_max must be computed after x_min has its new value.
        v.x_min = at - fx * r * factor;
        v.x_max = v.x_min + r * factor;
    }
    if (!ps.lock_y) {
        // The fraction is measured from the top, so y_max is fixed first and y_min follows from
        // it.
        const double fy = static_cast<double>(y) / PLOT_HEIGHT;
        const double r = v.y_max - v.y_min;
        const double at = v.y_max - fy * r;
        v.y_max = at + fy * r * factor;
        v.y_min = v.y_max - r * factor;
    }
    return apply_view(calc, v);
}

bool centre_view(calculator& calc) {
    view_window v = current_view(calc);
    // The size of the window is kept and its middle moves to the origin: -2 to 8 becomes -5 to 5.
    const double hx = std::fabs(v.x_max - v.x_min) / 2.0;
    const double hy = std::fabs(v.y_max - v.y_min) / 2.0;
    return apply_view(calc, {-hx, hx, -hy, hy});
}

bool pan_view_quarter(calculator& calc, int dx, int dy) {
    view_window v = current_view(calc);
    // A step of +1 moves the window a quarter of its range towards higher values, so 0 to 8
    // becomes 2 to 10.
    const double sx = dx * (v.x_max - v.x_min) / 4.0;
    const double sy = dy * (v.y_max - v.y_min) / 4.0;
    return apply_view(calc, {v.x_min + sx, v.x_max + sx, v.y_min + sy, v.y_max + sy});
}

bool cursor_pad_action(calculator& calc, int pad_key) {
    switch (pad_key) {
        case 1:
            return centre_view(calc);
        case 2:
            return pan_view_quarter(calc, -1, 0);
        case 3:
            return pan_view_quarter(calc, +1, 0);
        case 4:
            return pan_view_quarter(calc, 0, +1);
        case 5:
            return pan_view_quarter(calc, 0, -1);
        default:
            return false;
    }
}

bool scale_z(calculator& calc, bool up) {
    plot_settings& p = calc.settings.plot;
    if (up) {
        // The test is on the value before doubling, so the result may pass the limit once;
        // evaluate_surface clamps it when drawing. Written this way it also refuses NaN.
        if (!(std::fabs(p.z_scale) <= PLOT_RANGE_LIMIT)) {
            return false;
        }
        p.z_scale *= 2.0;
    } else {
        p.z_scale /= 2.0;
    }
    p.replot_needed = true;
    return true;
}

bool apply_box_zoom(calculator& calc, int x0, int y0, int x1, int y1) {
    // Coordinates are pixels from the top left corner of the plot area. Sorting them lets the box
    // be dragged in any direction.
    const int left = std::min(x0, x1);
    const int right = std::max(x0, x1);
    const int top = std::min(y0, y1);
    const int bottom = std::max(y0, y1);
    if (right - left <= BOX_ZOOM_MIN_SIDE || bottom - top <= BOX_ZOOM_MIN_SIDE) {
        return false;
    }
    const view_window v = current_view(calc);
    const double xr = v.x_max - v.x_min;
    const double yr = v.y_max - v.y_min;
    // With x from 0 to 22.6 over 226 columns, a box from column 50 to 100 becomes 5 to 10. The
    // lower edge of the box gives y_min because rows grow downwards.
    return apply_view(calc, {v.x_min + left * xr / PLOT_WIDTH, v.x_min + right * xr / PLOT_WIDTH,
                             v.y_max - bottom * yr / PLOT_HEIGHT, v.y_max - top * yr / PLOT_HEIGHT});
}

bool apply_pan(calculator& calc, int x0, int y0, int x1, int y1) {
    // The drag is refused only when it is short in both directions; two pixels along one axis are
    // enough.
    if (std::abs(x1 - x0) < PAN_MIN_DRAG && std::abs(y1 - y0) < PAN_MIN_DRAG) {
        return false;
    }
    const view_window v = current_view(calc);
    // The window moves against the drag so that the picture follows the stylus: with x from 0 to
    // 22.6, dragging 10 pixels right gives -1 to 21.6.
    const double dx = (x0 - x1) * (v.x_max - v.x_min) / PLOT_WIDTH;
    // The reversed range accounts for rows growing downwards: with y from 0 to 18 over 180 rows,
    // dragging 20 pixels down gives -20 * -18 / 180 = 2, so the window becomes 2 to 20.
    const double dy = (y0 - y1) * (v.y_min - v.y_max) / PLOT_HEIGHT;
    return apply_view(calc, {v.x_min + dx, v.x_max + dx, v.y_min + dy, v.y_max + dy});
}

}  // namespace vexlor
