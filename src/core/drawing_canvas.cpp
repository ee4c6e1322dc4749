/*
 * Carries out the drawing functions on a bitmap kept in the calculator, and saves and loads that
 * bitmap as a GIF. Coordinates arrive in plot units and are mapped through the current plot ranges
 * at the moment of drawing, so later range changes do not move what is already there. Opcodes
 * share the current colour, the pen position and a flag telling that something may have been
 * drawn.
 */
#include "core/drawing_canvas.h"

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "graphics/clip_line.h"
#include "graphics/gif_decoder.h"
#include "graphics/gif_writer.h"
#include "graphics/primitives.h"

namespace vexlor {

namespace {

enum drawing_opcode : int {
    DRAW_LINE = 236,
    DRAW_POINT = 237,
    DRAW_COLOR = 238,
    DRAW_RECT = 239,
    DRAW_FILL_RECT = 240,
    DRAW_CIRCLE = 241,
    DRAW_FILL_CIRCLE = 242,
    DRAW_ELLIPSE = 243,
    DRAW_FILL_ELLIPSE = 244,
    DRAW_CLEAR = 245,
    DRAW_UPDATE = 246,
    DRAW_MOVE_TO = 247,
    DRAW_LINE_TO = 248,
};

constexpr double PIXEL_CLAMP = 3000.0;

// Plot coordinates to canvas pixels, as for parametric plots; clamped so
// that far points still give a line in the right direction.
double column_of(const plot_settings& p, double x) {
    // With a range of -10 to 10, x = -10 gives column 0, x = 0 gives 112.5 and x = 10 gives 225.
    // When the range is empty the division yields an infinity, which is clamped, or NaN at the
    // centre itself.
    const double xc = (p.x_min + p.x_max) / 2;
    const double hx = (p.x_max - p.x_min) / 2;
    return std::clamp(112.5 + (x - xc) * 112.5 / hx, -PIXEL_CLAMP, PIXEL_CLAMP);
}
// Rows grow downwards, hence the minus: with a range of -10 to 10, y = 10 gives row 0 and y = -10
// gives 179.
double row_of(const plot_settings& p, double y) {
    const double yc = (p.y_min + p.y_max) / 2;
    const double hy = (p.y_max - p.y_min) / 2;
    return std::clamp(89.5 - (y - yc) * 89.5 / hy, -PIXEL_CLAMP, PIXEL_CLAMP);
}
// A NaN (an empty range) stays off the canvas.
int pixel_of(double v) { return std::isnan(v) ? static_cast<int>(-PIXEL_CLAMP) : static_cast<int>(v); }

int colour_part(double v) { return static_cast<int>(std::clamp(v * 255, 0.0, 255.0)); }

void pixel_line(drawing_canvas& c, double x0, double y0, double x1, double y1) {
    const clip_rect canvas{0, 0, CANVAS_WIDTH - 1, CANVAS_HEIGHT - 1};
    // Clipping works on the fractional positions, and the ends are cut to whole pixels only
    // afterwards.
    if (clip_segment(canvas, x0, y0, x1, y1)) {
        const int ax = pixel_of(x0);
        const int ay = pixel_of(y0);
        const int bx = pixel_of(x1);
        const int by = pixel_of(y1);
        line(c.image, ax, ay, bx, by, c.current, false);
    }
}

// A circle or ellipse in the pixel box of its corners, one pixel added to
// the right and bottom edges.
void ellipse_shape(calculator& calc, double x, double y, double rx, double ry, bool filled) {
    // The radii are in plot units, so a circle looks round only when both axes have the same
    // scale. With both ranges -10 to 10, radius 2 about the origin spans columns 90 to 136 and
    // rows 71 to 108.
    drawing_canvas& c = calc.drawing;
    const plot_settings& p = calc.settings.plot;
    const int left = pixel_of(column_of(p, x - rx));
    const int top = pixel_of(row_of(p, y + ry));
    const int right = pixel_of(column_of(p, x + rx)) + 1;
    const int bottom = pixel_of(row_of(p, y - ry)) + 1;
    ellipse(c.image, filled, c.current, c.current, left, top, right, bottom);
}

}  // namespace

void canvas_line(calculator& calc, double x1, double y1, double x2, double y2) {
    const plot_settings& p = calc.settings.plot;
    pixel_line(calc.drawing, column_of(p, x1), row_of(p, y1), column_of(p, x2), row_of(p, y2));
    // Set even when the line falls outside the canvas; has_drawing looks at the pixels as well.
    calc.drawing.drawn = true;
}

// Resets the picture and the colour but keeps the pen position and the manual update setting.
void canvas_clear(calculator& calc) {
    drawing_canvas& c = calc.drawing;
    clear_surface(c.image, WHITE);
    c.current = BLACK;
    c.drawn = false;
}

void canvas_draw(calculator& calc, int opcode, std::span<const double> args) {
    drawing_canvas& c = calc.drawing;
    const plot_settings& p = calc.settings.plot;
    // A missing argument counts as 0, so no opcode reads past the end of a short list.
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0.0; };
    switch (opcode) {
        case DRAW_LINE:
            canvas_line(calc, arg(0), arg(1), arg(2), arg(3));
            return;
        case DRAW_POINT: {
            const double col = column_of(p, arg(0));
            const double row = row_of(p, arg(1));
            // Tested before the cut to whole numbers, which would turn -0.5 into column 0. NaN
            // fails these comparisons too.
            if (col >= 0 && col < CANVAS_WIDTH && row >= 0 && row < CANVAS_HEIGHT) {
                pixel(c.image, pixel_of(col), pixel_of(row), c.current);
            }
            break;
        }
        case DRAW_COLOR:
            c.current = rgb(colour_part(arg(0)), colour_part(arg(1)), colour_part(arg(2)));
            break;
        case DRAW_RECT:
            // The corners may come in either order, as each side is drawn as a line of its own.
            canvas_line(calc, arg(0), arg(1), arg(2), arg(1));
            canvas_line(calc, arg(0), arg(1), arg(0), arg(3));
            canvas_line(calc, arg(0), arg(3), arg(2), arg(3));
            canvas_line(calc, arg(2), arg(1), arg(2), arg(3));
            break;
        case DRAW_FILL_RECT: {
            // Between the corners' pixels, one more row at the first corner
            // and one more column at the second.
            const int x1 = pixel_of(column_of(p, arg(0)));
            const int y1 = pixel_of(row_of(p, arg(1))) + 1;
            const int x2 = pixel_of(column_of(p, arg(2))) + 1;
            const int y2 = pixel_of(row_of(p, arg(3)));
            fill_rect(c.image, c.current, c.current, x1, y1, x2, y2);
            break;
        }
        case DRAW_CIRCLE:
        case DRAW_FILL_CIRCLE:
            ellipse_shape(calc, arg(0), arg(1), arg(2), arg(2), opcode == DRAW_FILL_CIRCLE);
            break;
        case DRAW_ELLIPSE:
        case DRAW_FILL_ELLIPSE:
            ellipse_shape(calc, arg(0), arg(1), arg(2), arg(3), opcode == DRAW_FILL_ELLIPSE);
            break;
        case DRAW_CLEAR:
            canvas_clear(calc);
            return;
        case DRAW_UPDATE:
            // Turns off the updates canvas_update_wanted asks for; clearing the canvas does not
            // turn them on again.
            c.manual_update = true;
            return;
        case DRAW_MOVE_TO:
            c.pen_x = arg(0);
            c.pen_y = arg(1);
            c.pen_defined = true;
            return;
        case DRAW_LINE_TO:
            // Without an earlier pen position nothing is drawn and the point only becomes the
            // start of the next line. The pen is kept in plot units and mapped when the line is
            // drawn.
            if (c.pen_defined) {
                canvas_line(calc, c.pen_x, c.pen_y, arg(0), arg(1));
            }
            c.pen_x = arg(0);
            c.pen_y = arg(1);
            c.pen_defined = true;
            return;
        default:
            return;
    }
    // Reached by the cases that break; those that return either leave the flag alone or have it
    // set by the function they call.
    c.drawn = true;
}

bool has_drawing(const calculator& calc) {
    const drawing_canvas& c = calc.drawing;
    // The flag spares an untouched canvas the pixel scan. Drawing in white alone still counts as
    // no drawing.
    return c.drawn && std::ranges::any_of(c.image.pixels, [](colour px) { return px != WHITE; });
}

std::string canvas_image(const calculator& calc) {
    return encode_canvas_gif(calc.drawing.image, CANVAS_WIDTH, CANVAS_HEIGHT).bytes;
}

bool load_canvas_image(calculator& calc, std::span<const std::uint8_t> data) {
    // Decoded into a surface of its own, so a failed load leaves the present drawing as it was.
    surface loaded = make_surface(CANVAS_WIDTH, CANVAS_HEIGHT);
    const gif_file_source source{data, [](std::span<std::uint8_t>) -> std::size_t { return 0; }};
    if (draw_gif_from_file(calc.system(), loaded, source, 0, 0, false, false) != GIF_DRAWN) {
        return false;
    }
    // The image keeps 5, 6 and 5 bits of red, green and blue; the low bits
    // are filled from the high ones so that white comes back white (and
    // black, and the pure colours, exactly).
    for (colour& px : loaded.pixels) {
        const int r = red_of(px);
        const int g = green_of(px);
        const int b = blue_of(px);
        // A red of 248 becomes 248 | 7 = 255 and a green of 252 becomes 252 | 3 = 255, while 0
        // stays 0.
        px = rgb(r | (r >> 5), g | (g >> 6), b | (b >> 5));
    }
    // Only the picture is replaced; the current colour and the pen carry over.
    calc.drawing.image = std::move(loaded);
    calc.drawing.drawn = true;
    return true;
}

bool canvas_update_wanted(const calculator& calc) {
    return calc.settings.face == PLOT_MODE && !calc.drawing.manual_update;
}

}  // namespace vexlor
