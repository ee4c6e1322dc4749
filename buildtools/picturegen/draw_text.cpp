/*
 * Turns UTF-8 text into pixels with two small fonts, and measures it by the same route. A string
 * is decoded to code points, which go one by one to a layout_pen that picks the glyph, plots it
 * and moves on to the right. A pen without a target goes through the same steps but plots nothing,
 * so measuring and drawing share one layout. The pen remembers where the last glyph stood, because
 * a bar or hat is drawn over it and so has to follow its letter.
 */
#include "draw_text.h"

#include <algorithm>
#include <string>

#include "pixel_fonts.h"

namespace vexlor::picturegen {

namespace {

enum class placement { LINE, RAISED, LOWERED };

struct mapped_char {
    char32_t code = 0;
    placement where = placement::LINE;
};

// Turns superscript and subscript characters into plain ones with a placement, so the fonts need
// no glyphs of their own for them. Other characters pass through unchanged.
mapped_char map_char(char32_t c) {
    switch (c) {
        case 0x207B:
            return {'-', placement::RAISED};
        case 0x00B9:
            return {'1', placement::RAISED};
        case 0x00B2:
            return {'2', placement::RAISED};
        case 0x00B3:
            return {'3', placement::RAISED};
        case 0x02E3:
            return {'x', placement::RAISED};
        case 0x02B3:
            return {'r', placement::RAISED};
        case 0x1D4D:
            return {'g', placement::RAISED};
        case 0x1D40:
            return {'T', placement::RAISED};
        case 0x207F:
            return {'n', placement::RAISED};
        case 0x2080:
            return {'0', placement::LOWERED};
        case 0x2081:
            return {'1', placement::LOWERED};
        case 0x208B:
            return {'-', placement::LOWERED};
        case 0x2099:
            return {'n', placement::LOWERED};
        default:
            return {c, placement::LINE};
    }
}

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// One laid-out step: a glyph to draw, or a mark over the previous glyph.
struct layout_pen {
    surface* target = nullptr;
    colour ink = BLACK;
    text_style style = text_style::LABEL;
    int x = 0;
    int top = 0;
    // The previous glyph's ink columns and first ink row, for the marks.
    int last_left = 0;
    // Less than last_left, which means that no glyph has been laid out yet; mark() then draws
    // nothing.
    int last_right = -1;
    int last_top_row = 0;

    void plot(int px, int py) {
        if (target != nullptr) {
            put_pixel(*target, px, py, ink);
        }
    }

    void glyph(const font_glyph& gl, int rows, int gx, int gy, bool bold) {
        const ink_span ink_cols = glyph_ink(gl, rows);
        int first_row = rows;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < gl.width; ++c) {
                // The leftmost column is the highest bit: in a glyph 5 wide, column 0 is bit 4.
                if (!pattern_bit(gl.rows[static_cast<std::size_t>(r)], gl.width - 1 - c)) {
                    continue;
                }
                first_row = std::min(first_row, r);
                // Drops the blank columns on the glyph's left, so its ink starts exactly at gx.
                const int px = gx + c - (ink_cols.first < 0 ? 0 : ink_cols.first);
                plot(px, gy + r);
                if (bold) {
                    // Bold is the same glyph plotted again one pixel to the right; put() allows
                    // for the extra column.
                    plot(px + 1, gy + r);
                }
            }
        }
        last_top_row = gy + first_row;
    }

    void put(char32_t raw) {
        if (raw == 0x0304 || raw == 0x0302) {
            mark(raw == 0x0304);
            return;
        }
        // Letters that come with their mark in one code point are split, so they look the same as
        // y followed by a combining mark.
        if (raw == 0x0233 || raw == 0x0177) {  // ȳ, ŷ
            put('y');
            mark(raw == 0x0233);
            return;
        }
        const mapped_char m = map_char(raw);
        const bool tiny = style == text_style::TINY || m.where != placement::LINE;
        const pixel_font& font = tiny ? tiny_font() : label_font();
        const font_glyph* gl = find_glyph(font, m.code);
        // Characters the font lacks show as a question mark, so both fonts need that glyph.
        if (gl == nullptr) {
            gl = find_glyph(font, '?');
        }
        const bool bold = style == text_style::BOLD && !tiny;
        const ink_span span = glyph_ink(*gl, font.rows);
        // Letters take only the width of their ink; a glyph without ink keeps its full cell width.
        int width = span.first < 0 ? gl->width : span.last - span.first + 1;
        int lead = 0;
        if (is_digit(m.code) && !tiny && span.first >= 0) {
            // Digits keep their cell: '1' stands where the other digits do.
            lead = span.first;
            // With ink in columns 1 to 3 of a cell 5 wide, a letter takes 3 columns, but a digit
            // takes 5 and starts 1 column in.
            width = gl->width;
        }
        int gy = top;
        if (m.where == placement::RAISED) {
            gy = top - 2;
        } else if (m.where == placement::LOWERED) {
            gy = top + 4;
        } else if (tiny && style != text_style::TINY) {
            gy = top + 2;
        }
        if (span.first >= 0) {
            glyph(*gl, font.rows, x + lead, gy, bold);
        }
        last_left = x;
        last_right = x + width - 1 + (bold ? 1 : 0);
        x += width + (bold ? 2 : 1);
    }

    // A bar (macron) or a hat (circumflex) over the previous glyph.
    void mark(bool bar) {
        if (last_right < last_left) {
            return;
        }
        // Leaves one blank row between the letter and the bar. For a letter in columns 10 to 14,
        // the hat has its tip at column 12, one row higher, and its feet at 11 and 13.
        const int y = last_top_row - 2;
        if (bar) {
            for (int px = last_left; px <= last_right; ++px) {
                plot(px, y);
            }
            return;
        }
        const int mid = (last_left + last_right) / 2;
        plot(mid, y - 1);
        plot(mid - 1, y);
        plot(mid + 1, y);
    }
};

}  // namespace

// The lead byte tells how many bytes follow, and each of those adds six bits: E2 81 BB becomes
// 0x207B. The following bytes are not checked.
std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = b;
        if (b >= 0xF0) {
            extra = 3;
            cp = b & 0x07U;
        } else if (b >= 0xE0) {
            extra = 2;
            cp = b & 0x0FU;
        } else if (b >= 0xC0) {
            extra = 1;
            cp = b & 0x1FU;
        }
        // A sequence cut off by the end of the string yields its lead byte as a character, and
        // decoding goes on with the next byte.
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(b);
            ++i;
            continue;
        }
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3FU);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

int text_width(std::string_view utf8, text_style style) {
    layout_pen pen;
    pen.style = style;
    for (const char32_t c : decode_utf8(utf8)) {
        pen.put(c);
    }
    // The step after the last glyph is not part of the width; for empty text the max keeps the
    // result at 0.
    return std::max(0, pen.x - (style == text_style::BOLD ? 2 : 1));
}

// Returns the pen's position after the last glyph and its gap, where more text can follow
// directly.
int draw_text(surface& s, int x, int top, std::string_view utf8, colour ink, text_style style) {
    layout_pen pen;
    pen.target = &s;
    pen.ink = ink;
    pen.style = style;
    pen.x = x;
    pen.top = top;
    for (const char32_t c : decode_utf8(utf8)) {
        pen.put(c);
    }
    return pen.x;
}

void draw_text_centred(surface& s, int centre_x, int top, std::string_view utf8, colour ink, text_style style) {
    const int w = text_width(utf8, style);
    // A text 9 wide centred on 20 starts at 16 and ends at 24; an even width sits half a pixel to
    // the left.
    draw_text(s, centre_x - w / 2, top, utf8, ink, style);
}

int cap_height(text_style style) { return style == text_style::TINY ? TINY_FONT_ROWS : LABEL_CAP_HEIGHT; }

}  // namespace vexlor::picturegen
