#include "graphics/clip_line.h"

#include <cmath>

namespace vexlor {

namespace {

enum outcode : unsigned { INSIDE = 0, LEFT = 1, RIGHT = 2, BELOW = 4, ABOVE = 8 };

unsigned code_of(const clip_rect& r, double x, double y) {
    unsigned c = INSIDE;
    if (x < r.left) {
        c |= LEFT;
    } else if (x > r.right) {
        c |= RIGHT;
    }
    if (y < r.top) {
        c |= ABOVE;
    } else if (y > r.bottom) {
        c |= BELOW;
    }
    return c;
}

}  // namespace

bool clip_segment(const clip_rect& r, double& x0, double& y0, double& x1, double& y1) {
    // An end at infinity or NaN (a curve past the range of doubles) has no
    // visible part that could be computed.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return false;
    }
    unsigned c0 = code_of(r, x0, y0);
    unsigned c1 = code_of(r, x1, y1);
    // Each pass moves one end onto an edge; four passes per end are enough,
    // the bound only guards against a NaN that never settles.
    for (int pass = 0; pass < 16; ++pass) {
        if ((c0 | c1) == 0) {
            return true;
        }
        if ((c0 & c1) != 0) {
            return false;
        }
        const unsigned out = c0 != 0 ? c0 : c1;
        double x = 0;
        double y = 0;
        if ((out & BELOW) != 0) {
            x = x0 + (x1 - x0) * (r.bottom - y0) / (y1 - y0);
            y = r.bottom;
        } else if ((out & ABOVE) != 0) {
            x = x0 + (x1 - x0) * (r.top - y0) / (y1 - y0);
            y = r.top;
        } else if ((out & RIGHT) != 0) {
            y = y0 + (y1 - y0) * (r.right - x0) / (x1 - x0);
            x = r.right;
        } else {
            y = y0 + (y1 - y0) * (r.left - x0) / (x1 - x0);
            x = r.left;
        }
        if (out == c0) {
            x0 = x;
            y0 = y;
            c0 = code_of(r, x0, y0);
        } else {
            x1 = x;
            y1 = y;
            c1 = code_of(r, x1, y1);
        }
    }
    return false;
}

}  // namespace vexlor
