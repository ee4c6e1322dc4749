#pragma once
// The faces of the list and matrix editors: the face pictures, the tab of the
// variable shown, its name and size, eight rows (by five columns) of values
// in small-number text with their row (and column) numbers, the cursor, and
// the cursor line with the cursor's value in full.

#include <string_view>

#include "common/bounded_text.h"
#include "core/value.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// Widths of the value fields, in pixels: a list row and the cursor line
// (the wide field), and a matrix cell.
inline constexpr int LIST_ROW_ROOM = 120;

// Draws the LIST face (draw_list_editor) or the MATRIX face
// (draw_matrix_editor) without the mode line and the display lines, which
// the face composition adds. The cursor is repaired first (a cursor outside
// the variable goes back to the first row or cell).
void draw_list_editor(calculator& calc, surface& s);
void draw_matrix_editor(calculator& calc, surface& s);

// The small-number text of a list element in at most `room` pixels: Float
// with 10 digits, else Scientific with 8 ... 0 digits, the first that fits;
// a complex element as "a+bi" with both parts in the same form.
short_text list_value_text(calculator& calc, calc_value v, int room);

}  // namespace vexlor
