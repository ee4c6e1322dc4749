/*
 * Sends slot 0 to the answer that matches its type and records that type as the kind of the last
 * result.
 */
#include "expression/run/answer.h"

#include "core/calculator.h"
#include "core/memory.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

calc_value deliver_answer(calculator& calc) {
    const temp_slot& slot0 = calc.expression.run.slots[0];
    switch (slot0.type) {
        case TEMP_MATRIX:
            set_matrix_answer(calc, 0);
            calc.memory.last_result = result_kind::MATRIX;
            return {};
        case TEMP_LIST:
            set_list_answer(calc, 0);
            calc.memory.last_result = result_kind::LIST;
            return {};
        case TEMP_SCALAR:
            break;
    }
    // Reached for a scalar only; the matrix and list cases return before this assignment.
    calc.memory.ans = slot0.value;
    calc.memory.last_result = result_kind::SCALAR;
    return slot0.value;
}

}  // namespace vexlor
