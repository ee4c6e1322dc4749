#pragma once
// Helpers of the graphics tests: pixel pictures as rows of characters, and
// GIF data made by hand (header fields chosen freely, codes written one by
// one) so that the decoder is tested against input its own writer would
// never produce.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor::testing {

using bytes = std::vector<std::uint8_t>;

// The surface's pixels as rows of characters from `legend`; a colour not in
// the legend shows as '?'.
std::vector<std::string> picture_of(const surface& s, const std::map<colour, char>& legend);

// A surface drawn from rows of characters with the same kind of legend.
surface surface_from(const std::vector<std::string>& rows, const std::map<char, colour>& legend);

// The fields of a hand-made GIF header.
struct header_fields {
    std::string signature = "GIF87a";
    bool global_palette = true;
    int palette_bits = 2;  // 2^palette_bits entries
    int aspect = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool local_palette = false;
    bool interlaced = false;
};

// Header, palette (the given colours, padded with black) and image
// descriptor; no image data.
bytes gif_head(const header_fields& f, std::span<const colour> palette);

// Codes of the given widths packed least significant bit first into
// sub-blocks of up to `block` bytes, with the zero-length sub-block at the end
// when `close`.
bytes pack_codes(const std::vector<std::pair<int, int>>& codes_and_widths, bool close = true, std::size_t block = 255);

// The image data (code size byte, sub-blocks) of `indices` written as one
// literal code per pixel, with a clear code first and after every
// `clear_every` literals (0: never again), followed by the end code. The code
// widths grow as a decoder's table does.
bytes literal_image_data(std::span<const std::uint8_t> indices, int min_code_size, int clear_every);

// A whole GIF87a picture of width by height indices, written with literal
// codes.
bytes literal_gif(int width, int height, std::span<const colour> palette, std::span<const std::uint8_t> indices);

void append(bytes& to, const bytes& more);

}  // namespace vexlor::testing
