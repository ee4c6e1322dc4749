/*
 * Draws filled, framed and checkered rectangles straight into a surface's pixel buffer. Both
 * rectangle routines turn away an absent surface, have the box cut to the surface once, and then
 * write its pixels without a further range check. Single pixels go through put_pixel, which checks
 * the position itself.
 */
#include "graphics/primitives.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vexlor {

namespace {

// A box put in order and cut to the surface: columns [x0, x1), rows [y0, y1).
struct clipped_box {
    int x0, y0, x1, y1;
    [[nodiscard]] bool empty() const { return x0 >= x1 || y0 >= y1; }
};

clipped_box clip_box(const surface& s, int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    return {std::max(left, 0), std::max(top, 0), std::min(right, s.width), std::min(bottom, s.height)};
}

colour& at(surface& s, int x, int y) {
    return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)];
}

}  // namespace

void fill_rect(surface& s, colour fill, colour outline, int left, int top, int right, int bottom) {
    if (s.absent()) {
        return;
    }
    // The corners are ordered here as well as in clip_box because the edge test needs them uncut:
    // a box from column -5 to 10 shows no left frame at column 0.
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    const clipped_box box = clip_box(s, left, top, right, bottom);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const bool edge = x == left || y == top || x == right - 1 || y == bottom - 1;
            at(s, x, y) = edge ? outline : fill;
        }
    }
}

void pixel(surface& s, int x, int y, colour c) { put_pixel(s, x, y, c); }

void pattern_rect(surface& s, colour foreground, colour background, int left, int top, int right, int bottom) {
    if (s.absent()) {
        return;
    }
    const clipped_box box = clip_box(s, left, top, right, bottom);
    for (int y = box.y0; y < box.y1; ++y) {
        const unsigned row = CHECKERED_BRUSH[static_cast<std::size_t>(y % 8)];
        for (int x = box.x0; x < box.x1; ++x) {
            // Column 0 reads bit 7: row 0x55 has a 0 there, so the foreground shows, and a 1 for
            // column 1, the background.
            const bool background_bit = ((row >> (7 - x % 8)) & 1U) != 0;
            at(s, x, y) = background_bit ? background : foreground;
        }
    }
}

}  // namespace vexlor
