#pragma once
// The sample plots as the "Select Sample Plot" menu offers them: their
// names, the cell of the menu picture each occupies, and the state-file
// lines of each.

#include <array>
#include <string_view>

namespace vexlor {

inline constexpr int PLOT_SAMPLE_COUNT = 6;
inline constexpr std::array<std::string_view, PLOT_SAMPLE_COUNT> PLOT_SAMPLE_NAMES{
    "Function", "Polar", "Parametric", "3D Cartesian", "3D Cylindrical", "3D Spherical"};

// The sample whose cell of the menu picture holds point (x, y): columns
// 5-100 and 103-198, rows 5-82, 85-162 and 165-242, left to right and top
// to bottom. -1 outside every cell (also between two cells).
int plot_sample_at(int x, int y);

// The lines of sample `name`: from its "N:" line (the exact name) up to the
// next "N:" line; empty for an unknown name.
std::string_view plot_sample_section(std::string_view name);

}  // namespace vexlor
