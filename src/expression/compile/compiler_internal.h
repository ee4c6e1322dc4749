#pragma once
// Shared by the compiler's files.

#include <span>

#include "common/bounded_text.h"
#include "expression/compile/item_list.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;

// Any key but the stored-function keys 1600-1699.
short_text compile_ordinary_key(calculator& calc, int key, std::span<const key_code> keys, int position);

// Converts the number being typed, if any, into a number item; returns its
// text.
short_text finish_number(calculator& calc);

// The stored-function keys 1600-1699: recall (expand) or store.
short_text compile_function_key(calculator& calc, int key, std::span<const key_code> keys, int position,
                                bool text_mode);

// Appends an item; more than ITEM_LIMIT items is "Memory Limit Error".
void add_item(calculator& calc, const expr_item& item);

inline bool is_function_key(int key) { return key >= 1600 && key <= 1699; }
inline bool is_name_key(int key) { return key >= 5000 && key <= 5999; }

}  // namespace vexlor
