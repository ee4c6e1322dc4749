/*
 * Draws the line chart, histogram and scatter chart of the statistics data on fixed pixel panels
 * and writes the text lines that go with them. Each chart scales the data by its smallest and
 * largest value, with a zero scale standing in when they are equal. The histogram and scatter
 * drawings leave their findings in calc.stats_charts, and the text functions only read them there,
 * so a drawing or find_selected_bins has to run first for the text to match the data. Bar heights
 * and the selected bin's figures come from the same counting function.
 */
#include "frontend/stats/stats_charts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/value.h"
#include "format/format_number.h"
#include "format/text_builder.h"
#include "graphics/clip_line.h"
#include "graphics/colour.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "science/functions/scalar_helpers.h"
#include "stats/stats_values.h"

namespace vexlor {

namespace {

constexpr colour CHART_BLUE = rgb(0, 0, 255);
constexpr colour BAR_OUTLINE = rgb(128, 128, 128);
constexpr colour SELECTED_BAR = rgb(192, 192, 255);
constexpr colour CURVE_RED = rgb(255, 0, 0);

bool two_variables(const calculator& calc) { return calc.settings.stats_var == STATS_DOUBLE_VAR; }

// A view into the calculator's own data, cut to the n entries in use, so it must not be kept
// across a change of the data. n must not be negative, as it is cast to an unsigned size; a
// variable other than 0 means y.
std::span<const double> values_of(const calculator& calc, int variable) {
    const std::size_t n = static_cast<std::size_t>(calc.stats.n);
    return variable == 0 ? std::span<const double>(calc.stats.x.data(), n)
                         : std::span<const double>(calc.stats.y.data(), n);
}

// The smallest and largest value, scanning from the first and replacing
// only on a strictly smaller or larger one.
void extremes(std::span<const double> v, double& lo, double& hi) {
    // An empty list gives 0 for both ends, as there is no first value to start from.
    lo = v.empty() ? 0 : v[0];
    hi = lo;
    for (const double x : v) {
        if (x < lo) {
            lo = x;
        }
        if (x > hi) {
            hi = x;
        }
    }
}

// Cuts towards zero, so a tiny rounding error below 0 still gives pixel 0. The value must fit an
// int.
int trunc_int(double x) { return static_cast<int>(x); }

void marker(surface& s, int c, int r, colour col) {
    pixel(s, c, r, col);
    pixel(s, c - 1, r, col);
    pixel(s, c, r - 1, col);
    pixel(s, c + 1, r, col);
    pixel(s, c, r + 1, col);
}

void frame(surface& s, int left, int top, int right, int bottom) {
    fill_rect(s, WHITE, BLACK, left, top, right, bottom);
}

void turned_label(calculator& calc, surface& s, std::string_view label, int x, int y) {
    text(calc.system(), s, label, x, y, false, false, TEXT_LEFT);
}

short_text scientific(const calculator& calc, double x) {
    return format_number(calc.settings, x, SCIENTIFIC, 4, false);
}

short_text float_text(const calculator& calc, double x) { return format_number(calc.settings, x, NORM, 0, false); }

}  // namespace

// Works on distances from the smallest value, with bins closed below and open above. The values 0
// to 4 in 2 bins give a width of 2: the first bin holds 0 and 1, the last 2, 3 and 4, and
// max_count is 3. If all values are equal the width is 0, and everything lands in the last bin.
histogram_counts count_bins(std::span<const double> values, int bins, int selected) {
    histogram_counts h;
    // Keeps the division below away from 0 and the bin index under HISTOGRAM_MAX_BINS.
    bins = std::clamp(bins, 1, HISTOGRAM_MAX_BINS);
    double lo_value = 0;
    double hi_value = 0;
    extremes(values, lo_value, hi_value);
    const double w = (hi_value - lo_value) / bins;
    double lower = 0;
    for (int j = 0; j < bins; ++j) {
        const double upper = (j + 1) * w;
        const bool last = j == bins - 1;
        int count = 0;
        for (const double v : values) {
            const double d = v - lo_value;
            // The last bin takes everything from its lower edge on: (B w) can
            // fall a rounding step short of the range, which would otherwise
            // lose the largest value.
            if (last ? d >= lower : (d >= lower && d < upper)) {
                ++count;
            }
        }
        h.counts[static_cast<std::size_t>(j)] = count;
        h.max_count = std::max(h.max_count, count);
        if (j == selected) {
            h.selected_count = count;
            // The edges were relative to the smallest value; adding it back gives them in the
            // data's own units.
            h.selected_lower = lo_value + lower;
            h.selected_upper = lo_value + upper;
        }
        // Handing the same number on as the next lower edge leaves no gap or overlap through
        // rounding, so a value on an edge is counted once, in the upper bin.
        lower = upper;
    }
    return h;
}

void draw_line_chart(calculator& calc, surface& s) {
    const int n = calc.stats.n;
    if (n <= 0) {
        return;
    }
    const bool two = two_variables(calc);
    // Two panels of 96 rows start at rows 8 and 115; a single one uses 202 rows from row 8.
    const int height = two ? 96 : 202;
    for (int variable = 0; variable < (two ? 2 : 1); ++variable) {
        const int top = variable == 0 ? 8 : 115;
        frame(s, 5, top - 3, 209, top + height + 4);
        frame(s, 21, top - 3, 224, top + height + 4);
        frame(s, 23, top - 1, 222, top + height + 2);
        if (!two) {
            turned_label(calc, s, "x Plot", 5, 120);
        } else {
            turned_label(calc, s, variable == 0 ? "x Plot" : "y Plot", 5, variable == 0 ? 70 : 179);
        }
        const std::span<const double> v = values_of(calc, variable);
        double lo = 0;
        double hi = 0;
        extremes(v, lo, hi);
        // Equal values would divide by zero; with scale 0 they form a flat line at the bottom of
        // the panel.
        const double scale = hi == lo ? 0 : height / (hi - lo);
        // Spreads the points over 196 columns: three points get a step of 98 and stand at columns
        // 24, 122 and 220. A single point has no gaps to divide by and stays at 24.
        const double step = n == 1 ? 0 : 196.0 / (n - 1);
        auto column = [&](int k) { return trunc_int(k * step) + 24; };
        // Rows grow downwards, so the value is subtracted from the height: the largest lands on
        // top, the smallest on top + height.
        auto row = [&](int k) { return trunc_int(height - (v[static_cast<std::size_t>(k)] - lo) * scale) + top; };
        for (int k = 1; k < n; ++k) {
            line(s, column(k - 1), row(k - 1), column(k), row(k), CHART_BLUE, false);
        }
        // Drawn after all the segments, so that the markers lie over the line.
        for (int k = 0; k < n; ++k) {
            marker(s, column(k), row(k), BLACK);
        }
    }
}

// Refreshes the selected bin's count and edges without painting, by the same count as
// draw_histogram, so both leave the same figures for histogram_info_text.
void find_selected_bins(calculator& calc, int bins, int selected_bin) {
    for (int variable = 0; variable < (two_variables(calc) ? 2 : 1); ++variable) {
        const histogram_counts h = count_bins(values_of(calc, variable), bins, selected_bin);
        calc.stats_charts.bin_info[static_cast<std::size_t>(variable)] = {h.selected_count, h.selected_lower,
                                                                          h.selected_upper};
    }
}

void draw_histogram(calculator& calc, surface& s, int bins, int selected_bin, bool with_frames) {
    stats_chart_state& state = calc.stats_charts;
    if (calc.stats.n <= 0) {
        return;
    }
    const bool two = two_variables(calc);
    const int height = two ? 84 : 190;
    // count_bins clamps only its own copy; the bar loop and its divisions below need the limit
    // too.
    bins = std::clamp(bins, 1, HISTOGRAM_MAX_BINS);
    for (int variable = 0; variable < (two ? 2 : 1); ++variable) {
        const int top = variable == 0 ? 8 : 115;
        if (with_frames) {
            frame(s, 6, top - 2, 24, top + height + 3);
            frame(s, 22, top - 2, 223, top + height + 3);
            frame(s, 24, top, 221, top + height + 1);
        }
        if (!two) {
            turned_label(calc, s, "x Plot", 6, 120);
        } else {
            turned_label(calc, s, variable == 0 ? "x Plot" : "y Plot", 6, variable == 0 ? 70 : 174);
        }
        const histogram_counts h = count_bins(values_of(calc, variable), bins, selected_bin);
        state.bin_info[static_cast<std::size_t>(variable)] = {h.selected_count, h.selected_lower, h.selected_upper};
        for (int j = 0; j < bins; ++j) {
            const double x0 = static_cast<double>(j) / bins * 197;
            const double x1 = static_cast<double>(j + 1) / bins * 197;
            const int left = trunc_int(x0) + 24;
            // Neighbouring bars overlap at the seam: with 20 bins, bar 0 runs from 24 to 34 and
            // bar 1 starts at 33. The last bar adds one less and so ends at 221, the right edge
            // given to the inner frame.
            const int right = trunc_int(x1) + (j == bins - 1 ? 24 : 25);
            const double share =
                h.max_count == 0 ? 0 : static_cast<double>(h.counts[static_cast<std::size_t>(j)]) / h.max_count;
            // Heights are relative to the fullest bin: with a height of 84, a bin of 3 against a
            // maximum of 4 starts 21 rows below the panel's top.
            const int bar_top = trunc_int(height - share * height) + top;
            fill_rect(s, j == selected_bin ? SELECTED_BAR : CHART_BLUE, BAR_OUTLINE, left, bar_top, right,
                      top + height + 1);
        }
    }
}

void draw_scatter(calculator& calc, surface& s) {
    stats_chart_state& state = calc.stats_charts;
    frame(s, 6, 5, 221, 184);
    frame(s, 8, 7, 219, 182);
    const int n = calc.stats.n;
    // Without data only the frames are drawn, and a, b and r keep their earlier values.
    if (n <= 0) {
        return;
    }
    const std::span<const double> xs = values_of(calc, 0);
    const std::span<const double> ys = values_of(calc, 1);
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    extremes(xs, xmin, xmax);
    extremes(ys, ymin, ymax);
    // Zero when all x are equal, which puts the markers in column 9 and also serves below as the
    // sign to draw no curve.
    const double sx = xmax == xmin ? 0 : 208 / (xmax - xmin);
    const double sy = ymax == ymin ? 0 : 172 / (ymax - ymin);
    for (int k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // The data range maps to columns 9 to 217 and rows 180 up to 8, the same area the curve is
        // clipped to.
        marker(s, trunc_int((xs[i] - xmin) * sx + 9), trunc_int(172 - (ys[i] - ymin) * sy + 8), CHART_BLUE);
    }

    // The regression of the current model; a value that fails is undefined.
    // The dialog runs outside any evaluation: whatever error the result line
    // shows stays as it was.
    const error_state saved = calc.errors;
    auto value = [&](int type) {
        // Each value starts with no error pending, so one that fails does not make the next one
        // undefined too.
        clear_error(calc);
        const double v = stats_value(calc, type);
        return error_pending(calc) ? UNDEFINED_VALUE : v;
    };
    state.a = value(STAT_A);
    state.b = value(STAT_B);
    state.r = value(STAT_R);
    // The test of sx is vital: with all x equal the step would be 0 and the loop below would never
    // end.
    if (sx != 0 && state.a != UNDEFINED_VALUE && state.b != UNDEFINED_VALUE) {
        const double a = state.a;
        const double b = state.b;
        auto model = [&](double x) {
            switch (calc.settings.regression) {
                case R_LOGARITHMIC:
                    return a * std::log(x) + b;
                case R_EXPON:
                    return std::exp(a * x) * b;
                case R_POWER: {
                    // Cleared for each point; otherwise one x the power cannot be taken of would
                    // turn the rest of the curve into NaN.
                    clear_error(calc);
                    const double p = real_power(calc, x, a);
                    return error_pending(calc) ? std::nan("") : p * b;
                }
                case R_LINEAR:
                default:
                    return a * x + b;
            }
        };
        const clip_rect visible{9, 8, 217, 180};
        const double range = xmax - xmin;
        // One step is one pixel column. The walk goes on half a range past the largest x, where
        // clipping cuts off what lies beyond column 217.
        const double step = range * (1.0 / 208);
        const double end = xmax + range * 0.5;
        double x = xmin;
        double px = (x - xmin) * sx + 9;
        double py = 172 - (model(x) - ymin) * sy + 8;
        for (x += step; x <= end; x += step) {
            const double cx = (x - xmin) * sx + 9;
            const double cy = 172 - (model(x) - ymin) * sy + 8;
            // Copies are clipped, so that cx and cy stay on the curve itself and the next segment
            // starts from the true point.
            double x0 = px;
            double y0 = py;
            double x1 = cx;
            double y1 = cy;
            if (clip_segment(visible, x0, y0, x1, y1)) {
                line(s, trunc_int(x0), trunc_int(y0), trunc_int(x1), trunc_int(y1), CURVE_RED, false);
            }
            px = cx;
            py = cy;
        }
    }
    // Has to stay behind the curve loop, since the power model clears and raises errors there as
    // well.
    calc.errors = saved;
}

short_text histogram_info_text(calculator& calc, int variable, bool last) {
    // The mask keeps the index at 0 or 1, the two panels there are.
    const histogram_bin_info& info = calc.stats_charts.bin_info[static_cast<std::size_t>(variable & 1)];
    text_builder b;
    b.add("min>=");
    b.add(scientific(calc, info.lower).view());
    // Only the last bin includes its upper edge, as count_bins puts the largest value there.
    b.add(last ? ", max<=" : ", max<");
    b.add(scientific(calc, info.upper).view());
    b.add(", n=");
    b.add(float_text(calc, info.count).view());
    return b.done();
}

namespace {

short_text value_or_error(const calculator& calc, double v) {
    return v == UNDEFINED_VALUE ? make_text("error") : scientific(calc, v);
}

}  // namespace

short_text scatter_equation_text(calculator& calc) {
    static constexpr std::string_view equations[] = {"y=(a*x)+b", "y=a*(ln x)+b", "y=(e^(a*x))*b", "y=(x^a)*b"};
    text_builder b;
    // The strings must stand in the order of the regression setting's values; the mask keeps the
    // index within the four.
    b.add(equations[static_cast<std::size_t>(calc.settings.regression) & 3U]);
    b.add(", r=");
    b.add(value_or_error(calc, calc.stats_charts.r).view());
    return b.done();
}

// Each value is judged by itself, so one can read "error" beside a number. Before the first
// scatter chart both are still 0.
short_text scatter_values_text(calculator& calc) {
    text_builder b;
    b.add("a=");
    b.add(value_or_error(calc, calc.stats_charts.a).view());
    b.add(", b=");
    b.add(value_or_error(calc, calc.stats_charts.b).view());
    return b.done();
}

}  // namespace vexlor
