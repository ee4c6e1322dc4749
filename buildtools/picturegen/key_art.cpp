/*
 * Paints calculator keys and their legends onto a surface the caller owns, keeping nothing between
 * calls. For a key on a face, draw_face_key draws the legends, looks up the colour for the role
 * and hands over to the small or big key routine. Those routines also work alone, for single key
 * pictures. Later paint covers earlier paint, so the order of the calls matters.
 */
#include "key_art.h"

#include "draw_text.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

constexpr int SMALL_W = 36;
constexpr int SMALL_H = 18;
constexpr int BIG_W = 43;
constexpr int BIG_H = 22;

}  // namespace

colour key_colour(const skin_colours& skin, key_role role) {
    switch (role) {
        case key_role::DIGIT:
            return skin.digit_key;
        case key_role::LIGHT:
        case key_role::LIGHT_LABEL:
            return skin.light_key;
        case key_role::OPERATOR:
            return skin.operator_key;
        case key_role::EQUALS:
            return skin.equals_key;
        case key_role::CLEAR:
            return skin.clear_key;
        case key_role::ALERT:
            return skin.alert_key;
        case key_role::BLUE_SHIFT:
            return skin.blue_key;
        case key_role::ORANGE_SHIFT:
            return skin.orange_key;
        case key_role::SPECIAL:
            return SPECIAL_KEY;
        // NONE shares the function colour here, but draw_face_key returns before it asks for one.
        case key_role::NONE:
        case key_role::FUNCTION:
            break;
    }
    return skin.function_key;
}

void draw_small_key(surface& s, int x, int y, colour face, std::string_view label, colour outside) {
    draw_key(s, x, y, SMALL_W, SMALL_H, face, outside);
    draw_centred_label(s, x, y, SMALL_W, SMALL_H - 1, label, LABEL_INK, text_style::LABEL);
}

void draw_big_key(surface& s, int x, int y, colour face, std::string_view label, colour outside) {
    const int body = BIG_H - BIG_KEY_BAND;
    draw_key(s, x, y + BIG_KEY_BAND, BIG_W, body, face, outside);
    draw_centred_label(s, x, y + BIG_KEY_BAND, BIG_W, body - 1, label, LABEL_INK, text_style::BOLD);
}

void draw_dot_key(surface& s, int x, int y, colour face, std::string_view label, colour outside) {
    draw_small_key(s, x, y, face, label, outside);
    // The white dot goes second, over the larger one, which leaves a darker rim around it.
    draw_dot(s, x + 6, y + 8, 5, darker(face, 150));
    draw_dot(s, x + 6, y + 8, 3, WHITE);
}

void draw_legends(surface& s, const button_rect& r, const key_face& k, const skin_colours& skin, bool big) {
    if (k.blue.empty() && k.orange.empty()) {
        return;
    }
    int top = 0;
    text_style style = text_style::TINY;
    if (big) {
        top = r.y0;
    } else if (r.y0 == 72 || r.y0 == 211) {
        top = r.y0 - 5;  // under the mode line: five rows
    } else {
        // Capitals of the label font are 7 rows high, so they end three clear rows above the key.
        // In the tight rows tiny capitals fill the five rows right above it: 67 to 71 for a key at
        // 72.
        top = r.y0 - 10;
        style = text_style::LABEL;
    }
    const int w = rect_width(r);
    if (!k.blue.empty() && !k.orange.empty()) {
        draw_text(s, r.x0 + 1, top, k.blue, skin.legend_blue, style);
        const int ow = text_width(k.orange, style);
        // The text ends at x1 - 1, one column inside the key, as the blue legend starts one column
        // inside at x0 + 1.
        draw_text(s, r.x1 - ow, top, k.orange, skin.legend_orange, style);
        return;
    }
    const std::string_view text = k.blue.empty() ? k.orange : k.blue;
    const colour ink = k.blue.empty() ? skin.legend_orange : skin.legend_blue;
    const int tw = text_width(text, style);
    // The added 1 rounds the left margin up: 11 pixels of text in 36 start at 26 / 2 = 13 and
    // leave 12 on the right.
    draw_text(s, r.x0 + (w - tw + 1) / 2, top, text, ink, style);
}

void draw_face_key(surface& s, const button_rect& r, const key_face& k, const skin_colours& skin, bool big) {
    // Legends come before the role is tested, so a key with no body still gets them.
    draw_legends(s, r, k, skin, big);
    if (k.role == key_role::NONE) {
        return;
    }
    if (k.role == key_role::LIGHT_LABEL) {
        draw_centred_label(s, r.x0, r.y0, SMALL_W, SMALL_H - 1, k.label, LABEL_INK, text_style::LABEL);
        return;
    }
    const colour face = key_colour(skin, k.role);
    if (big) {
        draw_big_key(s, r.x0, r.y0, face, k.label, skin.body);
    } else {
        draw_small_key(s, r.x0, r.y0, face, k.label, skin.body);
    }
}

}  // namespace vexlor::picturegen
