#pragma once
// The seven button tables together: which one a tap is tested against, and
// where its rectangles stand on the face.

#include <cstdint>
#include <optional>
#include <span>

#include "core/settings.h"
#include "frontend/keypad/alpha_buttons.h"
#include "frontend/keypad/button_rect.h"
#include "frontend/keypad/calc_buttons.h"
#include "frontend/keypad/editor_buttons.h"
#include "frontend/keypad/periodic_buttons.h"
#include "frontend/keypad/plot_buttons.h"
#include "frontend/keypad/prog_buttons.h"

namespace vexlor {

enum button_table_id : std::uint8_t {
    CALC_TABLE,      // BASE-n, COMP, STATS
    PROG_TABLE,      // PROG
    PERIODIC_TABLE,  // the periodic table
    PLOT_TABLE,      // PLOT, 2D plot types
    PLOT_3D_TABLE,   // PLOT, the 3D plot type
    EDITOR_TABLE,    // MATRIX, LIST
    ALPHA_TABLE,     // the alpha keyboard, over any face
};
inline constexpr int BUTTON_TABLE_COUNT = 7;

// A table's rows with the offset that moves them onto the face.
struct button_table {
    std::span<const button_rect> rows;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};

constexpr button_table table_of(button_table_id id) {
    switch (id) {
        case CALC_TABLE:
            return {calc_buttons, 0, 0};
        case PROG_TABLE:
            return {prog_buttons, 0, 0};
        case PERIODIC_TABLE:
            return {periodic_buttons, 0, 0};
        case PLOT_TABLE:
            return {plot_buttons, 0, 0};
        case PLOT_3D_TABLE:
            return {plot_3d_buttons, 0, 0};
        case EDITOR_TABLE:
            return {editor_buttons, EDITOR_BUTTONS_DX, EDITOR_BUTTONS_DY};
        case ALPHA_TABLE:
            return {alpha_buttons, ALPHA_BUTTONS_DX, ALPHA_BUTTONS_DY};
    }
    return {};
}

// The table in use: the alpha keyboard while it is active, else the face's
// own (the PLOT face by plot type). A face outside the known ones has no
// buttons: nothing.
constexpr std::optional<button_table_id> table_for_state(bool alpha_active, calc_face face, bool plot_3d) {
    if (alpha_active) {
        return ALPHA_TABLE;
    }
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
            return CALC_TABLE;
        case PROG_MODE:
            return PROG_TABLE;
        case PERIODIC_MODE:
            return PERIODIC_TABLE;
        case PLOT_MODE:
            return plot_3d ? PLOT_3D_TABLE : PLOT_TABLE;
        case MATRIX_MODE:
        case LIST_MODE:
            return EDITOR_TABLE;
    }
    return std::nullopt;
}

// A row as it stands on the face.
constexpr button_rect face_rect(const button_table& t, int index) {
    return moved_by(t.rows[static_cast<std::size_t>(index)], t.dx, t.dy);
}

}  // namespace vexlor
