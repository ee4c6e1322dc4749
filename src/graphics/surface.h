#pragma once
// Drawing surfaces: a pixel buffer with its size. The face, the drawing
// canvas, the plot bitmap and every off-screen picture are surfaces; the
// platform only shows them. Every operation here clips to the surfaces
// involved, so no coordinates can reach outside a buffer.

#include <cstddef>
#include <vector>

#include "graphics/colour.h"

namespace vexlor {

// Neither side of a surface may exceed this; asking for more gives an empty
// (absent) surface. Far beyond any picture the calculator draws.
inline constexpr int MAX_SURFACE_SIDE = 8192;

struct surface {
    int width = 0;
    int height = 0;
    std::vector<colour> pixels;  // width * height, row by row from the top

    // A surface with no pixels is "absent": drawing on it does nothing. So is
    // one whose buffer does not match its size.
    [[nodiscard]] bool absent() const {
        return width <= 0 || height <= 0 ||
               pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

// A pixel position on a surface.
struct surface_point {
    int x = 0;
    int y = 0;
    friend bool operator==(const surface_point&, const surface_point&) = default;
};

// A new surface filled with `fill`. Sides below 1 or above MAX_SURFACE_SIDE
// give an absent surface.
surface make_surface(int width, int height, colour fill = WHITE);

// True when (x, y) lies on the surface.
inline bool on_surface(const surface& s, int x, int y) {
    return !s.absent() && x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// The pixel at (x, y); BLACK outside the surface.
colour pixel_at(const surface& s, int x, int y);

// Sets one pixel; nothing happens outside the surface.
void put_pixel(surface& s, int x, int y, colour c);

// Fills every pixel of the surface with `c`.
void clear_surface(surface& s, colour c);

// Copies the w by h block of `source` at (sx, sy) to `dest` at (dx, dy). Parts
// of the block outside either surface are left out. `dest` and `source` may
// be the same surface only when the blocks do not overlap.
void copy_surface(surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h);

// The same, leaving out every source pixel equal to `key`.
void copy_surface_keyed(surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h, colour key);

}  // namespace vexlor
