#pragma once
// The three statistics charts, painted from the data set every time their
// dialog is painted, in pixels of the dialog's client area: the line chart
// (each variable's values in entry order), the histogram (each variable's
// values counted in bins) and the scatter chart (the points with the
// regression curve of the current model).

#include <array>
#include <span>

#include "common/bounded_text.h"
#include "frontend/stats/stats_chart_state.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// The counts of a histogram of `values` with `bins` bins (1-100) between
// their smallest and largest value; the last bin includes its upper edge.
// `lower` and `upper` receive the absolute edges of bin `selected`.
struct histogram_counts {
    std::array<int, HISTOGRAM_MAX_BINS> counts{};
    int max_count = 0;
    int selected_count = 0;
    double selected_lower = 0;
    double selected_upper = 0;
};
histogram_counts count_bins(std::span<const double> values, int bins, int selected);

// The line chart: one panel for x, a second for y in two-variable mode.
void draw_line_chart(calculator& calc, surface& s);

// The histogram with `bins` bins (1-100) and `selected_bin` drawn light;
// records the selected bin's count and edges in calc's chart state.
// `with_frames` draws the panels' frames too (a full paint).
void draw_histogram(calculator& calc, surface& s, int bins, int selected_bin, bool with_frames);

// Records the selected bin's count and edges of each panel without drawing.
void find_selected_bins(calculator& calc, int bins, int selected_bin);

// The scatter chart (two-variable mode) with the regression curve; records
// a, b and r in calc's chart state (UNDEFINED_VALUE when they fail).
void draw_scatter(calculator& calc, surface& s);

// "min>=%s, max<%s, n=%s" ("max<=" when `last_bin`) for the selected bin of
// panel `variable` (0 x, 1 y), as last recorded.
short_text histogram_info_text(calculator& calc, int variable, bool last_bin);

// "%s, r=%s" with the model's equation, and "a=%s, b=%s", from the last
// scatter drawing; an undefined value is written "error".
short_text scatter_equation_text(calculator& calc);
short_text scatter_values_text(calculator& calc);

}  // namespace vexlor
