/*
 * Paints the basic shapes straight onto a surface, pixel by pixel through put_pixel. Keys and LEDs
 * are built in layers from filled blocks, frames and dots, with later layers covering earlier
 * ones, so the order of the calls decides the result. Nothing is blended or kept between calls,
 * and positions are whole pixels, so most of the care goes into where an odd pixel falls.
 */
#include "shapes.h"

#include <algorithm>
#include <cstdlib>

#include "skins.h"

namespace vexlor::picturegen {

// A width or height of zero or less paints nothing.
void fill_block(surface& s, int x, int y, int w, int h, colour c) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            put_pixel(s, px, py, c);
        }
    }
}

void frame_block(surface& s, int x, int y, int w, int h, colour c) {
    for (int px = x; px < x + w; ++px) {
        put_pixel(s, px, y, c);
        put_pixel(s, px, y + h - 1, c);
    }
    for (int py = y; py < y + h; ++py) {
        put_pixel(s, x, py, c);
        put_pixel(s, x + w - 1, py, c);
    }
}

void draw_key(surface& s, int x, int y, int w, int h, colour face, colour outside) {
    fill_block(s, x, y, w, h, face);
    fill_block(s, x + 1, y + 1, w - 2, 1, lighter(face, 90));
    // The shade takes rows h - 3 and h - 2, just above the rim: for a key 20 high, rows 17 and 18,
    // with the rim on 19.
    fill_block(s, x + 1, y + h - 3, w - 2, 2, darker(face, 36));
    frame_block(s, x, y, w, h, darker(face, 110));
    // The corners come last, because frame_block has just painted them in the rim colour.
    put_pixel(s, x, y, outside);
    put_pixel(s, x + w - 1, y, outside);
    put_pixel(s, x, y + h - 1, outside);
    put_pixel(s, x + w - 1, y + h - 1, outside);
}

void draw_key(surface& s, const button_rect& r, colour face, colour outside) {
    draw_key(s, r.x0, r.y0, rect_width(r), rect_height(r), face, outside);
}

void draw_centred_label(surface& s, int x, int y, int w, int h, std::string_view text, colour ink, text_style style) {
    const int top = y + (h - cap_height(style)) / 2;
    const int width = text_width(text, style);
    // An odd spare pixel goes to the left: a text 15 wide in a block of 20 gets 3 pixels before it
    // and 2 after. Vertically it goes below the label.
    draw_text(s, x + (w - width + 1) / 2, top, text, ink, style);
}

void draw_dot(surface& s, int cx, int cy, int size, colour c) {
    // Distances are compared in half pixels, so the diameter serves as the radius. For size 5 the
    // offset (2, 1) gives 16 + 4 = 20, within 25, but (2, 2) gives 32, so the corners drop out.
    const int r2 = size * size;
    for (int dy = -size; dy <= size; ++dy) {
        for (int dx = -size; dx <= size; ++dx) {
            // Pixel centres within the circle of diameter `size`.
            const int ex = 2 * dx + (size % 2 == 0 ? 1 : 0);
            const int ey = 2 * dy + (size % 2 == 0 ? 1 : 0);
            if (ex * ex + ey * ey <= r2) {
                put_pixel(s, cx + dx, cy + dy, c);
            }
        }
    }
}

void draw_led(surface& s, int x, int y, int size, colour lit, colour outside) {
    fill_block(s, x, y, size, size, outside);
    const int c = size / 2;
    const int odd = size % 2;
    draw_dot(s, x + c - (odd == 0 ? 1 : 0), y + c - (odd == 0 ? 1 : 0), size, darker(lit, 120));
    // The smaller disc leaves the dark one showing as a rim.
    draw_dot(s, x + c - (odd == 0 ? 1 : 0), y + c - (odd == 0 ? 1 : 0), size - 2, lit);
    put_pixel(s, x + c - 1, y + c - 1, lighter(lit, 150));
}

void draw_arrow(surface& s, int x, int y, int w, int h, arrow_direction d, colour c) {
    const bool horizontal = d == arrow_direction::LEFT || d == arrow_direction::RIGHT;
    const int length = horizontal ? w : h;
    const int breadth = horizontal ? h : w;
    const int half = (breadth - 1) / 2;
    for (int i = 0; i < length; ++i) {
        // i counts from the point of the arrow.
        const int spread = std::min(half, i);
        // The arrow widens by a pixel on each side per step until it reaches half, then keeps its
        // breadth. A LEFT arrow of 6 by 9 has columns 1, 3, 5, 7, 9 and 9 pixels high.
        for (int j = -spread; j <= spread; ++j) {
            int px = 0;
            int py = 0;
            switch (d) {
                case arrow_direction::LEFT:
                    px = x + i;
                    py = y + half + j;
                    break;
                case arrow_direction::RIGHT:
                    px = x + w - 1 - i;
                    py = y + half + j;
                    break;
                case arrow_direction::UP:
                    px = x + half + j;
                    py = y + i;
                    break;
                case arrow_direction::DOWN:
                    px = x + half + j;
                    py = y + h - 1 - i;
                    break;
            }
            put_pixel(s, px, py, c);
        }
    }
}

}  // namespace vexlor::picturegen
