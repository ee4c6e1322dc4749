/*
 * Turns a number into text narrow enough for an editor cell and draws such text from small
 * bitmaps. cell_number_text formats the value, measures it with small_text_width and falls back to
 * ever shorter scientific forms. For normal cells the form chosen goes into a cache in the
 * calculator, so a later request for the same value formats once and measures nothing. Measuring
 * and drawing take their bitmap names from the same lookup, which keeps the measured width equal
 * to the drawn one.
 */
#include "frontend/render/glyph_small_number.h"

#include <array>

#include "core/calculator.h"
#include "format/format_number.h"
#include "frontend/render/glyph.h"

namespace vexlor {

namespace {

constexpr std::array<std::string_view, 10> SMALL_DIGITS{"SMALL_0", "SMALL_1", "SMALL_2", "SMALL_3", "SMALL_4",
                                                        "SMALL_5", "SMALL_6", "SMALL_7", "SMALL_8", "SMALL_9"};

constexpr int FLOAT_CELL_DIGITS = 10;
constexpr int FIRST_SCIENTIFIC_DIGITS = 8;

struct cell_format {
    bool scientific = false;
    int digits = 0;
};

// A scientific choice wins over `current_format`, and `f.digits` counts only then. A default
// cell_format therefore means the first, unshortened attempt.
short_text format_cell(const calculator& calc, double value, bool current_format, cell_format f) {
    const settings_state& s = calc.settings;
    if (f.scientific) {
        return format_number(s, value, SCIENTIFIC, f.digits, false);
    }
    if (current_format) {
        return format_number(s, value, s.format, s.decimal_digits, false);
    }
    return format_number(s, value, NORM, FLOAT_CELL_DIGITS, false);
}

// The match is exact equality, so 0.0 and -0.0 share one entry, while a NaN is never found and is
// measured again on each call.
cell_format_entry* find_cached(cell_format_cache& cache, double value) {
    for (int i = 0; i < cache.count; ++i) {
        cell_format_entry& e = cache.entries[static_cast<std::size_t>(i)];
        if (e.value == value) {
            return &e;
        }
    }
    return nullptr;
}

// The slot for a new entry: the next free one, or a random one of a full
// cache (xorshift, its state kept in the cache).
cell_format_entry& slot_for_new(cell_format_cache& cache) {
    // The count goes up before the slot is filled, so the caller must write the entry at once or
    // find_cached would read a stale one.
    if (cache.count < CELL_FORMAT_CACHE_SIZE) {
        return cache.entries[static_cast<std::size_t>(cache.count++)];
    }
    // The state must not be zero: xorshift turns 0 into 0, and slot 0 would then be replaced each
    // time.
    std::uint32_t x = cache.replace_state;
    x ^= x << 13U;
    x ^= x >> 17U;
    x ^= x << 5U;
    cache.replace_state = x;
    return cache.entries[x % static_cast<std::uint32_t>(CELL_FORMAT_CACHE_SIZE)];
}

}  // namespace

std::string_view small_number_bitmap(const calculator& calc, unsigned char c) {
    if (c >= '0' && c <= '9') {
        return SMALL_DIGITS[static_cast<std::size_t>(c - '0')];
    }
    switch (c) {
        case '(':
            return "SMALL_START_PAREN";
        case ')':
            return "SMALL_END_PAREN";
        case '+':
            return "SMALL_PLUSS";
        case ',':
            return "SMALL_COMMA";
        case '-':
            return "SMALL_MINUS";
        case '.':
            return "SMALL_DP";
        case '=':
            return "SMALL_EQUAL";
        case 'E':
        case 'e':
            return "SMALL_E";
        case '^':
            return "SMALL_E_TO_X";
        case 'i':
            return "SMALL_IMAG";
        default:
            calc.system().message_box(SMALL_CHARACTER_CAPTION, SMALL_CHARACTER_TEXT, box_icon::WARNING);
            return {};
    }
}

int small_text_width(calculator& calc, std::string_view text) {
    int width = 0;
    for (const char c : text) {
        const std::string_view name = small_number_bitmap(calc, static_cast<unsigned char>(c));
        if (!name.empty()) {
            width += glyph_width(calc, name);
        }
    }
    return width;
}

int draw_small_text(calculator& calc, surface& target, std::string_view text, int x, int y, bool right_aligned,
                    bool invert) {
    const int width = small_text_width(calc, text);
    // With x = 100 and a width of 24, right-aligned text starts at 76 and its last column is 99.
    int at = right_aligned ? x - width : x;
    for (const char c : text) {
        const std::string_view name = small_number_bitmap(calc, static_cast<unsigned char>(c));
        if (!name.empty()) {
            draw_glyph(calc, target, name, at, y, invert);
            at += glyph_width(calc, name);
        }
    }
    return width;
}

short_text cell_number_text(calculator& calc, double value, bool current_format, bool wide) {
    cell_format_cache& cache = calc.display.cell_formats;
    if (!wide) {
        if (const cell_format_entry* e = find_cached(cache, value)) {
            return format_cell(calc, value, current_format, cell_format{e->scientific, e->digits});
        }
    }
    const int room = wide ? WIDE_CELL_WIDTH : CELL_WIDTH;
    cell_format chosen{};
    short_text text = format_cell(calc, value, current_format, chosen);
    // `chosen` and `text` change together in the loop, so the entry cached below describes the
    // text returned. If 8 and 7 digits are too wide and 6 fit, the loop stops with {true, 6}; if
    // nothing fits it ends with the 0-digit text.
    if (small_text_width(calc, text.view()) > room) {
        for (int digits = FIRST_SCIENTIFIC_DIGITS; digits >= 0; --digits) {
            chosen = cell_format{true, digits};
            text = format_cell(calc, value, current_format, chosen);
            if (small_text_width(calc, text.view()) <= room) {
                break;
            }
        }
    }
    // A form that fits 120 pixels may be too wide for 38, so a wide result must not reach the
    // cache that normal cells read.
    if (!wide) {
        cell_format_entry& e = slot_for_new(cache);
        e = cell_format_entry{value, chosen.scientific, chosen.digits};
    }
    return text;
}

}  // namespace vexlor
