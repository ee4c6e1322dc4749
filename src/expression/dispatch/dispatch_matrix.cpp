/*
 * Runs operations that involve a matrix and stores their result in the operation's slot. Once the
 * operands have passed a common test, the operator's kind decides between the operator switch here
 * and run_matrix_function. Both return the form of the result, with a scalar carried in the call
 * record, and that form selects the put routine. NONE stands for a combination without a matrix
 * meaning and becomes a data type error; a pending error leaves the slot unwritten.
 */
#include "expression/dispatch/dispatch_matrix.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/dispatch/dispatch_matrix_internal.h"
#include "expression/dispatch/dispatch_results.h"
#include "expression/tables/opcodes.h"
#include "expression/tables/operator_table.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

constexpr int MATRIX_NAME_FIRST = 90;  // [A]
constexpr int MATRIX_NAME_LAST = 99;   // [J]

// The operators: A·B, A·s, s·A, A/B, A/s, A+B, A-B, powers, inverse,
// transpose, negation, comparison and the store into [A]-[J].
matrix_result_form matrix_operator(calculator& calc, const operation& op, matrix_call& c) {
    // The two flags separate the operand combinations of the two-operand operators. The
    // one-operand cases and the store use ref(0) untested: they rely on is_matrix_operation having
    // found a matrix, which can only be their single operand.
    const bool a = c.matrix(0);
    const bool b = c.matrix(1);
    switch (op.opcode) {
        case OP_MULTIPLY:
        case OP_MULTIPLY_IMPLICIT:
        case OP_MULTIPLY_BEFORE_FUNCTION:
            if (a && b) {
                matrix_multiply(calc, c.ref(0), c.ref(1));
            } else if (a && c.scalar_at(1)) {
                matrix_scale(calc, c.ref(0), c.re(1));
            } else if (b && c.scalar_at(0)) {
                // Scaling takes the matrix first, so the operands change places: 2·[A] passes the
                // reference of operand 1 and the factor 2 from operand 0.
                matrix_scale(calc, c.ref(1), c.re(0));
            } else {
                return matrix_result_form::NONE;
            }
            return matrix_result_form::MATRIX;
        case OP_DIVIDE:
            if (a && b) {
                matrix_divide(calc, c.ref(0), c.ref(1));
            } else if (a && c.scalar_at(1)) {
                matrix_divide_scalar(calc, c.ref(0), c.re(1));
            } else {
                return matrix_result_form::NONE;  // s / A
            }
            return matrix_result_form::MATRIX;
        case OP_PLUS:
        case OP_MINUS:
            if (!a || !b) {
                return matrix_result_form::NONE;  // A + s
            }
            (op.opcode == OP_PLUS ? matrix_add : matrix_subtract)(calc, c.ref(0), c.ref(1));
            return matrix_result_form::MATRIX;
        case OP_POWER:
            if (!a || !c.scalar_at(1)) {
                return matrix_result_form::NONE;  // s ^ A, A ^ B
            }
            // The exponent goes on as a real, with no test here for a whole or non-negative
            // number.
            matrix_power(calc, c.ref(0), c.re(1));
            return matrix_result_form::MATRIX;
        case OP_SQUARED:
        case OP_CUBE:
            // Square and cube take the same route as a written power, so [A]² is computed like
            // [A]^2.
            matrix_power(calc, c.ref(0), op.opcode == OP_SQUARED ? 2.0 : 3.0);
            return matrix_result_form::MATRIX;
        case OP_INVERT:
            matrix_inverse(calc, c.ref(0));
            return matrix_result_form::MATRIX;
        case OP_TRANSPOSE:
            matrix_transpose(calc, c.ref(0));
            return matrix_result_form::MATRIX;
        case OP_NEG:
            matrix_negate(calc, c.ref(0));
            return matrix_result_form::MATRIX;
        case OP_EQUAL:
        case OP_NOT_EQUAL:
            if (!a || !b) {
                return matrix_result_form::NONE;
            }
            // A comparison gives one number for the two matrices as a whole, not a matrix of
            // element results.
            c.scalar = (op.opcode == OP_EQUAL ? matrices_equal : matrices_differ)(calc, c.ref(0), c.ref(1));
            return matrix_result_form::SCALAR;
        case OP_STORE_MEMORY:
            if (op.index < MATRIX_NAME_FIRST || op.index > MATRIX_NAME_LAST) {
                return matrix_result_form::NONE;  // a matrix into a list or a scalar variable
            }
            // The names become matrix numbers from 0: index 92, which is [C], gives matrix 2.
            store_matrix(calc, op.index - MATRIX_NAME_FIRST, c.ref(0));
            return matrix_result_form::MATRIX;
        default:
            return matrix_result_form::NONE;
    }
}

}  // namespace

// The three named functions build a matrix from scalar arguments, so looking for a matrix operand
// would miss them.
bool is_matrix_operation(const operation& op, const operation_operands& operands) {
    return op.opcode == OP_IDEN || op.opcode == OP_INIT_MATRIX || op.opcode == OP_RAND_MATRIX ||
           any_matrix_operand(operands);
}

void dispatch_matrix_operation(calculator& calc, const operation& op, const operation_operands& operands) {
    // Covers every operand before any matrix code runs, so a refused operation has changed
    // nothing. It also applies to functions with scalar arguments only, such as Iden with a
    // complex size.
    for (const argument_record& r : operands.used()) {
        // Matrices hold reals only, and nothing combines a matrix with a list.
        if (is_list_operand(r) || (is_scalar_operand(r) && !r.value.is_real())) {
            raise_error(calc, ERR_DATA_TYPE);
            return;
        }
    }
    matrix_call c;
    c.in = &operands;
    // Depends on the order of the operator kinds: those up to OPK_POSTFIX are operators and those
    // after it are functions. A kind added on the wrong side would be sent to the wrong switch.
    const matrix_result_form form =
        operator_row(op.opcode).kind <= OPK_POSTFIX ? matrix_operator(calc, op, c) : run_matrix_function(calc, op, c);
    if (form == matrix_result_form::NONE) {
        raise_error(calc, ERR_DATA_TYPE);  // no matrix form
        return;
    }
    // Both routes return their form even after a failure, so without this test a failed operation
    // would still write its slot.
    if (error_pending(calc)) {
        return;
    }
    switch (form) {
        case matrix_result_form::MATRIX:
            put_matrix_result(calc, op);
            break;
        case matrix_result_form::SCALAR:
            // Scalars of tiny magnitude become 0 here, so a determinant of 3e-16 left over from
            // rounding is stored as 0. Comparison results and sizes take the same path.
            put_scalar_result(calc, op, real_value(matrix_scalar_result(c.scalar)));
            break;
        case matrix_result_form::LIST:
            put_list_result(calc, op);
            break;
        // Cannot be reached, since NONE has returned above; it completes the switch over the
        // forms.
        case matrix_result_form::NONE:
            break;
    }
}

}  // namespace vexlor
