/*
 * Writes labels as rows of small pictures, one for the label and one for each character of its
 * value. Each drawing step takes the column to start at and returns the column after what it drew,
 * and the next picture continues from there. Pictures are decoded on first use and kept in a cache
 * in the calculator's plot state. An undefined value is replaced by a single picture naming the
 * kind of error.
 */
#include "plot/render/plot_labels.h"

#include <array>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/format_number.h"
#include "graphics/gif_decoder.h"
#include "plot/render/custom_function.h"

namespace vexlor {

namespace {

constexpr std::array<std::string_view, 10> DIGITS{"SMALL_0", "SMALL_1", "SMALL_2", "SMALL_3", "SMALL_4",
                                                  "SMALL_5", "SMALL_6", "SMALL_7", "SMALL_8", "SMALL_9"};

// A character outside this set still gets a picture, "SMALL_ERROR", so it shows up in the label
// instead of vanishing.
std::string_view character_picture(char c) {
    if (c >= '0' && c <= '9') {
        return DIGITS[static_cast<std::size_t>(c - '0')];
    }
    switch (c) {
        case '-':
            return "SMALL_MINUS";
        case '+':
            return "SMALL_PLUSS";
        case '.':
            return "SMALL_DP";
        case ',':
            return "SMALL_COMMA";
        case 'e':
        case 'E':
            return "SMALL_E";
        default:
            return "SMALL_ERROR";
    }
}

// The decoded bitmap of a label picture, kept once decoded; nullptr when
// the calculator has no pictures or the picture is missing.
const surface* label_bitmap(calculator& calc, std::string_view name) {
    if (calc.display.resources == nullptr) {
        return nullptr;
    }
    label_cache& cache = calc.plot.labels;
    // Entries are matched by name among the first count only; what lies beyond is left over from
    // before a restart.
    for (int i = 0; i < cache.count; ++i) {
        if (cache.names[static_cast<std::size_t>(i)] == name) {
            const surface& b = cache.bitmaps[static_cast<std::size_t>(i)];
            return b.absent() ? nullptr : &b;
        }
    }
    const picture_env env{calc.system(), *calc.display.resources, picture_look{}};
    std::optional<surface> decoded = load_bitmap(env, name);
    // A failed load is not cached, so a missing picture is looked for again at each draw.
    if (!decoded.has_value()) {
        return nullptr;
    }
    if (cache.count >= LABEL_CACHE_SIZE) {
        cache.count = 0;  // far more names than the plot has: start again
    }
    const auto at = static_cast<std::size_t>(cache.count++);
    cache.names[at] = name;
    cache.bitmaps[at] = std::move(*decoded);
    // The entry can be overwritten once the cache starts again, so use the pointer before looking
    // up another picture.
    return &cache.bitmaps[at];
}

int put_picture(calculator& calc, surface& s, std::string_view name, int x, int y) {
    const surface* b = label_bitmap(calc, name);
    // A missing picture takes up no room: the next one starts at the same column.
    if (b == nullptr) {
        return x;
    }
    copy_surface(s, x, y, *b, 0, 0, b->width, b->height);
    return x + b->width;
}

}  // namespace

int draw_plot_picture(calculator& calc, surface& s, std::string_view name, int x, int y) {
    return put_picture(calc, s, name, x, y);
}

std::string_view error_word_picture(int error_kind) {
    // ERR_OVERFLOW and 1 are separate cases, so the constant must differ from 1 or the switch will
    // not compile. Kinds not listed fall back to the general word.
    switch (error_kind) {
        case -1:
            return "SMALL_UNDEFINED";
        case ERR_OVERFLOW:
        case 1:
            return "SMALL_OVERFLOW";
        case ERR_DIVISION_BY_ZERO:
            return "SMALL_DIV_BY_ZERO";
        case ERR_MATH:
        case ERR_DOMAIN:
            return "SMALL_DOMAIN";
        case ERR_INVALID_SYNTAX:
        case ERR_FUNCTION_ARGUMENT_COUNT:
        case ERR_PARENTHESIS_UNBALANCED:
        case ERR_TOHMS_NOT_LAST:
            return "SMALL_SYNTAX_ERROR";
        case ERR_NO_STATS_DATA:
        case ERR_NO_STATS_Y_DATA:
            return "SMALL_NO_DATA";
        case ERR_DATA_TYPE:
        case ERR_FUNCTION_ARGUMENT_TYPE:
            return "SMALL_DATA_TYPE";
        case ERR_NO_ROOT_FOUND:
            return "SMALL_NO_ROOT_FOUND";
        case ERR_NO_INTERSECTION_FOUND:
            return "SMALL_NO_INTERSECT_FOUND";
        default:
            return "SMALL_ERROR";
    }
}

int draw_plot_label(calculator& calc, surface& s, std::string_view label, double value, int error_kind, int x, int y) {
    if (calc.display.resources == nullptr) {
        return x;
    }
    int at = put_picture(calc, s, label, x, y);
    // Tested before formatting, so the undefined value is never written out as digits. A defined
    // value ignores error_kind.
    if (is_undefined(value)) {
        return put_picture(calc, s, error_word_picture(error_kind), at, y);
    }
    const short_text text = format_number(calc.settings, value, NORM, 10, false);
    // The text "-2.5" becomes "SMALL_MINUS", "SMALL_2", "SMALL_DP" and "SMALL_5", each moving the
    // column on by its own width.
    for (const char c : text.view()) {
        at = put_picture(calc, s, character_picture(c), at, y);
    }
    return at;
}

// The rows are 9 apart. The spacings are the caller's, as draw_grid_and_axes returns them, and are
// ignored for a 3D plot.
void draw_range_labels(calculator& calc, surface& s, double x_spacing, double y_spacing) {
    const plot_settings& p = calc.settings.plot;
    draw_plot_label(calc, s, "SMALL_XMIN", p.x_min, -1, 2, 2);
    draw_plot_label(calc, s, "SMALL_XMAX", p.x_max, -1, 2, 11);
    draw_plot_label(calc, s, "SMALL_YMIN", p.y_min, -1, 2, 20);
    draw_plot_label(calc, s, "SMALL_YMAX", p.y_max, -1, 2, 29);
    if (p.type != PLOT_3D) {
        draw_plot_label(calc, s, "SMALL_XDIV", x_spacing, -1, 2, 38);
        draw_plot_label(calc, s, "SMALL_YDIV", y_spacing, -1, 2, 47);
    }
}

}  // namespace vexlor
