#pragma once
// The plot table: ten rows of a start value plus a multiple of a delta,
// with the value of each defined function of the plot type at it. Values
// are kept in a cache of ten rows by six functions, so scrolling by a line
// computes one new row and paging computes all ten.

#include <string_view>

#include "common/bounded_text.h"
#include "core/plot_settings.h"

namespace vexlor {

struct calculator;

// Opens the table for the current plot type: start at xMin with delta 0.1
// for function plots, at tMin with delta tStep for polar and parametric
// plots; the cache is emptied.
void open_plot_table(calculator& calc);

// Fills every cell of the cache that is not valid.
void fill_plot_table(calculator& calc);

// The defined function slots of the current type, in slot order, as table
// columns; returns how many (0-6).
int plot_table_columns(const calculator& calc, int (&slots)[6]);

// Scrolls by one line (down: +delta), shifting the cache so that only the
// new row is computed, or by `pages` pages of ten rows (the cache is
// emptied). False when the start would not change.
bool scroll_plot_table_line(calculator& calc, bool down);
bool scroll_plot_table_pages(calculator& calc, int pages);

// Sets a new start and delta and empties the cache.
void reset_plot_table(calculator& calc, double start, double delta);

// The text of row `row`'s value and of its cell in column slot `slot`: the
// number, or for an undefined value the word of its error ("Overflow",
// "Div by Zero", "Domain", "Syntax", "No Stats Data", "No Stats y Data",
// "Data Type", "No Root Found", "No Intersection Found", "Undefined",
// "Error").
short_text plot_table_row_value(const calculator& calc, int row);
short_text plot_table_cell_text(const calculator& calc, int row, int slot);

// The word a cell shows for an undefined value with error `error_kind`
// (-1: none).
std::string_view table_error_word(int error_kind);

}  // namespace vexlor
