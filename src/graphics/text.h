#pragma once
// Text on a surface: 8-bit text in the calculator's text face (the platform
// renders the glyphs), black, on a transparent background, horizontal or
// turned 90 degrees to read upwards.
//
// The layout box is 100 by 20 pixels in the text's own direction. Left
// aligned, the text starts at (x, y) and the box reaches 100 pixels along it;
// right aligned, the text and the box end at (x, y). Horizontal text runs to
// the right with (x, y) the top of the line; turned text runs upwards from
// (x, y) with the tops of its characters to the left, so that the line lies
// in columns x to x + 19. Ink outside the box (or the surface) is cut off.

#include <cstdint>
#include <string_view>

#include "graphics/surface.h"

namespace vexlor {

class platform;

inline constexpr int TEXT_BOX_LENGTH = 100;
inline constexpr int TEXT_BOX_DEPTH = 20;

enum text_format : std::uint8_t { TEXT_LEFT = 0, TEXT_RIGHT = 1 };

// The pixels a text covers on the surface: columns left..right-1, rows
// top..bottom-1. The text's whole extent, not cut to the layout box.
struct text_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const text_box&, const text_box&) = default;
};

// Draws `str` (unless `measure_only`) and returns the box it covers. On an
// absent surface nothing is drawn; the box is still measured.
text_box text(platform& sys, surface& s, std::string_view str, int x, int y, bool horizontal, bool measure_only,
              text_format format);

}  // namespace vexlor
