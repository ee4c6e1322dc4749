#pragma once
// Which list and which matrix the list and matrix editors show. Where the
// editor stands inside each variable (top row, cursor, left column) is kept
// beside the variable (list_store::editor, matrix_store::editor), so that
// clearing a variable puts its editor back at the start.

namespace vexlor {

struct editor_selection {
    int current_list = 0;    // 0-9 {A}-{J}, 10 {List Ans}
    int current_matrix = 0;  // 0-9 [A]-[J], 10 [Matrix Ans]
};

}  // namespace vexlor
