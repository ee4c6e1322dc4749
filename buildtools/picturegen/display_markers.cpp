// The arrows of the display (the cut entry and result lines, the program
// list) and the checkered brush pattern.

#include "graphics/primitives.h"
#include "picture_book.h"
#include "pixel_fonts.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

// An arrow on white, `w` by `h`, its ink `iw` by `ih` in the middle.
surface arrow_bitmap(int w, int h, int iw, int ih, arrow_direction d) {
    surface s = filled(w, h, WHITE);
    draw_arrow(s, (w - iw) / 2, (h - ih) / 2, iw, ih, d, BLACK);
    return s;
}

// The scroll buttons of the result line: the same size as the display
// arrow buttons (9 by 16), a dark arrow in a thin frame.
surface scroll_button(arrow_direction d) {
    surface s = filled(9, 16, WHITE);
    frame_block(s, 0, 0, 9, 16, rgb(150, 150, 150));
    draw_arrow(s, 2, 4, 5, 8, d, BLACK);
    return s;
}

}  // namespace

void draw_display_markers(picture_book& book) {
    book.add("left_arrow", picture_kind::BITMAP, arrow_bitmap(8, 9, 5, 9, arrow_direction::LEFT));
    book.add("right_arrow", picture_kind::BITMAP, arrow_bitmap(8, 9, 5, 9, arrow_direction::RIGHT));
    book.add("up_arrow", picture_kind::BITMAP, arrow_bitmap(9, 8, 9, 5, arrow_direction::UP));
    book.add("down_arrow", picture_kind::BITMAP, arrow_bitmap(9, 8, 9, 5, arrow_direction::DOWN));
    book.add("LOWER_LEFT_BUTTON", picture_kind::BOTH, scroll_button(arrow_direction::LEFT));
    book.add("LOWER_RIGHT_BUTTON", picture_kind::BOTH, scroll_button(arrow_direction::RIGHT));
    // The pattern brush: a 0 bit is the foreground (black), a 1 bit the
    // background (white), as pattern_rect uses it.
    surface brush = filled(8, 8, WHITE);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool background = pattern_bit(CHECKERED_BRUSH[static_cast<std::size_t>(r)], 7 - c);
            put_pixel(brush, c, r, background ? WHITE : BLACK);
        }
    }
    book.add("CHECKERED_BRUSH", picture_kind::BITMAP, std::move(brush));
}

}  // namespace vexlor::picturegen
