#pragma once
// The labels of the plot area: a label picture ("SMALL_XMIN" ...) followed
// by a value in the small digit pictures, or, for an undefined value, the
// word of the error that made it so. The range labels, the trace labels and
// the calculate labels all use it.

#include <string_view>

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// The error word picture for a remembered error kind (-1: undefined without
// an error): "SMALL_OVERFLOW", "SMALL_DIV_BY_ZERO", "SMALL_DOMAIN",
// "SMALL_SYNTAX_ERROR", "SMALL_NO_DATA", "SMALL_DATA_TYPE",
// "SMALL_NO_ROOT_FOUND", "SMALL_NO_INTERSECT_FOUND", "SMALL_UNDEFINED" or
// "SMALL_ERROR".
std::string_view error_word_picture(int error_kind);

// Draws picture `name` alone at (x, y); returns the column after it.
int draw_plot_picture(calculator& calc, surface& s, std::string_view name, int x, int y);

// Draws picture `label` at (x, y) and the value after it (Float, 10
// digits), or the error word of `error_kind` when the value is undefined.
// Returns the column after the last one drawn. Without pictures nothing is
// drawn and x comes back.
int draw_plot_label(calculator& calc, surface& s, std::string_view label, double value, int error_kind, int x, int y);

// The range labels at column 2: xMin, xMax, yMin, yMax and, for 2D types,
// the grid spacings (rows 2, 11, 20, 29, 38, 47).
void draw_range_labels(calculator& calc, surface& s, double x_spacing, double y_spacing);

}  // namespace vexlor
