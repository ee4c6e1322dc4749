/*
 * Builds GIF87a files in memory as byte strings and saves the canvas image to disk. Both encoders
 * follow one path: put_head writes everything up to the image data, append_lzw_image_data adds the
 * compressed indices, and a ';' ends the file. The palette bits given to the head and to the
 * compressor must agree, because the first sizes the palette and the second the codes that index
 * it. write_canvas_gif encodes fully before it replaces the drawing file.
 */
#include "graphics/gif_writer.h"

#include <algorithm>
#include <vector>

#include "graphics/lzw_encode.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr int GIF_SIDE_MAX = 65535;
// A canvas pixel takes two image pixels, so the limit is halved: 32767 doubles to 65534, which
// still fits 16 bits.
constexpr int CANVAS_WIDTH_MAX = GIF_SIDE_MAX / 2;

void put_u16(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put_byte(std::string& out, int v) { out.push_back(static_cast<char>(v & 0xFF)); }

// Header, logical screen and global palette of `bits` bits per index
// (palette_bits 1-8, colour resolution 8 bits, not sorted), then the image
// descriptor at (0, 0), not interlaced, without a local palette.
void put_head(std::string& out, int width, int height, std::span<const colour> palette, int palette_bits) {
    out += "GIF87a";
    put_u16(out, width);
    put_u16(out, height);
    // Global palette flag, colour resolution and palette size: 8 bits give 0xF7, 2 bits give 0xF1.
    put_byte(out, 0x80 | 0x70 | (palette_bits - 1));
    put_byte(out, 0);  // background index
    put_byte(out, 0);  // aspect
    const std::size_t entries = std::size_t{1} << palette_bits;
    for (std::size_t i = 0; i < entries; ++i) {
        const colour c = i < palette.size() ? palette[i] : BLACK;
        put_byte(out, red_of(c));
        put_byte(out, green_of(c));
        put_byte(out, blue_of(c));
    }
    put_byte(out, ',');
    put_u16(out, 0);
    put_u16(out, 0);
    put_u16(out, width);
    put_u16(out, height);
    put_byte(out, 0);
}

// Packs a colour by dropping the low bits of each channel: (255, 128, 0) becomes red 31, green 32
// and blue 0, so 32 * 32 + 31 = 1055, stored as the bytes 0x1F, 0x04.
std::uint16_t canvas_value(colour c) {
    const auto red = static_cast<unsigned>(red_of(c)) >> 3;
    const auto green = static_cast<unsigned>(green_of(c)) >> 2;
    const auto blue = static_cast<unsigned>(blue_of(c)) >> 3;
    return static_cast<std::uint16_t>((blue << 11) | (green << 5) | red);
}

}  // namespace

std::optional<std::string> encode_gif(int width, int height, std::span<const colour> palette,
                                      std::span<const std::uint8_t> indices) {
    if (width < 1 || height < 1 || width > GIF_SIDE_MAX || height > GIF_SIDE_MAX || palette.empty() ||
        palette.size() > 256 || indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint8_t i) { return i >= palette.size(); })) {
        return std::nullopt;
    }
    // Starts at 2, the smallest code size the compressor takes; 5 colours give 3 bits and a
    // palette padded to 8 entries.
    int bits = 2;
    while ((std::size_t{1} << bits) < palette.size()) {
        ++bits;
    }
    std::string out;
    put_head(out, width, height, palette, bits);
    append_lzw_image_data(out, indices, bits);
    out.push_back(';');
    return out;
}

canvas_gif encode_canvas_gif(const surface& canvas, int width, int height) {
    canvas_gif result;
    // An absent surface, or a size of 0 or less, gives an image without pixels that still has its
    // head, palette and end code.
    const int w = canvas.absent() ? 0 : std::clamp(width, 0, std::min(canvas.width, CANVAS_WIDTH_MAX));
    const int h = canvas.absent() ? 0 : std::clamp(height, 0, std::min(canvas.height, GIF_SIDE_MAX));
    std::vector<std::uint8_t> image;
    image.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 2);
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const colour px = pixel_at(canvas, c, r) & WHITE;
            // Tested on the full colour, so (255, 255, 254) counts as drawing although it packs to
            // the same value as white.
            if (px != WHITE) {
                result.drawing = 1;
            }
            const std::uint16_t v = canvas_value(px);
            image.push_back(static_cast<std::uint8_t>(v & 0xFFU));
            image.push_back(static_cast<std::uint8_t>(v >> 8));
        }
    }
    std::vector<colour> greys(256);
    for (int i = 0; i < 256; ++i) {
        greys[static_cast<std::size_t>(i)] = rgb(i, i, i);
    }
    put_head(result.bytes, 2 * w, h, greys, 8);
    append_lzw_image_data(result.bytes, image, 8);
    result.bytes.push_back(';');
    return result;
}

std::filesystem::path drawing_file_path(platform& sys) { return sys.user_data_folder() / DRAWING_FILE_NAME; }

canvas_gif_written write_canvas_gif(platform& sys, const surface& canvas, int width, int height) {
    const canvas_gif image = encode_canvas_gif(canvas, width, height);
    return {image.drawing, replace_file(drawing_file_path(sys), image.bytes)};
}

}  // namespace vexlor
