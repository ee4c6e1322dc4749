#pragma once
// The pressed look of a button: while the stylus is down, the button's face
// is shown moved one pixel towards the top left. Only one button is shown
// pressed at a time; the drawing itself is done when the face is composed,
// from the rectangle kept here.

#include <cstdint>

#include "frontend/keypad/button_rect.h"

namespace vexlor {

struct calculator;

// How the pressed look is drawn: the pixels of the button from
// (source_x, source_y), `width` by `height` of them, are drawn again at
// (dest_x, dest_y), over the button as it was before the press.
struct pressed_copy {
    std::int32_t source_x = 0;
    std::int32_t source_y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t dest_x = 0;
    std::int32_t dest_y = 0;
};

// For a w by h button at (x0, y0): the part from (3, 3) of the button, of
// size (w - 5) by (h - 4), or (h - 5) for a button higher than 20 pixels,
// drawn at (x0 + 2, y0 + 2).
constexpr pressed_copy pressed_look_copy(const button_rect& r) {
    const std::int32_t w = rect_width(r);
    const std::int32_t h = rect_height(r);
    return pressed_copy{r.x0 + 3, r.y0 + 3, w - 5, h > 20 ? h - 5 : h - 4, r.x0 + 2, r.y0 + 2};
}

// Shows button `r` (its face rectangle) pressed; a button shown pressed
// before is forgotten (its look goes with the next composition).
void show_button_pressed(calculator& calc, const button_rect& r);

// Shows the pressed button as it was and forgets it; nothing when none is
// shown pressed.
void restore_pressed_button(calculator& calc);

}  // namespace vexlor
