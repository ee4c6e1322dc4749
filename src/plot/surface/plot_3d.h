#pragma once
// 3D plots: up to two surfaces drawn as wire meshes over the grid of the
// parameters u and v, in Cartesian, cylindrical or spherical form, turned by
// the two view angles and projected orthographically onto the plot area.

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// At most 51 values per parameter: a step below a fiftieth of the range or
// above the whole range becomes a fiftieth.
inline constexpr double SURFACE_STEPS_PER_RANGE = 50.0;
inline constexpr int MESH_POLYLINE_POINTS = 100;

// The step a 3D plot uses for a range (before doubling while dragging).
double surface_step(double min, double max, double step);

// The point a 3D point (x, y, z) projects to in plot coordinates (to be
// mapped like a parametric point), for the view angles plus the drag.
struct projection {
    double sin_a = 0.0, cos_a = 1.0, sin_b = 0.0, cos_b = 1.0, sin_g = 0.0, cos_g = 1.0;
};
projection make_projection(double angle_h, double angle_v);
void project(const projection& pr, double x, double y, double z, double& out_x, double& out_y);

// Renders the axes and both surfaces onto `s` with the view angles offset
// by (drag_dx, drag_dy) pixels of drag; `dragging` uses doubled steps. The
// surface the trace cursor follows is drawn last and fills the trace
// record. A surface is drawn only when its three functions are defined.
void plot_3d(calculator& calc, surface& s, double drag_dx, double drag_dy, bool dragging);

}  // namespace vexlor
