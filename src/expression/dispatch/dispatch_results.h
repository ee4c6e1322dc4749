#pragma once
// Writing an operation's result into its temporary slot.

#include <cstddef>

#include "core/calculator.h"
#include "core/value.h"
#include "expression/parse/operation_list.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

inline temp_slot& result_slot_of(calculator& calc, const operation& op) {
    return calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)];
}

inline void put_scalar_result(calculator& calc, const operation& op, calc_value v) {
    result_slot_of(calc, op) = {v, TEMP_SCALAR};
}

// The list built in list_result, handed to the slot's list temporary.
inline void put_list_result(calculator& calc, const operation& op) {
    if (finish_list_result(calc, op.result_slot) >= 0) {
        result_slot_of(calc, op).type = TEMP_LIST;
    }
}

// The matrix built in matrix_result, handed to the slot's matrix temporary.
inline void put_matrix_result(calculator& calc, const operation& op) {
    if (finish_matrix_result(calc, op.result_slot) >= 0) {
        result_slot_of(calc, op).type = TEMP_MATRIX;
    }
}

}  // namespace vexlor
