#pragma once
// The buttons of the PLOT face, in face pixels: `plot_buttons` for the
// function, polar and parametric plots, `plot_3d_buttons` when the plot is
// of the 3D type (its face has the z zoom keys and a shorter zoom block).
//
//   0      a one-pixel placeholder at (7,7) that does nothing
//   1, 2   Plot Setup, Function List
//   3, 4   zoom in, zoom out
//   5, 6   Lock x, Lock y
//   7-11   cursor pad Home, left, right, up, down
//   12-17  the mode buttons
//   18, 19 z zoom in, z zoom out (3D; the placeholder point in the 2D table)
//   20-23  cursor modes trace, box zoom, pan; 2D Calc or 3D rotate
//
// The plot controls (3-11 and 18-23) do not cancel a plot being computed.

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int PLOT_BUTTON_COUNT = 24;
inline constexpr int PLOT_PLACEHOLDER_BUTTON = 0;
inline constexpr int PLOT_FIRST_PAD_BUTTON = 7;  // Home; 8-11 left, right, up, down
inline constexpr int PLOT_LAST_PAD_BUTTON = 11;
inline constexpr int PLOT_FIRST_MODE_BUTTON = 12;

namespace detail {

constexpr std::array<button_rect, PLOT_BUTTON_COUNT> make_plot_buttons(bool three_d) {
    const button_rect placeholder = make_rect(7, 7, 7, 7);
    std::array<button_rect, PLOT_BUTTON_COUNT> t{};
    t[0] = placeholder;
    t[1] = make_rect(8, 242, 92, 260);
    t[2] = make_rect(8, 266, 92, 284);
    t[3] = three_d ? make_rect(97, 214, 121, 235) : make_rect(97, 219, 121, 240);
    t[4] = three_d ? make_rect(126, 214, 150, 235) : make_rect(126, 219, 150, 240);
    t[5] = three_d ? make_rect(98, 238, 149, 252) : make_rect(98, 247, 149, 261);
    t[6] = three_d ? make_rect(98, 255, 149, 269) : make_rect(98, 266, 149, 280);
    t[7] = make_rect(180, 242, 210, 258);
    t[8] = make_rect(156, 242, 179, 259);
    t[9] = make_rect(211, 238, 232, 263);
    t[10] = make_rect(186, 212, 205, 235);
    t[11] = make_rect(186, 263, 205, 286);
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(PLOT_FIRST_MODE_BUTTON + k)] = mode_button_rect(k, 193, 205);
    }
    t[18] = three_d ? make_rect(97, 271, 122, 286) : placeholder;
    t[19] = three_d ? make_rect(126, 271, 151, 286) : placeholder;
    t[20] = make_rect(10, 219, 28, 234);
    t[21] = make_rect(31, 219, 49, 234);
    t[22] = make_rect(52, 219, 70, 234);
    t[23] = make_rect(73, 219, 91, 234);
    for (std::size_t i = 3; i <= 11; ++i) {
        t[i] = with_no_cancel(t[i]);
    }
    for (std::size_t i = 18; i <= 23; ++i) {
        t[i] = with_no_cancel(t[i]);
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<button_rect, PLOT_BUTTON_COUNT> plot_buttons = detail::make_plot_buttons(false);
inline constexpr std::array<button_rect, PLOT_BUTTON_COUNT> plot_3d_buttons = detail::make_plot_buttons(true);

}  // namespace vexlor
