/*
 * Keeps a window of table rows over the plot functions and computes only the cells that are
 * missing. Opening, paging and resetting mark the whole cache invalid, while a line scroll shifts
 * it and marks one row; fill_plot_table then evaluates the marked cells column by column, between
 * the begin and end calls of a plot evaluation. The text functions only read the cache, so the
 * fill has to run after a scroll before the new rows show values. Cache columns are function
 * slots, not display columns.
 */
#include "plot/calculate/plot_table.h"

#include <algorithm>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/format_number.h"
#include "plot/render/custom_function.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

constexpr double FUNCTION_TABLE_DELTA = 0.1;
constexpr int TABLE_DIGITS = 4;

// Only the valid flags are cleared; old values and errors stay in the cells, so readers must test
// valid first.
void empty_cache(plot_table_state& t) {
    for (auto& row : t.cache) {
        for (table_cell& c : row) {
            c.valid = false;
        }
    }
}

double row_value(const plot_table_state& t, int row) { return t.start + row * t.delta; }

short_text number_text(const calculator& calc, double v) {
    return format_number(calc.settings, v, NORM, TABLE_DIGITS, false);
}

}  // namespace

void open_plot_table(calculator& calc) {
    const plot_settings& p = calc.settings.plot;
    plot_table_state& t = calc.plot.calculate.table;
    if (p.type == PLOT_FUNCTION) {
        t.start = p.x_min;
        t.delta = FUNCTION_TABLE_DELTA;
    } else {
        t.start = p.t.min;
        t.delta = p.t.step;
    }
    t.evaluations = 0;
    empty_cache(t);
}

// Only the first n entries of `slots` are written. With functions in slots 0 and 3 they are 0 and
// 3, and the result is 2. A 3D plot uses the Function slots.
int plot_table_columns(const calculator& calc, int (&slots)[6]) {
    const plot_type type = calc.settings.plot.type == PLOT_3D ? PLOT_FUNCTION : calc.settings.plot.type;
    int n = 0;
    for (int slot = 0; slot < TABLE_FUNCTIONS; ++slot) {
        if (plot_function(calc, type, slot).defined()) {
            slots[n++] = slot;
        }
    }
    return n;
}

void fill_plot_table(calculator& calc) {
    plot_table_state& t = calc.plot.calculate.table;
    const plot_type type = calc.settings.plot.type == PLOT_3D ? PLOT_FUNCTION : calc.settings.plot.type;
    int slots[6] = {};
    const int columns = plot_table_columns(calc, slots);
    for (int c = 0; c < columns; ++c) {
        const int slot = slots[c];
        bool begun = false;
        for (int row = 0; row < TABLE_ROWS; ++row) {
            table_cell& cell = t.cache[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
            if (cell.valid) {
                continue;
            }
            // The evaluation begins at the first missing cell, so a column that is fully cached
            // costs no compiling and no saving of state.
            if (!begun) {
                begun = plot_evaluation_begin(calc, type, slot);
                if (!begun) {
                    return;  // a plot evaluation is already in progress
                }
            }
            cell.value = plot_evaluate(calc, row_value(t, row));
            // A successful point does not reset last_error, so it is read only when this value is
            // undefined.
            cell.error = is_undefined(cell.value) ? calc.plot.last_error : -1;
            cell.valid = true;
            ++t.evaluations;
        }
        // The end call restores Ans and the variables; without it the begin for the next column
        // would be refused.
        if (begun) {
            plot_evaluation_end(calc);
        }
    }
}

bool scroll_plot_table_line(calculator& calc, bool down) {
    plot_table_state& t = calc.plot.calculate.table;
    const double start = down ? t.start + t.delta : t.start - t.delta;
    // The sum equals the start when delta is 0 or too small to change it, such as 0.1 added to
    // 1e20. The cache is then still right and is kept.
    if (start == t.start) {
        return false;
    }
    t.start = start;
    if (down) {
        // Copying runs from the top so that each row is read before it is overwritten; scrolling
        // up needs the opposite order.
        for (int row = 0; row + 1 < TABLE_ROWS; ++row) {
            t.cache[static_cast<std::size_t>(row)] = t.cache[static_cast<std::size_t>(row + 1)];
        }
        for (table_cell& c : t.cache[TABLE_ROWS - 1]) {
            c.valid = false;
        }
    } else {
        for (int row = TABLE_ROWS - 1; row > 0; --row) {
            t.cache[static_cast<std::size_t>(row)] = t.cache[static_cast<std::size_t>(row - 1)];
        }
        for (table_cell& c : t.cache[0]) {
            c.valid = false;
        }
    }
    return true;
}

bool scroll_plot_table_pages(calculator& calc, int pages) {
    plot_table_state& t = calc.plot.calculate.table;
    // Negative `pages` go back. With delta 0.1, two pages of ten rows move the start by about 2.
    const double start = t.start + pages * TABLE_ROWS * t.delta;
    if (start == t.start) {
        return false;
    }
    t.start = start;
    empty_cache(t);
    return true;
}

void reset_plot_table(calculator& calc, double start, double delta) {
    plot_table_state& t = calc.plot.calculate.table;
    t.start = start;
    t.delta = delta;
    empty_cache(t);
}

short_text plot_table_row_value(const calculator& calc, int row) {
    return number_text(calc, row_value(calc.plot.calculate.table, row));
}

short_text plot_table_cell_text(const calculator& calc, int row, int slot) {
    const table_cell& cell =
        calc.plot.calculate.table.cache[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
    // A cell not yet computed gives an empty text, while a computed but undefined one gives its
    // error word.
    if (!cell.valid || is_undefined(cell.value)) {
        short_text t;
        const std::string_view word = cell.valid ? table_error_word(cell.error) : std::string_view{};
        std::copy(word.begin(), word.end(), t.chars.begin());  // every word is far shorter than the text
        return t;
    }
    return number_text(calc, cell.value);
}

std::string_view table_error_word(int error_kind) {
    switch (error_kind) {
        case -1:
            return "Undefined";
        case ERR_OVERFLOW:
        case 1:
            return "Overflow";
        case ERR_DIVISION_BY_ZERO:
            return "Div by Zero";
        case ERR_MATH:
        case ERR_DOMAIN:
            return "Domain";
        case ERR_INVALID_SYNTAX:
        case ERR_FUNCTION_ARGUMENT_COUNT:
        case ERR_PARENTHESIS_UNBALANCED:
        case ERR_TOHMS_NOT_LAST:
            return "Syntax";
        case ERR_NO_STATS_DATA:
            return "No Stats Data";
        case ERR_NO_STATS_Y_DATA:
            return "No Stats y Data";
        case ERR_DATA_TYPE:
        case ERR_FUNCTION_ARGUMENT_TYPE:
            return "Data Type";
        case ERR_NO_ROOT_FOUND:
            return "No Root Found";
        case ERR_NO_INTERSECTION_FOUND:
            return "No Intersection Found";
        default:
            return "Error";
    }
}

}  // namespace vexlor
