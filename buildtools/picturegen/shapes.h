#pragma once
// The shapes the pictures are made of: keys, LEDs, arrows and dots.

#include <string_view>

#include "draw_text.h"
#include "frontend/keypad/button_rect.h"
#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor::picturegen {

// A key face on the w by h block at (x, y): a one-pixel darker rim with the
// corners cut (the corner pixels take `outside`), a light top edge and a
// shaded bottom edge.
void draw_key(surface& s, int x, int y, int w, int h, colour face, colour outside);
void draw_key(surface& s, const button_rect& r, colour face, colour outside);

// A label centred on the block, in the label colour unless given.
void draw_centred_label(surface& s, int x, int y, int w, int h, std::string_view text, colour ink, text_style style);

// A round LED, `size` pixels across, with a rim and a highlight.
void draw_led(surface& s, int x, int y, int size, colour lit, colour outside);

// A filled dot of `size` pixels across (3 to 7).
void draw_dot(surface& s, int cx, int cy, int size, colour c);

// Solid arrows in a w by h block, pointing left, right, up or down.
enum class arrow_direction { LEFT, RIGHT, UP, DOWN };
void draw_arrow(surface& s, int x, int y, int w, int h, arrow_direction d, colour c);

// Fills a block.
void fill_block(surface& s, int x, int y, int w, int h, colour c);
void frame_block(surface& s, int x, int y, int w, int h, colour c);

}  // namespace vexlor::picturegen
