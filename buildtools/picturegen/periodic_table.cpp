// The periodic table face. The table is laid out as it is read (periods
// from top to bottom, groups from left to right) on a 320 by 240 surface and
// then turned a quarter turn clockwise onto the 240 by 320 face, so that its
// cells land on the rectangles of the keypad's periodic table. The picture
// is drawn as stored (no skin), so its colours are final.

#include <array>
#include <string>
#include <string_view>

#include "draw_text.h"
#include "frontend/keypad/periodic_buttons.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

// clang-format off
constexpr std::array<std::string_view, PERIODIC_LAST_ATOMIC_NUMBER> element_symbols{
    "H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar",
    "K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I", "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu",
    "Hf", "Ta", "W", "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn",
    "Fr", "Ra", "Ac", "Th", "Pa", "U", "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr",
    "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds",
};
// clang-format on

enum category : int {
    ALKALI,
    ALKALINE_EARTH,
    TRANSITION,
    POST_TRANSITION,
    METALLOID,
    NONMETAL,
    HALOGEN,
    NOBLE_GAS,
    LANTHANIDE,
    ACTINIDE,
    CATEGORY_COUNT
};

struct category_look {
    std::string_view name;
    colour fill;
};

constexpr std::array<category_look, CATEGORY_COUNT> categories{{
    {"Alkali metal", rgb(255, 168, 150)},
    {"Alkaline earth", rgb(255, 214, 150)},
    {"Transition metal", rgb(255, 240, 170)},
    {"Other metal", rgb(204, 220, 210)},
    {"Metalloid", rgb(196, 224, 160)},
    {"Nonmetal", rgb(160, 226, 200)},
    {"Halogen", rgb(160, 210, 240)},
    {"Noble gas", rgb(200, 190, 250)},
    {"Lanthanide", rgb(250, 196, 230)},
    {"Actinide", rgb(236, 180, 210)},
}};

category category_of(int z) {
    const element_place p = place_of_element(z);
    if (p.lanthanide || z == 57) {
        return LANTHANIDE;
    }
    if (p.actinide || z == 89) {
        return ACTINIDE;
    }
    constexpr std::array<int, 5> metalloids{5, 14, 32, 33, 51};
    constexpr std::array<int, 7> nonmetals{1, 6, 7, 8, 15, 16, 34};
    for (const int m : metalloids) {
        if (z == m || z == 52) {
            return METALLOID;
        }
    }
    for (const int n : nonmetals) {
        if (z == n) {
            return NONMETAL;
        }
    }
    if (p.group == 1) {
        return ALKALI;
    }
    if (p.group == 2) {
        return ALKALINE_EARTH;
    }
    if (p.group == 17) {
        return HALOGEN;
    }
    if (p.group == 18) {
        return NOBLE_GAS;
    }
    if (p.group >= 3 && p.group <= 12) {
        return TRANSITION;
    }
    return POST_TRANSITION;
}

constexpr colour PAPER = rgb(250, 250, 246);
constexpr colour INK = rgb(24, 26, 32);
constexpr colour CELL_EDGE = rgb(110, 116, 128);
constexpr int FACE_W = 240;

// A face rectangle in the upright layout: face x runs down the upright
// surface from its right edge, face y along it.
struct upright_box {
    int u = 0;  // left column
    int v = 0;  // top row
    int w = 0;
    int h = 0;
};
upright_box upright(const button_rect& r) {
    return upright_box{r.y0, FACE_W - 1 - r.x1, rect_height(r), rect_width(r)};
}

void draw_cell(surface& s, int z) {
    const upright_box b = upright(periodic_buttons[static_cast<std::size_t>(PERIODIC_FIRST_ELEMENT + z - 1)]);
    fill_block(s, b.u, b.v, b.w, b.h, categories[static_cast<std::size_t>(category_of(z))].fill);
    frame_block(s, b.u, b.v, b.w, b.h, CELL_EDGE);
    draw_text(s, b.u + 2, b.v + 2, std::to_string(z), INK, text_style::TINY);
    const std::string_view symbol = element_symbols[static_cast<std::size_t>(z - 1)];
    draw_text(s, b.u + (b.w - text_width(symbol, text_style::LABEL) + 1) / 2, b.v + 9, symbol, INK, text_style::LABEL);
}

void draw_button(surface& s, const button_rect& r, colour face, std::string_view label) {
    const upright_box b = upright(r);
    draw_key(s, b.u, b.v, b.w, b.h, face, PAPER);
    draw_centred_label(s, b.u, b.v, b.w, b.h - 1, label, INK, text_style::LABEL);
}

surface upright_table() {
    surface s = filled(320, FACE_W, PAPER);
    for (int z = 1; z <= PERIODIC_LAST_ATOMIC_NUMBER; ++z) {
        draw_cell(s, z);
    }
    draw_button(s, periodic_buttons[PERIODIC_DATA_TABLE_BUTTON], rgb(170, 200, 246), "Data Table");
    draw_button(s, periodic_buttons[PERIODIC_CANCEL_BUTTON], rgb(246, 170, 160), "Cancel");
    // The title and the colour key in the gap over the transition metals.
    draw_text(s, 40, 26, "Periodic Table of the Elements", INK, text_style::BOLD);
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
        const int u = 40 + 80 * (c / 5);
        const int v = 41 + 8 * (c % 5);
        fill_block(s, u, v, 7, 6, categories[static_cast<std::size_t>(c)].fill);
        frame_block(s, u, v, 7, 6, CELL_EDGE);
        draw_text(s, u + 10, v, categories[static_cast<std::size_t>(c)].name, INK, text_style::TINY);
    }
    draw_text(s, 8, 198, "Lanthanides", INK, text_style::TINY);
    draw_text(s, 8, 218, "Actinides", INK, text_style::TINY);
    return s;
}

}  // namespace

void draw_periodic_table(picture_book& book) {
    const surface up = upright_table();
    surface face = filled(FACE_W, 320, PAPER);
    for (int v = 0; v < up.height; ++v) {
        for (int u = 0; u < up.width; ++u) {
            put_pixel(face, FACE_W - 1 - v, u, pixel_at(up, u, v));
        }
    }
    book.add("periodic_gif", picture_kind::GIF, std::move(face));
}

}  // namespace vexlor::picturegen
