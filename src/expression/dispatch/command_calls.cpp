// The hand-over of the commands whose effect lives outside the expression
// engine: the drawing functions draw on the canvas; the statistics list is
// the front end's dialog, reached through its hook.

#include "expression/dispatch/command_calls.h"

#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "listmatrix/list/list_storage.h"

namespace vexlor {

namespace {

// drawListY and drawListXY: the rows mapped onto [low, high] when fitted
// (the middle when all rows are equal), else as they are.
double fitted(double v, double lo, double hi, double low, double high, bool fit) {
    if (!fit) {
        return v;
    }
    return hi == lo ? (high - low) / 2 + low : (v - lo) * (high - low) / (hi - lo) + low;
}

void row_range(const list_var& l, double& lo, double& hi) {
    lo = l.elements[0].re;
    hi = lo;
    for (int i = 1; i < l.rows(); ++i) {
        const double v = l.elements[static_cast<std::size_t>(i)].re;
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
}

}  // namespace

void draw_on_canvas(calculator& calc, int opcode, std::span<const double> args) { canvas_draw(calc, opcode, args); }

void clear_drawing_canvas(calculator& calc) { canvas_clear(calc); }

void draw_lists_on_canvas(calculator& calc, int x_ref, int y_ref, int fit) {
    const list_var* ys = get_list_ref(calc, y_ref);
    const list_var* xs = x_ref < 0 ? nullptr : get_list_ref(calc, x_ref);
    if (ys == nullptr || (x_ref >= 0 && xs == nullptr) || ys->rows() < 2) {
        return;  // a one-row list draws nothing
    }
    const plot_settings& p = calc.settings.plot;
    const int n = ys->rows();
    double ylo = 0;
    double yhi = 0;
    row_range(*ys, ylo, yhi);
    double xlo = 0;
    double xhi = 0;
    if (xs != nullptr) {
        row_range(*xs, xlo, xhi);
    }
    // drawListY: fit 1 maps the rows onto y; drawListXY: fit 1 or 3 maps
    // list1 onto x, 2 or 3 list2 onto y.
    const bool fit_x = xs != nullptr && (fit == 1 || fit == 3);
    const bool fit_y = xs == nullptr ? fit == 1 : (fit == 2 || fit == 3);
    auto point = [&](int i, double& x, double& y) {
        const std::size_t k = static_cast<std::size_t>(i);
        x = xs == nullptr ? p.x_min + i * (p.x_max - p.x_min) / (n - 1)
                          : fitted(xs->elements[k].re, xlo, xhi, p.x_min, p.x_max, fit_x);
        y = fitted(ys->elements[k].re, ylo, yhi, p.y_min, p.y_max, fit_y);
    };
    double px = 0;
    double py = 0;
    point(0, px, py);
    for (int i = 1; i < n; ++i) {
        double x = 0;
        double y = 0;
        point(i, x, y);
        canvas_line(calc, px, py, x, y);
        px = x;
        py = y;
    }
}

void open_stats_list_dialog(calculator& calc) {
    if (calc.hooks.open_stats_list != nullptr) {
        calc.hooks.open_stats_list(calc);
    }
}

}  // namespace vexlor
