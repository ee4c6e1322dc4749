/*
 * Turns a surface into a PNG file held in a string, with 8 bits each of red, green and blue per
 * pixel. encode_png lays out the raw rows, wraps them in a zlib stream without compressing them,
 * and writes that as one IDAT chunk between IHDR and IEND. The result is therefore slightly larger
 * than the pixels themselves. An absent surface gives an empty string.
 */
#include "graphics/png_writer.h"

#include <array>
#include <cstdint>

namespace vexlor {

namespace {

constexpr std::array<std::uint32_t, 256> make_crc_table() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        t[n] = c;
    }
    return t;
}
constexpr std::array<std::uint32_t, 256> crc_table = make_crc_table();

std::uint32_t crc32(const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char ch : data) {
        c = crc_table[(c ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xFFU));
    }
}

// The length counts the data alone, while the checksum also covers the four type letters, hence
// the joined body.
void chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put_u32(out, crc32(body));
}

}  // namespace

std::string encode_png(const surface& s) {
    if (s.absent()) {
        return {};
    }
    std::string raw;
    raw.reserve(static_cast<std::size_t>(s.height) * (static_cast<std::size_t>(s.width) * 3 + 1));
    for (int y = 0; y < s.height; ++y) {
        raw.push_back('\0');  // no filter
        for (int x = 0; x < s.width; ++x) {
            const colour c = pixel_at(s, x, y);
            raw.push_back(static_cast<char>(red_of(c)));
            raw.push_back(static_cast<char>(green_of(c)));
            raw.push_back(static_cast<char>(blue_of(c)));
        }
    }
    // zlib: header, stored blocks of up to 65535 bytes, Adler-32.
    std::string z{'\x78', '\x01'};
    std::size_t pos = 0;
    // Each block carries a last-block flag, its length low byte first, and the complement of that
    // length. A 240 by 100 surface has 72100 raw bytes, giving blocks of 65535 and 6565.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(static_cast<char>(n & 0xFFU));
        z.push_back(static_cast<char>((n >> 8) & 0xFFU));
        z.push_back(static_cast<char>(~n & 0xFFU));
        z.push_back(static_cast<char>((~n >> 8) & 0xFFU));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // The checksum covers the raw rows without the block headers. Reducing at every byte keeps
    // both sums below 65521, so b fits the upper 16 bits.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<unsigned char>(ch)) % 65521U;
        b = (b + a) % 65521U;
    }
    put_u32(z, (b << 16) | a);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(s.width));
    put_u32(ihdr, static_cast<std::uint32_t>(s.height));
    // Bit depth 8 and colour type 2 (RGB), then three zeros. The list form keeps the zero bytes,
    // at which a C string would end.
    ihdr += std::string{'\x08', '\x02', '\x00', '\x00', '\x00'};
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

}  // namespace vexlor
