#pragma once
// What a custom function's run would overwrite of the evaluation that calls
// it: the live temporaries, argument vectors and call records of the list
// being run, the list under construction, the calculus routines' saved
// variables, the list and matrix temporaries in use, and the run state of
// the calling program, the program functions. Saved before the function runs, put back after.

#include <array>

#include "expression/run/evaluation_state.h"
#include "expression/run/function_store.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"

namespace vexlor {

struct evaluator_context {
    std::array<temp_slot, TEMP_SLOT_COUNT> slots{};
    int slot_count = 0;
    std::array<argument_vector, OPERATION_LIMIT> arguments{};
    std::array<call_record, OPERATION_LIMIT> calls{};
    int call_count = 0;
    list_under_construction list_build;
    saved_variables saved;
    std::array<list_var, LIST_TEMP_COUNT> lists{};
    std::array<matrix_var, MATRIX_TEMP_COUNT> matrices{};
    std::array<bool, LIST_TEMP_COUNT> list_kept{};
    std::array<bool, MATRIX_TEMP_COUNT> matrix_kept{};
    int kept_count = 0;  // the temporaries above checked (the live ones of the first ten)
    // The program functions f1()..f9() (each saved as far as it is defined):
    // a function argument rebinds them for the call.
    // Their counts apart from the keys, which are saved only when defined.
    std::array<stored_function, PROGRAM_FUNCTION_COUNT> functions{};
    std::array<int, PROGRAM_FUNCTION_COUNT> function_counts{};
    // The calling run.
    bool running = false;
    bool paused = false;
    bool waiting = false;
    bool user_run = false;
    int counter = 0;
    int call_depth = 0;
    // The error record's view of the calling run.
    bool program_running = false;
    bool program_waiting = false;
    int program_line = 0;
};

}  // namespace vexlor
