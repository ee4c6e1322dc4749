#pragma once
// Cohen-Sutherland clipping of a line segment to a rectangle, in double
// coordinates, for curves computed point by point (the regression curve of
// the scatter chart, function plots).

namespace vexlor {

struct clip_rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Cuts the segment (x0, y0)-(x1, y1) to `r` (edges included). Returns false
// when no part of it lies inside (or an end is not finite); otherwise the four coordinates are moved
// onto the visible part.
bool clip_segment(const clip_rect& r, double& x0, double& y0, double& x1, double& y1);

}  // namespace vexlor
