#pragma once
// The buttons of the BASE-n, COMP and STATS faces (one layout for all
// three), in face pixels.
//
//   0-4    the small keys of the top key row, right of the Run key
//   5-22   three rows of six keys (rows 2 to 4)
//   23-42  the big keys, four rows of five
//   43-48  the mode buttons
//   49     the Run key, left on the top key row
//   50, 51 the display arrows (left, right)

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int CALC_BUTTON_COUNT = 52;

inline constexpr int CALC_FIRST_MODE_BUTTON = 43;
inline constexpr int CALC_RUN_BUTTON = 49;
inline constexpr int CALC_LEFT_ARROW = 50;
inline constexpr int CALC_RIGHT_ARROW = 51;

namespace detail {

constexpr std::array<button_rect, CALC_BUTTON_COUNT> make_calc_buttons() {
    std::array<button_rect, CALC_BUTTON_COUNT> t{};
    // Row 1: small keys 36 by 18.
    constexpr std::array<int, 5> row1_x{44, 83, 122, 161, 200};
    for (int i = 0; i < 5; ++i) {
        t[static_cast<std::size_t>(i)] =
            make_rect(row1_x[static_cast<std::size_t>(i)], 72, row1_x[static_cast<std::size_t>(i)] + 35, 89);
    }
    // Rows 2-4: six keys each, 36 by 18.
    constexpr std::array<int, 3> row_y{102, 132, 162};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            const int x0 = 5 + 39 * c;
            const int y0 = row_y[static_cast<std::size_t>(r)];
            t[static_cast<std::size_t>(5 + 6 * r + c)] = make_rect(x0, y0, x0 + 35, y0 + 17);
        }
    }
    // Big keys 43 by 22, four rows of five.
    constexpr std::array<int, 5> big_x{3, 51, 99, 147, 194};
    constexpr std::array<int, 4> big_y{192, 218, 244, 270};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int x0 = big_x[static_cast<std::size_t>(c)];
            const int y0 = big_y[static_cast<std::size_t>(r)];
            t[static_cast<std::size_t>(23 + 5 * r + c)] = make_rect(x0, y0, x0 + 42, y0 + 21);
        }
    }
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(CALC_FIRST_MODE_BUTTON + k)] = mode_button_rect(k, 54, 66);
    }
    t[CALC_RUN_BUTTON] = make_rect(5, 72, 40, 89);
    t[CALC_LEFT_ARROW] = make_small_rect(9, 27, 17, 42);
    t[CALC_RIGHT_ARROW] = make_small_rect(223, 27, 231, 42);
    return t;
}

}  // namespace detail

inline constexpr std::array<button_rect, CALC_BUTTON_COUNT> calc_buttons = detail::make_calc_buttons();

}  // namespace vexlor
