// Ellipses (raster rules in primitives.h). Positions are worked in doubled
// coordinates so that pixel centres and box centres are whole numbers: a
// pixel x of the box [left, right) sits at X = 2x + 1 - (left + right) from
// the centre, and the half axes are the box sides w and h.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "graphics/primitives.h"

namespace vexlor {

namespace {

struct span {
    std::int64_t first, last;  // columns, both covered
    [[nodiscard]] bool covers(std::int64_t x) const { return x >= first && x <= last; }
};

std::int64_t integer_sqrt(std::int64_t v) {
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) {
        --r;
    }
    while ((r + 1) * (r + 1) <= v) {
        ++r;
    }
    return r;
}

std::int64_t floor_half(std::int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
std::int64_t ceil_half(std::int64_t v) { return -floor_half(-v); }

struct ellipse_box {
    std::int64_t left, top, right, bottom;
};

// The covered columns of row y: the X with X^2 h^2 + Y^2 w^2 <= w^2 h^2.
// With corners clamped to +-16384 every product stays below 2^61.
std::optional<span> row_span(const ellipse_box& b, std::int64_t y) {
    if (y < b.top || y >= b.bottom) {
        return std::nullopt;
    }
    const std::int64_t w = b.right - b.left;
    const std::int64_t h = b.bottom - b.top;
    const std::int64_t big_y = 2 * y + 1 - (b.top + b.bottom);
    const std::int64_t room = w * w * (h * h - big_y * big_y);
    if (room < 0) {
        return std::nullopt;
    }
    const std::int64_t reach = integer_sqrt(room / (h * h));
    const std::int64_t centre = b.left + b.right - 1;
    const span sp{ceil_half(centre - reach), floor_half(centre + reach)};
    if (sp.first > sp.last) {
        return std::nullopt;
    }
    return sp;
}

bool covers(const std::optional<span>& sp, std::int64_t x) { return sp && sp->covers(x); }

}  // namespace

void ellipse(surface& s, bool filled, colour fill, colour outline, int left, int top, int right, int bottom) {
    if (s.absent()) {
        return;
    }
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    const auto clamp = [](int v) {
        return static_cast<std::int64_t>(std::clamp(v, -ELLIPSE_COORDINATE_LIMIT, ELLIPSE_COORDINATE_LIMIT));
    };
    const ellipse_box b{clamp(left), clamp(top), clamp(right), clamp(bottom)};
    if (b.right <= b.left || b.bottom <= b.top) {
        return;
    }
    const std::int64_t y_first = std::max<std::int64_t>(b.top, 0);
    const std::int64_t y_last = std::min<std::int64_t>(b.bottom, s.height) - 1;
    for (std::int64_t y = y_first; y <= y_last; ++y) {
        const std::optional<span> here = row_span(b, y);
        if (!here) {
            continue;
        }
        const std::optional<span> above = row_span(b, y - 1);
        const std::optional<span> below = row_span(b, y + 1);
        const std::int64_t x_first = std::max<std::int64_t>(here->first, 0);
        const std::int64_t x_last = std::min<std::int64_t>(here->last, s.width - 1);
        for (std::int64_t x = x_first; x <= x_last; ++x) {
            const bool edge = x == here->first || x == here->last || !covers(above, x) || !covers(below, x);
            if (edge) {
                put_pixel(s, static_cast<int>(x), static_cast<int>(y), outline);
            } else if (filled) {
                put_pixel(s, static_cast<int>(x), static_cast<int>(y), fill);
            }
        }
    }
}

}  // namespace vexlor
