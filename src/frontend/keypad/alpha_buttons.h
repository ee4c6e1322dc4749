#pragma once
// The buttons of the alpha keyboard, the letter keyboard laid over a face to
// type names and texts. The rectangles are relative to the keyboard picture,
// which is drawn at (ALPHA_BUTTONS_DX, ALPHA_BUTTONS_DY); a tap test moves
// them by that much.
//
//   0-9    the digits 1 to 9, then 0
//   10-19  Q W E R T Y U I O P
//   20-28  A S D F G H J K L
//   29-35  Z X C V B N M
//   36     caps shift
//   37     backspace
//   38     Space
//   39     Symbol
//   40     OK
//   41     Cancel

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int ALPHA_BUTTON_COUNT = 42;
inline constexpr int ALPHA_BUTTONS_DX = 3;
inline constexpr int ALPHA_BUTTONS_DY = 55;

inline constexpr int ALPHA_LAST_DIGIT = 9;
inline constexpr int ALPHA_LAST_LETTER = 35;
inline constexpr int ALPHA_CAPS = 36;
inline constexpr int ALPHA_BACKSPACE = 37;
inline constexpr int ALPHA_SPACE = 38;
inline constexpr int ALPHA_SYMBOL = 39;
inline constexpr int ALPHA_OK = 40;
inline constexpr int ALPHA_CANCEL = 41;

namespace detail {

constexpr std::array<button_rect, ALPHA_BUTTON_COUNT> make_alpha_buttons() {
    std::array<button_rect, ALPHA_BUTTON_COUNT> t{};
    // Keys 19 by 18: the digit row, QWERTYUIOP, ASDFGHJKL, ZXCVBNM.
    struct key_row {
        int first;
        int count;
        int x;
        int y;
    };
    constexpr std::array<key_row, 4> rows{{{0, 10, 9, 29}, {10, 10, 9, 52}, {20, 9, 20, 75}, {29, 7, 27, 98}}};
    for (const key_row& row : rows) {
        for (int k = 0; k < row.count; ++k) {
            const int x0 = row.x + 22 * k;
            t[static_cast<std::size_t>(row.first + k)] = make_rect(x0, row.y, x0 + 18, row.y + 17);
        }
    }
    t[ALPHA_CAPS] = make_rect(182, 97, 217, 114);
    t[ALPHA_BACKSPACE] = make_rect(31, 123, 85, 140);
    t[ALPHA_SPACE] = make_rect(90, 123, 144, 140);
    t[ALPHA_SYMBOL] = make_rect(149, 123, 203, 140);
    t[ALPHA_OK] = make_rect(58, 147, 112, 164);
    t[ALPHA_CANCEL] = make_rect(122, 147, 176, 164);
    return t;
}

}  // namespace detail

inline constexpr std::array<button_rect, ALPHA_BUTTON_COUNT> alpha_buttons = detail::make_alpha_buttons();

}  // namespace vexlor
