#pragma once
// One button of a face: a rectangle of the face picture that a tap can hit.
// The button tables of every face are built from this record; the keypad,
// the renderer and the picture generator all read the same tables.

#include <cstdint>

#include "platform/platform.h"

namespace vexlor {

// Both corners are inclusive, in face pixels (or, for the tables stored
// relative to their picture, in picture pixels; see button_table).
struct button_rect {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    // A mode button or a display arrow: its tap never counts as the key press
    // that resumes a paused program.
    bool small = false;
    // A tap on it during a long computation does not cancel the computation.
    bool no_cancel = false;

    friend constexpr bool operator==(const button_rect&, const button_rect&) = default;
};

constexpr button_rect make_rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    return button_rect{x0, y0, x1, y1, false, false};
}

constexpr button_rect make_small_rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    return button_rect{x0, y0, x1, y1, true, false};
}

constexpr button_rect with_no_cancel(button_rect r) {
    r.no_cancel = true;
    return r;
}

constexpr button_rect moved_by(button_rect r, std::int32_t dx, std::int32_t dy) {
    r.x0 += dx;
    r.x1 += dx;
    r.y0 += dy;
    r.y1 += dy;
    return r;
}

constexpr bool rect_contains(const button_rect& r, face_point p) {
    return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1;
}

constexpr std::int32_t rect_width(const button_rect& r) { return r.x1 - r.x0 + 1; }
constexpr std::int32_t rect_height(const button_rect& r) { return r.y1 - r.y0 + 1; }

// The six mode buttons (COMP, PROG, PLOT, dynamic mode, MENU, SETUP) of a
// mode line whose buttons span rows y0 to y1: 37 pixels wide, 39 apart.
inline constexpr int MODE_BUTTON_COUNT = 6;
constexpr button_rect mode_button_rect(int k, std::int32_t y0, std::int32_t y1) {
    return make_small_rect(4 + 39 * k, y0, 4 + 39 * k + 36, y1);
}

}  // namespace vexlor
