/*
 * Paints the LIST and MATRIX faces from the current variable and its window position. Both draw
 * functions keep the same order: cursor repair, background and face pictures, tab, title and size,
 * the visible rows, the cursor line, and last the blank result area. That order is also the
 * stacking order, because later drawing covers earlier. Matrix cells and real list elements get
 * their text from cell_number_text, while complex list elements are shortened step by step in
 * list_value_text.
 */
#include "frontend/editors/editor_render.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "core/calculator.h"
#include "format/format_number.h"
#include "frontend/render/glyph.h"
#include "frontend/render/glyph_small_number.h"
#include "frontend/render/render_pictures.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "listmatrix/editor/editor_window.h"

namespace vexlor {

namespace {

constexpr bool TRANSPARENT = true;
constexpr bool OPAQUE = false;
constexpr bool ADJUST = true;
constexpr bool PER_SKIN = true;

// Row k starts at 103 + 15k: the eighth row, k = 7, starts at 208 and ends on the grid line at
// 223, just above the cursor line at 229.
constexpr int ROW_HEIGHT = 15;
constexpr int FIRST_ROW_Y = 103;
constexpr int VALUE_DY = 5;  // the small-number text stands 5 pixels below the row's top line
constexpr int TAB_Y = 252;
constexpr int TITLE_X = 7, TITLE_Y = 72, SIZE_X = 222;
constexpr int CURSOR_LINE_X = 10, CURSOR_LINE_Y = 229;
// Neighbouring columns share a grid line: column 0 is framed from x 22 to 63, column 1 from 63 to
// 104.
constexpr int MATRIX_CELL_WIDTH = 41;
constexpr int FLOAT_DIGITS = 10;
constexpr int FIRST_SCIENTIFIC_DIGITS = 8;

using line_text = bounded_text<120>;

// Formats into a fixed buffer returned by value; vsnprintf cuts a longer text and still ends it
// with a null. The attribute lets the compiler check the arguments against the format.
[[gnu::format(printf, 1, 2)]] line_text printed(const char* format, ...) {
    line_text t;
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(t.chars.data(), t.chars.size(), format, args);
    va_end(args);
    return t;
}

// The mask keeps only the bits that WHITE has, so other bits in the stored setting cannot reach
// the drawing calls.
colour display_colour(const calculator& calc) { return calc.display.settings.display_colour & WHITE; }

void serif(calculator& calc, surface& s, std::string_view str, int x, int y, text_format format) {
    text(calc.system(), s, str, x, y, true, false, format);
}

void draw_tab(calculator& calc, surface& s, int variable, std::string_view answer_tab) {
    if (variable == LIST_ANSWER) {
        draw_glyph(calc, s, answer_tab, 0, TAB_Y, false);
        return;
    }
    static constexpr std::array<std::string_view, 10> TABS{"MATRIX_A", "MATRIX_B", "MATRIX_C", "MATRIX_D", "MATRIX_E",
                                                           "MATRIX_F", "MATRIX_G", "MATRIX_H", "MATRIX_I", "MATRIX_J"};
    // The tabs stand 20 pixels apart from x 40: variable 0 at 40, variable 9 at 220. The answer
    // variable must have returned above, since TABS has ten entries and is indexed unchecked.
    draw_glyph(calc, s, TABS[static_cast<std::size_t>(variable)], 40 + 20 * variable, TAB_Y, false);
}

// The cursor of row k: the row's box between the grid lines filled with the
// display colour, framed in black on the grid lines (columns frame_left to
// frame_right, both inclusive).
void draw_cursor_box(calculator& calc, surface& s, int frame_left, int frame_right, int k) {
    const int top = FIRST_ROW_Y + ROW_HEIGHT * k;
    fill_rect(s, display_colour(calc), BLACK, frame_left, top, frame_right + 1, top + ROW_HEIGHT + 1);
}

// The digits argument matters only in the scientific form; the other form uses FLOAT_DIGITS, which
// is why list_value_text can pass 0 with it.
short_text part_text(const calculator& calc, double x, bool scientific, int digits) {
    return scientific ? format_number(calc.settings, x, SCIENTIFIC, digits, false)
                      : format_number(calc.settings, x, NORM, FLOAT_DIGITS, false);
}

line_text complex_text(const calculator& calc, calc_value v, bool scientific, int digits) {
    const short_text re = part_text(calc, v.re, scientific, digits);
    const short_text im = part_text(calc, v.im, scientific, digits);
    const std::string_view im_view = im.view();
    // The sign is read from the formatted text, so the joint matches what is printed: 3 and 2 give
    // "3+2i", 3 and -2 give "3-2i" with no plus added.
    const bool negative = !im_view.empty() && im_view.front() == '-';
    return printed("%.*s%s%.*si", static_cast<int>(re.view().size()), re.view().data(), negative ? "" : "+",
                   static_cast<int>(im_view.size()), im_view.data());
}

// Step 8: the result area, on which the display lines are drawn next.
void fill_result_area(const calculator& calc, surface& s) {
    const colour back = display_colour(calc);
    // Fill and frame have the same colour, so no border shows.
    fill_rect(s, back, back, 7, 6, 234, 48);
}

}  // namespace

short_text list_value_text(calculator& calc, calc_value v, int room) {
    // Only a complex element is measured against room; a real one is left to cell_number_text.
    if (v.im == 0.0) {
        return cell_number_text(calc, v.re, false, true);
    }
    line_text t = complex_text(calc, v, false, 0);
    // Runs only when the first text is too wide, then drops one digit a turn from 8. The text with
    // 0 digits is kept even if it is still wider than room.
    for (int digits = FIRST_SCIENTIFIC_DIGITS; digits >= 0 && small_text_width(calc, t.view()) > room; --digits) {
        t = complex_text(calc, v, true, digits);
    }
    short_text out;
    // The copy stops one character short of the capacity of out, leaving space for a terminator.
    const std::string_view view = t.view().substr(0, out.chars.size() - 1);
    std::copy(view.begin(), view.end(), out.chars.begin());
    return out;
}

void draw_list_editor(calculator& calc, surface& s) {
    // The cursor line below indexes elements with cursor_row and makes no check of its own, so the
    // repair has to come first.
    repair_list_cursor(calc);
    const int variable = calc.listmatrix.lists.editor_current;
    const list_var& list = current_list_var(calc);
    const list_editor_position& p = current_list_position(calc);
    draw_face_picture(calc, s, "LIST_BACKGROUND_GIF", 0, 0, OPAQUE, ADJUST, PER_SKIN);
    draw_face_picture(calc, s, "list_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    draw_tab(calc, s, variable, "LIST_ANS");
    const line_text title = variable == LIST_ANSWER ? printed("%s", "List Answer") : printed("List %c", 'A' + variable);
    serif(calc, s, title.view(), TITLE_X, TITLE_Y, TEXT_LEFT);
    const line_text size = list.defined ? printed("Size: %d", list.rows()) : printed("%s", "Size: Undefined");
    serif(calc, s, size.view(), SIZE_X, TITLE_Y, TEXT_RIGHT);
    for (int k = 0; k < EDITOR_ROWS_SHOWN; ++k) {
        // Rows count from 0 but are labelled from 1: with top_row 4, k = 3 is row 7, labelled 8.
        // The labels go on past the end of the list and appear for an undefined one too.
        const int row = p.top_row + k;
        const int y = FIRST_ROW_Y + ROW_HEIGHT * k;
        serif(calc, s, printed("%d", row + 1).view(), 29, y, TEXT_RIGHT);
        // The box is filled, so it has to be drawn before the value or it would cover it.
        if (list.defined && row == p.cursor_row) {
            draw_cursor_box(calc, s, 32, 228, k);
        }
        // last_row is itself a valid index, hence <=.
        if (list.defined && row <= list.last_row) {
            const short_text v = list_value_text(calc, list.elements[static_cast<std::size_t>(row)], LIST_ROW_ROOM);
            draw_small_text(calc, s, v.view(), 221, y + VALUE_DY, true, false);
        }
    }
    if (list.defined) {
        // The value starts where the label ends: the width returned by draw_small_text is added to
        // the label's own x.
        const int at = CURSOR_LINE_X + draw_small_text(calc, s, printed("%d=", p.cursor_row + 1).view(), CURSOR_LINE_X,
                                                       CURSOR_LINE_Y, false, false);
        const short_text v =
            list_value_text(calc, list.elements[static_cast<std::size_t>(p.cursor_row)], WIDE_CELL_WIDTH);
        draw_small_text(calc, s, v.view(), at, CURSOR_LINE_Y, false, false);
    }
    fill_result_area(calc, s);
}

void draw_matrix_editor(calculator& calc, surface& s) {
    // As in the list face, the cursor line reads the cell at the cursor unchecked and depends on
    // this repair.
    repair_matrix_cursor(calc);
    const int variable = calc.listmatrix.matrices.editor_current;
    const matrix_var& m = current_matrix_var(calc);
    const matrix_editor_position& p = current_matrix_position(calc);
    draw_face_picture(calc, s, "MATRIX_BACKGROUND_GIF", 0, 0, OPAQUE, ADJUST, PER_SKIN);
    draw_face_picture(calc, s, "matrix_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    draw_tab(calc, s, variable, "MATRIX_ANS");
    const line_text title =
        variable == MATRIX_ANSWER ? printed("%s", "Matrix Answer") : printed("Matrix %c", 'A' + variable);
    serif(calc, s, title.view(), TITLE_X, TITLE_Y, TEXT_LEFT);
    const line_text size = m.defined ? printed("Size: %dx%d", m.rows(), m.cols()) : printed("%s", "Size: Undefined");
    serif(calc, s, size.view(), SIZE_X, TITLE_Y, TEXT_RIGHT);
    for (int c = 0; c < EDITOR_COLUMNS_SHOWN; ++c) {
        // Column numbers follow the horizontal window: with left_col 3 the first heading is 4.
        serif(calc, s, printed("%d", p.left_col + c + 1).view(), 57 + MATRIX_CELL_WIDTH * c, 87, TEXT_RIGHT);
    }
    for (int k = 0; k < EDITOR_ROWS_SHOWN; ++k) {
        const int row = p.top_row + k;
        const int y = FIRST_ROW_Y + ROW_HEIGHT * k;
        serif(calc, s, printed("%d", row + 1).view(), 18, y, TEXT_RIGHT);
        for (int c = 0; c < EDITOR_COLUMNS_SHOWN; ++c) {
            const int col = p.left_col + c;
            const int left = 22 + MATRIX_CELL_WIDTH * c;
            if (m.defined && row == p.cursor_row && col == p.cursor_col) {
                draw_cursor_box(calc, s, left, left + MATRIX_CELL_WIDTH, k);
            }
            // Both indices are tested because the window can reach past the matrix on either side;
            // such cells stay blank.
            if (m.defined && row <= m.last_row && col <= m.last_col) {
                const short_text v = cell_number_text(calc, m.at(row, col), false, false);
                draw_small_text(calc, s, v.view(), 61 + MATRIX_CELL_WIDTH * c, y + VALUE_DY, true, false);
            }
        }
    }
    if (m.defined) {
        const line_text at_text = printed("%d,%d=", p.cursor_row + 1, p.cursor_col + 1);
        const int at =
            CURSOR_LINE_X + draw_small_text(calc, s, at_text.view(), CURSOR_LINE_X, CURSOR_LINE_Y, false, false);
        // The last argument differs from the grid cells above, asking for the wide form the cursor
        // line has space for.
        const short_text v = cell_number_text(calc, m.at(p.cursor_row, p.cursor_col), false, true);
        draw_small_text(calc, s, v.view(), at, CURSOR_LINE_Y, false, false);
    }
    // Blanks the area last, so the display lines must be drawn after this function returns.
    fill_result_area(calc, s);
}

}  // namespace vexlor
