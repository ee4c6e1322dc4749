/*
 * Turns one stored picture colour into the colour to draw, settling the two special colours first
 * and then adding one brightness shift to the channels.
 */
#include "graphics/recolour.h"

#include <algorithm>

namespace vexlor {

namespace {

// Integer division rounds towards zero; this rounds down, so -3 gives -2, and brightness 0 gives a
// shift of -64.
int floor_half(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

}  // namespace

std::optional<colour> recolour(colour c, bool transparent, bool adjust, const picture_look& look) {
    c &= WHITE;
    if (c == TRANSPARENT_MAGENTA && transparent) {
        return std::nullopt;
    }
    if (!adjust) {
        return c;
    }
    if (c == LABEL_GREEN) {
        c = look.skin == SKIN_DARK ? WHITE : BLACK;
    } else if (c == TRANSPARENT_MAGENTA) {
        return WHITE;
    }
    const int shift = floor_half(std::clamp(look.brightness, 0, 255) - 128);
    const auto channel = [shift](int v) { return std::clamp(v + shift, 0, 255); };
    return rgb(channel(red_of(c)), channel(green_of(c)), channel(blue_of(c)));
}

}  // namespace vexlor
