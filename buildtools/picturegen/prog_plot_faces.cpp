// The faces of PROG (the program editor) and PLOT, and the PLOT face's
// LEDs. Key rectangles come from the keypad's button tables.

#include <array>

#include "face_plate.h"
#include "frontend/keypad/plot_buttons.h"
#include "frontend/keypad/prog_buttons.h"
#include "key_art.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

using K = key_face;
using R = key_role;

// clang-format off
constexpr std::array<key_face, PROG_FIRST_MODE_BUTTON> prog_face{{
    {"Run", "", "", R::EQUALS}, {"2nd", "", "", R::BLUE_SHIFT}, {"↑", "PgUp", "", R::SPECIAL},
    {"↓", "PgDn", "", R::SPECIAL}, {"Del", "", "", R::CLEAR}, {"Dscrp", "", "", R::FUNCTION},
    {"If", "Else", "", R::FUNCTION}, {"Loop", "Func()", "", R::FUNCTION}, {"While", "Error", "", R::FUNCTION},
    {"End", "Break", "", R::FUNCTION}, {"In", "Text", "", R::FUNCTION}, {"Out", "F out", "", R::FUNCTION},
    {"Label", "Rtn sub", "", R::LIGHT}, {"Goto", "Gosub", "", R::LIGHT}, {"Call", "Rtn call", "", R::LIGHT},
    {"In f()", "f()", "", R::LIGHT}, {"Expn", "Copy", "", R::LIGHT}, {"Stop", "Menu", "", R::CLEAR},
}};
// clang-format on

surface prog_overlay(const skin_colours& skin) {
    surface s = empty_overlay();
    // Row i of prog_face describes button i of prog_buttons, so the two tables must keep the same
    // order. Buttons from PROG_FIRST_MODE_BUTTON on get no key here.
    for (int i = 0; i < PROG_FIRST_MODE_BUTTON; ++i) {
        draw_face_key(s, prog_buttons[static_cast<std::size_t>(i)], prog_face[static_cast<std::size_t>(i)], skin,
                      false);
    }
    return s;
}

void labelled_key(surface& s, const button_rect& r, colour face, colour outside, std::string_view label,
                  text_style style) {
    draw_key(s, r, face, outside);
    // The label is centred in one row less than the key's height, which lifts it off the shaded
    // bottom edge that draw_key has just painted.
    draw_centred_label(s, r.x0, r.y0, rect_width(r), rect_height(r) - 1, label, LABEL_INK, style);
}

// A square LED with a dark rim and a highlight.
surface led(int w, int h, colour lit) {
    // The whole block starts in the rim colour; filling the inside one pixel smaller on each side
    // leaves the rim standing.
    surface s = filled(w, h, darker(lit, 120));
    fill_block(s, 1, 1, w - 2, h - 2, lit);
    // On a strip 3 pixels high this row is the entire inside, so the strip shows the lighter shade
    // and not lit itself.
    fill_block(s, 1, 1, w - 2, 1, lighter(lit, 90));
    // The extra highlight needs room inside the rim: the 8 by 8 LEDs get it, the 15 by 3 strips do
    // not.
    if (w > 4 && h > 4) {
        put_pixel(s, 2, 2, lighter(lit, 190));
    }
    return s;
}

// A lock key: the LED at its left (the indicator draws it again), the
// label beside it.
void lock_key(surface& s, const button_rect& r, int led_y, std::string_view label, const skin_colours& skin) {
    // led_y is a row of the whole overlay, not an offset within r, and the LED's column 102 is
    // fixed too. If the button table moves a lock key, its label follows but its LED does not, so
    // both numbers must be changed along with it.
    draw_key(s, r, skin.function_key, skin.body);
    draw_text(s, r.x0 + 15, r.y0 + (rect_height(r) - 8) / 2, label, LABEL_INK, text_style::LABEL);
    copy_surface(s, 102, led_y, led(8, 8, LED_RED), 0, 0, 8, 8);
}

surface plot_overlay(const skin_colours& skin, bool three_d) {
    // Both tables are read with the same indices, so a key keeps its number in either layout; only
    // 18 and 19 are used for 3D alone. Entries 0 and 12 to 17 get no key here.
    const auto& t = three_d ? plot_3d_buttons : plot_buttons;
    surface s = empty_overlay();
    const colour body = skin.body;
    labelled_key(s, t[1], skin.function_key, body, "Plot Setup", text_style::LABEL);
    labelled_key(s, t[2], skin.function_key, body, "Functions", text_style::LABEL);
    // Zoom keys, with a legend over the pair.
    labelled_key(s, t[3], skin.operator_key, body, "+", text_style::BOLD);
    labelled_key(s, t[4], skin.operator_key, body, "−", text_style::BOLD);
    draw_text_centred(s, 124, t[3].y0 - 7, "ZOOM", skin.legend_blue, text_style::TINY);
    // The LED rows differ because they are given by hand for each layout, while the key rectangles
    // come from the table.
    lock_key(s, t[5], three_d ? 242 : 250, "Lock x", skin);
    lock_key(s, t[6], three_d ? 259 : 269, "Lock y", skin);
    if (three_d) {
        labelled_key(s, t[18], skin.operator_key, body, "z+", text_style::BOLD);
        labelled_key(s, t[19], skin.operator_key, body, "z−", text_style::BOLD);
    }
    // The cursor pad.
    labelled_key(s, t[7], skin.digit_key, body, "", text_style::TINY);
    // One row above the middle, to balance the two shaded rows at the bottom of the key.
    draw_dot(s, (t[7].x0 + t[7].x1) / 2, (t[7].y0 + t[7].y1) / 2 - 1, 5, LABEL_INK);
    draw_key(s, t[8], SPECIAL_KEY, body);
    // The arrow offsets count from the key's corner, so an arrow moves with its key but is not
    // centred again if the key changes size.
    draw_arrow(s, t[8].x0 + 8, t[8].y0 + 4, 6, 9, arrow_direction::LEFT, LABEL_INK);
    draw_key(s, t[9], SPECIAL_KEY, body);
    draw_arrow(s, t[9].x0 + 8, t[9].y0 + 8, 6, 9, arrow_direction::RIGHT, LABEL_INK);
    draw_key(s, t[10], SPECIAL_KEY, body);
    draw_arrow(s, t[10].x0 + 5, t[10].y0 + 8, 9, 6, arrow_direction::UP, LABEL_INK);
    draw_key(s, t[11], SPECIAL_KEY, body);
    draw_arrow(s, t[11].x0 + 5, t[11].y0 + 8, 9, 6, arrow_direction::DOWN, LABEL_INK);
    // The cursor modes: an LED strip over each label (the indicator draws
    // the LEDs again).
    constexpr std::array<std::string_view, 4> modes{"TRC", "BOX", "PAN", "CALC"};
    for (int i = 0; i < 4; ++i) {
        const button_rect& r = t[static_cast<std::size_t>(20 + i)];
        draw_key(s, r, skin.function_key, body);
        std::string_view label = modes[static_cast<std::size_t>(i)];
        // The fourth mode key is the only one whose label depends on the layout: CALC for
        // functions, ROT in 3D.
        if (i == 3 && three_d) {
            label = "ROT";
        }
        draw_text_centred(s, (r.x0 + r.x1 + 1) / 2, r.y0 + 8, label, LABEL_INK, text_style::TINY);
        // The overlay shows the first mode, TRC, as lit and the other three as grey.
        const surface strip = led(15, 3, i == 0 ? LED_GREEN : LED_GREY);
        // The strips start at columns 12, 33, 54 and 75, all on row 221. These are overlay
        // positions, so they do not follow the button table.
        copy_surface(s, 12 + 21 * i, 221, strip, 0, 0, 15, 3);
    }
    // Column 51 is the middle of the four strips, which reach from column 12 to 89.
    draw_text_centred(s, 51, t[20].y0 - 7, "CURSOR", skin.legend_blue, text_style::TINY);
    return s;
}

}  // namespace

// Each skin gets two face plates and three overlays. The PLOT plate is shared by the function and
// the 3D overlay, which differ only in their keys.
void draw_prog_plot_faces(picture_book& book) {
    for (const skin_colours& skin : skins) {
        book.add_skinned("PROGRAM_BACKGROUND_GIF", skin, face_plate(skin, display_layout::PROG));
        book.add_skinned("prog_calculator_gif", skin, prog_overlay(skin));
        book.add_skinned("PLOT_BACKGROUND_GIF", skin, face_plate(skin, display_layout::PLOT));
        book.add_skinned("plot_calculator_function_gif", skin, plot_overlay(skin, false));
        book.add_skinned("plot_calculator_3d_gif", skin, plot_overlay(skin, true));
    }
    // The LEDs do not depend on a skin, so they are added once, outside the loop. Their sizes
    // match those pasted into the overlays by lock_key and plot_overlay; a change of size has to
    // be made in both places, or a redrawn LED would not cover the painted one.
    book.add("green_led_gif", picture_kind::BOTH, led(8, 8, LED_GREEN));
    book.add("red_led_gif", picture_kind::BOTH, led(8, 8, LED_RED));
    book.add("green_trace_led", picture_kind::BOTH, led(15, 3, LED_GREEN));
    book.add("grey_trace_led", picture_kind::BOTH, led(15, 3, LED_GREY));
}

}  // namespace vexlor::picturegen
