/*
 * Parses the front of a GIF from a byte reader and decides whether decoding can go on. read_fields
 * fills the header strictly in file order, and read_gif_header then judges what was stored, even
 * after a short read. The logical screen size is read only to move past it. On success the reader
 * stands just after the descriptor's packed byte, so the image data must be taken from the same
 * reader.
 */
#include "graphics/gif_header.h"

#include <string_view>

namespace vexlor {

namespace {

constexpr std::string_view SIGNATURE_87A = "GIF87a";
constexpr std::string_view SIGNATURE_89A = "GIF89a";

bool read_u16(gif_byte_reader& in, int& value) {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (!in.next(low) || !in.next(high)) {
        return false;
    }
    value = low | (high << 8);
    return true;
}

bool signature_is(const gif_header& h, std::string_view s) {
    for (std::size_t i = 0; i < h.signature.size(); ++i) {
        if (h.signature[i] != static_cast<std::uint8_t>(s[i])) {
            return false;
        }
    }
    return true;
}

// Reads the fields in file order; false when the input ends first (the
// fields read so far are kept).
bool read_fields(gif_byte_reader& in, gif_header& h) {
    for (std::uint8_t& b : h.signature) {
        if (!in.next(b)) {
            return false;
        }
    }
    int ignored = 0;
    std::uint8_t packed = 0;
    std::uint8_t background = 0;
    std::uint8_t aspect = 0;
    if (!read_u16(in, ignored) || !read_u16(in, ignored) || !in.next(packed)) {
        return false;
    }
    h.global_palette = (packed & 0x80) != 0;
    if (!in.next(background) || !in.next(aspect)) {
        return false;
    }
    h.aspect = aspect;
    if (h.global_palette) {
        // The low three bits give the size: 0 means 2 entries and 7 means 256, which is the full
        // palette array, so the index below stays in range.
        const int entries = 2 << (packed & 0x07);
        for (int i = 0; i < entries; ++i) {
            std::uint8_t r = 0;
            std::uint8_t g = 0;
            std::uint8_t b = 0;
            if (!in.next(r) || !in.next(g) || !in.next(b)) {
                return false;
            }
            h.palette[static_cast<std::size_t>(i)] = rgb(r, g, b);
            h.palette_size = i + 1;
        }
    }
    std::uint8_t separator = 0;  // its value is not looked at
    std::uint8_t image_packed = 0;
    if (!in.next(separator) || !read_u16(in, h.left) || !read_u16(in, h.top) || !read_u16(in, h.width) ||
        !read_u16(in, h.height) || !in.next(image_packed)) {
        return false;
    }
    h.local_palette = (image_packed & 0x80) != 0;
    h.interlaced = (image_packed & 0x40) != 0;
    return true;
}

}  // namespace

int read_gif_header(gif_byte_reader& in, gif_header& h) {
    h = gif_header{};
    const bool complete = read_fields(in, h);
    // Tested before completeness, so an 89a file cut short still gives GIF_IS_89A.
    if (signature_is(h, SIGNATURE_89A)) {
        return GIF_IS_89A;
    }
    // Flags that were not reached still hold their defaults, so a short header must be refused
    // before they are tested.
    if (!complete) {
        return GIF_BAD_HEADER;
    }
    if (!h.global_palette) {
        return GIF_NO_GLOBAL_PALETTE;
    }
    if (h.local_palette) {
        return GIF_LOCAL_PALETTE;
    }
    if (h.interlaced) {
        return GIF_INTERLACED;
    }
    if (!signature_is(h, SIGNATURE_87A) || h.aspect != 0) {
        return GIF_BAD_HEADER;
    }
    return GIF_DRAWN;
}

}  // namespace vexlor
