/*
 * Computes a value, root, extremum, intersection or slope on a plot and draws the result over a
 * copy of the picture. The state in calc.plot.calculate says what to compute; for a search or
 * slope on a function plot, the function's keys are first wrapped into an expression stored there,
 * which is then evaluated as the calculated plot kind. An x found by a search is fed back into the
 * plain function to get y. Defined coordinates become pixels, and the cursor surface receives the
 * mark and the labels. Polar and parametric plots are only evaluated at the given x value.
 */
#include "plot/calculate/plot_calculate.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/calculator.h"
#include "core/errors.h"
#include "graphics/primitives.h"
#include "plot/plot_it.h"
#include "plot/render/custom_function.h"
#include "plot/render/plot_labels.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

constexpr key_code KEY_OPEN = 3;
constexpr key_code KEY_CLOSE = 4;
constexpr key_code KEY_MINUS = 37;
constexpr key_code KEY_PLOT_DERIV = 1996;
constexpr key_code KEY_PLOT_ROOT = 1997;
constexpr key_code KEY_PLOT_MAX = 1998;
constexpr key_code KEY_PLOT_MIN = 1999;

// Results closer to zero than this count as rounding noise: snap turns 3e-15 into 0 and leaves
// 2e-14 alone.
constexpr double TINY = 1e-14;
constexpr int LABEL_X = 2;
constexpr int LABEL_ROW_0 = 150;
constexpr int LABEL_ROW_1 = 160;
constexpr int LABEL_ROW_2 = 170;
constexpr int LABEL_GAP = 4;

// An index out of range falls back to the first function, not the nearest: 7 with a count of 6
// gives 0.
int clamp_function(int f, int count) { return f < 0 || f >= count ? 0 : f; }

double snap(double v) { return !is_undefined(v) && std::fabs(v) < TINY ? 0.0 : v; }

// One evaluation of `slot` of plot kind `kind` at `a`, with the error of an
// undefined result.
double evaluate_once(calculator& calc, int kind, int slot, double a, int& error) {
    error = -1;
    // The calculated kind has no stored function to look up, so the test for an empty slot applies
    // to the other kinds only.
    if (kind != PLOT_KIND_CALCULATED && !plot_function(calc, static_cast<plot_type>(kind), slot).defined()) {
        return UNDEFINED_VALUE;  // an empty slot: undefined without an error
    }
    // When the evaluation cannot begin, the result is undefined with error still -1, and no end
    // call is made.
    if (!plot_evaluation_begin(calc, kind, slot)) {
        return UNDEFINED_VALUE;
    }
    const double v = plot_evaluate(calc, a);
    // The error is picked up before the evaluation is ended, and only for an undefined result, so
    // a defined value is reported with -1 whatever last_error holds.
    error = is_undefined(v) ? calc.plot.last_error : -1;
    plot_evaluation_end(calc);
    return v;
}

// Does not test the limit itself: callers must have checked that the whole expression fits in
// CALCULATE_KEY_LIMIT keys.
void append(calculate_expression& e, key_code k) { e.keys[static_cast<std::size_t>(e.count++)] = k; }

void append_function(calculate_expression& e, const stored_function& f) {
    for (int i = 0; i < f.count; ++i) {
        append(e, f.keys[static_cast<std::size_t>(i)]);
    }
}

key_code calculate_operator_key(int calculation) {
    switch (calculation) {
        case CALCULATE_ROOT:
            return KEY_PLOT_ROOT;
        case CALCULATE_MINIMUM:
            return KEY_PLOT_MIN;
        case CALCULATE_MAXIMUM:
            return KEY_PLOT_MAX;
        // Reached for the slope. Value and table return from the builder before asking for a key,
        // and an intersection appends the root key itself.
        default:
            return KEY_PLOT_DERIV;
    }
}

// Factor from the chosen angle unit to the radians std::cos and std::sin expect: 90 in degree mode
// times pi / 180 is pi / 2.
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

// Two black squares of 9 and 11 pixels around the point and black lines
// through it.
void mark_point(surface& s, int x, int y) {
    line(s, x, 0, x, PLOT_HEIGHT, BLACK, false);
    line(s, 0, y, PLOT_WIDTH, y, BLACK, false);
    // A half width of 4 covers offsets -4 to 4, 9 pixels, and 5 covers 11; the two outlines touch
    // and look like one border two pixels thick.
    for (const int half : {4, 5}) {
        for (int i = -half; i <= half; ++i) {
            put_pixel(s, x + i, y - half, BLACK);
            put_pixel(s, x + i, y + half, BLACK);
            put_pixel(s, x - half, y + i, BLACK);
            put_pixel(s, x + half, y + i, BLACK);
        }
    }
}

std::string_view calculation_picture(int calculation) {
    switch (calculation) {
        case CALCULATE_VALUE:
            return "SMALL_CALC_VALUE";
        case CALCULATE_ROOT:
            return "SMALL_CALC_ROOT";
        case CALCULATE_MINIMUM:
            return "SMALL_CALC_MINIMUM";
        case CALCULATE_MAXIMUM:
            return "SMALL_CALC_MAXIMUM";
        case CALCULATE_INTERSECTION:
            return "SMALL_CALC_INTERSECT";
        // An empty name means no picture is drawn; the slope ends up here and is told apart by its
        // own label instead.
        default:
            return {};
    }
}

// The search and slope calculations of a function plot.
void calculate_function(calculator& calc, const plot_calculate_state& cs, calculate_outcome& out) {
    const plot_settings& p = calc.settings.plot;
    const int slot = clamp_function(cs.function, 6);
    if (cs.calculation == CALCULATE_VALUE) {
        out.first = cs.x_value;
        out.second = evaluate_once(calc, PLOT_FUNCTION, slot, cs.x_value, out.second_error);
        return;
    }
    // The bounds are filled before the calculated expression is evaluated: the visible x range as
    // the interval, and the chosen x value as the point.
    plot_calculation_bounds& bounds = calc.calculus.plot;
    bounds.lower = p.x_min;
    bounds.upper = p.x_max;
    bounds.point = cs.x_value;
    if (cs.calculation == CALCULATE_SLOPE) {
        out.first = cs.x_value;
        // Slope and y keep separate errors. The mark depends on x and y alone, so a point with an
        // undefined slope is still marked when its y is defined.
        out.slope = snap(evaluate_once(calc, PLOT_KIND_CALCULATED, 0, cs.x_value, out.slope_error));
        out.second = snap(evaluate_once(calc, PLOT_FUNCTION, slot, cs.x_value, out.second_error));
        return;
    }
    int first_function = slot;
    // For an intersection the pair replaces the single function choice; y is later taken from the
    // first function of the pair.
    if (cs.calculation == CALCULATE_INTERSECTION) {
        int second_function = 0;
        intersection_pair(cs.pair, first_function, second_function);
    }
    out.first = evaluate_once(calc, PLOT_KIND_CALCULATED, 0, cs.x_value, out.first_error);
    if (is_undefined(out.first)) {
        // An intersection is sought as a root of the difference of two functions, so a missing
        // root is reported as a missing intersection. Other errors pass unchanged, and y takes the
        // same error as x.
        if (cs.calculation == CALCULATE_INTERSECTION && out.first_error == ERR_NO_ROOT_FOUND) {
            out.first_error = ERR_NO_INTERSECTION_FOUND;
        }
        out.second = UNDEFINED_VALUE;
        out.second_error = out.first_error;
        return;
    }
    // y comes from the function itself, not from the calculated expression, whose result is the x.
    // Snapping lets a root with a residue of 2e-16 show y as 0.
    out.second = snap(evaluate_once(calc, PLOT_FUNCTION, first_function, out.first, out.second_error));
}

// Marks the point (when both coordinates are defined) and draws the labels.
void show_outcome(calculator& calc, const plot_calculate_state& cs, const calculate_outcome& out, double px,
                  double py) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    // Starting from a fresh copy of the plot wipes the previous mark and labels while leaving
    // ps.plot unmarked for the next calculation.
    copy_surface(ps.cursor, 0, 0, ps.plot, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    ps.cursor_shown = true;
    // px and py are still 0 for an unmarked outcome, so they must not be used without this test.
    if (out.marked) {
        mark_point(ps.cursor, pixel_index(px), pixel_index(py));
    }
    surface& c = ps.cursor;
    switch (p.type) {
        case PLOT_FUNCTION: {
            const std::string_view picture = calculation_picture(cs.calculation);
            if (!picture.empty()) {
                draw_plot_picture(calc, c, picture, LABEL_X, LABEL_ROW_0);
            }
            draw_plot_label(calc, c, "SMALL_XTRACE", out.first, out.first_error, LABEL_X, LABEL_ROW_1);
            if (cs.calculation == CALCULATE_SLOPE) {
                draw_plot_label(calc, c, "SMALL_CALC_SLOPE", out.slope, out.slope_error, LABEL_X, LABEL_ROW_2);
            } else {
                draw_plot_label(calc, c, "SMALL_YTRACE", out.second, out.second_error, LABEL_X, LABEL_ROW_2);
            }
            break;
        }
        case PLOT_POLAR:
            draw_plot_picture(calc, c, "SMALL_CALC_VALUE", LABEL_X, LABEL_ROW_0);
            draw_plot_label(calc, c, "SMALL_THETA", out.first, -1, LABEL_X, LABEL_ROW_1);
            draw_plot_label(calc, c, "SMALL_RTRACE", out.second, out.second_error, LABEL_X, LABEL_ROW_2);
            break;
        case PLOT_PARAMETRIC: {
            draw_plot_picture(calc, c, "SMALL_CALC_VALUE", LABEL_X, LABEL_ROW_0);
            draw_plot_label(calc, c, "SMALL_T", out.first, -1, LABEL_X, LABEL_ROW_1);
            // The x returned by the first label, plus the gap of 4, is where the second one
            // starts, which lets both share a row.
            const int at =
                draw_plot_label(calc, c, "SMALL_XTTRACE", out.second, out.second_error, LABEL_X, LABEL_ROW_2);
            draw_plot_label(calc, c, "SMALL_YTTRACE", out.third, out.third_error, at + LABEL_GAP, LABEL_ROW_2);
            break;
        }
        default:
            calc.system().message_box(CALCULATE_BUG_CAPTION, "Undefined Plot Type", box_icon::WARNING);
            break;
    }
}

}  // namespace

// Parametric functions are counted as X and Y pairs; these counts match the limits given to
// clamp_function when the calculation runs.
int calculate_function_count(plot_type type) { return type == PLOT_PARAMETRIC ? 3 : 6; }

short_text calculate_function_entry(plot_type type, int index) {
    if (type == PLOT_PARAMETRIC) {
        short_text t;
        std::snprintf(t.chars.data(), t.chars.size(), "X%d(t), Y%d(t)", index + 1, index + 1);
        return t;
    }
    return plot_function_name(type, PLOT_3D_CARTESIAN, index);
}

// Numbers the ordered pairs in groups of five per first function, with the second skipping the
// first. Pair 7 gives first 1 and j 2, which moves up to second 3; pair 5 gives first 1, second 0.
// Both orders exist, as pair 0 is (0, 1). A pair out of range is treated as pair 0.
void intersection_pair(int pair, int& first, int& second) {
    const int p = pair < 0 || pair >= INTERSECTION_PAIR_COUNT ? 0 : pair;
    first = p / 5;
    const int j = p % 5;
    second = j < first ? j : j + 1;
}

short_text intersection_pair_entry(int pair) {
    int a = 0;
    int b = 0;
    intersection_pair(pair, a, b);
    short_text t;
    std::snprintf(t.chars.data(), t.chars.size(), "f%d(x) & f%d(x)", a + 1, b + 1);
    return t;
}

// Collects the keys in a local expression and stores it only when complete, so a refusal shows the
// warning and leaves the former expression in place. Value and table need no expression and
// succeed without touching it.
bool build_calculate_expression(calculator& calc, int calculation, int function, int pair) {
    if (calculation == CALCULATE_VALUE || calculation == CALCULATE_TABLE) {
        return true;
    }
    calculate_expression e;
    if (calculation == CALCULATE_INTERSECTION) {
        int a = 0;
        int b = 0;
        intersection_pair(pair, a, b);
        const stored_function& fa = plot_function(calc, PLOT_FUNCTION, a);
        const stored_function& fb = plot_function(calc, PLOT_FUNCTION, b);
        // The 7 counts the keys added around the two functions. Two functions of 46 keys give 92 +
        // 7 = 99 and just fit.
        if (fa.count + fb.count + 7 > CALCULATE_KEY_LIMIT) {
            warning_box(calc, CALCULATE_LIMIT_CAPTION, CALCULATE_LIMIT_TEXT);
            return false;
        }
        append(e, KEY_PLOT_ROOT);
        append(e, KEY_OPEN);
        append_function(e, fa);
        append(e, KEY_CLOSE);
        append(e, KEY_MINUS);
        // The second function has its own parentheses so that the minus applies to all of it, not
        // just to its first term.
        append(e, KEY_OPEN);
        append_function(e, fb);
        append(e, KEY_CLOSE);
        // The root key is closed here without a KEY_OPEN of its own; the two opening keys above
        // belong to the functions.
        append(e, KEY_CLOSE);
    } else {
        const stored_function& f = plot_function(calc, PLOT_FUNCTION, clamp_function(function, 6));
        // The 2 stands for the operator key and the closing parenthesis, so a single function may
        // have up to 97 keys.
        if (f.count + 2 > CALCULATE_KEY_LIMIT) {
            warning_box(calc, CALCULATE_LIMIT_CAPTION, CALCULATE_LIMIT_TEXT);
            return false;
        }
        append(e, calculate_operator_key(calculation));
        append_function(e, f);
        append(e, KEY_CLOSE);
    }
    calc.plot.calculate.expression = e;
    return true;
}

calculate_outcome perform_calculation(calculator& calc) {
    calculate_outcome out;
    plot_calculate_state& cs = calc.plot.calculate;
    const plot_settings& p = calc.settings.plot;
    // Polar and parametric plots build no expression and ignore the chosen calculation.
    const bool search = p.type == PLOT_FUNCTION && cs.calculation != CALCULATE_VALUE;
    // A refused expression returns before the plot is prepared or the busy state is set, so
    // nothing has to be undone.
    if (search && !build_calculate_expression(calc, cs.calculation, cs.function, cs.pair)) {
        return out;
    }
    out.performed = true;
    prepare_plot(calc);
    ensure_plot_bitmaps(calc);
    calc.system().set_busy(true);
    double px = 0.0;
    double py = 0.0;
    switch (p.type) {
        case PLOT_FUNCTION:
            calculate_function(calc, cs, out);
            out.marked = !is_undefined(out.first) && !is_undefined(out.second);
            if (out.marked) {
                // Linear map of the visible x range onto the plot width: with a range of -10 to
                // 10, x = 0 lands at half of PLOT_WIDTH. The fraction is kept until pixel_index is
                // applied for the mark.
                px = (out.first - p.x_min) * PLOT_WIDTH / (p.x_max - p.x_min);
                py = function_row(p, out.second);
            }
            break;
        case PLOT_POLAR: {
            const int slot = clamp_function(cs.function, 6);
            out.first = cs.x_value;
            out.second = evaluate_once(calc, PLOT_POLAR, slot, cs.x_value, out.second_error);
            out.marked = !is_undefined(out.second);
            if (out.marked) {
                // The function is evaluated at the angle in the user's unit; only the conversion
                // to x and y needs radians. In degree mode, r = 2 at 90 gives a point at about (0,
                // 2).
                const double k = angle_factor(calc);
                const plot_pixel_point at =
                    point_pixel(p, out.second * std::cos(cs.x_value * k), out.second * std::sin(cs.x_value * k));
                px = at.x;
                py = at.y;
            }
            break;
        }
        case PLOT_PARAMETRIC: {
            const int pair = clamp_function(cs.function, 3);
            out.first = cs.x_value;
            // The X and Y functions of a pair lie in neighbouring slots: pair 1 uses slots 2 and
            // 3. Both must be defined for the point to be marked.
            out.second = evaluate_once(calc, PLOT_PARAMETRIC, 2 * pair, cs.x_value, out.second_error);
            out.third = evaluate_once(calc, PLOT_PARAMETRIC, 2 * pair + 1, cs.x_value, out.third_error);
            out.marked = !is_undefined(out.second) && !is_undefined(out.third);
            if (out.marked) {
                const plot_pixel_point at = point_pixel(p, out.second, out.third);
                px = at.x;
                py = at.y;
            }
            break;
        }
        default:
            break;
    }
    show_outcome(calc, cs, out, px, py);
    calc.system().set_busy(false);
    return out;
}

}  // namespace vexlor
