/*
 * Draws the visible part of the program from the top statement down, at the places
 * lay_out_statement gives. The row counter advances by each statement's full height, wrapped rows
 * included, and at the end helps to decide whether the down arrow is needed.
 */
#include "frontend/prog/prog_render.h"

#include <string_view>

#include "core/calculator.h"
#include "frontend/prog/prog_list_layout.h"
#include "frontend/render/glyph.h"

namespace vexlor {

namespace {

constexpr int UP_ARROW_X = 222;
constexpr int UP_ARROW_Y = 47;
constexpr int DOWN_ARROW_Y = 62;
constexpr int ARROW_ROW_DROP = 4;  // the cursor arrow is centred on its row
constexpr std::string_view EMPTY_PROGRAM_TEXT = "Empty Program";

int row_y(int row) { return LIST_TOP + row * LIST_ROW_PITCH; }

void draw_text(calculator& calc, surface& target, std::string_view text, int x, int y) {
    for (const char c : text) {
        const std::string_view name = result_glyph_name(static_cast<unsigned char>(c));
        draw_glyph(calc, target, name, x, y, false);
        x += glyph_width(calc, name);
    }
}

}  // namespace

void draw_statement_list(calculator& calc, surface& target) {
    const program_record& p = calc.program.current;
    const editor_position& e = calc.program.editor;
    if (p.count == 0) {
        draw_text(calc, target, EMPTY_PROGRAM_TEXT, LIST_TEXT_X, row_y(0));
        draw_glyph(calc, target, "right_arrow", LIST_ARROW_X, row_y(0) + ARROW_ROW_DROP, false);
        return;
    }
    int row = 0;
    int i = e.top;
    for (; i <= p.count && row < LIST_ROWS; ++i) {
        const bool selected = i == e.cursor;
        if (selected) {
            draw_glyph(calc, target, "right_arrow", LIST_ARROW_X, row_y(row) + ARROW_ROW_DROP, false);
        }
        // The empty place after the last statement takes one row and shows nothing but the cursor
        // arrow.
        if (i == p.count) {
            ++row;
            break;
        }
        const statement_layout layout = lay_out_statement(calc, i);
        for (int g = 0; g < layout.glyph_count; ++g) {
            const list_glyph& glyph = layout.glyphs[static_cast<std::size_t>(g)];
            // An expression that starts near the bottom may reach past the last row; those rows
            // are cut off.
            if (row + glyph.row < LIST_ROWS) {
                draw_glyph(calc, target, glyph.name, glyph.x, row_y(row + glyph.row), selected);
            }
        }
        row += layout.rows;
    }
    if (e.top > 0) {
        draw_glyph(calc, target, "up_arrow", UP_ARROW_X, UP_ARROW_Y, false);
    }
    // The second test finds a last statement that is cut off: starting at row 6 with three rows it
    // leaves row at 9, although i has reached p.count.
    if (i < p.count || row > LIST_ROWS) {
        draw_glyph(calc, target, "down_arrow", UP_ARROW_X, DOWN_ARROW_Y, false);
    }
}

}  // namespace vexlor
