#pragma once
// The periodic table face: its keys, and the way into it.

#include <cstdint>

namespace vexlor {

struct calculator;

// Makes the periodic table the face and shows it at once (from the Cnst
// key's "Elements", the mode menu). The face changes here, not through
// set_face: the periodic table is no mode of the fourth mode button and has
// no title of its own.
void show_periodic_table(calculator& calc);

// A button of the periodic table face: Cancel goes back to COMP, Data
// Table shows all elements, an element cell shows the element's
// information; taking a value as a constant goes back to COMP and inserts
// the value's leading number. The cell of atomic number 110 has no data
// and does nothing. KEY_DONE (KEY_NOTHING for that cell).
std::int32_t periodic_face_key(calculator& calc, bool& repaint, int index);

}  // namespace vexlor
