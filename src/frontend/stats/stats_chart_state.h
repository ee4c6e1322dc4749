#pragma once
// What the statistics charts remember between paints: the histogram's bin
// choice (kept while the program runs, never saved), its selected bin and
// what the last drawing found for it, and the regression values of the last
// scatter chart.

#include <array>

namespace vexlor {

inline constexpr int HISTOGRAM_MAX_BINS = 100;
inline constexpr int HISTOGRAM_INITIAL_CHOICE = 19;  // 20 bins

// The selected bin of one variable's panel: its count and absolute edges.
struct histogram_bin_info {
    int count = 0;
    double lower = 0;
    double upper = 0;
};

struct stats_chart_state {
    int bin_choice = HISTOGRAM_INITIAL_CHOICE;     // index of the bin list: bins = choice + 1
    int selected_bin = 0;                          // 0-based; reset when the histogram opens
    std::array<histogram_bin_info, 2> bin_info{};  // x, y
    // The regression of the last scatter chart; UNDEFINED_VALUE when it
    // could not be computed.
    double a = 0;
    double b = 0;
    double r = 0;
};

}  // namespace vexlor
