#pragma once
// The keys and menu items that open the tools: Cnst and Conv of the COMP
// face (also reached from the mode menu), the TVM solver and the stopwatch.

#include <cstdint>

namespace vexlor {

struct calculator;

// Cnst: "Select Constant"; a chosen value goes into the entry line,
// "Elements" shows the periodic table. Nothing while an error is shown.
// Sets `repaint` for the dialog; KEY_DONE.
std::int32_t constant_selection_key(calculator& calc, bool& repaint);

// Conv: "Select Conversion"; a chosen conversion goes into the entry line.
// Nothing while an error is shown. Sets `repaint`; KEY_DONE.
std::int32_t conversion_selection_key(calculator& calc, bool& repaint);

}  // namespace vexlor
