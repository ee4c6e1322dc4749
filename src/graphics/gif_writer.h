#pragma once
// Writing GIF87a pictures: the canvas image of the drawing file and a general
// encoder for pictures of up to 256 colours. Both put one global palette and
// one image, not interlaced, and compress it with lzw_encode.h.
//
// The canvas image of a W by H canvas is 2W by H: the palette has the 256
// greys (i, i, i), and each canvas pixel becomes two image pixels, the low
// byte first, of a 16-bit value with blue in bits 15-11, green in 10-5 and
// red in 4-0 (the top bits of each 8-bit channel).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor {

class platform;

// The drawing file, in the per-user data folder.
inline constexpr std::string_view DRAWING_FILE_NAME = "drawing.dat";

// The GIF87a data of a width by height picture whose pixels are palette
// indices, row by row. Nothing when the sizes do not fit 1-65535, the palette
// holds no colour or more than 256, `indices` is not width * height long, or
// an index lies beyond the palette. Palettes are padded with black to a power
// of two (at least 4 entries).
std::optional<std::string> encode_gif(int width, int height, std::span<const colour> palette,
                                      std::span<const std::uint8_t> indices);

// The canvas image of the surface's pixels (0, 0)-(width - 1, height - 1).
// The sizes are cut to the surface's and to what the image's 16-bit sizes
// can hold (width 32767, height 65535). `drawing` is 1 when a pixel is not
// white, else 0.
struct canvas_gif {
    std::string bytes;
    int drawing = 0;
};
canvas_gif encode_canvas_gif(const surface& canvas, int width, int height);

// The path of the drawing file.
std::filesystem::path drawing_file_path(platform& sys);

// Writes the canvas image to the drawing file, replacing it as a whole (on a
// failure the old file is kept). `drawing` as above; `written` says whether
// the file was written.
struct canvas_gif_written {
    int drawing = 0;
    file_result written = file_result::OK;
};
canvas_gif_written write_canvas_gif(platform& sys, const surface& canvas, int width, int height);

}  // namespace vexlor
