/*
 * Works out which keys of the entry line and which characters of the result line fit the display,
 * and the x of each. Layout only reads the calculator: widths are asked from the line_measure,
 * keys are dropped on the left until the cursor fits, and the rest is placed rightwards until the
 * width runs out. record_drawn_lines then writes the tap table and the cut flag back, so it must
 * get the layout that was really drawn.
 */
#include "expression/entry/entry_layout.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "expression/entry/key_pictures.h"

namespace vexlor {

namespace {

inline constexpr int UNIT_NAME_COUNT = 128;  // a conversion key carries 7-bit unit indexes

bool face_shows_lines(calc_face face) { return face != PLOT_MODE && face != PERIODIC_MODE; }

// Both arrays are indexed by position in the line, so a key without pictures keeps its slot with
// width 0.
struct key_widths {
    std::array<int, ENTRY_KEY_ROOM> width{};
    std::array<bool, ENTRY_KEY_ROOM> drawn{};  // the key has pictures
};

key_widths measure_keys(const calculator& calc, const line_measure& measure) {
    std::array<std::string_view, UNIT_NAME_COUNT> unit_names{};
    for (std::size_t i = 0; i < unit_names.size(); ++i) {
        unit_names[i] = calc.units.units[i].short_name.view();
    }
    const key_text_context ctx{calc.settings.mark, unit_names};
    const std::span<const key_code> keys = calc.entry.line.view();
    key_widths out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const key_pictures pictures = entry_pictures(keys, i, ctx);
        for (const std::string_view name : pictures.view()) {
            // A negative measure counts as 0, so it cannot pull the keys after it to the left.
            out.width[i] += std::max(measure.picture_width(name), 0);
        }
        out.drawn[i] = pictures.count > 0;
    }
    return out;
}

// The first key to draw so that the key at the cursor (or the end cursor)
// is in view.
int first_key_for_cursor(const entry_line& line, const key_widths& w, int end_width, bool& hidden_before) {
    // The end cursor has no entry among the key widths, so its own picture width is reserved
    // instead.
    const int cursor = std::clamp(line.cursor, 0, line.count);
    int used = cursor == line.count ? end_width : w.width[static_cast<std::size_t>(cursor)];
    hidden_before = false;
    // With 30 keys of 10 pixels, the cursor at the end and an end picture of 6, 19 keys bring the
    // sum to 196 and a 20th would make 206, so drawing starts at key 11.
    for (int k = cursor - 1; k >= 0; --k) {
        const int width = w.width[static_cast<std::size_t>(k)];
        if (used + width > LINE_TEXT_WIDTH) {
            hidden_before = true;
            return k + 1;
        }
        used += width;
    }
    return 0;
}

entry_line_layout layout_entry(const calculator& calc, const line_measure& measure) {
    entry_line_layout out;
    out.shown = face_shows_lines(calc.settings.face);
    if (!out.shown) {
        return out;
    }
    const entry_line& line = calc.entry.line;
    const key_widths w = measure_keys(calc, measure);
    const int end_width = std::max(measure.picture_width(CURSOR_END_PICTURE), 0);
    out.with_cursor = line.cursor_shown && calc.settings.face != PROG_MODE;
    if (out.with_cursor) {
        out.first = first_key_for_cursor(line, w, end_width, out.left_arrow);
    }
    int x = 0;
    int i = out.first;
    for (; i < line.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A sum of exactly 202 still fits.
        if (x + w.width[k] > LINE_TEXT_WIDTH) {
            out.right_arrow = true;
            break;
        }
        // Only the place list skips a key here; x moves on regardless, so later keys keep their
        // positions.
        if (w.drawn[k] && out.key_count < ENTRY_HIT_LIMIT) {
            out.keys[static_cast<std::size_t>(out.key_count++)] = {i, LINE_TEXT_X + x, w.width[k],
                                                                   out.with_cursor && i == line.cursor};
        }
        x += w.width[k];
    }
    // i reaches line.count only when no key was cut.
    if (out.with_cursor && i == line.count && line.cursor == line.count) {
        // first_key_for_cursor has already reserved this width, so the cut happens only when the
        // end picture alone is wider than the line.
        if (x + end_width > LINE_TEXT_WIDTH) {
            out.right_arrow = true;
        } else {
            out.underscore = true;
            out.underscore_x = LINE_TEXT_X + x;
        }
    }
    return out;
}

result_line_layout layout_result(const calculator& calc, const line_measure& measure) {
    result_line_layout out;
    const std::string_view text = calc.entry.result.text.view();
    out.shown = face_shows_lines(calc.settings.face) && !(calc.errors.program_running && text.empty());
    if (!out.shown) {
        return out;
    }
    // A scroll offset past the end of the text is pulled back to its length, which draws no
    // characters but keeps the index valid.
    out.first = std::clamp(calc.entry.result.scroll, 0, static_cast<int>(text.size()));
    out.left_button = out.first > 0;
    int x = 0;
    for (std::size_t i = static_cast<std::size_t>(out.first); i < text.size(); ++i) {
        const int width = std::max(measure.result_glyph_width(static_cast<unsigned char>(text[i])), 0);
        if (x + width > LINE_TEXT_WIDTH) {
            out.right_button = true;
            break;
        }
        out.glyph_x[static_cast<std::size_t>(out.glyph_count++)] = LINE_TEXT_X + x;
        x += width;
    }
    return out;
}

}  // namespace

display_lines_layout layout_display_lines(const calculator& calc, const line_measure& measure) {
    return {layout_entry(calc, measure), layout_result(calc, measure)};
}

void record_drawn_lines(calculator& calc, const display_lines_layout& layout) {
    entry_line& line = calc.entry.line;
    // A hidden entry line has no placed keys, so this also clears the old tap places when the face
    // changes.
    line.hit_count = 0;
    for (int i = 0; i < layout.entry.key_count && i < ENTRY_HIT_LIMIT; ++i) {
        const entry_key_place& place = layout.entry.keys[static_cast<std::size_t>(i)];
        // The right column is inclusive: a key at 20 with width 8 covers 20 to 27. A key of width
        // 0 gets a right end before its left and covers no column.
        line.hits[static_cast<std::size_t>(line.hit_count++)] = {place.left, place.left + place.width - 1, place.index};
    }
    calc.entry.result.cut = layout.result.right_button;
}

}  // namespace vexlor
