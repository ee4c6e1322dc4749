/*
 * Renders the plot bitmap over a copy of the drawing canvas and decides which picture and title
 * the window gets. plot_it does the drawing, prepare_plot calls it only when replot_needed is set,
 * and shown_plot_picture picks the bitmap from the state they leave. An evaluation in progress,
 * seen in evaluating_kind, keeps functions from being drawn and leaves replot_needed set for a
 * later call.
 */
#include "plot/plot_it.h"

#include <array>

#include "common/bounded_text.h"
#include "core/calculator.h"
#include "platform/platform.h"
#include "plot/render/custom_function.h"
#include "plot/render/grid_axes.h"
#include "plot/render/plot_2d.h"
#include "plot/render/plot_labels.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"
#include "plot/surface/plot_3d.h"

namespace vexlor {

namespace {

// Indexed by the cursor mode's value, so the order must follow plot_cursor.
constexpr std::array<std::string_view, 4> CURSOR_SUFFIXES{" (trace)", " (box zoom)", " (pan)", " (rotate)"};

void draw_2d_functions(calculator& calc, surface& s) {
    switch (calc.settings.plot.type) {
        case PLOT_FUNCTION:
            draw_function_plots(calc, s);
            break;
        case PLOT_POLAR:
            draw_polar_plots(calc, s);
            break;
        case PLOT_PARAMETRIC:
            draw_parametric_plots(calc, s);
            break;
        case PLOT_3D:
            break;
    }
}

}  // namespace

void plot_it(calculator& calc) {
    plot_state& ps = calc.plot;
    plot_settings& p = calc.settings.plot;
    p.plot_cancelled = false;
    // Cleared before drawing, because the branch for a running evaluation below may set it again.
    p.replot_needed = false;
    ps.cursor_shown = false;
    ps.trace_count = 0;
    ensure_plot_bitmaps(calc);
    const bool defined = any_plot_defined(calc);
    const bool three_d = p.type == PLOT_3D;
    if (!defined && !p.grid && !three_d) {
        ps.shown = plot_shown::CANVAS;
        return;
    }
    ps.shown = plot_shown::PLOT;
    // The copy replaces the previous plot and leaves the canvas itself untouched by the drawing.
    copy_surface(ps.plot, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    const bool evaluating = ps.evaluating_kind >= 0;
    if ((defined || three_d) && !evaluating) {
        // Drawing evaluates functions, which can change the error state and Ans, so these are held
        // here and put back once all of it is done.
        const error_state errors = calc.errors;
        const calc_value ans = calc.memory.ans;
        const result_kind kind = calc.memory.last_result;
        calc.system().set_busy(true);
        if (three_d) {
            if (any_3d_function_defined(calc) && p.plots_on) {
                plot_3d(calc, ps.plot, 0.0, 0.0, false);
            }
        } else {
            grid_spacings g{};
            if (p.grid) {
                g = draw_grid_and_axes(calc, ps.plot);
                draw_range_labels(calc, ps.plot, g.x, g.y);
            }
            draw_2d_functions(calc, ps.plot);
            // The labels are drawn a second time, with the same spacings, because the curves may
            // have run over them.
            if (p.grid) {
                draw_range_labels(calc, ps.plot, g.x, g.y);
            }
        }
        calc.errors = errors;
        calc.memory.ans = ans;
        calc.memory.last_result = kind;
        calc.system().set_busy(false);
        return;
    }
    if (evaluating) {
        p.replot_needed = true;  // owed: drawn once the evaluation is over
        if (three_d) {
            return;
        }
    }
    // Reached by a 2D plot with nothing defined but the grid on, or by one drawn during an
    // evaluation; neither evaluates a function.
    if (p.grid && !three_d) {
        const grid_spacings g = draw_grid_and_axes(calc, ps.plot);
        draw_range_labels(calc, ps.plot, g.x, g.y);
    }
}

const surface& shown_plot_picture(calculator& calc) {
    ensure_plot_bitmaps(calc);
    const plot_state& ps = calc.plot;
    if (ps.cursor_shown) {
        return ps.cursor;
    }
    return ps.shown == plot_shown::CANVAS ? calc.drawing.image : ps.plot;
}

void prepare_plot(calculator& calc) {
    // During an evaluation plot_it could only draw the grid and mark the plot as owed again, so
    // the call waits.
    if (calc.settings.plot.replot_needed && calc.plot.evaluating_kind < 0) {
        plot_it(calc);
    }
}

void set_window_text_with_plot_data(calculator& calc) {
    const plot_settings& p = calc.settings.plot;
    if (static_cast<int>(p.type) > PLOT_3D || static_cast<int>(p.type_3d) > PLOT_3D_SPHERICAL) {
        calc.system().message_box(PLOT_TITLE_BUG_CAPTION, "Undefined Plot Type", box_icon::WARNING);
        return;
    }
    // This check also keeps the index into CURSOR_SUFFIXES in range.
    if (static_cast<int>(p.cursor) > CURSOR_ROTATE) {
        calc.system().message_box(PLOT_TITLE_BUG_CAPTION, UNDEFINED_CURSOR_TYPE_TEXT, box_icon::WARNING);
        return;
    }
    bounded_text<64> title;
    title.assign(calc.system(), plot_type_name(p.type, p.type_3d));
    if (!calc.errors.program_running) {
        plot_cursor c = p.cursor;
        // Rotating exists only for 3D, so other types show the trace suffix; the stored cursor
        // setting is not changed.
        if (c == CURSOR_ROTATE && p.type != PLOT_3D) {
            c = CURSOR_TRACE;
        }
        title.append(calc.system(), CURSOR_SUFFIXES[static_cast<std::size_t>(c)]);
    }
    calc.system().set_title(title.view());
}

}  // namespace vexlor
