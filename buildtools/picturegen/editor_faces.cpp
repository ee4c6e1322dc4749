// The faces of the list and matrix editors and their variable tabs. Button
// rectangles come from the keypad's editor table, moved to where they stand
// on the face.

#include <array>
#include <string>

#include "face_plate.h"
#include "frontend/keypad/button_tables.h"
#include "key_art.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

// The tab strip has one colour in every skin: the selected tab is a bitmap
// in one version, drawn over it.
constexpr colour TAB_STRIP = rgb(196, 200, 210);
constexpr colour TAB_SELECTED = rgb(255, 255, 255);
constexpr colour TAB_MARK = rgb(40, 120, 220);

// The index counts within EDITOR_TABLE, and the rectangle is already in face coordinates, so the
// overlay can draw at it directly.
button_rect on_face(int index) { return face_rect(table_of(EDITOR_TABLE), index); }

enum class scroll_mark { PLAIN, TO_END };

// A disabled key is a blank key with its colour mixed halfway to the plate's (128 of 256): it
// keeps its place but gets no arrow and no bar.
void scroll_key(surface& s, const button_rect& r, arrow_direction d, scroll_mark mark, bool enabled,
                const skin_colours& skin) {
    draw_key(s, r, enabled ? skin.function_key : mix(skin.function_key, skin.body, 128), skin.body);
    if (!enabled) {
        return;
    }
    const int w = rect_width(r);
    const int h = rect_height(r);
    const bool horizontal = d == arrow_direction::LEFT || d == arrow_direction::RIGHT;
    // The arrow's box is 7 pixels across its direction and 4 along it. Halving rounds down, so an
    // odd spare pixel falls to the right or below: in 17 rows an up arrow starts (17 - 4) / 2 = 6
    // rows down and leaves 7 under it.
    const int aw = horizontal ? 4 : 7;
    const int ah = horizontal ? 7 : 4;
    const int ax = r.x0 + (w - aw) / 2;
    const int ay = r.y0 + (h - ah) / 2;
    draw_arrow(s, ax, ay, aw, ah, d, LABEL_INK);
    // The bar lies beyond the tip with one clear line between: an up arrow leaves row ay - 1 free
    // and has its bar at ay - 2. The centring above ignores the bar, so the key needs that room on
    // the tip's side.
    if (mark == scroll_mark::TO_END) {
        switch (d) {
            case arrow_direction::UP:
                fill_block(s, ax, ay - 2, 7, 1, LABEL_INK);
                break;
            case arrow_direction::DOWN:
                fill_block(s, ax, ay + ah + 1, 7, 1, LABEL_INK);
                break;
            case arrow_direction::LEFT:
                fill_block(s, ax - 2, ay, 1, 7, LABEL_INK);
                break;
            case arrow_direction::RIGHT:
                fill_block(s, ax + aw + 1, ay, 1, 7, LABEL_INK);
                break;
        }
    }
}

// Later fills cover earlier ones, so the panel goes first and the lines after it. `matrix` chooses
// between a grid and a single column of values, and also enables the four sideways scroll keys.
surface editor_overlay(const skin_colours& skin, bool matrix) {
    surface s = empty_overlay();
    // The panel the editor writes its title, numbers and values on: light in
    // every skin, for the black text.
    fill_block(s, 1, 68, 226, 171, skin.cell);
    frame_block(s, 1, 68, 226, 171, skin.cell_line);
    const int first_x = matrix ? 22 : 32;
    const int last_x = 227;
    // One line more than there are rows, to close the last row. The upright lines have a fixed
    // height of 121, rows 103 to 223, which fits 8 rows (103 + 15 * 8 = 223); another row count
    // needs another height.
    for (int k = 0; k <= EDITOR_CELL_ROWS; ++k) {
        fill_block(s, first_x, 103 + 15 * k, last_x - first_x + 1, 1, skin.cell_line);
    }
    if (matrix) {
        // A cell is 40 pixels wide plus its line. With five columns the last line falls at 22 + 41
        // * 5 = 227, the fixed last_x of the horizontal lines.
        for (int c = 0; c <= EDITOR_CELL_COLUMNS; ++c) {
            fill_block(s, 22 + 41 * c, 103, 1, 121, skin.cell_line);
        }
        fill_block(s, 22, 86, 206, 17, mix(skin.cell, skin.cell_line, 64));  // column numbers
    } else {
        fill_block(s, 32, 103, 1, 121, skin.cell_line);
    }
    // Scroll keys.
    scroll_key(s, on_face(17), arrow_direction::UP, scroll_mark::TO_END, true, skin);
    scroll_key(s, on_face(13), arrow_direction::UP, scroll_mark::PLAIN, true, skin);
    scroll_key(s, on_face(14), arrow_direction::DOWN, scroll_mark::PLAIN, true, skin);
    scroll_key(s, on_face(18), arrow_direction::DOWN, scroll_mark::TO_END, true, skin);
    scroll_key(s, on_face(15), arrow_direction::LEFT, scroll_mark::TO_END, matrix, skin);
    scroll_key(s, on_face(11), arrow_direction::LEFT, scroll_mark::PLAIN, matrix, skin);
    scroll_key(s, on_face(12), arrow_direction::RIGHT, scroll_mark::PLAIN, matrix, skin);
    scroll_key(s, on_face(16), arrow_direction::RIGHT, scroll_mark::TO_END, matrix, skin);
    // The tabs of the variables, unselected.
    fill_block(s, 0, 252, 240, 12, TAB_STRIP);
    for (int k = 0; k < 10; ++k) {
        // The letter tabs must follow one another in the table, A to J from EDITOR_FIRST_TAB on.
        const button_rect r = on_face(EDITOR_FIRST_TAB + k);
        draw_key(s, r, skin.function_key, TAB_STRIP);
        const std::string letter(1, static_cast<char>('A' + k));
        draw_centred_label(s, r.x0, r.y0, rect_width(r), rect_height(r) - 1, letter, LABEL_INK, text_style::LABEL);
    }
    const button_rect ans = on_face(EDITOR_ANSWER_TAB);
    draw_key(s, ans, skin.function_key, TAB_STRIP);
    draw_centred_label(s, ans.x0, ans.y0, rect_width(ans), rect_height(ans) - 1, matrix ? "MAns" : "LAns", LABEL_INK,
                       text_style::LABEL);
    // The keys at the bottom.
    struct bottom_key {
        int index;
        std::string_view label;
        key_role role;
    };
    // Each index is a place in the editor table, not a drawing order; only the operator key's
    // label depends on the editor.
    const std::array<bottom_key, 5> keys{{{8, "Size", key_role::FUNCTION},
                                          {9, "Vars", key_role::FUNCTION},
                                          {6, "Math", key_role::FUNCTION},
                                          {10, matrix ? "[]+" : "{}+", key_role::OPERATOR},
                                          {7, "=", key_role::EQUALS}}};
    for (const bottom_key& k : keys) {
        const button_rect r = on_face(k.index);
        draw_key(s, r, key_colour(skin, k.role), skin.body);
        draw_centred_label(s, r.x0, r.y0, rect_width(r), rect_height(r) - 1, k.label, LABEL_INK, text_style::BOLD);
    }
    return s;
}

// The selected tab, drawn at (40 + 20 i, 252), or (0, 252) for the answer.
surface selected_tab(int width, int tab_left, int tab_width, std::string_view label) {
    // The ground is the strip's own colour rather than see-through, so the picture hides the
    // unselected tab under it.
    surface s = filled(width, 12, TAB_STRIP);
    draw_key(s, tab_left, 1, tab_width, 11, TAB_SELECTED, TAB_STRIP);
    // One column in from each side, clear of the cut corners: a tab at 2 of width 17 covers
    // columns 2 to 18, its mark 3 to 17.
    fill_block(s, tab_left + 1, 1, tab_width - 2, 2, TAB_MARK);
    draw_centred_label(s, tab_left, 2, tab_width, 10, label, BLACK, text_style::LABEL);
    return s;
}

}  // namespace

void draw_editor_faces(picture_book& book) {
    for (const skin_colours& skin : skins) {
        book.add_skinned("LIST_BACKGROUND_GIF", skin, face_plate(skin, display_layout::CALC));
        book.add_skinned("list_gif", skin, editor_overlay(skin, false));
        book.add_skinned("MATRIX_BACKGROUND_GIF", skin, face_plate(skin, display_layout::CALC));
        book.add_skinned("matrix_gif", skin, editor_overlay(skin, true));
    }
    // No skin colour goes into the selected tabs, so one picture of each serves all skins.
    for (int k = 0; k < 10; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        book.add("MATRIX_" + letter, picture_kind::BITMAP, selected_tab(20, 2, 17, letter));
    }
    book.add("MATRIX_ANS", picture_kind::BITMAP, selected_tab(40, 2, 36, "MAns"));
    book.add("LIST_ANS", picture_kind::BITMAP, selected_tab(40, 2, 36, "LAns"));
}

}  // namespace vexlor::picturegen
