#pragma once
// The state of one evaluation run: the temporary slots, the arguments and
// records of each function call, the list being built from braces and the
// variables the calculus functions have saved. All fixed arrays: running an
// operation list allocates nothing.

#include <array>
#include <cstdint>

#include "core/value.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

enum temp_type : std::uint8_t { TEMP_SCALAR = 0, TEMP_MATRIX = 1, TEMP_LIST = 2 };

struct temp_slot {
    calc_value value;
    temp_type type = TEMP_SCALAR;
};

// A fetched operand, also the record of one function argument. A list or
// matrix temporary exists for slots 0-9 only.
struct argument_record {
    calc_value value;
    int memory_index = -1;  // a plain scalar variable: its memory index
    int matrix_ref = -1;
    int list_ref = -1;
};

inline constexpr int ARGUMENT_LIMIT = 6;

struct argument_vector {
    std::array<argument_record, ARGUMENT_LIMIT> args{};
    int count = 0;
};

// What the calculus routines keep per call between their steps.
struct call_record {
    int variable = 0;     // memory index of a calculus call's variable
    int count = 0;        // times the routine was started in this run
    int iterations = 0;   // iteration counter of the routine
    int phase = 0;        // fallback phase of a root search
    bool repeat = false;  // the call asked for another pass over its expression
};

inline constexpr int SAVED_VARIABLE_LIMIT = 11;

struct saved_variable {
    int memory_index = 0;
    calc_value value;
    bool fn_int = false;  // saved by an fnInt
};

struct saved_variables {
    std::array<saved_variable, SAVED_VARIABLE_LIMIT> entries{};
    int count = 0;
};

// Elements of a list written in braces; every element costs an item and a
// separator, so the item limit keeps it small.
inline constexpr int LIST_BUILD_LIMIT = 100;

struct list_under_construction {
    std::array<calc_value, LIST_BUILD_LIMIT> values{};
    int count = 0;
};

struct evaluation_state {
    std::array<temp_slot, TEMP_SLOT_COUNT> slots{};
    std::array<argument_vector, OPERATION_LIMIT> arguments{};  // by call id
    std::array<call_record, OPERATION_LIMIT> calls{};          // by call id
    list_under_construction list_build;
    saved_variables saved;
    // The list whose operations are being run (null outside a run): a
    // calculus call looks up the calculus calls around it.
    const operation_list* running = nullptr;
};

}  // namespace vexlor
