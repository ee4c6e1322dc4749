// The operation dispatch: the custom and calculus functions go to their own
// code; every other operation has its operands fetched and is routed, in
// this order, to the argument collection, the list under construction, the
// argument check of functions, the matrix code, the list code as a whole, or
// the scalar step (once, or element by element over lists).

#include "expression/dispatch/dispatch.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/calculus/calculus_route.h"
#include "expression/dispatch/dispatch_arguments.h"
#include "expression/dispatch/dispatch_lists.h"
#include "expression/dispatch/dispatch_matrix.h"
#include "expression/dispatch/dispatch_operands.h"
#include "expression/dispatch/dispatch_scalar.h"
#include "expression/run/operand_fetch.h"
#include "expression/tables/operator_facts.h"
#include "format/fp_protection.h"

namespace vexlor {

namespace {

constexpr int OP_LIST_SEPARATOR_FIRST = 253;
constexpr int OP_LIST_SEPARATOR_LAST = 255;
constexpr int OP_STORE_MEMORY = 38;
constexpr int OP_STORE_SETTING = 39;
constexpr int MATRIX_NAME_FIRST = 90;
constexpr int MATRIX_NAME_LAST = 99;
constexpr int LIST_NAME_FIRST = 100;
constexpr int LIST_NAME_LAST = 109;

bool is_function_kind(int kind) { return kind >= OPK_MULTI_ARG && kind <= OPK_CUSTOM_NO_ARG; }

bool stores_into(const operation& op, int first, int last) {
    return op.opcode == OP_STORE_MEMORY && op.index >= first && op.index <= last;
}

// The type errors between the matrix and the list routes: a matrix function
// without a matrix, a non-matrix stored into [A]-[J], a list function
// without a list, a list stored into a name that is no list's, a scalar
// stored into {A}-{J}, a list stored into a setup variable.
bool misplaced_type(const operation& op, const operation_operands& operands, bool before_lists) {
    const operator_entry& row = operator_row(op.opcode);
    const bool list_first = operands.count > 0 && is_list_operand(operands.args[0]);
    if (before_lists) {
        return row.matrix_function != 0 || stores_into(op, MATRIX_NAME_FIRST, MATRIX_NAME_LAST);
    }
    if (row.list_function != 0 && !any_list_operand(operands)) {
        return true;
    }
    if (op.opcode == OP_STORE_SETTING) {
        return list_first;  // a setup variable holds one real
    }
    if (op.opcode != OP_STORE_MEMORY) {
        return false;
    }
    return list_first != stores_into(op, LIST_NAME_FIRST, LIST_NAME_LAST);
}

// The routes after the argument check, under floating-point protection for
// the matrix and list code (the scalar route protects each step itself).
void route_operation(calculator& calc, const operation& op, const operation_operands& operands, bool for_plot) {
    if (is_matrix_operation(op, operands)) {
        const fp_protection guard = begin_fp_protection();
        dispatch_matrix_operation(calc, op, operands);
        end_fp_protection(calc, guard);
        return;
    }
    if (misplaced_type(op, operands, true)) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    if (is_whole_list_operation(op, operands)) {
        const fp_protection guard = begin_fp_protection();
        dispatch_list_operation(calc, op, operands);
        end_fp_protection(calc, guard);
        return;
    }
    if (misplaced_type(op, operands, false)) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    dispatch_scalar_operation(calc, op, operands, for_plot);
}

}  // namespace

dispatch_outcome dispatch_operation(calculator& calc, const operation& op, bool for_plot) {
    const dispatch_outcome outcome;
    if (op.result_slot < 0 || op.result_slot >= TEMP_SLOT_COUNT) {
        raise_error(calc, ERR_UNEXPECTED);
        return outcome;
    }
    const int kind = opcode_kind(op.opcode);
    if (kind == OPK_CUSTOM || kind == OPK_CUSTOM_NO_ARG) {
        // Custom functions are programs: the program layer runs them.
        const custom_call_hook run_custom = calc.expression.programs.custom_call;
        if (run_custom == nullptr) {
            raise_error(calc, ERR_PROGRAM_NOT_FOUND);
            return outcome;
        }
        const argument_record operand = kind == OPK_CUSTOM ? fetch_operand(calc, op.operands[0]) : argument_record{};
        if (!error_pending(calc)) {
            run_custom(calc, op, operand);
        }
        return outcome;
    }
    if (kind == OPK_EXPR_ARG) {
        // The calculus routines fetch and check their own arguments: the
        // value of the expression in the pass before their set-up was made
        // with the variable's old value and is not held to the descriptor.
        return run_calculus_operation(calc, op, for_plot);
    }
    const argument_record left = fetch_operand(calc, op.operands[0]);
    const argument_record right = kind == OPK_BINARY ? fetch_operand(calc, op.operands[1]) : argument_record{};
    if (error_pending(calc)) {
        return outcome;
    }
    if (op.opcode == OP_ARGUMENT_SEPARATOR) {
        collect_argument(calc, op, left, right);
        return outcome;
    }
    if (op.opcode >= OP_LIST_SEPARATOR_FIRST && op.opcode <= OP_LIST_SEPARATOR_LAST) {
        build_list_element(calc, op, left, right);
        return outcome;
    }
    operation_operands operands;
    if (is_function_kind(kind)) {
        if (!check_function_arguments(calc, op, left, operands)) {
            return outcome;
        }
    } else {
        operands.args[0] = left;
        operands.args[1] = right;
        operands.count = kind == OPK_BINARY ? 2 : 1;
    }
    route_operation(calc, op, operands, for_plot);
    return outcome;
}

}  // namespace vexlor
