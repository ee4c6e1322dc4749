#pragma once
// The record of the list and matrix subsystem, one member of the calculator.

#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"

namespace vexlor {

struct calculator;

// Calls into the program interpreter, which stands above this layer and
// installs them. A hook that is not installed does nothing (no program layer,
// or no program function running).
//   before_*_write: a named list or matrix (index 0-9) is about to be changed;
//     a running program function saves it so that its changes can be undone.
//   make_*_global: outList / outMatrix inside a running program function keep
//     the variable's changes after the function returns.
using variable_write_hook = void (*)(calculator& calc, int index);

struct program_hooks {
    variable_write_hook before_list_write = nullptr;
    variable_write_hook make_list_global = nullptr;
    variable_write_hook before_matrix_write = nullptr;
    variable_write_hook make_matrix_global = nullptr;
};

struct listmatrix_state {
    list_store lists;
    matrix_store matrices;
    program_hooks hooks;
};

}  // namespace vexlor
