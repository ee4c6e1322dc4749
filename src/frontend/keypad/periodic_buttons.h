#pragma once
// The buttons of the periodic table face, in face pixels. The table picture
// stands turned a quarter turn: periods run from right to left (period 1 at
// the right edge), groups from top to bottom, and the lanthanide and
// actinide rows stand at the left.
//
//   0      Cancel
//   1      Data Table
//   2-111  the element cells, atomic number = index - 1 (1-110)
//
// The Data Table button covers the lower rows of the cell of atomic number
// 110; the button, first in table order, takes a tap there.

#include <array>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

inline constexpr int PERIODIC_BUTTON_COUNT = 112;
inline constexpr int PERIODIC_CANCEL_BUTTON = 0;
inline constexpr int PERIODIC_DATA_TABLE_BUTTON = 1;
inline constexpr int PERIODIC_FIRST_ELEMENT = 2;
inline constexpr int PERIODIC_LAST_ATOMIC_NUMBER = 110;

// Where an element stands in the table: its period (1-7) and group (1-18)
// for the main table, or its place k (0-13) in the lanthanide or actinide
// row.
struct element_place {
    int period = 1;
    int group = 1;
    bool lanthanide = false;
    bool actinide = false;
    int row_place = 0;
};

constexpr element_place place_of_element(int z) {
    element_place p;
    if (z >= 58 && z <= 71) {
        p.period = 6;
        p.lanthanide = true;
        p.row_place = z - 58;
        return p;
    }
    if (z >= 90 && z <= 103) {
        p.period = 7;
        p.actinide = true;
        p.row_place = z - 90;
        return p;
    }
    if (z <= 2) {
        p.period = 1;
        p.group = z == 1 ? 1 : 18;
        return p;
    }
    // Periods 2 and 3: two s-block elements, then groups 13 to 18.
    if (z <= 18) {
        const int first = z <= 10 ? 3 : 11;
        p.period = z <= 10 ? 2 : 3;
        const int k = z - first;
        p.group = k < 2 ? k + 1 : k + 11;
        return p;
    }
    if (z <= 54) {
        const int first = z <= 36 ? 19 : 37;
        p.period = z <= 36 ? 4 : 5;
        p.group = z - first + 1;
        return p;
    }
    // Periods 6 and 7: groups 1-3 (lanthanum and actinium in group 3), then
    // group 4 on after the f-block row.
    const int first = z <= 86 ? 55 : 87;
    const int after_f_block = z <= 86 ? 72 : 104;
    p.period = z <= 86 ? 6 : 7;
    p.group = z < first + 3 ? z - first + 1 : z - after_f_block + 4;
    return p;
}

namespace detail {

constexpr std::array<button_rect, PERIODIC_BUTTON_COUNT> make_periodic_buttons() {
    constexpr std::array<int, 7> period_x{198, 178, 158, 138, 118, 98, 78};
    constexpr int lanthanide_x = 30;
    constexpr int actinide_x = 10;
    std::array<button_rect, PERIODIC_BUTTON_COUNT> t{};
    t[PERIODIC_CANCEL_BUTTON] = make_rect(62, 233, 84, 286);
    t[PERIODIC_DATA_TABLE_BUTTON] = make_rect(62, 155, 84, 225);
    for (int z = 1; z <= PERIODIC_LAST_ATOMIC_NUMBER; ++z) {
        const element_place p = place_of_element(z);
        int x0 = 0;
        int y0 = 0;
        if (p.lanthanide || p.actinide) {
            x0 = p.lanthanide ? lanthanide_x : actinide_x;
            y0 = 65 + 16 * p.row_place;
        } else {
            x0 = period_x[static_cast<std::size_t>(p.period - 1)];
            y0 = 3 + 16 * (p.group - 1);
        }
        t[static_cast<std::size_t>(z + 1)] = make_rect(x0, y0, x0 + 18, y0 + 14);
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<button_rect, PERIODIC_BUTTON_COUNT> periodic_buttons = detail::make_periodic_buttons();

}  // namespace vexlor
