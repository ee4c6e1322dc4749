/*
 * Draws the display's two text lines from a layout computed beforehand. draw_display_lines has the
 * layout worked out with glyph_line_measure, draws the top line and the result line from it,
 * records it and clears the redraw marks. The measuring class and the drawing functions map
 * pictures to glyphs in the same way, so positions in the layout match what is drawn. The alpha
 * line is the exception: it uses the running x position kept by line_put and not the layout.
 */
#include "frontend/render/render_display_lines.h"

#include <array>

#include "core/calculator.h"
#include "expression/entry/key_pictures.h"
#include "frontend/render/glyph.h"
#include "graphics/primitives.h"

namespace vexlor {

namespace {

constexpr int UNIT_NAME_COUNT = 128;  // a conversion key names units by 7-bit indexes
constexpr int RESULT_GLYPH_Y = RESULT_AREA_Y + 1;

struct unit_name_list {
    std::array<std::string_view, UNIT_NAME_COUNT> names{};
};

// The list holds views and not copies, so the unit names in the calculator must not change while
// it is in use.
unit_name_list unit_names_of(const calculator& calc) {
    unit_name_list out;
    for (std::size_t i = 0; i < out.names.size(); ++i) {
        out.names[i] = calc.units.units[i].short_name.view();
    }
    return out;
}

// The mask keeps only the colour bits that WHITE has, dropping anything else stored in the
// setting.
colour display_colour(const calculator& calc) { return calc.display.settings.display_colour & WHITE; }

}  // namespace

// Must use the same name mapping as draw_entry_line, or keys would overlap or leave gaps.
int glyph_line_measure::picture_width(std::string_view picture) const {
    return glyph_width(*calc_, entry_glyph_name(picture));
}

int glyph_line_measure::result_glyph_width(unsigned char c) const { return glyph_width(*calc_, result_glyph_name(c)); }

void draw_entry_line(calculator& calc, surface& target, const entry_line_layout& layout) {
    if (!layout.shown) {
        return;
    }
    // Clears row 0 only; the glyphs below are placed by the layout's own x values and not by
    // line_put.
    line_put(calc, target, {}, true, 0, true, false);
    if (layout.left_arrow) {
        draw_glyph(calc, target, LEFT_ARROW_PICTURE, LEFT_ARROW_X, ENTRY_ARROW_Y, false);
    }
    const unit_name_list units = unit_names_of(calc);
    const key_text_context ctx{calc.settings.mark, units.names};
    const std::span<const key_code> keys = calc.entry.line.view();
    for (int k = 0; k < layout.key_count; ++k) {
        const entry_key_place& place = layout.keys[static_cast<std::size_t>(k)];
        // `place.index` is a position in the entry line, so the line must be unchanged since the
        // layout was made.
        const key_pictures pictures = entry_pictures(keys, static_cast<std::size_t>(place.index), ctx);
        // A key may have several pictures, set side by side: with left 20 and a first glyph 8
        // wide, the second starts at 28. All of them are inverted when the key is at the cursor.
        int x = place.left;
        for (const std::string_view name : pictures.view()) {
            const std::string_view glyph = entry_glyph_name(name);
            draw_glyph(calc, target, glyph, x, ENTRY_AREA_Y, place.at_cursor);
            x += glyph_width(calc, glyph);
        }
    }
    if (layout.underscore) {
        draw_glyph(calc, target, entry_glyph_name(CURSOR_END_PICTURE), layout.underscore_x, ENTRY_AREA_Y, false);
    }
    if (layout.right_arrow) {
        draw_glyph(calc, target, RIGHT_ARROW_PICTURE, RIGHT_ARROW_X, ENTRY_ARROW_Y, false);
    }
}

void draw_result_line(calculator& calc, surface& target, const result_line_layout& layout) {
    if (!layout.shown) {
        return;
    }
    const colour back = display_colour(calc);
    fill_rect(target, back, back, RESULT_AREA_X, RESULT_AREA_Y, RESULT_AREA_X + RESULT_AREA_WIDTH,
              RESULT_AREA_Y + RESULT_AREA_HEIGHT);
    const std::string_view text = calc.entry.result.text.view();
    for (int i = 0; i < layout.glyph_count; ++i) {
        // `first` is the scroll offset: with first 5, glyph 2 shows character 7. The check below
        // ends the line if the text is shorter than the layout expects.
        const std::size_t at = static_cast<std::size_t>(layout.first) + static_cast<std::size_t>(i);
        if (at >= text.size()) {
            break;
        }
        draw_glyph(calc, target, result_glyph_name(static_cast<unsigned char>(text[at])),
                   layout.glyph_x[static_cast<std::size_t>(i)], RESULT_GLYPH_Y, false);
    }
    if (layout.right_button) {
        draw_glyph(calc, target, RESULT_RIGHT_PICTURE, RESULT_RIGHT_X, RESULT_ARROW_Y, false);
    }
    if (layout.left_button) {
        draw_glyph(calc, target, RESULT_LEFT_PICTURE, RESULT_LEFT_X, RESULT_ARROW_Y, false);
    }
}

void draw_alpha_line(calculator& calc, surface& target) {
    // Also sets the line's x position back to 0; without it the text would go on from where the
    // last drawing ended. Row 0 is the entry line's row too, so the alpha text replaces it.
    line_put(calc, target, {}, true, 0, true, false);
    for (const char c : calc.keypad.alpha.text.view()) {
        // The one-character view makes entry_glyph_name choose by character. The result of
        // line_put is ignored, so a glyph that is too wide is skipped and the loop goes on.
        line_put(calc, target, entry_glyph_name(std::string_view(&c, 1)), false, 0, true, false);
    }
    line_put(calc, target, entry_glyph_name(CURSOR_END_PICTURE), false, 0, true, true);
    calc.keypad.alpha_line_to_redraw = false;
}

void draw_display_lines(calculator& calc, surface& target) {
    const glyph_line_measure measure(calc);
    // Both lines are laid out even while the alpha text covers the entry line, because the whole
    // layout is recorded below.
    const display_lines_layout layout = layout_display_lines(calc, measure);
    if (calc.keypad.alpha.active) {
        draw_alpha_line(calc, target);
    } else {
        draw_entry_line(calc, target, layout.entry);
    }
    // The program editor's statement list stands where the result line is.
    if (!calc.entry.result.text.empty() && calc.settings.face != PROG_MODE) {
        draw_result_line(calc, target, layout.result);
    }
    record_drawn_lines(calc, layout);
    // The marks are cleared even if a line was hidden or left out, so it is not asked for again
    // until something changes.
    calc.entry.redraw.entry = false;
    calc.entry.redraw.result = false;
}

}  // namespace vexlor
