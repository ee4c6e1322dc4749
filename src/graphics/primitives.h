#pragma once
// The drawing primitives of the plot, list, matrix and statistics views.
// Colours are 0x00BBGGRR. Everything is clipped to the surface, and every
// primitive does nothing on an absent surface.
//
// Raster rules (the tests pin them with small pictures):
// - Rectangles and ellipses are given by a box whose right and bottom edges
//   lie outside: (left, top, right, bottom) covers columns left..right-1 and
//   rows top..bottom-1. Swapped corners are put in order first; a box with no
//   width or no height draws nothing.
// - An ellipse covers the pixels whose centres lie inside or on the ellipse
//   inscribed in its box; its outline is the covered pixels with a left,
//   right, upper or lower neighbour that is not covered. Box corners are
//   clamped to +-ELLIPSE_COORDINATE_LIMIT first.
// - A line from (x0, y0) to (x1, y1) takes n = max(|dx|, |dy|) steps along its
//   major axis and leaves out its end point, so that the segments of a
//   polyline meet without a pixel drawn twice and a line of no length draws
//   nothing. Step i (0 <= i < n) is at major offset i and minor offset
//   round(i * minor / major), halves rounded away from the start. A thick
//   line also draws each pixel's neighbour one further along the minor axis
//   (below for a mostly horizontal line, to the right for a mostly vertical
//   one), so that it is 2 pixels wide.

#include <array>
#include <cstdint>
#include <span>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor {

inline constexpr int ELLIPSE_COORDINATE_LIMIT = 16384;

// The "CHECKERED_BRUSH" pattern: 8 rows of 8 bits, bit 7 the leftmost pixel;
// a 0 bit shows the foreground colour, a 1 bit the background. The pattern is
// anchored at the surface's origin.
inline constexpr std::array<std::uint8_t, 8> CHECKERED_BRUSH{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

// With fill == outline, fills the box; otherwise fills it with `fill` inside
// a one-pixel frame of `outline` along the box's outermost pixels.
void fill_rect(surface& s, colour fill, colour outline, int left, int top, int right, int bottom);

// A filled ellipse (`fill` inside, a one-pixel `outline`), or only its
// outline when `filled` is false.
void ellipse(surface& s, bool filled, colour fill, colour outline, int left, int top, int right, int bottom);

// A two-point polyline, 2 pixels wide when `thick`, else 1.
void line(surface& s, int x0, int y0, int x1, int y1, colour c, bool thick);

// Joined segments through `points`; the last point itself is not drawn.
void polyline(surface& s, std::span<const surface_point> points, colour c, bool thick);

// One pixel.
void pixel(surface& s, int x, int y, colour c);

// Fills the box, without outline, with CHECKERED_BRUSH in the two colours.
void pattern_rect(surface& s, colour foreground, colour background, int left, int top, int right, int bottom);

}  // namespace vexlor
