#pragma once
// Composing the whole 240 by 320 face from pictures: the face of the
// current mode with its key-state indicators, the mode line, the display
// area with its text lines, the alpha keyboard and the pressed button.

#include <string_view>

#include "frontend/keypad/keypad_context.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view BITMAP_ERROR_CAPTION = "Bitmap error";
inline constexpr std::string_view BITMAP_NOT_FOUND_TEXT = "bitmap not found";
inline constexpr std::string_view NO_PROMPT_TEXT = "No prompt defined for alpha entry";

// The display area of the BASE-n, COMP and STATS faces: x 7-232, y 6-46.
inline constexpr int DISPLAY_LEFT = 7, DISPLAY_TOP = 6, DISPLAY_RIGHT = 233, DISPLAY_BOTTOM = 47;

// Composes the face off screen and copies it to `target` at (0, 0). The
// BASE-n, COMP, STATS, PLOT and periodic table faces are drawn whole (the
// plot rendered first when it is marked for recomputation); the PROG face
// gets its pictures, indicators and mode line (the statement list is drawn
// by the program editor); the
// LIST and MATRIX faces get their mode line over the editor's face. An
// indicator redraw asked for is done with the rest and its mark cleared.
void render_face(calculator& calc, surface& target, const keypad_context& ctx);

// Draws indicator `type` (indicators.h) as the calculator stands, each
// picture transparent and recoloured; a state with no picture shows "bitmap
// not found" titled "Bitmap error".
void draw_indicator(calculator& calc, surface& target, int type, const keypad_context& ctx);

// The mode line of the current face with the current face's button and, in
// COMP, PROG and PLOT, the dynamic mode's button; a face number outside 0-7
// shows "bitmap not found" titled "Bitmap error".
void draw_mode_line(calculator& calc, surface& target);

// The alpha keyboard, its caps key and the prompt of its purpose (a purpose
// without one shows "No prompt defined for alpha entry" titled "Bitmap
// error").
void draw_alpha_overlay(calculator& calc, surface& target, const keypad_context& ctx);

// The pressed button's face drawn again one pixel up and left, over the
// composed face; nothing when no button is pressed.
void draw_pressed_look(const calculator& calc, surface& face);

}  // namespace vexlor
