/*
 * Decodes GIF data from memory or a file and draws it on a surface, one horizontal strip at a
 * time. The public functions find the data and pass a byte reader to decode, which checks the
 * header, feeds the LZW output to a strip_writer index by index, and copies each full strip to the
 * target. Palette pictures map one index to one pixel, while files are read as pairs of indices
 * forming 16-bit pixels. Failures end in a message box and a result code, or in no bitmap from
 * load_bitmap.
 */
#include "graphics/gif_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "graphics/lzw_decode.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

// How decoded indices become strip pixels.
enum class pixel_form : std::uint8_t {
    PALETTE,  // one index is one pixel, through the (recoloured) palette
    CANVAS,   // two indices, low byte first, make one 16-bit pixel
};

// The colour of one palette index, or none when it is not drawn.
struct palette_colours {
    std::array<colour, GIF_PALETTE_MAX> value{};
    std::array<bool, GIF_PALETTE_MAX> drawn{};
};

// An index for which recolour gives no colour is marked as not drawn; its BLACK is a mere filler
// that strip_writer does not use.
palette_colours recoloured_palette(const gif_header& h, bool transparent, bool adjust, const picture_look& look) {
    palette_colours p;
    for (std::size_t i = 0; i < p.value.size(); ++i) {
        const std::optional<colour> c = recolour(h.palette[i], transparent, adjust, look);
        p.drawn[i] = c.has_value();
        p.value[i] = c.value_or(BLACK);
    }
    return p;
}

// Red is in the low 5 bits, green in the middle 6 and blue in the top 5, each shifted up to 8
// bits. 0xF81F gives red 248, green 0, blue 248; 0xFFFF gives 248, 252, 248.
colour canvas_colour(unsigned value) {
    const auto red = static_cast<int>((value & 0x1FU) << 3);
    const auto green = static_cast<int>(((value >> 5) & 0x3FU) << 2);
    const auto blue = static_cast<int>(((value >> 11) & 0x1FU) << 3);
    return rgb(red, green, blue);
}

// Keeps a strip position within int whatever the picture's origin.
int strip_top(int y, int strip_index) {
    // Added in 64 bits, since the sum could overflow an int before the clamp. The limit of 2^30
    // leaves room to add rows to the result.
    const std::int64_t top = std::int64_t{y} + std::int64_t{GIF_STRIP_HEIGHT} * strip_index;
    return static_cast<int>(std::clamp<std::int64_t>(top, -(std::int64_t{1} << 30), std::int64_t{1} << 30));
}

// The strip being filled and where it goes.
struct strip_writer {
    // The writer holds references to the target and the colours, so both must outlive it.
    surface& target;
    int x0;
    int y0;
    bool transparent;
    pixel_form form;
    const palette_colours& colours;
    int image_width;  // decoded indices per row
    int strip_width;  // pixels per strip row
    int image_height;
    surface strip = make_surface(GIF_STRIP_WIDTH, GIF_STRIP_HEIGHT, BLACK);
    int x = 0;
    int rows = 0;
    int strip_index = 0;
    unsigned low_byte = 0;

    // Fetches what the target already shows beneath the strip, so that indices not drawn let the
    // background through. It must run before the first pixel of a strip is put.
    void refill() {
        if (transparent) {
            copy_surface(strip, 0, 0, target, x0, strip_top(y0, strip_index), strip_width, GIF_STRIP_HEIGHT);
        }
    }

    // Copies only the completed rows, so a short last strip leaves the target below it alone.
    // strip_index must advance before refill, which uses it to find the next position.
    void flush() {
        copy_surface(target, x0, strip_top(y0, strip_index), strip, 0, 0, strip_width, rows);
        rows = 0;
        ++strip_index;
        refill();
    }

    [[nodiscard]] bool image_done() const { return strip_index * GIF_STRIP_HEIGHT + rows >= image_height; }

    // Drops columns beyond the picture. decode has checked that strip_width is at most
    // GIF_STRIP_WIDTH, so a write stays within its row.
    void put(int column, colour c) {
        if (column < strip_width) {
            strip.pixels[static_cast<std::size_t>(rows * GIF_STRIP_WIDTH + column)] = c;
        }
    }

    // x counts indices, not pixels. In CANVAS form the bytes 0x1F, 0x00 at x 0 and 1 make the
    // value 0x001F, a red of 248 in column 0.
    void add(std::uint8_t index) {
        if (image_done()) {
            return;  // the rest of the last string lies beyond the last row
        }
        if (form == pixel_form::PALETTE) {
            // An index that is not drawn still advances x below, or the rest of the row would
            // shift.
            if (colours.drawn[index]) {
                put(x, colours.value[index]);
            }
        } else if (x % 2 == 0) {
            low_byte = index;
        } else {
            put(x / 2, canvas_colour(low_byte | (static_cast<unsigned>(index) << 8)));
        }
        if (++x >= image_width) {
            x = 0;
            if (++rows == GIF_STRIP_HEIGHT) {
                flush();
            }
        }
    }
};

int refuse(platform& sys, int code) {
    sys.message_box("Gif", "Gif load error", box_icon::WARNING);
    return code;
}

int decode(platform& sys, gif_byte_reader& in, surface& target, int x, int y, bool transparent, bool adjust,
           const picture_look& look, pixel_form form) {
    gif_header h;
    if (const int refused = read_gif_header(in, h); refused != GIF_DRAWN) {
        return refuse(sys, refused);
    }
    // Two indices per pixel halve the width in CANVAS form: 300 indices make 150 pixels.
    const int strip_width = form == pixel_form::PALETTE ? h.width : h.width / 2;
    if (strip_width > GIF_STRIP_WIDTH) {
        return refuse(sys, GIF_TOO_WIDE);
    }
    std::uint8_t min_code_size = 0;
    if (!in.next(min_code_size) || min_code_size < 1 || min_code_size > 8) {
        return refuse(sys, GIF_BAD_DATA);
    }
    // An empty picture counts as drawn, but only after its header and code size have passed the
    // checks above.
    if (h.width == 0 || h.height == 0) {
        return GIF_DRAWN;
    }
    const palette_colours colours = recoloured_palette(h, transparent, adjust && form == pixel_form::PALETTE, look);
    strip_writer w{target, x, y, transparent, form, colours, h.width, strip_width, h.height};
    w.x = h.left;
    // The first strip needs its background before any index arrives; later strips get theirs from
    // flush.
    w.refill();
    // Decoding stops once the last row is complete: what follows in the data
    // would not be drawn.
    const lzw_outcome outcome = lzw_decode(in, min_code_size, [&w](std::span<const std::uint8_t> indices) {
        for (const std::uint8_t i : indices) {
            w.add(i);
        }
        return !w.image_done();
    });
    // Strips flushed before the failure remain on the target; the unfinished one is not copied.
    if (outcome != lzw_outcome::END) {
        return refuse(sys, GIF_BAD_DATA);
    }
    // Rows remain here when the height is no multiple of GIF_STRIP_HEIGHT; otherwise add has
    // already flushed the last strip.
    if (w.rows > 0) {
        w.flush();
    }
    return GIF_DRAWN;
}

// Adds only the closing quote, so format_head must end with the opening one.
std::string quoted_message(std::string_view format_head, std::string_view name) {
    std::string text(format_head);
    text += name;
    text += "'";
    return text;
}

}  // namespace

int draw_gif_data(const picture_env& env, surface& target, std::span<const std::uint8_t> data, int x, int y,
                  bool transparent, bool adjust) {
    gif_byte_reader in(data);
    return decode(env.sys, in, target, x, y, transparent, adjust, env.look, pixel_form::PALETTE);
}

int draw_picture(const picture_env& env, surface& target, std::string_view name, int x, int y, bool transparent,
                 bool adjust) {
    const auto data = find_resource(env.resources, resource_kind::GIF, name);
    if (!data) {
        env.sys.message_box("Resource Error", quoted_message("GIF resource not found: '", name), box_icon::WARNING);
        return GIF_NOT_FOUND;
    }
    return draw_gif_data(env, target, *data, x, y, transparent, adjust);
}

int draw_gif_from_file(platform& sys, surface& target, const gif_file_source& file, int x, int y, bool transparent,
                       bool adjust) {
    gif_byte_reader in(file);
    return decode(sys, in, target, x, y, transparent, adjust, picture_look{}, pixel_form::CANVAS);
}

std::optional<surface> load_bitmap(const picture_env& env, std::string_view name) {
    const auto data = find_resource(env.resources, resource_kind::BITMAP, name);
    if (!data) {
        env.sys.message_box("Bitmap Error", quoted_message("Bitmap not found: '", name), box_icon::WARNING);
        return std::nullopt;
    }
    // The header gives the bitmap's size; a refused header is reported by the
    // decoding below.
    gif_byte_reader peek(*data);
    gif_header h;
    surface bitmap;
    // When this test fails the bitmap stays without a size, and decode meets the same fault and
    // reports it, so the user sees one message.
    if (read_gif_header(peek, h) == GIF_DRAWN && h.width <= GIF_STRIP_WIDTH) {
        bitmap = make_surface(h.width, h.height, WHITE);
        if (bitmap.absent()) {
            refuse(env.sys, GIF_BAD_DATA);
            return std::nullopt;
        }
    }
    // A fresh reader is needed because peek has already moved past the header, which decode reads
    // again.
    gif_byte_reader in(*data);
    if (decode(env.sys, in, bitmap, 0, 0, false, false, env.look, pixel_form::PALETTE) != GIF_DRAWN) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace vexlor
