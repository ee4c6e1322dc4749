/*
 * Works out which row and column each glyph of a statement takes, and from that keeps the cursor
 * in view and finds the statement under a tap. lay_out_statement holds the wrapping rule;
 * statement_rows takes an expression's height from it, and the view and tap functions add those
 * heights up. Drawing uses the same layout, so a tap selects the statement seen at that row.
 */
#include "frontend/prog/prog_list_layout.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/calculator.h"
#include "expression/entry/key_pictures.h"
#include "frontend/render/glyph.h"
#include "program/format/statement_display.h"

namespace vexlor {

namespace {

constexpr int UNIT_NAME_COUNT = 128;  // a conversion key names units by 7-bit indexes

struct unit_name_list {
    std::array<std::string_view, UNIT_NAME_COUNT> names{};
};

unit_name_list unit_names_of(const calculator& calc) {
    unit_name_list out;
    // Needs at least UNIT_NAME_COUNT entries in calc.units.units.
    for (std::size_t i = 0; i < out.names.size(); ++i) {
        out.names[i] = calc.units.units[i].short_name.view();
    }
    return out;
}

// Puts one glyph at the statement's current place; false when the row is
// full (nothing is put).
bool put_glyph(calculator& calc, statement_layout& out, std::string_view name, int row, int& x) {
    const int w = glyph_width(calc, name);
    // A glyph may end exactly at the limit: at x = 210 a width of 10 fits, a width of 11 does not.
    if (x + w > LIST_TEXT_RIGHT || out.glyph_count >= LIST_GLYPH_LIMIT) {
        return false;
    }
    out.glyphs[static_cast<std::size_t>(out.glyph_count++)] = {name, row, x};
    x += w;
    return true;
}

// Measures a key as a whole, so that its pictures move to the next row together.
int key_width(calculator& calc, const key_pictures& pictures) {
    int w = 0;
    for (const std::string_view name : pictures.view()) {
        w += glyph_width(calc, entry_glyph_name(name));
    }
    return w;
}

}  // namespace

statement_layout lay_out_statement(calculator& calc, int index) {
    statement_layout out;
    const program_record& p = calc.program.current;
    if (index < 0 || index >= p.count) {
        return out;
    }
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%d: ", index + 1);
    int x = LIST_TEXT_X;
    for (const char* c = number.data(); *c != '\0'; ++c) {
        put_glyph(calc, out, result_glyph_name(static_cast<unsigned char>(*c)), 0, x);
    }
    const program_statement& s = p.statements[static_cast<std::size_t>(index)];
    const unit_name_list units = unit_names_of(calc);
    const key_text_context ctx{calc.settings.mark, units.names};
    if (s.code != ST_EXPRESS) {
        for (const char c : statement_display_text(p, index, ctx)) {
            // Stopping at the first misfit matters: a narrower character after it could still fit
            // and would appear out of place.
            if (!put_glyph(calc, out, result_glyph_name(static_cast<unsigned char>(c)), 0, x)) {
                break;
            }
        }
        return out;
    }
    // Wrapped rows start under the first key, to the right of the number.
    const int indent = x;
    int row = 0;
    const std::span<const key_code> keys(s.keys.data(), static_cast<std::size_t>(s.key_count));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const key_pictures pictures = entry_pictures(keys, k, ctx);
        if (pictures.count == 0) {
            continue;
        }
        // Without x > indent, a key wider than a whole row would leave an empty row before it.
        if (x + key_width(calc, pictures) > LIST_TEXT_RIGHT && x > indent) {
            ++row;
            x = indent;
        }
        for (const std::string_view name : pictures.view()) {
            put_glyph(calc, out, entry_glyph_name(name), row, x);
        }
    }
    out.rows = row + 1;
    return out;
}

int statement_rows(calculator& calc, int index) {
    const program_record& p = calc.program.current;
    if (index < 0 || index >= p.count || p.statements[static_cast<std::size_t>(index)].code != ST_EXPRESS) {
        return 1;
    }
    return lay_out_statement(calc, index).rows;
}

void keep_cursor_in_view(calculator& calc) {
    editor_position& e = calc.program.editor;
    const int count = calc.program.current.count;
    e.cursor = std::clamp(e.cursor, 0, count);
    e.top = std::clamp(e.top, 0, count);
    if (e.cursor < e.top) {
        e.top = e.cursor;
        return;
    }
    // With one-row statements, top 0 and cursor 8 make nine rows, so top becomes 1. The second
    // condition ends the loop when the cursor's statement alone is taller than the list.
    for (;;) {
        int rows = 0;
        for (int i = e.top; i <= e.cursor; ++i) {
            rows += statement_rows(calc, i);
        }
        if (rows <= LIST_ROWS || e.top >= e.cursor) {
            return;
        }
        ++e.top;
    }
}

int statement_at_row(calculator& calc, int row) {
    const program_record& p = calc.program.current;
    int first = 0;
    for (int i = calc.program.editor.top; i <= p.count; ++i) {
        const int rows = statement_rows(calc, i);
        // With heights 1, 3, 1 from the top, rows 1 to 3 all give the second statement.
        if (row < first + rows) {
            return i;
        }
        first += rows;
    }
    return -1;
}

bool tap_statement_list(calculator& calc, int x, int y) {
    if (x < LIST_TAP_LEFT || x > LIST_TAP_RIGHT || y < LIST_TOP || y >= LIST_TOP + LIST_ROWS * LIST_ROW_PITCH) {
        return false;
    }
    // The lowest accepted y is 177, and (177 - 42) / 17 = 7, the last row.
    const int statement = statement_at_row(calc, (y - LIST_TOP) / LIST_ROW_PITCH);
    if (statement < 0) {
        return false;
    }
    calc.program.editor.cursor = statement;
    // The tapped statement may run on below the last row.
    keep_cursor_in_view(calc);
    return true;
}

}  // namespace vexlor
