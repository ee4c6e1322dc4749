#pragma once
// The calculator's own pictures: faces, keys, glyphs and the other named
// pictures, drawn by buildtools/picturegen when the program is built and
// compiled into this library. The bytes live as long as the program.

#include <span>

#include "graphics/resources.h"

namespace vexlor {

// Every picture, as GIF87a data under its resource name (faces and keys
// that exist per skin once per suffix "_0", "_1" and "_2"). A small picture
// that one view draws as a picture and another loads as a bitmap is listed
// under both kinds.
std::span<const resource_entry> picture_resources();

// Adds every picture to a registry.
void register_picture_set(resource_registry& registry);

}  // namespace vexlor
