#pragma once
// The reader of the unit and constant text: the built-in table at start-up
// and, line for line the same, the user constants file. The file comes from
// outside, so every line is checked before anything is stored: a line that
// does not fit its fields is left out with a box that names it, and no field
// is ever cut or overrun.

#include <string_view>

#include "core/unit_table.h"

namespace vexlor {

struct calculator;

// Reads `text` line by line into `tables`, after what they already hold (the
// user file adds to the built-in properties and units). Lines end with CR LF;
// a line ending with LF alone is read the same way, and whatever follows a CR
// on its line is ignored. Lines shorter than 6 or longer than 119 characters,
// lines of another kind and "Unit:" or "Cons:" lines without their fields are
// skipped.
//
// Messages (warning boxes through the calculator's platform):
// - "A property is out of alphabetic order: %s" and "A unit is out of
//   alphabetic order: %s", captioned "Order"; the line is still stored.
// - "Property array is not large enouph", "Unit array is not large enouph"
//   and "Constant array is not large enouph", captioned "Array size limit",
//   for the line that finds its table full; reading stops there.
// - captioned "Error", and the line is left out: "A text is too long for its
//   field: %s", "A unit comes before any property: %s", "A unit factor or
//   offset is not a number: %s", "A constant value is not a number: %s".
//
// Returns false when a full table stopped the reading, true otherwise.
bool parse_unit_text(calculator& calc, unit_tables& tables, std::string_view text);

// Compares two texts ignoring the case of ASCII letters: negative, 0 or
// positive as `a` sorts before, with or after `b`.
int compare_ignoring_case(std::string_view a, std::string_view b);

}  // namespace vexlor
