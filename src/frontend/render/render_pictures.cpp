/*
 * Draws named pictures with the calculator's display settings. The stored skin is first reduced to
 * one of three values, which picks the name suffix and also goes into the recolouring look with
 * the brightness. The look, the system and the picture registry are then bundled and handed to
 * draw_picture.
 */
#include "frontend/render/render_pictures.h"

#include <array>

#include "core/calculator.h"
#include "graphics/resources.h"

namespace vexlor {

namespace {

constexpr std::array<std::string_view, 3> SKIN_SUFFIXES{"_0", "_1", "_2"};

// Before the front end sets the pictures every picture is missing (and says
// so); an empty registry stands in for them.
const resource_registry& no_pictures() {
    // Static, because the function returns a reference that has to outlive the call.
    static const resource_registry empty;
    return empty;
}

}  // namespace

// skinned_name indexes SKIN_SUFFIXES with this result unchecked, so it must stay within 0 to 2; a
// stored skin of 7 gives 0 and so "_0".
int effective_skin(const calculator& calc) {
    const int skin = calc.display.settings.skin;
    return skin == SKIN_DARK || skin == SKIN_LIGHT ? skin : SKIN_COLORFUL;
}

picture_name_text skinned_name(const calculator& calc, std::string_view name) {
    picture_name_text out;
    out.assign(calc.system(), name);
    out.append(calc.system(), SKIN_SUFFIXES[static_cast<std::size_t>(effective_skin(calc))]);
    return out;
}

picture_look display_look(const calculator& calc) {
    return picture_look{effective_skin(calc), calc.display.settings.brightness};
}

picture_env display_picture_env(const calculator& calc) {
    const resource_registry* pictures = calc.display.resources;
    return picture_env{calc.system(), pictures != nullptr ? *pictures : no_pictures(), display_look(calc)};
}

int draw_face_picture(const calculator& calc, surface& target, std::string_view name, int x, int y, bool transparent,
                      bool adjust, bool per_skin) {
    const picture_env env = display_picture_env(calc);
    if (per_skin) {
        const picture_name_text full = skinned_name(calc, name);
        return draw_picture(env, target, full.view(), x, y, transparent, adjust);
    }
    return draw_picture(env, target, name, x, y, transparent, adjust);
}

}  // namespace vexlor
