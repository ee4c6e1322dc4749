#pragma once
// The statistics data set, one member of the calculator: up to 999 points of
// x values and, in two-variable mode, y values, entered one value at a time.

#include <array>
#include <cstddef>

namespace vexlor {

struct calculator;

inline constexpr int STATS_MAX_POINTS = 999;

// Sets the main window's title for the current view. The front end, which
// knows whether the list, the matrix or the statistics view is current,
// installs it; without it the statistics form is set.
using title_refresh = void (*)(calculator& calc);

struct stats_data {
    std::array<double, STATS_MAX_POINTS> x{};
    std::array<double, STATS_MAX_POINTS> y{};
    int n = 0;  // complete points
    // Two-variable mode: whether the next value entered is an x (true) or
    // the y of the point being entered.
    bool next_is_x = true;
    title_refresh refresh_title = nullptr;
};

}  // namespace vexlor
