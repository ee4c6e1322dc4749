#pragma once
// The pictures as the generator draws them, before they are written as GIF
// data, and the drawing steps that fill the book.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/surface.h"
#include "picture_names.h"
#include "skins.h"

namespace vexlor::picturegen {

struct drawn_picture {
    std::string name;  // with the skin suffix for the pictures that exist per skin
    picture_kind kind = picture_kind::GIF;
    surface image;
};

struct picture_book {
    std::vector<drawn_picture> pictures;

    void add(std::string_view name, picture_kind kind, surface image) {
        pictures.push_back(drawn_picture{std::string(name), kind, std::move(image)});
    }
    void add_skinned(std::string_view name, const skin_colours& skin, surface image) {
        pictures.push_back(
            drawn_picture{std::string(name) + std::string(skin.suffix), picture_kind::GIF, std::move(image)});
    }
};

// A surface of the given size in one colour.
inline surface filled(int width, int height, colour c) { return make_surface(width, height, c); }

// The drawing steps, one per group of pictures.
void draw_calc_faces(picture_book& book);       // backgrounds and key faces of BASE-n, COMP, STATS
void draw_key_pictures(picture_book& book);     // single keys and indicator labels
void draw_mode_line(picture_book& book);        // ENUM_LINE and the mode buttons
void draw_prog_plot_faces(picture_book& book);  // PROG and PLOT faces, LEDs
void draw_editor_faces(picture_book& book);     // LIST and MATRIX faces and tabs
void draw_alpha_keyboard(picture_book& book);   // the alpha keyboard, caps key, prompts
void draw_periodic_table(picture_book& book);
void draw_glyph_pictures(picture_book& book);        // U_ASCII_ glyphs, entry characters, token pictures
void draw_small_pictures(picture_book& book);        // SMALL_ bitmaps
void draw_plot_dialog_pictures(picture_book& book);  // colour boxes, coordinate systems, samples
void draw_display_markers(picture_book& book);       // arrows, the checkered brush

// The GIF87a data of a drawn picture (global palette of its colours in the
// order they first appear, no local palette, not interlaced); nothing when
// the picture has more than 256 colours or no pixels.
std::optional<std::string> encode_picture(const surface& image);

}  // namespace vexlor::picturegen
