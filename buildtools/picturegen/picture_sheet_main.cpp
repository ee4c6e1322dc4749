// picture_sheet OUTPUT.png
// The contact sheet of the picture set, for a person to look at: first each
// face composed as the calculator shows it (per skin), then every embedded
// picture on its own, decoded by the program's own GIF decoder, with its
// name. Pictures that exist per skin are recoloured for their skin;
// see-through parts show the grey checkers behind them.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "draw_text.h"
#include "graphics/gif_decoder.h"
#include "graphics/png_writer.h"
#include "pictures/picture_set.h"
#include "platform/scripted/scripted_platform.h"
#include "shapes.h"
#include "skins.h"

namespace {

using namespace vexlor;
using namespace vexlor::picturegen;

// Seven 240-pixel faces fit in a row: an eighth would start at 1760 and end at 2000, past the 1990
// limit that place() keeps.
constexpr int SHEET_W = 2000;
constexpr colour SHEET = rgb(60, 62, 70);
constexpr colour CAPTION = rgb(236, 236, 240);

// A cursor that fills rows from left to right with 10-pixel gaps. Placing never touches the
// surface, so positions can be worked out before the real one exists.
struct sheet {
    surface s;
    int x = 10;
    int y = 10;
    int row_height = 0;

    // Moves down by the tallest block of the row just ended; after an empty row only the 10-pixel
    // gap is added.
    void next_row() {
        x = 10;
        y += row_height + 10;
        row_height = 0;
    }
    // Room for a w by h block; moves to the next row when needed.
    std::pair<int, int> place(int w, int h) {
        // A block wider than the usable row is still placed, at the left margin of a new row.
        if (x + w > SHEET_W - 10) {
            next_row();
        }
        const std::pair<int, int> at{x, y};
        x += w + 10;
        row_height = std::max(row_height, h);
        return at;
    }
};

void checkers(surface& s, int x, int y, int w, int h) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            // The 4-pixel squares follow sheet coordinates, not the block's corner: (8, 4) gives 2
            // + 1 = 3, which is odd, so the lighter grey.
            put_pixel(s, px, py, ((px / 4 + py / 4) % 2) == 0 ? rgb(200, 200, 200) : rgb(232, 232, 232));
        }
    }
}

// Goes by the end of the name alone; a name with none of the suffixes gets skin 0.
int skin_of(std::string_view name) {
    for (int k = 0; k < SKIN_COUNT; ++k) {
        if (name.ends_with(skins[static_cast<std::size_t>(k)].suffix)) {
            return k;
        }
    }
    return 0;
}

// A picture's size from its logical screen.
std::pair<int, int> size_of(std::span<const std::uint8_t> b) {
    // Width and height follow the 6-byte GIF signature, low byte first: 0x40 0x01 is 64 + 256 =
    // 320. Data too short to hold them counts as 0 by 0, so the entry still gets room for its
    // caption.
    if (b.size() < 10) {
        return {0, 0};
    }
    return {b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

// Holds the environment by reference, so it must not outlive the one given to compose().
struct composer {
    const picture_env& env;
    std::string suffix;
    // The skinned flag only decides whether the suffix is added to the name; the other two flags
    // go on to draw_picture unchanged.
    void pic(surface& t, std::string_view name, int x, int y, bool transparent, bool adjust, bool skinned) {
        draw_picture(env, t, skinned ? std::string(name) + suffix : std::string(name), x, y, transparent, adjust);
    }
};

// Builds one face in layers, so the order of calls is the stacking order: backgrounds, the face
// overlay, then keys, labels and sample contents. A face name that matches no branch gives a plain
// white surface.
surface compose(const picture_env& env, int skin, std::string_view face) {
    surface t = make_surface(240, 320, WHITE);
    composer c{env, std::string(skins[static_cast<std::size_t>(skin)].suffix)};
    const bool calc = face == "BASE" || face == "COMP" || face == "STATS" || face == "ALPHA";
    if (calc) {
        c.pic(t, "background_gif", 0, 0, false, true, true);
        // These two keys go down before the overlay, which is then drawn see-through on top of
        // them.
        if (face == "STATS") {
            c.pic(t, "small_light_button_gif", 83, 102, true, true, true);
            c.pic(t, "small_light_button_gif", 122, 102, true, true, true);
        }
        c.pic(t,
              face == "BASE"    ? "base_calculator_gif"
              : face == "STATS" ? "stat_calculator_gif"
                                : "calculator_gif",
              0, 0, true, true, true);
        c.pic(t, "ac_button_gif", 194, 192, true, true, true);
        c.pic(t, "left_arrow_button_gif", 161, 162, true, true, false);
        c.pic(t, "right_arrow_button_gif", 200, 162, true, true, false);
        if (face == "COMP" || face == "ALPHA") {
            c.pic(t, "stats_button_gif", 147, 192, true, true, true);
            // The blank key comes first because the label is a see-through picture laid over it at
            // the same spot.
            c.pic(t, "small_button_gif", 200, 132, true, true, true);
            c.pic(t, "rad_gif", 200, 132, true, true, false);
            c.pic(t, "orange_shift_button_gif", 44, 72, true, true, true);
            c.pic(t, "blue_dot_button_gif", 83, 72, true, true, true);
            c.pic(t, "hyp_button_gif", 122, 72, true, true, false);
        } else {
            c.pic(t, "blue_shift_button_gif", 44, 72, true, true, true);
        }
        c.pic(t, "small_button_gif", 5, 72, true, true, true);
        c.pic(t, "run_button_gif", 5, 72, true, true, false);
        // The line goes under the mode buttons, which are drawn opaque at the same height and
        // would be hidden if the order were reversed.
        c.pic(t, "ENUM_LINE", 0, 54, true, true, false);
        if (face == "BASE") {
            c.pic(t, "enun_base", 121, 54, false, true, false);
        } else if (face == "STATS") {
            c.pic(t, "enun_stats", 121, 54, false, true, false);
        } else {
            c.pic(t, "enun_comp", 4, 54, false, true, false);
            c.pic(t, "enun_stats_dark", 121, 54, false, true, false);
        }
        fill_block(t, 7, 6, 227, 42, WHITE);
        // The entry pictures differ in width, so each one starts where the last ended. One that
        // does not load is left out and takes no space.
        int x = 27;
        for (const std::string_view g :
             {"sin", "U_ASCII_40", "3_dig", "decimal", "5_dig", "end_paren", "pluss", "pi", "squared", "underline"}) {
            if (const auto b = load_bitmap(env, g)) {
                copy_surface(t, x, 8, *b, 0, 0, b->width, b->height);
                x += b->width;
            }
        }
        // The character codes spell 1.41421356.
        std::string_view result[] = {"U_ASCII_49", "U_ASCII_46", "U_ASCII_52", "U_ASCII_49", "U_ASCII_52",
                                     "U_ASCII_50", "U_ASCII_49", "U_ASCII_51", "U_ASCII_53", "U_ASCII_54"};
        // The result is right-aligned, so its width is summed first: glyphs totalling 80 pixels
        // would start at 213 - 80 = 133. Both loops skip the same unloaded glyphs, which keeps the
        // right edge at 213.
        int width = 0;
        for (const std::string_view g : result) {
            if (const auto b = load_bitmap(env, g)) {
                width += b->width;
            }
        }
        x = 213 - width;
        for (const std::string_view g : result) {
            if (const auto b = load_bitmap(env, g)) {
                copy_surface(t, x, 27, *b, 0, 0, b->width, b->height);
                x += b->width;
            }
        }
        // Comes last because the keyboard is laid opaque over the face already composed, which is
        // the same as for COMP.
        if (face == "ALPHA") {
            c.pic(t, "alpha_entry_gif", 3, 55, false, true, false);
            c.pic(t, "alpha_shift_button", 185, 152, false, true, false);
            c.pic(t, "alpha_program_name", 13, 65, true, true, false);
        }
    } else if (face == "PROG") {
        c.pic(t, "PROGRAM_BACKGROUND_GIF", 0, 0, true, true, true);
        c.pic(t, "prog_calculator_gif", 0, 0, true, true, true);
        c.pic(t, "blue_shift_button_gif", 44, 211, true, true, true);
        c.pic(t, "ENUM_LINE", 0, 193, true, true, false);
        c.pic(t, "enun_prog", 43, 193, false, true, false);
        c.pic(t, "enun_stats_dark", 121, 193, false, true, false);
        fill_block(t, 7, 6, 227, 21, WHITE);
        fill_block(t, 7, 36, 227, 151, WHITE);
        if (const auto b = load_bitmap(env, "right_arrow")) {
            copy_surface(t, 9, 46, *b, 0, 0, b->width, b->height);
        }
    } else if (face == "PLOT" || face == "PLOT3D") {
        const bool three_d = face == "PLOT3D";
        c.pic(t, "PLOT_BACKGROUND_GIF", 0, 0, true, true, true);
        // The white plot area is filled before the overlay, so that whatever the overlay draws
        // there stays visible.
        fill_block(t, 7, 6, 227, 181, WHITE);
        c.pic(t, three_d ? "plot_calculator_3d_gif" : "plot_calculator_function_gif", 0, 0, true, true, true);
        c.pic(t, "ENUM_LINE", 0, 193, true, true, false);
        c.pic(t, "enun_plot", 82, 193, false, true, false);
        c.pic(t, "enun_stats_dark", 121, 193, false, true, false);
        c.pic(t, "green_led_gif", 102, three_d ? 242 : 250, false, false, false);
        // The LEDs sit 21 pixels apart, at x 12, 33 and 54, with a fourth at 75 on the 3D face;
        // the second one is shown green.
        for (int i = 0; i < (three_d ? 4 : 3); ++i) {
            c.pic(t, i == 1 ? "green_trace_led" : "grey_trace_led", 12 + 21 * i, 221, false, false, false);
        }
        // Each label is followed by the digits of -10.5, placed one after another by width. The
        // step of 9 is taken even when a label is missing, so the rows stay at 8, 17 and 26.
        int y = 2;
        for (const std::string_view label : {"SMALL_XMIN", "SMALL_XMAX", "SMALL_YMIN"}) {
            if (const auto b = load_bitmap(env, label)) {
                copy_surface(t, 7 + 2, 6 + y, *b, 0, 0, b->width, b->height);
                int x = 9 + b->width;
                for (const std::string_view d : {"SMALL_MINUS", "SMALL_1", "SMALL_0", "SMALL_DP", "SMALL_5"}) {
                    if (const auto g = load_bitmap(env, d)) {
                        copy_surface(t, x, 6 + y, *g, 0, 0, g->width, g->height);
                        x += g->width;
                    }
                }
            }
            y += 9;
        }
    } else if (face == "LIST" || face == "MATRIX") {
        const bool matrix = face == "MATRIX";
        c.pic(t, matrix ? "MATRIX_BACKGROUND_GIF" : "LIST_BACKGROUND_GIF", 0, 0, true, true, true);
        c.pic(t, matrix ? "matrix_gif" : "list_gif", 0, 0, true, true, true);
        if (const auto b = load_bitmap(env, "MATRIX_C")) {
            // C is the third tab, index 2 counted from A, which puts it at x = 40 + 20 * 2 = 80.
            copy_surface(t, 40 + 20 * 2, 252, *b, 0, 0, b->width, b->height);
        }
        c.pic(t, "ENUM_LINE", 0, 54, true, true, false);
        c.pic(t, matrix ? "enun_matrix" : "enun_list", 121, 54, false, true, false);
        fill_block(t, 7, 6, 227, 42, WHITE);
    } else if (face == "PERIODIC") {
        c.pic(t, "periodic_gif", 0, 0, false, false, false);
    }
    return t;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the output cannot be written and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture_sheet OUTPUT.png\n";
        return 2;
    }
    scripted_platform sys;
    resource_registry registry;
    // Must come before the first compose(), since the pictures are looked up by name through this
    // registry.
    register_picture_set(registry);

    std::vector<surface> faces;
    std::vector<std::string> face_names;
    for (int skin = 0; skin < SKIN_COUNT; ++skin) {
        const picture_env env{sys, registry, picture_look{skin, 128}};
        for (const std::string_view f :
             {"COMP", "BASE", "STATS", "ALPHA", "PROG", "PLOT", "PLOT3D", "LIST", "MATRIX"}) {
            // Images and names are pushed in pairs, because the layout matches them by index.
            faces.push_back(compose(env, skin, f));
            face_names.push_back(std::string(f) + std::string(skins[static_cast<std::size_t>(skin)].suffix));
        }
    }
    {
        // The periodic table has no per-skin version, so it is composed once, outside the skin
        // loop.
        const picture_env env{sys, registry, picture_look{0, 128}};
        faces.push_back(compose(env, 0, "PERIODIC"));
        face_names.emplace_back("PERIODIC");
    }

    // Lay out once to find the height, then draw.
    const auto layout = [&](sheet& sh, bool draw) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // The 12 rows beyond the 320 of the face hold the caption, which starts 4 pixels below
            // it.
            const auto [x, y] = sh.place(240, 332);
            if (draw) {
                copy_surface(sh.s, x, y, faces[i], 0, 0, 240, 320);
                draw_text(sh.s, x, y + 324, face_names[i], CAPTION, text_style::TINY);
            }
        }
        sh.next_row();
        for (const resource_entry& e : picture_resources()) {
            const auto [w, h] = size_of(e.bytes);
            const std::string caption = std::string(e.name) + (e.kind == resource_kind::BITMAP ? " (bitmap)" : "");
            // Reserves the wider of picture and caption, so a long name under a small picture does
            // not run into its neighbour.
            const int cw = std::max(w, text_width(caption, text_style::TINY));
            const auto [x, y] = sh.place(cw, h + 10);
            // Skips only the painting. Every place() call must happen in both passes, or the
            // measured height would not fit the drawn sheet.
            if (!draw) {
                continue;
            }
            checkers(sh.s, x, y, w, h);
            const picture_env env{sys, registry, picture_look{skin_of(e.name), 128}};
            // A GIF is drawn see-through, so the checkers show in its gaps; a bitmap is copied
            // whole and covers them.
            if (e.kind == resource_kind::GIF) {
                draw_gif_data(env, sh.s, e.bytes, x, y, true, true);
            } else if (const auto b = load_bitmap(env, e.name)) {
                copy_surface(sh.s, x, y, *b, 0, 0, b->width, b->height);
            }
            draw_text(sh.s, x, y + h + 3, caption, CAPTION, text_style::TINY);
        }
        // Closes the last row so that y includes its height, which the measuring pass relies on.
        sh.next_row();
    };
    sheet measure;
    // One pixel is enough, because the measuring pass paints nothing.
    measure.s = make_surface(1, 1, SHEET);
    layout(measure, false);
    sheet out;
    out.s = make_surface(SHEET_W, measure.y + 10, SHEET);
    layout(out, true);

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << encode_png(out.s);
    // A failed open also ends up here: the stream is already in a failed state, the write does
    // nothing and flush leaves the failure set.
    if (!file.flush()) {
        std::cerr << "picture_sheet: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << "picture_sheet: " << argv[1] << " (" << out.s.width << " by " << out.s.height << ")\n";
    return 0;
}
