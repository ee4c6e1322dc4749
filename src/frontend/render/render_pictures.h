#pragma once
// Drawing the named pictures of the faces with the display's settings: the
// skin suffix of the pictures that exist once per skin, and the skin and
// brightness recolouring.

#include <string_view>

#include "common/bounded_text.h"
#include "graphics/gif_decoder.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// Room for a picture name with its skin suffix.
using picture_name_text = bounded_text<48>;

// The skin in force: 0, 1 or 2 (any other setting acts as 0).
int effective_skin(const calculator& calc);

// `name` with "_0", "_1" or "_2" appended for the skin in force.
picture_name_text skinned_name(const calculator& calc, std::string_view name);

// The recolouring of the current skin and brightness.
picture_look display_look(const calculator& calc);

// What drawing a picture needs: the system, the calculator's pictures (none
// before the front end has set them) and the look.
picture_env display_picture_env(const calculator& calc);

// Draws the GIF picture `name` (with the skin suffix when `per_skin`) at
// (x, y); see draw_picture. Returns its result.
int draw_face_picture(const calculator& calc, surface& target, std::string_view name, int x, int y, bool transparent,
                      bool adjust, bool per_skin = false);

}  // namespace vexlor
