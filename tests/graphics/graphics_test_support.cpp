/*
 * Turns surfaces into rows of characters and back, and assembles GIF data byte by byte.
 * literal_gif runs the whole chain: it picks a palette size, gif_head writes everything up to the
 * image descriptor, literal_image_data lists codes with their widths, and pack_codes turns that
 * list into sub-blocks. The functions share no state; each returns its own bytes, which append
 * joins in file order.
 */
#include "graphics_test_support.h"

namespace vexlor::testing {

std::vector<std::string> picture_of(const surface& s, const std::map<colour, char>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height; ++y) {
        std::string row;
        for (int x = 0; x < s.width; ++x) {
            const auto it = legend.find(pixel_at(s, x, y));
            row.push_back(it == legend.end() ? '?' : it->second);
        }
        rows.push_back(row);
    }
    return rows;
}

surface surface_from(const std::vector<std::string>& rows, const std::map<char, colour>& legend) {
    // The first row sets the width for the whole surface, so `rows` must hold at least one string.
    surface s = make_surface(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // at() throws on a character missing from the legend, so a typing slip in a picture
            // ends the test instead of drawing a wrong colour.
            put_pixel(s, static_cast<int>(x), static_cast<int>(y), legend.at(rows[y][x]));
        }
    }
    return s;
}

void append(bytes& to, const bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

namespace {
void put_u16(bytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
}  // namespace

bytes gif_head(const header_fields& f, std::span<const colour> palette) {
    bytes out(f.signature.begin(), f.signature.end());
    put_u16(out, f.width);
    put_u16(out, f.height);
    // The low three bits hold the palette size as a power of two minus one: palette_bits 2 with a
    // global palette gives 0x80 | 0x70 | 1 = 0xF1.
    out.push_back(static_cast<std::uint8_t>((f.global_palette ? 0x80 : 0) | 0x70 | (f.palette_bits - 1)));
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(f.aspect));
    if (f.global_palette) {
        // The table is written to its full announced size, since a decoder skips that many entries
        // to find the descriptor: three colours with palette_bits 2 get a black fourth.
        for (std::size_t i = 0; i < (std::size_t{1} << f.palette_bits); ++i) {
            const colour c = i < palette.size() ? palette[i] : BLACK;
            out.push_back(static_cast<std::uint8_t>(red_of(c)));
            out.push_back(static_cast<std::uint8_t>(green_of(c)));
            out.push_back(static_cast<std::uint8_t>(blue_of(c)));
        }
    }
    out.push_back(',');
    put_u16(out, f.left);
    put_u16(out, 0);
    put_u16(out, f.width);
    put_u16(out, f.height);
    out.push_back(static_cast<std::uint8_t>((f.local_palette ? 0x80 : 0) | (f.interlaced ? 0x40 : 0)));
    return out;
}

bytes pack_codes(const std::vector<std::pair<int, int>>& codes_and_widths, bool close, std::size_t block) {
    bytes data;
    std::uint32_t bits = 0;
    int count = 0;
    for (const auto& [code, width] : codes_and_widths) {
        // At most 7 bits are left over here, so a 12-bit code still fits. The code is not masked
        // and must fit its width. Codes 4, 1, 5 of width 3 add up to 4 + 8 + 320 = 0x14C: byte
        // 0x4C goes out and one bit stays.
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        while (count >= 8) {
            data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0) {
        data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    }
    bytes out;
    // `block` must be 1 to 255: zero would never advance, and more would not fit the length byte.
    for (std::size_t i = 0; i < data.size(); i += block) {
        const std::size_t n = std::min(block, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                   data.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    if (close) {
        out.push_back(0);
    }
    return out;
}

bytes literal_image_data(std::span<const std::uint8_t> indices, int min_code_size, int clear_every) {
    const int clear = 1 << min_code_size;
    std::vector<std::pair<int, int>> codes;
    int width = min_code_size + 1;
    int next = clear + 2;
    bool first = true;
    int since_clear = 0;
    const auto put_clear = [&] {
        // The clear code still goes out at the old width, because a decoder resets its width only
        // after reading it.
        codes.emplace_back(clear, width);
        width = min_code_size + 1;
        next = clear + 2;
        first = true;
        since_clear = 0;
    };
    put_clear();
    for (const std::uint8_t i : indices) {
        if (clear_every > 0 && since_clear == clear_every) {
            put_clear();
        }
        codes.emplace_back(i, width);
        ++since_clear;
        // A decoder adds no table entry for the first code after a clear. With min_code_size 2,
        // `next` starts at 6, the second and third literals take it to 8, and the fourth is
        // written with 4 bits.
        if (!first && next < 4096) {
            ++next;
            if (next == (1 << width) && width < 12) {
                ++width;
            }
        }
        first = false;
    }
    codes.emplace_back(clear + 1, width);
    bytes out{static_cast<std::uint8_t>(min_code_size)};
    append(out, pack_codes(codes));
    return out;
}

bytes literal_gif(int width, int height, std::span<const colour> palette, std::span<const std::uint8_t> indices) {
    int bits = 2;
    while ((std::size_t{1} << bits) < palette.size()) {
        ++bits;
    }
    header_fields f;
    f.palette_bits = bits;
    f.width = width;
    f.height = height;
    bytes out = gif_head(f, palette);
    // Clearing this often keeps every code at bits + 1 wide: with 2 bits, two literals take `next`
    // only to 7, short of the 8 that would widen the codes.
    append(out, literal_image_data(indices, bits, (1 << bits) - 2));
    out.push_back(';');
    return out;
}

}  // namespace vexlor::testing
