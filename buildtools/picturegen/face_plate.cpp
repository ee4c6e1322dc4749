#include "face_plate.h"

#include "draw_text.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

surface face_plate(const skin_colours& skin, display_layout layout) {
    surface s = filled(FACE_WIDTH, FACE_HEIGHT, skin.body);
    const int frame_bottom = layout == display_layout::CALC ? 50 : 189;
    // The header: the colour runs from header_top to the plate's in steps
    // of two rows, down to just below the display frame.
    const int steps = (frame_bottom + 3) / 2;
    for (int k = 0; k < steps; ++k) {
        fill_block(s, 0, 2 * k, FACE_WIDTH, 2, mix(skin.header_top, skin.body, 256 * k / steps));
    }
    // The display frame: a dark bezel with a lighter inner rim.
    fill_block(s, 3, 2, 234, frame_bottom - 1, skin.bezel);
    put_pixel(s, 3, 2, mix(skin.bezel, skin.header_top, 128));
    put_pixel(s, 236, 2, mix(skin.bezel, skin.header_top, 128));
    frame_block(s, 6, 5, 229, frame_bottom - 6, skin.bezel_edge);
    if (layout == display_layout::PROG) {
        // Between the entry line and the statement list: a divider.
        fill_block(s, 6, 27, 229, 9, skin.bezel);
        fill_block(s, 6, 27, 229, 1, skin.bezel_edge);
        fill_block(s, 6, 35, 229, 1, skin.bezel_edge);
        draw_text(s, 10, 29, "PROGRAM", skin.bezel_edge, text_style::TINY);
    }
    // The name plate.
    draw_text_centred(s, 120, 304, "V E X L O R", skin.brand, text_style::BOLD);
    return s;
}

surface empty_overlay() { return filled(FACE_WIDTH, FACE_HEIGHT, SEE_THROUGH); }

}  // namespace vexlor::picturegen
