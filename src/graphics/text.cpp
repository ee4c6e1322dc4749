#include "graphics/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace vexlor {

namespace {

// Black ink of coverage a over a pixel.
colour ink(colour under, int a) {
    const auto darken = [a](int v) { return (v * (255 - a) + 127) / 255; };
    return rgb(darken(red_of(under)), darken(green_of(under)), darken(blue_of(under)));
}

std::int64_t clamp_coordinate(std::int64_t v) {
    return std::clamp<std::int64_t>(v, -(std::int64_t{1} << 40), std::int64_t{1} << 40);
}

}  // namespace

text_box text(platform& sys, surface& s, std::string_view str, int x, int y, bool horizontal, bool measure_only,
              text_format format) {
    const text_mask mask = sys.render_text(str);
    const bool valid =
        mask.width >= 0 && mask.height >= 0 &&
        mask.coverage.size() == static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height);
    const int length = valid ? mask.width : 0;
    const int depth = valid ? mask.height : 0;
    const bool right = format == TEXT_RIGHT;

    // Along the text, u runs from the start of the line; across it, v runs
    // from the top of the line. The line starts at u = start.
    const std::int64_t start = right ? -std::int64_t{length} : 0;
    const std::int64_t box_first = right ? -TEXT_BOX_LENGTH : 0;
    const std::int64_t box_last = box_first + TEXT_BOX_LENGTH - 1;

    text_box box;
    const auto narrow = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    if (horizontal) {
        box = {narrow(x + start), y, narrow(x + start + length), narrow(std::int64_t{y} + depth)};
    } else {
        box = {x, narrow(y - start - length), narrow(std::int64_t{x} + depth), narrow(y - start)};
    }
    if (measure_only || s.absent() || !valid) {
        return box;
    }
    for (int v = 0; v < std::min(depth, TEXT_BOX_DEPTH); ++v) {
        for (int i = 0; i < length; ++i) {
            const int a = mask.coverage[static_cast<std::size_t>(v) * static_cast<std::size_t>(length) +
                                        static_cast<std::size_t>(i)];
            const std::int64_t u = start + i;
            if (a == 0 || u < box_first || u > box_last) {
                continue;
            }
            // Turning the line about (x, y) takes pixel (u, v) of the line to
            // column x + v and row y - u - 1.
            const std::int64_t px = clamp_coordinate(horizontal ? x + u : std::int64_t{x} + v);
            const std::int64_t py = clamp_coordinate(horizontal ? std::int64_t{y} + v : y - u - 1);
            if (px >= 0 && py >= 0 && px < s.width && py < s.height) {
                const int cx = static_cast<int>(px);
                const int cy = static_cast<int>(py);
                put_pixel(s, cx, cy, ink(pixel_at(s, cx, cy), a));
            }
        }
    }
    return box;
}

}  // namespace vexlor
