#pragma once
// How the keys of the calculator faces look: the small keys (36 by 18) and
// the big keys (43 by 22, a band of legends over a 16-row key), their
// colours by role, and the shifted legends printed above them. The faces and
// the single key pictures are drawn with the same routines, so that a key
// picture drawn over its face matches it exactly.

#include <string_view>

#include "frontend/keypad/button_rect.h"
#include "graphics/surface.h"
#include "skins.h"

namespace vexlor::picturegen {

enum class key_role {
    NONE,  // no key drawn here (the picture of an indicator goes there)
    DIGIT,
    FUNCTION,
    LIGHT,        // a small key with a light face
    LIGHT_LABEL,  // only the label: the light key is drawn under the face
    OPERATOR,
    EQUALS,
    CLEAR,
    ALERT,
    BLUE_SHIFT,
    ORANGE_SHIFT,
    SPECIAL,  // a key that exists in one version for all skins
};

// One key of a face: its label, its shifted legends and its role.
struct key_face {
    std::string_view label;
    std::string_view blue;
    std::string_view orange;
    key_role role = key_role::FUNCTION;
};

inline constexpr int BIG_KEY_BAND = 6;  // rows of legends at the top of a big key's rectangle

colour key_colour(const skin_colours& skin, key_role role);

// A small key with its label at (x, y); `outside` for the cut corners.
void draw_small_key(surface& s, int x, int y, colour face, std::string_view label, colour outside);

// A big key at (x, y): the body below the legend band (the band itself is
// left as it is), the label in bold.
void draw_big_key(surface& s, int x, int y, colour face, std::string_view label, colour outside);

// The legends of a key whose rectangle is `r`: over a small key in the
// `gap` rows above it (label font, or the tiny font when the gap is under 9
// rows), in the band of a big key (tiny font).
void draw_legends(surface& s, const button_rect& r, const key_face& k, const skin_colours& skin, bool big);

// A key as a face shows it, by role, with legends.
void draw_face_key(surface& s, const button_rect& r, const key_face& k, const skin_colours& skin, bool big);

// The small key drawn with a round dot left of its label: a shift that is on.
void draw_dot_key(surface& s, int x, int y, colour face, std::string_view label, colour outside);

}  // namespace vexlor::picturegen
