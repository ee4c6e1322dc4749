/*
 * Runs the drawing steps into one picture_book, then checks each drawn picture against the
 * expected names and encodes it. A fault does not stop the run: it becomes a line in problems and
 * the loop goes on, so one call reports them all together. Callers must therefore look at
 * problems, since pictures may be incomplete.
 */
#include "picture_set.h"

#include <map>

#include "picture_book.h"

namespace vexlor::picturegen {

std::vector<expected_picture> expected_pictures() {
    std::vector<expected_picture> out;
    for (const picture_name& p : picture_names) {
        if (p.per_skin) {
            // A per-skin name becomes one entry per skin: "list_gif" gives "list_gif_0",
            // "list_gif_1" and so on, matching what add_skinned stores.
            for (const skin_colours& skin : skins) {
                out.push_back({std::string(p.name) + std::string(skin.suffix), p.kind});
            }
        } else {
            out.push_back({std::string(p.name), p.kind});
        }
    }
    for (int code = 1; code < 256; ++code) {
        if (has_glyph(code)) {
            out.push_back({"U_ASCII_" + std::to_string(code), picture_kind::BITMAP});
        }
    }
    return out;
}

picture_set generate_picture_set() {
    picture_book book;
    draw_calc_faces(book);
    draw_key_pictures(book);
    draw_mode_line(book);
    draw_prog_plot_faces(book);
    draw_editor_faces(book);
    draw_alpha_keyboard(book);
    draw_periodic_table(book);
    draw_glyph_pictures(book);
    draw_small_pictures(book);
    draw_plot_dialog_pictures(book);
    draw_display_markers(book);

    picture_set set;
    std::map<std::string, picture_kind> wanted;
    for (const expected_picture& e : expected_pictures()) {
        wanted.emplace(e.name, e.kind);
    }
    std::map<std::string, int> seen;
    for (drawn_picture& p : book.pictures) {
        // Counted before the other checks, so a picture that fails to encode is not reported as
        // undrawn too. The first of two equal names wins.
        if (++seen[p.name] > 1) {
            set.problems.push_back("drawn twice: " + p.name);
            continue;
        }
        const auto it = wanted.find(p.name);
        if (it == wanted.end()) {
            set.problems.push_back("not in the list of names: " + p.name);
            continue;
        }
        // A differing kind is reported, but the picture is still encoded and kept under the kind
        // it was drawn with.
        if (it->second != p.kind) {
            set.problems.push_back("drawn as another kind than listed: " + p.name);
        }
        std::optional<std::string> bytes = encode_picture(p.image);
        if (!bytes) {
            set.problems.push_back("cannot be written (more than 256 colours?): " + p.name);
            continue;
        }
        set.pictures.push_back(encoded_picture{p.name, p.kind, std::move(*bytes)});
    }
    for (const auto& [name, kind] : wanted) {
        if (seen.find(name) == seen.end()) {
            set.problems.push_back("listed but not drawn: " + name);
        }
    }
    return set;
}

}  // namespace vexlor::picturegen
