/*
 * Turns stylus events on the plot into a trace cursor, a zoom box, a shifted picture or a turned
 * 3D plot. Pen-down starts a gesture, moves draw feedback, and pen-up applies the result and
 * replots. The gesture record in the plot state carries the points between these calls, so moves
 * count only after a pen-down. Feedback goes into the separate cursor picture, which is rebuilt
 * for each change, so the finished plot stays intact underneath.
 */
#include "plot/view/plot_cursor.h"

#include <cmath>

#include "core/calculator.h"
#include "graphics/primitives.h"
#include "plot/plot_it.h"
#include "plot/render/custom_function.h"
#include "plot/render/grid_axes.h"
#include "plot/render/plot_labels.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"
#include "plot/surface/plot_3d.h"
#include "plot/view/view_navigation.h"

namespace vexlor {

namespace {

constexpr int LABEL_X = 2;
constexpr int LABEL_ROW_1 = 160;
constexpr int LABEL_ROW_2 = 170;
constexpr int LABEL_GAP = 4;
// Drag feedback takes points up to one pixel past the plot area.
constexpr int FEEDBACK_RIGHT = 233;
constexpr int FEEDBACK_BOTTOM = 186;

bool on_feedback_area(face_point p) {
    return p.x >= PLOT_LEFT && p.x <= FEEDBACK_RIGHT && p.y >= PLOT_TOP && p.y <= FEEDBACK_BOTTOM;
}

// The plot copied into the cursor picture, with the cursor of colour `pen`
// at pixel (x, y): a line down and a line across through it and four black
// pixels at its diagonal neighbours.
void draw_cursor(calculator& calc, int x, int y, colour pen) {
    plot_state& ps = calc.plot;
    // Starting from a fresh copy of the plot removes the previous cursor and its labels.
    copy_surface(ps.cursor, 0, 0, ps.plot, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    line(ps.cursor, x, 0, x, PLOT_HEIGHT, pen, false);
    line(ps.cursor, 0, y, PLOT_WIDTH, y, pen, false);
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            put_pixel(ps.cursor, x + dx, y + dy, BLACK);
        }
    }
    ps.cursor_shown = true;
}

bool trace_function_plot(calculator& calc, face_point p) {
    const int slot = current_trace_function(calc);
    if (!plot_function(calc, PLOT_FUNCTION, slot).defined()) {
        return false;
    }
    const plot_settings& s = calc.settings.plot;
    // Maps the stylus column to x: in a view from -10 to 10 and 226 columns wide, column 113 of
    // the plot area gives -10 + 113 * 20 / 226 = 0.
    const double x = s.x_min + (p.x - PLOT_LEFT) * (s.x_max - s.x_min) / PLOT_WIDTH;
    double y = UNDEFINED_VALUE;
    // The error stays -1 when the evaluation can't begin; labels that show no evaluated result
    // pass the same value.
    int error = -1;
    if (plot_evaluation_begin(calc, PLOT_FUNCTION, slot)) {
        y = plot_evaluate(calc, x);
        error = calc.plot.last_error;
        plot_evaluation_end(calc);
    }
    // An undefined result still needs a row for the cursor. With y from -10 to 10 the substitute
    // is 40, which lies above the view, so the horizontal line isn't placed at a value the
    // function doesn't have.
    const int row = static_cast<int>(function_row(s, is_undefined(y) ? s.y_max * 4.0 : y));
    draw_cursor(calc, p.x - PLOT_LEFT, row, slot_colour(slot));
    surface& c = calc.plot.cursor;
    draw_plot_label(calc, c, "SMALL_XTRACE", x, -1, LABEL_X, LABEL_ROW_1);
    draw_plot_label(calc, c, "SMALL_YTRACE", y, error, LABEL_X, LABEL_ROW_2);
    return true;
}

struct label_names {
    std::string_view first;
    std::string_view second;
    std::string_view third;  // empty: two labels only
};

label_names trace_labels(const plot_settings& s) {
    switch (s.type) {
        case PLOT_POLAR:
            return {"SMALL_THETA", "SMALL_RTRACE", {}};
        case PLOT_PARAMETRIC:
            return {"SMALL_T", "SMALL_XTTRACE", "SMALL_YTTRACE"};
        default:
            break;
    }
    // Reached for 3D plots; function plots take their own path in trace_at and don't use these
    // names.
    switch (s.type_3d) {
        case PLOT_3D_CYLINDRICAL:
            return {"SMALL_THETA_3D", "SMALL_R_3D", "SMALL_Z_3D"};
        case PLOT_3D_SPHERICAL:
            return {"SMALL_THETA_A_3D", "SMALL_THETA_B_3D", "SMALL_R_3D"};
        default:
            return {"SMALL_X_3D", "SMALL_Y_3D", "SMALL_Z_3D"};
    }
}

bool trace_record_point(calculator& calc, face_point p) {
    const plot_state& ps = calc.plot;
    const plot_settings& s = calc.settings.plot;
    // Only the three known 3D forms have label names, so another value is reported and nothing is
    // traced.
    if (s.type == PLOT_3D && static_cast<int>(s.type_3d) > PLOT_3D_SPHERICAL) {
        calc.system().message_box("Bug (draw_parametric_polar_3D_trace_cursor)", "Undefined Plot Type",
                                  box_icon::WARNING);
        return false;
    }
    const double x = s.x_min + (p.x - PLOT_LEFT) * (s.x_max - s.x_min) / PLOT_WIDTH;
    // Rows grow downwards while y grows upwards, hence the subtraction from y_max: 90 of 180 rows
    // down in a view from -10 to 10 is y = 0.
    const double y = s.y_max - (p.y - PLOT_TOP) * (s.y_max - s.y_min) / PLOT_HEIGHT;
    int best = -1;
    double best_distance = 0.0;
    // Searches the whole record for the point nearest the stylus, in plot units. The squared
    // distance is enough to compare, and between equally near points the first one stays.
    for (int i = 0; i < ps.trace_count; ++i) {
        const trace_entry& e = ps.trace[static_cast<std::size_t>(i)];
        if (is_undefined(e.x) || is_undefined(e.y)) {
            continue;
        }
        const double d = (x - e.x) * (x - e.x) + (y - e.y) * (y - e.y);
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    // The record is empty or holds nothing but undefined points, so there is nowhere to put the
    // cursor.
    if (best < 0) {
        return false;
    }
    const trace_entry e = ps.trace[static_cast<std::size_t>(best)];
    // The cursor jumps to the recorded point, not to the stylus, so the labels match the marked
    // pixel.
    draw_cursor(calc, e.pixel_x, e.pixel_y, slot_colour(current_trace_function(calc)));
    surface& c = calc.plot.cursor;
    const label_names names = trace_labels(s);
    // Polar and parametric records hold (parameter, r) and (t, x, y); 3D
    // records the three function values, the first on the upper row.
    draw_plot_label(calc, c, names.first, e.label[0], -1, LABEL_X, LABEL_ROW_1);
    // The returned position is where the third label continues on the same row, after a small gap.
    const int next = draw_plot_label(calc, c, names.second, e.label[1], -1, LABEL_X, LABEL_ROW_2);
    if (!names.third.empty()) {
        draw_plot_label(calc, c, names.third, e.label[2], -1, next + LABEL_GAP, LABEL_ROW_2);
    }
    return true;
}

// The drag feedback of the box zoom and pan cursors.
void show_drag(calculator& calc, face_point now) {
    plot_state& ps = calc.plot;
    const face_point start = ps.gesture.box_start;
    if (calc.settings.plot.cursor == CURSOR_PAN) {
        // The picture is shifted by the distance from the start of the drag. It is cleared to
        // white first, because the shifted copy leaves strips along the edges uncovered.
        const int dx = now.x - start.x;
        const int dy = now.y - start.y;
        clear_surface(ps.cursor, WHITE);
        copy_surface(ps.cursor, dx, dy, ps.plot, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    } else {
        copy_surface(ps.cursor, 0, 0, ps.plot, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
        // The gesture holds face points, while the cursor picture starts at the corner of the plot
        // area.
        const int x0 = start.x - PLOT_LEFT;
        const int y0 = start.y - PLOT_TOP;
        const int x1 = now.x - PLOT_LEFT;
        const int y1 = now.y - PLOT_TOP;
        line(ps.cursor, x0, y0, x1, y0, AXIS_COLOUR, false);
        line(ps.cursor, x1, y0, x1, y1, AXIS_COLOUR, false);
        line(ps.cursor, x1, y1, x0, y1, AXIS_COLOUR, false);
        line(ps.cursor, x0, y1, x0, y0, AXIS_COLOUR, false);
    }
    ps.cursor_shown = true;
}

}  // namespace

bool on_plot_area(face_point p) {
    return p.x >= PLOT_LEFT && p.x < PLOT_LEFT + PLOT_WIDTH && p.y >= PLOT_TOP && p.y < PLOT_TOP + PLOT_HEIGHT;
}

bool trace_at(calculator& calc, face_point p) {
    if (!on_plot_area(p)) {
        return false;
    }
    ensure_plot_bitmaps(calc);
    if (calc.settings.plot.type == PLOT_FUNCTION) {
        return trace_function_plot(calc, p);
    }
    return trace_record_point(calc, p);
}

bool plot_pen_down(calculator& calc, face_point p) {
    plot_gesture& g = calc.plot.gesture;
    g.down = p;
    // No point on the plot area equals (-1, -1), so the first move is never taken for a repeat.
    g.last_move = {-1, -1};
    // The box or pan starts at the first move, not at this point; plot_pen_move clears the flag
    // when it stores the start.
    g.box_start_pending = true;
    g.box_drawn = false;
    g.rotated = false;
    g.from_plot = true;
    const plot_settings& s = calc.settings.plot;
    // Rotation has no meaning for a flat plot, so the Rotate cursor traces there.
    const bool trace = s.cursor == CURSOR_TRACE || (s.cursor == CURSOR_ROTATE && s.type != PLOT_3D);
    return trace && trace_at(calc, p);
}

bool plot_pen_move(calculator& calc, face_point p) {
    plot_gesture& g = calc.plot.gesture;
    // A gesture that didn't begin with plot_pen_down is ignored, and repeated points don't cause
    // another redraw.
    if (!g.from_plot || !on_plot_area(p) || p == g.last_move) {
        return false;
    }
    g.last_move = p;
    ensure_plot_bitmaps(calc);
    const plot_settings& s = calc.settings.plot;
    if (s.type == PLOT_3D && s.cursor == CURSOR_ROTATE) {
        plot_state& ps = calc.plot;
        // The turned plot is drawn afresh on calc.drawing.image rather than on ps.plot, which
        // plot_3d then covers with axes and meshes.
        copy_surface(ps.cursor, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
        // The error state is put back after the rendering, so evaluations made just for the drag
        // leave no trace in it.
        const error_state errors = calc.errors;
        // The drag is measured from the pen-down point each time and the stored view angles stay
        // unchanged until pen-up, so the turns don't add up from move to move.
        plot_3d(calc, ps.cursor, p.x - g.down.x, p.y - g.down.y, true);
        calc.errors = errors;
        ps.cursor_shown = true;
        g.rotated = true;
        return true;
    }
    switch (s.cursor) {
        case CURSOR_BOX_ZOOM:
        case CURSOR_PAN:
            if (!on_feedback_area(p)) {
                return false;
            }
            // The first move just sets the start and shows nothing. At least one further move is
            // needed before box_drawn is set and pen-up has something to apply.
            if (g.box_start_pending) {
                g.box_start_pending = false;
                g.box_start = p;
                return false;
            }
            g.box_drawn = true;
            g.box_end = p;
            show_drag(calc, p);
            return true;
        default:
            return trace_at(calc, p);
    }
}

bool plot_pen_up(calculator& calc) {
    plot_gesture& g = calc.plot.gesture;
    plot_settings& s = calc.settings.plot;
    bool changed = false;
    if (g.box_drawn) {
        const int x0 = g.box_start.x - PLOT_LEFT;
        const int y0 = g.box_start.y - PLOT_TOP;
        const int x1 = g.box_end.x - PLOT_LEFT;
        const int y1 = g.box_end.y - PLOT_TOP;
        const bool applied =
            s.cursor == CURSOR_PAN ? apply_pan(calc, x0, y0, x1, y1) : apply_box_zoom(calc, x0, y0, x1, y1);
        // The feedback is hidden even when the drag was too small to apply, and the picture counts
        // as changed because the box or shifted plot must disappear.
        calc.plot.cursor_shown = false;
        if (applied) {
            plot_it(calc);
        }
        changed = true;
    }
    if (g.rotated) {
        // View angles are stored in pixels of drag, so the offset is added directly: 40 right and
        // 10 up adds 40 and -10. The last accepted move is used, which is the position that was
        // last shown.
        s.view_angle_h += g.last_move.x - g.down.x;
        s.view_angle_v += g.last_move.y - g.down.y;
        plot_it(calc);
        changed = true;
    }
    g.box_drawn = false;
    g.rotated = false;
    // Moves that arrive before the next pen-down are now ignored.
    g.from_plot = false;
    return changed;
}

}  // namespace vexlor
