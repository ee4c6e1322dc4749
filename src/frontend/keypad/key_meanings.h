#pragma once
// The meaning of a button of the current face in the current shift state,
// for the key dispatcher.

#include <cstdint>

#include "core/settings.h"
#include "frontend/keypad/calc_key_meanings.h"
#include "frontend/keypad/face_key_meanings.h"
#include "frontend/keypad/key_action.h"

namespace vexlor {

struct calculator;

struct button_meaning_result {
    key_meaning meaning;
    // A COMP trig key gave its Hyp value: the dispatcher turns the Hyp shift
    // off after use (use_hyp_shift).
    bool uses_hyp = false;
};

// The key code of the angle mark of `unit` (COMP blue DRG): 116 radians,
// 16 degrees, 216 gradians.
std::int32_t angle_mark_key_code(angle_unit unit);

// The meaning row of a calculator face (BASE-n, COMP or STATS); nothing for
// another face.
const std::array<calc_key_row, CALC_BUTTON_COUNT>* calc_key_table(calc_face face);

// What button `index` of the current face means with the current shifts.
// ANGLE_MARK comes back as the
// key code of the current unit. An index outside the face's table, the alpha
// keyboard (whose keys alpha_key_pressed decodes) and an unknown face mean
// NO_ACTION.
button_meaning_result button_meaning(const calculator& calc, int index);

}  // namespace vexlor
