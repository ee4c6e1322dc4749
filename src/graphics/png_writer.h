#pragma once
// A minimal PNG writer (the contact sheet, scenario frames, plot pictures): 8-bit RGB, the image data in
// uncompressed (stored) deflate blocks, so that no compression library is
// needed.

#include <string>

#include "graphics/surface.h"

namespace vexlor {

// The PNG file of the surface; empty for an absent surface.
std::string encode_png(const surface& s);

}  // namespace vexlor
