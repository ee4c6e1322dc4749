/*
 * Creates surfaces, reads and writes their pixels, and copies blocks between them. Single-pixel
 * access checks each position with on_surface. Block copies instead work out once which part of
 * the block lies on both surfaces and then run over that part only, with a small callable deciding
 * what happens to each pixel.
 */
#include "graphics/surface.h"

#include <algorithm>
#include <cstdint>

namespace vexlor {

namespace {

std::size_t index_of(const surface& s, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x);
}

// The part of a w by h block copy that lies on both surfaces, as offsets into
// the block: columns [c0, c1), rows [r0, r1). Computed in 64 bits so that no
// coordinate can overflow.
struct copy_window {
    std::int64_t c0, c1, r0, r1;
};

// For example, w = 10, dx = -3 and sx = 0 with a dest 5 wide and a source 20 wide give c0 = 3 and
// c1 = min(10, 8, 20) = 8, so block columns 3 to 7 land on dest columns 0 to 4. A block wholly
// outside, or a negative w or h, gives an end at or before its start, and the loops do not run.
copy_window window_of(const surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h) {
    const std::int64_t c0 = std::max({std::int64_t{0}, -std::int64_t{dx}, -std::int64_t{sx}});
    const std::int64_t r0 = std::max({std::int64_t{0}, -std::int64_t{dy}, -std::int64_t{sy}});
    const std::int64_t c1 = std::min({std::int64_t{w}, std::int64_t{dest.width} - dx, std::int64_t{source.width} - sx});
    const std::int64_t r1 =
        std::min({std::int64_t{h}, std::int64_t{dest.height} - dy, std::int64_t{source.height} - sy});
    return {c0, c1, r0, r1};
}

template <class Put>
void copy_block(surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h, Put put) {
    if (dest.absent() || source.absent()) {
        return;
    }
    const copy_window win = window_of(dest, dx, dy, source, sx, sy, w, h);
    for (std::int64_t r = win.r0; r < win.r1; ++r) {
        for (std::int64_t c = win.c0; c < win.c1; ++c) {
            // The window keeps both positions inside their surfaces, so the casts back to int lose
            // nothing and the indexes need no check.
            const colour v = source.pixels[index_of(source, static_cast<int>(sx + c), static_cast<int>(sy + r))];
            put(dest.pixels[index_of(dest, static_cast<int>(dx + c), static_cast<int>(dy + r))], v);
        }
    }
}

}  // namespace

surface make_surface(int width, int height, colour fill) {
    // The sides are checked before the buffer is allocated, which bounds its size and keeps the
    // product below from overflowing.
    if (width < 1 || height < 1 || width > MAX_SURFACE_SIDE || height > MAX_SURFACE_SIDE) {
        return {};
    }
    surface s;
    s.width = width;
    s.height = height;
    s.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return s;
}

colour pixel_at(const surface& s, int x, int y) { return on_surface(s, x, y) ? s.pixels[index_of(s, x, y)] : BLACK; }

void put_pixel(surface& s, int x, int y, colour c) {
    if (on_surface(s, x, y)) {
        s.pixels[index_of(s, x, y)] = c;
    }
}

void clear_surface(surface& s, colour c) { std::fill(s.pixels.begin(), s.pixels.end(), c); }

void copy_surface(surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h) {
    copy_block(dest, dx, dy, source, sx, sy, w, h, [](colour& to, colour from) { to = from; });
}

void copy_surface_keyed(surface& dest, int dx, int dy, const surface& source, int sx, int sy, int w, int h,
                        colour key) {
    copy_block(dest, dx, dy, source, sx, sy, w, h, [key](colour& to, colour from) {
        if (from != key) {
            to = from;
        }
    });
}

}  // namespace vexlor
