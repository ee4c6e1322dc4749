#pragma once
// The buttons of the LIST and MATRIX faces (the list and matrix editors).
// The rectangles are stored one pixel higher than they stand on the face:
// a tap test adds EDITOR_BUTTONS_DY to both y values.
//
//   0-5    the mode buttons
//   6-10   Math, equals, Size, Vars, the append key ([]+ or {}+)
//   11-18  scroll: page left, page right, page up, page down, first column,
//          last column, first row, last row
//   19, 20 the display arrows
//   21-30  the tabs of the variables A to J
//   31     the tab of the answer
//   32-71  the cells, five columns by eight rows (see editor_cells)
//
// Vertically neighbouring cells share their border row (the lower edge of
// one is the upper edge of the next); the first row in table order, the
// upper cell, takes a tap there.

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int EDITOR_BUTTON_COUNT = 72;
inline constexpr int EDITOR_BUTTONS_DX = 0;
inline constexpr int EDITOR_BUTTONS_DY = 1;

inline constexpr int EDITOR_FIRST_TAB = 21;
inline constexpr int EDITOR_ANSWER_TAB = 31;
inline constexpr int EDITOR_FIRST_CELL = 32;
inline constexpr int EDITOR_CELL_COLUMNS = 5;
inline constexpr int EDITOR_CELL_ROWS = 8;
inline constexpr int EDITOR_CELL_COUNT = EDITOR_CELL_COLUMNS * EDITOR_CELL_ROWS;

// The column (0-4) and row (0-7) of a cell button; button index
// EDITOR_FIRST_CELL + 5 * row + column.
struct editor_cell {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(const editor_cell&, const editor_cell&) = default;
};

namespace detail {

constexpr std::array<button_rect, EDITOR_BUTTON_COUNT> make_editor_buttons() {
    std::array<button_rect, EDITOR_BUTTON_COUNT> t{};
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(k)] = mode_button_rect(k, 52, 64);
    }
    t[6] = make_rect(99, 268, 140, 289);
    t[7] = make_rect(194, 268, 236, 289);
    t[8] = make_rect(3, 268, 45, 289);
    t[9] = make_rect(51, 268, 93, 289);
    t[10] = make_rect(147, 268, 188, 289);
    t[11] = make_rect(22, 240, 112, 250);
    t[12] = make_rect(114, 240, 205, 250);
    t[13] = make_rect(228, 92, 238, 153);
    t[14] = make_rect(228, 155, 238, 215);
    t[15] = make_rect(1, 240, 20, 250);
    t[16] = make_rect(207, 240, 226, 250);
    t[17] = make_rect(228, 71, 238, 90);
    t[18] = make_rect(228, 217, 238, 236);
    t[19] = make_small_rect(9, 27, 17, 42);
    t[20] = make_small_rect(223, 27, 231, 42);
    for (int k = 0; k < 10; ++k) {
        t[static_cast<std::size_t>(EDITOR_FIRST_TAB + k)] = make_rect(42 + 20 * k, 252, 42 + 20 * k + 16, 262);
    }
    t[EDITOR_ANSWER_TAB] = make_rect(2, 252, 37, 262);
    for (int r = 0; r < EDITOR_CELL_ROWS; ++r) {
        for (int c = 0; c < EDITOR_CELL_COLUMNS; ++c) {
            const int x0 = 22 + 41 * c;
            const int y0 = 103 + 15 * r;
            t[static_cast<std::size_t>(EDITOR_FIRST_CELL + EDITOR_CELL_COLUMNS * r + c)] =
                make_rect(x0, y0, x0 + 40, y0 + 15);
        }
    }
    return t;
}

constexpr std::array<editor_cell, EDITOR_CELL_COUNT> make_editor_cells() {
    std::array<editor_cell, EDITOR_CELL_COUNT> cells{};
    for (int i = 0; i < EDITOR_CELL_COUNT; ++i) {
        cells[static_cast<std::size_t>(i)] = editor_cell{i % EDITOR_CELL_COLUMNS, i / EDITOR_CELL_COLUMNS};
    }
    return cells;
}

}  // namespace detail

inline constexpr std::array<button_rect, EDITOR_BUTTON_COUNT> editor_buttons = detail::make_editor_buttons();

// The cells of buttons EDITOR_FIRST_CELL to EDITOR_BUTTON_COUNT - 1, in
// button order.
inline constexpr std::array<editor_cell, EDITOR_CELL_COUNT> editor_cells = detail::make_editor_cells();

}  // namespace vexlor
