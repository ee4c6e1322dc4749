// The single key pictures drawn over a face (indicators, the comma mark,
// the dynamic-mode key) and the mode line.

#include <array>
#include <string_view>

#include "frontend/keypad/button_rect.h"
#include "key_art.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

// big_key reads the legends through a pointer to this face, so the reference must stay valid
// during that call.
const key_face& comp_key(int index);

namespace {

// These sizes repeat those in key_art.cpp and must change with them; otherwise a key would be cut
// off by its picture or leave part of it unpainted.
constexpr int SMALL_W = 36;
constexpr int SMALL_H = 18;
constexpr int BIG_W = 43;
constexpr int BIG_H = 22;

// `outside` fills the whole surface and then the key's cut corners, so both show the same ground:
// the plate's colour for a skinned picture, magenta for one that goes over any skin.
surface small_key(colour face, std::string_view label, colour outside) {
    surface s = filled(SMALL_W, SMALL_H, outside);
    draw_small_key(s, 0, 0, face, label, outside);
    return s;
}

surface dot_key(colour face, std::string_view label, colour outside) {
    surface s = filled(SMALL_W, SMALL_H, outside);
    draw_dot_key(s, 0, 0, face, label, outside);
    return s;
}

// A big key picture. `band` fills the legend band: magenta where the
// face's own legends must show through (the AC key, shared by faces whose
// legends differ), the plate's colour with the COMP legends otherwise.
surface big_key(const skin_colours& skin, colour face, std::string_view label, const key_face* legends) {
    surface s = filled(BIG_W, BIG_H, legends != nullptr ? skin.body : SEE_THROUGH);
    if (legends != nullptr) {
        // The rectangle's edges are inclusive, hence the - 1. With its top at 0 and `big` set, the
        // legends start in row 0 and their five-row capitals end at row 4, above the body that
        // starts at row 6.
        draw_legends(s, make_rect(0, 0, BIG_W - 1, BIG_H - 1), *legends, skin, true);
    }
    // The cut corners take the plate's colour even when the band is magenta; only the band lets
    // the face show through.
    draw_big_key(s, 0, 0, face, label, skin.body);
    return s;
}

// Uses the same box and font as draw_face_key does for LIGHT_LABEL, so a label lands in the same
// place whether it comes from the face or from one of these pictures.
surface label_only(std::string_view label) {
    surface s = filled(SMALL_W, SMALL_H, SEE_THROUGH);
    draw_centred_label(s, 0, 0, SMALL_W, SMALL_H - 1, label, LABEL_INK, text_style::LABEL);
    return s;
}

struct label_picture {
    std::string_view name;
    std::string_view label;
};

// clang-format off
constexpr std::array<label_picture, 17> indicator_labels{{
    {"run_button_gif", "Run"}, {"1_var_gif", "1 var"}, {"2_var_gif", "2 var"},
    {"linr_gif", "LinR"}, {"logr_gif", "LogR"}, {"expr_gif", "ExpR"}, {"powr_gif", "PowR"},
    {"bin_gif", "Bin"}, {"oct_gif", "Oct"}, {"dec_gif", "Dec"}, {"hex_gif", "Hex"},
    {"rad_gif", "RAD"}, {"deg_gif", "DEG"}, {"grad_gif", "GRD"},
    {"8_bit_gif", "8 bit"}, {"16_bit_gif", "16 bit"}, {"32_bit_gif", "32 bit"},
}};
// clang-format on

constexpr int COMP_EXECUTE_APPEND_KEY = 26;
constexpr int MODE_W = 37;
constexpr int MODE_H = 13;

// The whole line and the single mode pictures share this routine, so a single button matches its
// place in the line pixel for pixel.
void draw_mode_button(surface& s, int x, colour face, std::string_view label) {
    draw_key(s, x, 0, MODE_W, MODE_H, face, darker(face, 110));
    draw_centred_label(s, x, 0, MODE_W, MODE_H - 1, label, LABEL_INK, text_style::LABEL);
}

surface mode_button(colour face, std::string_view label) {
    surface s = filled(MODE_W, MODE_H, face);
    draw_mode_button(s, 0, face, label);
    return s;
}

}  // namespace

// Pictures in skin colours are added once per skin. The special keys and the indicator labels use
// fixed colours and are added once; their ground is see-through because a plate colour would suit
// only one skin.
void draw_key_pictures(picture_book& book) {
    for (const skin_colours& skin : skins) {
        book.add_skinned("small_button_gif", skin, small_key(skin.function_key, "", skin.body));
        book.add_skinned("small_light_button_gif", skin, small_key(skin.light_key, "", skin.body));
        book.add_skinned("stop_button_gif", skin, small_key(skin.alert_key, "Stop", skin.body));
        book.add_skinned("blue_shift_button_gif", skin, small_key(skin.blue_key, "2nd", skin.body));
        book.add_skinned("blue_dot_button_gif", skin, dot_key(skin.blue_key, "2nd", skin.body));
        book.add_skinned("orange_shift_button_gif", skin, small_key(skin.orange_key, "3rd", skin.body));
        book.add_skinned("orange_dot_button_gif", skin, dot_key(skin.orange_key, "3rd", skin.body));
        book.add_skinned("ac_button_gif", skin, big_key(skin, skin.clear_key, "AC", nullptr));
        book.add_skinned("red_ac_button_gif", skin, big_key(skin, skin.alert_key, "AC", nullptr));
        // An empty face is not the same as nullptr: it makes the legend band solid plate colour
        // with nothing in it, where nullptr leaves the band see-through.
        const key_face none{};
        book.add_skinned("comma_button_gif", skin, big_key(skin, skin.digit_key, ",", &none));
        // The three pictures below carry the legends of this one COMP key, so they differ from one
        // another only in the label on the body.
        const key_face& append = comp_key(COMP_EXECUTE_APPEND_KEY);
        book.add_skinned("stats_button_gif", skin, big_key(skin, skin.function_key, "Σ+", &append));
        book.add_skinned("list_button_gif", skin, big_key(skin, skin.function_key, "{}+", &append));
        book.add_skinned("matrix_button_gif", skin, big_key(skin, skin.function_key, "[]+", &append));
    }
    book.add("small_dot_button_gif", picture_kind::GIF, small_key(SPECIAL_KEY, ".", SEE_THROUGH));
    book.add("hyp_button_gif", picture_kind::GIF, small_key(SPECIAL_KEY, "hyp", SEE_THROUGH));
    book.add("white_dot_button_gif", picture_kind::GIF, dot_key(SPECIAL_KEY, "hyp", SEE_THROUGH));
    book.add("left_arrow_button_gif", picture_kind::GIF, small_key(SPECIAL_KEY, "←", SEE_THROUGH));
    book.add("right_arrow_button_gif", picture_kind::GIF, small_key(SPECIAL_KEY, "→", SEE_THROUGH));
    book.add("left_arrow_button_red_gif", picture_kind::GIF, small_key(SPECIAL_KEY_ALERT, "←", SEE_THROUGH));
    book.add("right_arrow_button_red_gif", picture_kind::GIF, small_key(SPECIAL_KEY_ALERT, "→", SEE_THROUGH));
    for (const label_picture& l : indicator_labels) {
        book.add(l.name, picture_kind::GIF, label_only(l.label));
    }
}

void draw_mode_line(picture_book& book) {
    // The labels stand in the order of the keypad's button numbers. More labels than
    // MODE_BUTTON_COUNT would not compile, but fewer would leave the last buttons blank.
    constexpr std::array<std::string_view, MODE_BUTTON_COUNT> labels{"COMP", "PROG", "PLOT", "STATS", "MENU", "SETUP"};
    surface line = filled(240, MODE_H, SEE_THROUGH);
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        // Only the x comes from the keypad's rectangle; the row is always 0 and the size MODE_W by
        // MODE_H. Pixels between the buttons stay see-through.
        draw_mode_button(line, mode_button_rect(k, 0, 0).x0, MODE_KEY, labels[static_cast<std::size_t>(k)]);
    }
    book.add("ENUM_LINE", picture_kind::GIF, std::move(line));
    struct mode_picture {
        std::string_view name;
        std::string_view label;
        bool on;
    };
    constexpr std::array<mode_picture, 11> modes{{
        {"enun_base", "BASE", true},
        {"enun_comp", "COMP", true},
        {"enun_stats", "STATS", true},
        {"enun_prog", "PROG", true},
        {"enun_plot", "PLOT", true},
        {"enun_matrix", "MATRIX", true},
        {"enun_list", "LIST", true},
        {"enun_base_dark", "BASE", false},
        {"enun_stats_dark", "STATS", false},
        {"enun_matrix_dark", "MATRIX", false},
        {"enun_list_dark", "LIST", false},
    }};
    // A picture that is not on has the same colour as the buttons of the full line, so it looks
    // like an unselected button there, even for BASE, MATRIX and LIST, which the line itself does
    // not hold.
    for (const mode_picture& m : modes) {
        book.add(m.name, picture_kind::GIF, mode_button(m.on ? MODE_KEY_ON : MODE_KEY, m.label));
    }
}

}  // namespace vexlor::picturegen
