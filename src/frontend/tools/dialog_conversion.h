#pragma once
// "Select Conversion" (dialog 138): a property, and the units to convert
// from and to. OK inserts the conversion key into the entry line.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SELECT_CONVERSION_DIALOG = 138;
inline constexpr int CONVERSION_PROPERTY_ID = 1008;  // drop-down list of the properties
inline constexpr int CONVERSION_FROM_ID = 1011;      // "From:" units of the property, "%s (%s)"
inline constexpr int CONVERSION_TO_ID = 1012;        // "To:"

// Runs dialog 138, opened on the property and units chosen last time (the
// first ones after a cancel). OK remembers the choice and inserts the key
// code 16384 + from + 128 * to (global unit indexes); Cancel forgets the
// choice. Returns whether a conversion was inserted.
bool run_select_conversion_dialog(calculator& calc);

const dialog_template& select_conversion_template();

}  // namespace vexlor
