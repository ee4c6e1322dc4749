/*
 * Turns a face point into a button by choosing the table from the alpha keyboard, face and plot
 * type, then scanning its offset rectangles. The cancel test runs the same search, so it follows
 * the current face too.
 */
#include "frontend/keypad/find_button.h"

#include "core/calculator.h"

namespace vexlor {

bool plot_face_is_3d(const calculator& calc) { return calc.settings.plot.type == PLOT_3D; }

std::optional<button_table_id> current_button_table(const calculator& calc) {
    return table_for_state(calc.keypad.alpha.active, calc.settings.face, plot_face_is_3d(calc));
}

button_hit find_button_in(button_table_id id, face_point p) {
    const button_table t = table_of(id);
    const int count = static_cast<int>(t.rows.size());
    // Ascending order settles shared borders: in the editors, x 30, y 119 lies on cells 32 and 37,
    // and 32 is returned.
    for (int i = 0; i < count; ++i) {
        const button_rect r = face_rect(t, i);
        if (rect_contains(r, p)) {
            return button_hit{i, id, r};
        }
    }
    return button_hit{-1, id, button_rect{}};
}

button_hit find_button(const calculator& calc, face_point p) {
    const std::optional<button_table_id> id = current_button_table(calc);
    if (!id) {
        return button_hit{};
    }
    return find_button_in(*id, p);
}

bool is_cancel_tap(const calculator& calc, face_point p) {
    const button_hit hit = find_button(calc, p);
    return hit.index >= 0 && !hit.rect.no_cancel;
}

void install_cancel_tap(calculator& calc) { calc.cancel.is_cancel_tap = &is_cancel_tap; }

}  // namespace vexlor
