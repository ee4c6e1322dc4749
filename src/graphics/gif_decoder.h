#pragma once
// Drawing GIF pictures onto a surface. The picture is decoded in horizontal
// strips of 240 by 20 pixels, each copied to the target as soon as it is
// full, so pictures of any height need only the one strip. Pictures wider
// than the strip are refused. Decoding ends at the end code, or as soon as
// the last row is complete.
//
// Any failure shows the box "Gif load error" captioned "Gif" and returns its
// code (gif_header.h); the strips already copied stay drawn. Nothing is ever
// read or written outside the input, the strip or the target, whatever the
// input holds.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "graphics/gif_header.h"
#include "graphics/gif_input.h"
#include "graphics/recolour.h"
#include "graphics/resources.h"
#include "graphics/surface.h"

namespace vexlor {

class platform;

inline constexpr int GIF_STRIP_WIDTH = 240;
inline constexpr int GIF_STRIP_HEIGHT = 20;

// What drawing a named picture needs besides its target: the system (for the
// boxes), the resources and the current skin and brightness.
struct picture_env {
    platform& sys;
    const resource_registry& resources;
    picture_look look;
};

// Draws the GIF resource `name` with its top-left corner at (x, y).
// `transparent`: pure magenta pixels are not drawn. `adjust`: the skin and
// brightness recolouring (recolour.h). A missing resource shows
// "GIF resource not found: '%s'" captioned "Resource Error" and gives
// GIF_NOT_FOUND. Returns GIF_DRAWN or the error code.
int draw_picture(const picture_env& env, surface& target, std::string_view name, int x, int y, bool transparent,
                 bool adjust);

// The same for GIF data in memory.
int draw_gif_data(const picture_env& env, surface& target, std::span<const std::uint8_t> data, int x, int y,
                  bool transparent, bool adjust);

// Draws a canvas image read from an open file (see gif_writer.h): each pair
// of decoded indices, the low byte first, is one 16-bit pixel with blue in
// bits 15-11, green in 10-5 and red in 4-0, drawn at half the image's width;
// each channel comes back with its low bits zero. The pixels are drawn as
// stored: `adjust` has no effect on them, and with `transparent` no value is
// left out.
int draw_gif_from_file(platform& sys, surface& target, const gif_file_source& file, int x, int y, bool transparent,
                       bool adjust);

// The named bitmap resource as a surface of its size, decoded as stored. A
// missing bitmap shows "Bitmap not found: '%s'" captioned "Bitmap Error"; a
// bitmap that cannot be decoded shows the Gif box. Both give nothing.
std::optional<surface> load_bitmap(const picture_env& env, std::string_view name);

}  // namespace vexlor
