/*
 * Chooses the picture for a character, measures and draws pictures, and sets them side by side on
 * a text line. The naming functions turn a character into a picture name; line_put then takes the
 * name, gets its width through the cache, and draws it if it fits. The pen position lives in
 * calc.display.line_x between calls, so a line has to begin with a clearing call that sets it to
 * 0.
 */
#include "frontend/render/glyph.h"

#include <array>
#include <optional>

#include "core/calculator.h"
#include "expression/tables/names.h"
#include "frontend/render/render_pictures.h"
#include "graphics/primitives.h"

namespace vexlor {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_GLYPHS{"0_dig", "1_dig", "2_dig", "3_dig", "4_dig",
                                                        "5_dig", "6_dig", "7_dig", "8_dig", "9_dig"};
constexpr std::array<std::string_view, 6> HEX_GLYPHS{"hex_A", "hex_B", "hex_C", "hex_D", "hex_E", "hex_F"};

// The complement also sets the unused top byte, which the mask clears again: 0x000000FF becomes
// 0x00FFFF00.
colour inverted(colour c) { return (~c) & WHITE; }

// The glyph of a character that the entry and result lines draw alike.
std::optional<std::string_view> shared_glyph(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return DIGIT_GLYPHS[static_cast<std::size_t>(c - '0')];
    }
    switch (c) {
        case ',':
            return glyph_name(',');
        case '.':
            return "decimal";
        case '_':
            return "underline";
        default:
            // No value tells the caller to go on with its own mapping, since the two lines differ
            // for the remaining characters.
            return std::nullopt;
    }
}

}  // namespace

int draw_glyph(const calculator& calc, surface& target, std::string_view name, int x, int y, bool invert) {
    const std::optional<surface> bitmap = load_bitmap(display_picture_env(calc), name);
    // A missing picture draws nothing and advances by 0, the same width glyph_width gives for it.
    if (!bitmap.has_value() || bitmap->absent()) {
        return 0;
    }
    const colour back = calc.display.settings.display_colour & WHITE;
    // On a coloured display white pixels are skipped so that the row's fill shows through.
    // Inverted glyphs draw every pixel, because their white turns black and forms the block behind
    // the character.
    const bool see_through = back != WHITE && !invert;
    for (int row = 0; row < bitmap->height; ++row) {
        for (int col = 0; col < bitmap->width; ++col) {
            const colour c = pixel_at(*bitmap, col, row) & WHITE;
            if (see_through && c == WHITE) {
                continue;
            }
            put_pixel(target, x + col, y + row, invert ? inverted(c) : c);
        }
    }
    return bitmap->width;
}

int glyph_width(calculator& calc, std::string_view name) {
    glyph_width_cache& cache = calc.display.glyph_widths;
    for (int i = 0; i < cache.count; ++i) {
        const glyph_width_entry& e = cache.entries[static_cast<std::size_t>(i)];
        if (e.name.view() == name) {
            return e.width;
        }
    }
    const std::optional<surface> bitmap = load_bitmap(display_picture_env(calc), name);
    const int width = bitmap.has_value() && !bitmap->absent() ? bitmap->width : 0;
    // A full cache gives up no entry; further names are loaded and measured at each call. A
    // missing picture is stored too, with width 0.
    if (cache.count < GLYPH_WIDTH_CACHE_SIZE && name.size() <= glyph_cache_name::capacity) {
        glyph_width_entry& e = cache.entries[static_cast<std::size_t>(cache.count++)];
        e.name.assign(calc.system(), name);
        e.width = width;
    }
    return width;
}

std::string_view entry_glyph_name(std::string_view text) {
    // Longer text is taken as a picture name already. The returned view then points into the
    // caller's text and lives no longer than it.
    if (text.size() != 1) {
        return text;
    }
    const auto c = static_cast<unsigned char>(text[0]);
    if (const std::optional<std::string_view> shared = shared_glyph(c)) {
        return *shared;
    }
    // Case matters: capital 'E' is a hex digit here, while 'e' below is the exponent sign, and 'b'
    // and 'd' are base signs.
    if (c >= 'A' && c <= 'F') {
        return HEX_GLYPHS[static_cast<std::size_t>(c - 'A')];
    }
    switch (c) {
        case '-':
            return "neg";
        case 'b':
            return "base_bin";
        case 'd':
            return "base_dec";
        case 'e':
            return "Exp";
        case 'h':
            return "base_hex";
        case 'o':
            return "base_oct";
        default:
            return glyph_name(c);
    }
}

std::string_view result_glyph_name(unsigned char c) {
    if (const std::optional<std::string_view> shared = shared_glyph(c)) {
        return *shared;
    }
    // 'A' to 'F', '-' and 'e' get no special names here, unlike on the entry line.
    return glyph_name(c);
}

int line_put(calculator& calc, surface& target, std::string_view name, bool clear, int row, bool draw, bool invert) {
    const int top = TEXT_ROW_PITCH * row + TEXT_ROW_TOP;
    if (clear) {
        // The pen goes back to 0 even when draw is false, so a measuring pass starts like a
        // drawing one. The name is ignored on this path.
        calc.display.line_x = 0;
        if (draw) {
            const colour back = calc.display.settings.display_colour & WHITE;
            fill_rect(target, back, back, TEXT_ROW_LEFT, top, TEXT_ROW_RIGHT, top + TEXT_ROW_HEIGHT);
        }
        return 0;
    }
    const int width = glyph_width(calc, name);
    // A glyph ending exactly at TEXT_LINE_WIDTH still fits. On 1 nothing is drawn and the pen
    // stays put, so the caller can clear another row and put the same glyph there.
    if (calc.display.line_x + width > TEXT_LINE_WIDTH) {
        return 1;
    }
    if (draw) {
        draw_glyph(calc, target, name, calc.display.line_x + TEXT_LINE_X, top, invert);
    }
    // Advances without drawing too, so a pass with draw false breaks lines at the same glyphs as
    // the real one.
    calc.display.line_x += width;
    return 0;
}

}  // namespace vexlor
