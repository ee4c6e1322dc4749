#pragma once
// The tools' part of the calculator state: the TVM values and what the
// conversion and constant dialogs chose last.

#include "tools/tvm/tvm_set.h"

namespace vexlor {

// The choice "Select Conversion" opens on: a property and two of its units
// (indexes within the property); -1 when nothing was chosen or after a
// cancel.
struct conversion_choice {
    int property = -1;
    int from = -1;
    int to = -1;
};

struct tools_state {
    tvm_set tvm;
    conversion_choice conversion;
    int last_constant = -1;  // the constant "Select Constant" opens on (list index), -1 the first
};

}  // namespace vexlor
