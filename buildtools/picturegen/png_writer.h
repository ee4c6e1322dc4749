#pragma once
// A minimal PNG writer for the contact sheet: 8-bit RGB, the image data in
// uncompressed (stored) deflate blocks, so that no compression library is
// needed.

#include <string>

#include "graphics/surface.h"

namespace vexlor::picturegen {

// The PNG file of the surface; empty for an absent surface.
std::string encode_png(const surface& s);

}  // namespace vexlor::picturegen
