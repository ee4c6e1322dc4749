#pragma once
// Skin and brightness recolouring of the pictures. Pictures are stored with
// two special colours: pure green (0, 255, 0) for key labels and pure magenta
// (255, 0, 255) for the parts that let the picture below show through.

#include <optional>

#include "graphics/colour.h"

namespace vexlor {

inline constexpr colour LABEL_GREEN = rgb(0, 255, 0);
inline constexpr colour TRANSPARENT_MAGENTA = rgb(255, 0, 255);

// The skins; any other value acts as SKIN_COLORFUL.
enum skin_kind : int { SKIN_COLORFUL = 0, SKIN_DARK = 1, SKIN_LIGHT = 2 };

// What the recolouring depends on: the skin and the brightness (0-255, 128
// leaves the pictures as stored).
struct picture_look {
    int skin = SKIN_COLORFUL;
    int brightness = 128;
};

// The colour to draw for the palette colour `c` of a picture; nothing when
// the pixel is not drawn at all (pure magenta with `transparent`). With
// `adjust`, the label green turns white in the dark skin and black in the
// others, magenta (when not transparent) turns white, and every other colour,
// the replaced label colour included, is lightened or darkened by
// floor((brightness - 128) / 2) on each channel, clamped to 0-255.
std::optional<colour> recolour(colour c, bool transparent, bool adjust, const picture_look& look);

}  // namespace vexlor
