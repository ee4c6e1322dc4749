#pragma once
// The header of a GIF picture as the decoder reads it: signature, logical
// screen, global palette and the descriptor of the first image, and the
// refusals of everything the decoder does not handle.

#include <array>
#include <cstdint>

#include "graphics/colour.h"
#include "graphics/gif_input.h"

namespace vexlor {

// The results of decoding a picture. 1-5 refuse the header; 7 and 8 refuse
// pictures the decoder cannot draw safely.
enum gif_result : int {
    GIF_DRAWN = 0,
    GIF_IS_89A = 1,  // signature "GIF89a"
    GIF_NO_GLOBAL_PALETTE = 2,
    GIF_LOCAL_PALETTE = 3,
    GIF_INTERLACED = 4,
    GIF_BAD_HEADER = 5,  // another signature, a non-zero aspect byte, or a header cut short
    GIF_NOT_FOUND = 6,   // no resource of that name
    GIF_TOO_WIDE = 7,    // wider than the 240-pixel strip
    GIF_BAD_DATA = 8,    // image data cut short, or a code that names nothing
};

inline constexpr int GIF_PALETTE_MAX = 256;

struct gif_header {
    std::array<std::uint8_t, 6> signature{};
    bool global_palette = false;
    int palette_size = 0;                           // entries read, 0 without a global palette
    std::array<colour, GIF_PALETTE_MAX> palette{};  // entries not in the file are black
    int aspect = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool local_palette = false;
    bool interlaced = false;
};

// Reads the header up to the image descriptor's packed byte and checks it:
// GIF_DRAWN when the image data can follow, else the refusal (codes 1-5, the
// first that applies in that order).
int read_gif_header(gif_byte_reader& in, gif_header& h);

}  // namespace vexlor
