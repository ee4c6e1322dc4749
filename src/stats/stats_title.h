#pragma once
// The main window's title: the product name and what the current view
// counts. The statistics form shows the number of points and, in
// two-variable mode, which value the data key expects next; the list and
// matrix views show the variable and the editor's cursor.

#include <string_view>

#include "common/bounded_text.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view PRODUCT_NAME = "Vexlor";

// Variable number of the answer in the list and matrix title forms; 0-9 are
// the letters A-J.
inline constexpr int TITLE_ANSWER_VARIABLE = 10;

// "Vexlor (n=%d)", or "Vexlor (n=%d, x)" / "Vexlor (n=%d, y)" in
// two-variable mode.
short_text stats_title_text(const calculator& calc);
// "Vexlor (%c[%d,%d])" with the letter and the 0-based row and column plus 1,
// "Vexlor (M Ans[%d,%d])" for the answer; "[Undefined]" when the matrix is
// not defined.
short_text matrix_title_text(int variable, bool defined, int row, int col);
// "Vexlor (%c{%d})", "Vexlor (L Ans{%d})", or "{Undefined}" likewise.
short_text list_title_text(int variable, bool defined, int row);

// After a change of the data: the installed title refresh of the front end
// when there is one, else the statistics form. Nothing while a program runs.
void update_window_title(calculator& calc);

}  // namespace vexlor
