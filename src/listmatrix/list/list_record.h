#pragma once
// The list storage: ten named lists {A}-{J}, the list answer, and one
// temporary list per evaluation stack level. Expressions name a list by a
// small integer reference (see list_storage.h).

#include <array>

#include "core/value.h"

namespace vexlor {

inline constexpr int LIST_MAX_ROWS = 999;
inline constexpr int LIST_ROOM = 1004;           // rows reserved per list; rows past 999 are never used
inline constexpr int LIST_VAR_COUNT = 11;        // {A}-{J} and {List Ans}
inline constexpr int LIST_ANSWER = 10;           // index of {List Ans}
inline constexpr int LIST_TEMP_COUNT = 10;       // one per evaluation stack level
inline constexpr int LIST_TEMP_REF_BASE = 11;    // reference of temporary 0
inline constexpr int LIST_EDITOR_MAX_TOP = 991;  // 0-based: the editor's eight rows end at row 999

// One list: a column of complex rows.
struct list_var {
    std::array<calc_value, LIST_ROOM> elements{};
    int last_row = 0;      // rows - 1 (a one-row list has 0)
    bool defined = false;  // an undefined list has no rows

    [[nodiscard]] int rows() const { return last_row + 1; }
};

// Where the list editor stands in a list variable.
struct list_editor_position {
    int top_row = 0;     // 0-based
    int cursor_row = 0;  // 0-based
};

struct list_store {
    std::array<list_var, LIST_VAR_COUNT> list_vars{};
    std::array<list_var, LIST_TEMP_COUNT> temp_lists{};
    // Every list-valued routine builds its result here; the dispatcher then
    // hands it to the temporary of the stack level (finish_list_result).
    list_var list_result{};
    std::array<list_editor_position, LIST_VAR_COUNT> editor{};
    int editor_current = 0;  // the list the list editor shows (0-10)
};

}  // namespace vexlor
