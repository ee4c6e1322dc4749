#pragma once
// How the program editor's statement list is laid out: eight rows of 17
// pixels from display row 42, each statement "%d: " and its display text;
// an expression statement shows the pictures of its keys and wraps onto
// the following rows. The view keeps the cursor's statement within the
// eight rows, counting the extra rows of wrapped expressions.

#include <array>
#include <string_view>

namespace vexlor {

struct calculator;

inline constexpr int LIST_ROWS = 8;
inline constexpr int LIST_TOP = 42;
inline constexpr int LIST_ROW_PITCH = 17;
inline constexpr int LIST_TEXT_X = 20;       // where a statement's text starts
inline constexpr int LIST_TEXT_RIGHT = 220;  // first column a glyph may not reach (the arrows stand right of it)
inline constexpr int LIST_ARROW_X = 9;       // the cursor's arrow
inline constexpr int LIST_TAP_LEFT = 6;
inline constexpr int LIST_TAP_RIGHT = 232;
inline constexpr int LIST_GLYPH_LIMIT = 400;  // a statement of 100 keys with long names fits

// One glyph of a statement: its bitmap, the row (from the statement's first
// row) and the column it is drawn at.
struct list_glyph {
    std::string_view name;
    int row = 0;
    int x = 0;
};

struct statement_layout {
    std::array<list_glyph, LIST_GLYPH_LIMIT> glyphs{};
    int glyph_count = 0;
    int rows = 1;
};

// The glyphs of statement `index` of the current program (numbered from 1).
// Text that does not fit its row is left out; an expression's key that does
// not fit goes on to the next row.
statement_layout lay_out_statement(calculator& calc, int index);

// The rows statement `index` takes; the place after the last statement
// (the cursor's place when it stands there) takes one row.
int statement_rows(calculator& calc, int index);

// Moves the top row of the view so that the cursor's statement is within
// the eight rows.
void keep_cursor_in_view(calculator& calc);

// The statement (0 ... count, count for the empty place after the last one)
// shown at list row `row` (0-7), or -1 for a row below everything shown.
int statement_at_row(calculator& calc, int row);

// A tap at face point (x, y): within columns 6-232 on a row of the list it
// selects that row's statement. Returns whether it selected one.
bool tap_statement_list(calculator& calc, int x, int y);

}  // namespace vexlor
