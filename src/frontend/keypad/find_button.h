#pragma once
// The hit test: which button of the table in use a face point is on.

#include <optional>

#include "frontend/keypad/button_rect.h"
#include "frontend/keypad/button_tables.h"
#include "platform/platform.h"

namespace vexlor {

struct calculator;

// A button hit: its index in the table and its rectangle as it stands on the
// face (the table's offset applied), with its flags. Index -1: no button.
struct button_hit {
    int index = -1;
    button_table_id table = CALC_TABLE;
    button_rect rect;
};

// Whether the PLOT face shows the keys of the 3D plot type.
bool plot_face_is_3d(const calculator& calc);

// The table a tap is tested against now; nothing for a face outside the
// known ones.
std::optional<button_table_id> current_button_table(const calculator& calc);

// The first row, in table order, of `id` whose face rectangle holds `p`,
// bounds inclusive.
button_hit find_button_in(button_table_id id, face_point p);

// The first row of the current table holding `p`; index -1 when none does.
button_hit find_button(const calculator& calc, face_point p);

// Whether a tap at `p` cancels a long computation: it is on a button whose
// no_cancel flag is clear.
bool is_cancel_tap(const calculator& calc, face_point p);

// Makes is_cancel_tap the calculator's cancel tap test.
void install_cancel_tap(calculator& calc);

}  // namespace vexlor
