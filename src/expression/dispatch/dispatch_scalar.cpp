/*
 * Every computation goes through one protected step, called directly for plain values or handed as
 * a callback to the elementwise runner when an operand is a list. The pending error is the shared
 * signal between them: after each route it decides whether the result slot is written at all.
 */
#include "expression/dispatch/dispatch_scalar.h"

#include <algorithm>

#include <array>
#include <cstddef>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/dispatch/compute_scalar.h"
#include "expression/dispatch/dispatch_results.h"
#include "format/fp_protection.h"
#include "listmatrix/list/list_elementwise.h"

namespace vexlor {

namespace {

// One protected scalar step; 0 and a raised error after a fault.
calc_value protected_step(calculator& calc, const operation& op, std::span<const calc_value> operands, bool for_plot) {
    const fp_protection guard = begin_fp_protection();
    const calc_value r = compute_scalar(calc, op, operands, for_plot);
    // end_fp_protection comes first in the condition so that the guard is closed on every path,
    // even when compute_scalar has already raised an error.
    if (end_fp_protection(calc, guard) || error_pending(calc)) {
        return {};
    }
    return r;
}

}  // namespace

void dispatch_scalar_operation(calculator& calc, const operation& op, const operation_operands& operands,
                               bool for_plot) {
    // count never exceeds the argument limit; the clamp also lets the
    // optimiser see that the copies below stay inside their arrays.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(operands.count, 0)), ARGUMENT_LIMIT);
    if (!any_list_operand(operands)) {
        std::array<calc_value, ARGUMENT_LIMIT> values{};
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = operands.args[i].value;
        }
        const calc_value r = protected_step(calc, op, std::span<const calc_value>(values.data(), n), for_plot);
        if (!error_pending(calc)) {
            put_scalar_result(calc, op, r);
        }
        return;
    }
    // Each operand carries both its value and its list reference; a negative reference marks a
    // scalar, so 2 + {5, 7} is passed as (2, -1) and (0 or whatever value the record holds, list).
    std::array<elementwise_operand, ARGUMENT_LIMIT> rows{};
    for (std::size_t i = 0; i < n; ++i) {
        rows[i] = {operands.args[i].value, operands.args[i].list_ref};
    }
    const bool keep_result = !is_drawing_opcode(op.opcode);
    const int ref = run_elementwise(
        calc, std::span<const elementwise_operand>(rows.data(), n), op.result_slot,
        [&](std::span<const calc_value> row) { return protected_step(calc, op, row, for_plot); }, keep_result);
    // After an error the slot keeps its old content, so a caller must test the pending error
    // before using it.
    if (error_pending(calc)) {
        return;
    }
    if (keep_result && ref >= 0) {
        result_slot_of(calc, op).type = TEMP_LIST;
    } else {
        put_scalar_result(calc, op, {});
    }
}

}  // namespace vexlor
