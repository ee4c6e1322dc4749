#pragma once
// The plot function store as the plots see it: six used slots per plot type
// (25 are kept per type in the state file's layout; the calculator holds the
// six it uses), their names, their colours, and whether anything is there
// to plot.

#include <cstdint>
#include <string_view>

#include "common/bounded_text.h"
#include "core/plot_settings.h"
#include "expression/run/function_store.h"
#include "graphics/colour.h"

namespace vexlor {

struct calculator;

// The kinds of plot evaluation (custom_function): the four plot types and
// the function being calculated.
inline constexpr int PLOT_KIND_CALCULATED = 5;

// The stored function of `slot` (0-5) of plot type `type`.
stored_function& plot_function(calculator& calc, plot_type type, int slot);
const stored_function& plot_function(const calculator& calc, plot_type type, int slot);

// True when plots are on and one of the six slots of the current type is
// defined.
bool any_plot_defined(const calculator& calc);

// True when any of the six 3D slots is defined.
bool any_3d_function_defined(const calculator& calc);

// True when all three functions of 3D surface `surface` (0 slots 0-2, 1
// slots 3-5) are defined.
bool surface_defined(const calculator& calc, int surface);

// The pen of a slot: blue, red, green, purple, orange, teal.
colour slot_colour(int slot);
// The picture of that colour in the dialogs: "BLUE_BOX" ...
std::string_view slot_colour_box(int slot);

// A slot's name: "f1(x)", "R1(θ)", "X1(t)", "Y1(t)", or for 3D by the 3D
// type "X1(u,v)", "θ1(u,v)", "φ1(u,v)", "R1(u,v)" ... (θ is character 151,
// φ character 164).
short_text plot_function_name(plot_type type, plot_type_3d type_3d, int slot);

// The name of the plot type as the title and the dialogs show it:
// "Function", "Polar", "Parametric", "3D Cartesian", "3D Cylindrical",
// "3D Spherical".
std::string_view plot_type_name(plot_type type, plot_type_3d type_3d);

// The first slot of the group the trace cursor follows for `slot`: the
// slot itself for Function and Polar, the pair's first slot for
// Parametric, the surface's first slot for 3D.
int trace_group_start(plot_type type, int slot);

// The trace function of the current type, brought to its group's first slot
// (a value out of 0-5 counts as 0).
int current_trace_function(const calculator& calc);

}  // namespace vexlor
