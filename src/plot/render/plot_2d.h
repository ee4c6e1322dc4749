#pragma once
// The curves of 2D plots, drawn onto the plot bitmap: function plots with
// one value per pixel column and the domain-edge search, polar and
// parametric plots stepping their parameter, each defined function in its
// slot's colour. Polar and parametric plots fill the trace record with the
// points of the trace function.

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// The 16 probes that find where a function stops (or starts) being
// defined between two columns.
inline constexpr int DOMAIN_EDGE_PROBES = 16;

// Draws every defined function plot (slots 0-5 in order).
void draw_function_plots(calculator& calc, surface& s);
// Draws one function plot of `slot`; false when the plot was cancelled.
bool draw_function_plot(calculator& calc, surface& s, int slot);

// Draws every defined polar function (R1-R6) or every parametric pair whose
// X and Y are both defined.
void draw_polar_plots(calculator& calc, surface& s);
void draw_parametric_plots(calculator& calc, surface& s);

// The angle factor of the angle unit: 1 in radians, π/180 in degrees, π/200
// in grads.
double angle_factor(const calculator& calc);

}  // namespace vexlor
