#pragma once
// "Select Items to Clear" (dialog 218): one check box per kind of stored
// data, numbered like the items of the state file and of clrMem, and "Clear
// All Items".

#include <array>
#include <cstdint>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int CLEAR_ITEMS_DIALOG = 218;

// The check box of item n (1-10) is CLEAR_ITEM_BOX_IDS[n - 1].
inline constexpr std::array<int, 10> CLEAR_ITEM_BOX_IDS{1163, 1164, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019};

// Whether item `item` (1-9) has something to clear: 1 a named variable with a
// non-zero part, 2 statistics points, 3 a defined list {A}-{J}, 4 a defined
// matrix [A]-[J], 5 a plot function with keys, 6 a drawing on the canvas, 7
// a history entry, 8 a program function with keys, 9 a stored program input.
// Item 10 has data when any of 1-9 has. False outside 1-10.
bool clear_item_has_data(const calculator& calc, int item);

// Runs dialog 218: each box enabled only when its item has data, "Clear All
// Items" when any other box is; nothing ticked. On OK every ticked item is
// cleared in the order 1 to 10 (item 10 clears 1 to 9), as clrMem clears
// it; Cancel clears nothing. Does nothing while an error is pending. Always
// KEY_DONE (-2); the caller repaints afterwards.
std::int32_t run_clear_items_dialog(calculator& calc);

const dialog_template& clear_items_template();

}  // namespace vexlor
