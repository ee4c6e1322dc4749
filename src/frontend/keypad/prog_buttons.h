#pragma once
// The buttons of the PROG face (the program editor), in face pixels.
//
//   0-5    Run, blue shift, up, down, Del, Dscrp
//   6-11   If, Loop, While, End, In, Out
//   12-17  Label, Goto, Call, In f(), Expn, Stop
//   18-23  the mode buttons

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int PROG_BUTTON_COUNT = 24;
inline constexpr int PROG_FIRST_MODE_BUTTON = 18;
inline constexpr int PROG_UP_BUTTON = 2;
inline constexpr int PROG_DOWN_BUTTON = 3;

namespace detail {

constexpr std::array<button_rect, PROG_BUTTON_COUNT> make_prog_buttons() {
    std::array<button_rect, PROG_BUTTON_COUNT> t{};
    constexpr std::array<int, 3> row_y{211, 241, 271};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            const int x0 = 5 + 39 * c;
            const int y0 = row_y[static_cast<std::size_t>(r)];
            t[static_cast<std::size_t>(6 * r + c)] = make_rect(x0, y0, x0 + 35, y0 + 17);
        }
    }
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(PROG_FIRST_MODE_BUTTON + k)] = mode_button_rect(k, 193, 205);
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<button_rect, PROG_BUTTON_COUNT> prog_buttons = detail::make_prog_buttons();

}  // namespace vexlor
