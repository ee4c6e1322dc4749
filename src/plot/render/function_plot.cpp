#include "core/calculator.h"
#include "plot/render/custom_function.h"
#include "plot/render/plot_2d.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

// Where definedness changes between x - dx (defined or not as `left_defined`)
// and x: each probe moves half as far as the one before, towards x while it
// finds what the left end has and back once it finds the other. The value
// of the last defined probe, or `fallback` when none was.
double domain_edge_value(calculator& calc, double x, double dx, bool left_defined, double fallback) {
    double move = dx / 2.0;
    double probe = x - move;
    double found = fallback;
    for (int i = 0; i < DOMAIN_EDGE_PROBES; ++i) {
        const double v = plot_evaluate(calc, probe);
        const bool defined = !is_undefined(v);
        if (defined) {
            found = v;
        }
        move /= 2.0;
        probe += defined == left_defined ? move : -move;
    }
    return found;
}

}  // namespace

bool draw_function_plot(calculator& calc, surface& s, int slot) {
    const plot_settings& p = calc.settings.plot;
    if (!plot_evaluation_begin(calc, PLOT_FUNCTION, slot)) {
        return true;
    }
    const colour pen = slot_colour(slot);
    const double dx = (p.x_max - p.x_min) / PLOT_WIDTH;
    bool previous_defined = false;
    double previous_row = 0.0;
    double last_defined = UNDEFINED_VALUE;
    for (int j = 0; j <= PLOT_WIDTH; ++j) {
        const double x = function_column_x(p, j);
        const double y = plot_evaluate(calc, x);
        if (p.plot_cancelled) {
            break;
        }
        const bool defined = !is_undefined(y);
        double shown = y;
        const bool edge = j > 0 && defined != previous_defined;
        if (edge) {
            shown = domain_edge_value(calc, x, dx, previous_defined, defined ? y : last_defined);
            if (p.plot_cancelled) {
                break;
            }
        }
        const double row = function_row(p, shown);
        const bool ends_stretch = previous_defined && !defined;
        if (p.connect) {
            if (j > 0 && previous_defined && (defined || ends_stretch)) {
                plot_line(s, {static_cast<double>(j - 1), previous_row}, {static_cast<double>(j), row}, pen);
            }
        } else if (defined || ends_stretch) {
            plot_point(s, {static_cast<double>(j), row}, pen);
        }
        if (defined) {
            last_defined = y;
        }
        previous_defined = defined;
        previous_row = row;
    }
    plot_evaluation_end(calc);
    return !p.plot_cancelled;
}

void draw_function_plots(calculator& calc, surface& s) {
    for (int slot = 0; slot < PLOT_SLOTS_PER_TYPE; ++slot) {
        if (plot_function(calc, PLOT_FUNCTION, slot).defined()) {
            if (!draw_function_plot(calc, s, slot)) {
                return;
            }
        }
    }
}

}  // namespace vexlor
