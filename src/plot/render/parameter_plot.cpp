/*
 * Turns polar and parametric functions into curves on the plot surface. Both drawing functions
 * fill one list of parameter values, evaluate each defined function over the whole list, and hand
 * the x and y lists to draw_points. The lists are buffers in the calculator's plot state that
 * every curve reuses, so one curve must be drawn before the next is evaluated. A cancelled
 * evaluation stops the drawing, and curves already drawn stay.
 */
#include <cmath>
#include <numbers>

#include "core/calculator.h"
#include "plot/render/custom_function.h"
#include "plot/render/plot_2d.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

// The parameter values of a polar or parametric plot: from the minimum while
// at most the maximum, adding the step each time (a step that is not a
// positive thousandth of the range or more counts as a thousandth).
int parameter_values(const calculator& calc, std::vector<double>& out) {
    const parameter_range& r = calc.settings.plot.t;
    double step = r.step;
    // The negated comparisons also catch a step that is not a number. For a range of 0 to 360 and
    // step 0.1, a thousandth is 0.36, so 0.36 is used.
    if (!(step >= (r.max - r.min) / STEPS_PER_RANGE) || !(step > 0.0)) {
        step = (r.max - r.min) / STEPS_PER_RANGE;
    }
    int n = 0;
    // A range of no width without a usable step, or an infinite range, ends here; the loop below
    // would repeat a value up to the point limit.
    if (!(step > 0.0) || !std::isfinite(step)) {
        return n;
    }
    // The list is written by index and not grown, so ensure_plot_bitmaps must have sized it first.
    for (double t = r.min; t <= r.max && n < PARAMETER_POINT_LIMIT; t += step) {
        out[static_cast<std::size_t>(n++)] = t;
    }
    return n;
}

// Joins the points of one curve (or plots them), and records them when the
// curve is the trace function's.
void draw_points(calculator& calc, surface& s, int n, const double* xs, const double* ys, const double* ts, colour pen,
                 bool traced, plot_type type) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    plot_pixel_point previous{};
    bool previous_defined = false;
    for (int i = 0; i < n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        const bool defined = !is_undefined(x) && !is_undefined(y);
        const plot_pixel_point at = point_pixel(p, x, y);
        if (p.connect) {
            if (i > 0 && defined && previous_defined) {
                plot_line(s, previous, at, pen);
            }
        } else if (defined) {
            plot_point(s, at, pen);
        }
        // Undefined points are recorded too, so the entries follow the parameter values without
        // gaps.
        if (traced && ps.trace_count < TRACE_RECORD_LIMIT) {
            trace_entry& e = ps.trace[static_cast<std::size_t>(ps.trace_count++)];
            e.x = defined ? x : UNDEFINED_VALUE;
            e.y = defined ? y : UNDEFINED_VALUE;
            if (type == PLOT_POLAR) {
                // By now xs holds x, not the radius, so the radius is worked out again and is
                // never negative.
                e.label = {ts[i], defined ? std::sqrt(x * x + y * y) : UNDEFINED_VALUE, 0.0};
            } else {
                e.label = {ts[i], x, y};
            }
            e.pixel_x = defined ? pixel_index(at.x) : -1;
            e.pixel_y = defined ? pixel_index(at.y) : -1;
        }
        // Updated for undefined points as well, so that the curve breaks there instead of bridging
        // the gap.
        previous = at;
        previous_defined = defined;
    }
}

// Evaluates function `slot` of `type` at every parameter value into `out`;
// false when the plot was cancelled.
bool evaluate_all(calculator& calc, plot_type type, int slot, int n, const double* ts, double* out) {
    if (!plot_evaluation_begin(calc, type, slot)) {
        // A refused begin leaves this curve blank but returns true, so the remaining slots are
        // still tried. Nothing was saved, so there is no end to call.
        for (int i = 0; i < n; ++i) {
            out[i] = UNDEFINED_VALUE;
        }
        return true;
    }
    for (int i = 0; i < n; ++i) {
        out[i] = plot_evaluate(calc, ts[i]);
        if (calc.settings.plot.plot_cancelled) {
            break;
        }
    }
    // Reached after a cancel too, because what the begin saved has to be put back.
    plot_evaluation_end(calc);
    return !calc.settings.plot.plot_cancelled;
}

}  // namespace

double angle_factor(const calculator& calc) {
    switch (calc.settings.angle) {
        case DEGREE:
            return std::numbers::pi / 180.0;
        case GRADIAN:
            return std::numbers::pi / 200.0;
        default:
            return 1.0;
    }
}

void draw_polar_plots(calculator& calc, surface& s) {
    // Has to come before the data pointers are taken, since resizing the buffers can move them.
    ensure_plot_bitmaps(calc);
    plot_state& ps = calc.plot;
    double* ts = ps.values_a.data();
    double* xs = ps.values_b.data();
    double* ys = ps.values_c.data();
    const int n = parameter_values(calc, ps.values_a);
    const double k = angle_factor(calc);
    const int traced = current_trace_function(calc);
    for (int slot = 0; slot < PLOT_SLOTS_PER_TYPE; ++slot) {
        if (!plot_function(calc, PLOT_POLAR, slot).defined()) {
            continue;
        }
        if (!evaluate_all(calc, PLOT_POLAR, slot, n, ts, xs)) {
            return;
        }
        for (int i = 0; i < n; ++i) {
            // The radius is read first because x overwrites it in the same buffer. In degrees,
            // radius 2 at 90 gives x about 0 and y 2.
            const double r = xs[i];
            if (is_undefined(r)) {
                ys[i] = UNDEFINED_VALUE;
                continue;
            }
            xs[i] = r * std::cos(ts[i] * k);
            ys[i] = r * std::sin(ts[i] * k);
        }
        draw_points(calc, s, n, xs, ys, ts, slot_colour(slot), slot == traced, PLOT_POLAR);
    }
}

void draw_parametric_plots(calculator& calc, surface& s) {
    ensure_plot_bitmaps(calc);
    plot_state& ps = calc.plot;
    double* ts = ps.values_a.data();
    double* xs = ps.values_b.data();
    double* ys = ps.values_c.data();
    const int n = parameter_values(calc, ps.values_a);
    const int traced = current_trace_function(calc);
    for (int pair = 0; pair < 3; ++pair) {
        // The pairs are slots 0 and 1, 2 and 3, 4 and 5. Colour and trace go by the even slot,
        // which gives x.
        const int first = 2 * pair;
        if (!plot_function(calc, PLOT_PARAMETRIC, first).defined() ||
            !plot_function(calc, PLOT_PARAMETRIC, first + 1).defined()) {
            continue;
        }
        if (!evaluate_all(calc, PLOT_PARAMETRIC, first, n, ts, xs) ||
            !evaluate_all(calc, PLOT_PARAMETRIC, first + 1, n, ts, ys)) {
            return;
        }
        draw_points(calc, s, n, xs, ys, ts, slot_colour(first), first == traced, PLOT_PARAMETRIC);
    }
}

}  // namespace vexlor
