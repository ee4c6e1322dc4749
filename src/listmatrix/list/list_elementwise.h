#pragma once
// The element-by-element rule: an operator or scalar function that is not a
// list function, given list operands, runs once per row. Every list operand
// must have the same number of rows; a scalar operand is used with every row;
// the result is a list of that size in the temporary of the stack level.

#include <array>
#include <cstddef>
#include <span>

#include "core/errors.h"
#include "core/value.h"
#include "listmatrix/list/list_record.h"

namespace vexlor {

struct calculator;

inline constexpr std::size_t ELEMENTWISE_MAX_OPERANDS = 6;

// One operand of an element-by-element step: a list (list_ref >= 0) or the
// scalar `value`.
struct elementwise_operand {
    calc_value value{};
    int list_ref = -1;
};

// The common row count of the list operands, after checking them: an
// operand list that is not defined raises "List Size Not Defined", differing
// sizes "List Size Mismatch", and, when `keep_result` is set, a stack level of
// 10 or more "Memory Limit Error". Returns 0 after an error.
int elementwise_rows(calculator& calc, std::span<const elementwise_operand> operands, int slot, bool keep_result);

// Row `row` of operand `op` (the scalar itself for a scalar operand).
calc_value elementwise_row_value(const calculator& calc, const elementwise_operand& op, int row);

// The temporary list of stack level `slot` (0-9).
list_var& elementwise_target(calculator& calc, int slot);

// Runs `step` (calc_value step(std::span<const calc_value> row_operands)) for
// every row and puts its results into the temporary of `slot`. It stops at the
// first error the step raises. With `keep_result` false (drawing commands)
// the step runs once per row and no list is made. Returns the temporary's
// reference, or -1 when there is no list result.
template <typename Step>
int run_elementwise(calculator& calc, std::span<const elementwise_operand> operands, int slot, Step&& step,
                    bool keep_result = true) {
    if (operands.size() > ELEMENTWISE_MAX_OPERANDS) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
        return -1;
    }
    const int rows = elementwise_rows(calc, operands, slot, keep_result);
    if (rows == 0) {
        return -1;
    }
    std::array<calc_value, ELEMENTWISE_MAX_OPERANDS> row_values{};
    for (int row = 0; row < rows; ++row) {
        for (std::size_t k = 0; k < operands.size(); ++k) {
            row_values[k] = elementwise_row_value(calc, operands[k], row);
        }
        const calc_value v = step(std::span<const calc_value>(row_values.data(), operands.size()));
        if (error_pending(calc)) {
            return -1;
        }
        if (keep_result) {
            // Written only after the row was read: the target may be one of
            // the operands' own temporaries.
            elementwise_target(calc, slot).elements[static_cast<std::size_t>(row)] = v;
        }
    }
    if (!keep_result) {
        return -1;
    }
    list_var& target = elementwise_target(calc, slot);
    target.last_row = rows - 1;
    target.defined = true;
    return LIST_TEMP_REF_BASE + slot;
}

}  // namespace vexlor
