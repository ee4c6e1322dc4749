/*
 * Checks operands, fetches row values and provides result storage for the run_elementwise
 * template. The template calls elementwise_rows first, which resolves each list reference and
 * fixes the common row count. The later fetches rely on that check and index the store directly.
 * Kept results go into the temporary list of the stack level.
 */
#include "listmatrix/list/list_elementwise.h"

#include "core/calculator.h"
#include "listmatrix/list/list_storage.h"

namespace vexlor {

int elementwise_rows(calculator& calc, std::span<const elementwise_operand> operands, int slot, bool keep_result) {
    int rows = 0;
    for (const elementwise_operand& op : operands) {
        if (op.list_ref < 0) {
            continue;
        }
        const list_var* list = get_list_ref(calc, op.list_ref);
        if (list == nullptr) {
            return 0;
        }
        if (rows == 0) {
            rows = list->rows();
        } else if (list->rows() != rows) {
            raise_error(calc, ERR_LIST_SIZE_MISMATCH);
            return 0;
        }
    }
    if (rows == 0) {
        // No list operand at all: nothing to run row by row.
        raise_error(calc, ERR_UNEXPECTED);
        return 0;
    }
    // Only a kept result needs a temporary, so drawing commands pass with any slot. Otherwise this
    // test keeps the index in elementwise_target within range.
    if (keep_result && (slot < 0 || slot >= LIST_TEMP_COUNT)) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return 0;
    }
    return rows;
}

calc_value elementwise_row_value(const calculator& calc, const elementwise_operand& op, int row) {
    if (op.list_ref < 0) {
        return op.value;
    }
    const list_store& store = calc.listmatrix.lists;
    // References below LIST_VAR_COUNT index the stored lists directly; the rest are temporaries
    // counted from LIST_TEMP_REF_BASE.
    const list_var& list = op.list_ref < LIST_VAR_COUNT
                               ? store.list_vars[static_cast<std::size_t>(op.list_ref)]
                               : store.temp_lists[static_cast<std::size_t>(op.list_ref - LIST_TEMP_REF_BASE)];
    return list.elements[static_cast<std::size_t>(row)];
}

list_var& elementwise_target(calculator& calc, int slot) {
    return calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(slot)];
}

}  // namespace vexlor
