// The matrix functions: element-by-element functions, the decompositions
// and solvers, and the element and shape functions.

#include <cstddef>

#include "core/calculator.h"
#include "expression/dispatch/dispatch_matrix_internal.h"
#include "expression/tables/opcodes.h"
#include "listmatrix/linalg/linear_algebra.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/matrix/matrix_functions.h"

namespace vexlor {

namespace {

// The element-by-element functions of a matrix, or false.
bool element_function(int opcode, matrix_element_function& fn) {
    // fn is set only when the answer is true; for other opcodes it keeps what the caller put
    // there.
    switch (opcode) {
        case OP_ABS:
            fn = matrix_element_function::ABS;
            return true;
        case OP_ROUND:
            fn = matrix_element_function::ROUND;
            return true;
        case OP_TRUNC:
            fn = matrix_element_function::TRUNC;
            return true;
        case OP_IPART:
            fn = matrix_element_function::IPART;
            return true;
        case OP_FPART:
            fn = matrix_element_function::FPART;
            return true;
        case OP_FLOOR:
            fn = matrix_element_function::FLOOR;
            return true;
        case OP_CEIL:
            fn = matrix_element_function::CEIL;
            return true;
        case OP_SIGN:
            fn = matrix_element_function::SIGN;
            return true;
        case OP_MANT:
            fn = matrix_element_function::MANT;
            return true;
        case OP_XPON:
            fn = matrix_element_function::XPON;
            return true;
        default:
            return false;
    }
}

// Iden, initMatrix, randMatrix and the functions of one matrix argument
// that give a matrix.
matrix_result_form matrix_of_one(calculator& calc, int opcode, const matrix_call& c) {
    using one_matrix = void (*)(calculator&, int);
    // Set by the cases that break and used once after the switch. The default returns before that
    // call, so a null pointer is never called; a new case must either set it or return.
    one_matrix f = nullptr;
    switch (opcode) {
        case OP_IDEN:
            // The creating functions read scalars only and return here, because the shared call
            // below would take argument 0 as a matrix reference. Sizes are passed as reals, with
            // no rounding or range test at this point.
            matrix_identity(calc, c.re(0));
            return matrix_result_form::MATRIX;
        case OP_INIT_MATRIX:
            matrix_init(calc, c.re(0), c.re(1), c.re(2));
            return matrix_result_form::MATRIX;
        case OP_RAND_MATRIX:
            matrix_random(calc, c.re(0), c.re(1));
            return matrix_result_form::MATRIX;
        case OP_RREF:
            f = matrix_rref;
            break;
        // The solvers receive one matrix reference and nothing else, so the whole system,
        // right-hand side included, has to be in that matrix.
        case OP_SOLVE_LU:
            f = matrix_solve_lu;
            break;
        case OP_SOLVE_QR:
            f = matrix_solve_qr;
            break;
        case OP_SOLVE_CH:
            f = matrix_solve_cholesky;
            break;
        case OP_SOLVE_SV:
            f = matrix_solve_svd;
            break;
        case OP_DIAG:
            f = matrix_diag;
            break;
        case OP_SVL:
            f = matrix_svl;
            break;
        case OP_LU_L:
            f = matrix_lu_l;
            break;
        case OP_LU_U:
            f = matrix_lu_u;
            break;
        case OP_LU_P:
            f = matrix_lu_p;
            break;
        case OP_CHOLESKY:
            f = matrix_cholesky;
            break;
        case OP_QR_Q:
            f = matrix_qr_q;
            break;
        case OP_QR_R:
            f = matrix_qr_r;
            break;
        case OP_SVD_U:
            f = matrix_svd_u;
            break;
        case OP_SVD_V:
            f = matrix_svd_v;
            break;
        case OP_EIGEN_VAL:
            f = matrix_eigenvalues;
            break;
        case OP_EIGEN_VEC:
            f = matrix_eigenvectors;
            break;
        case OP_OUT_MATRIX:
            f = matrix_out;
            break;
        default:
            return matrix_result_form::NONE;
    }
    // Argument 0 is used as a matrix without a test; the argument check against the function's
    // descriptor has to come first. The function returns nothing, and MATRIX is reported even if
    // it raised an error, which dispatch_matrix_operation tests before it writes the slot.
    f(calc, c.ref(0));
    return matrix_result_form::MATRIX;
}

// The functions with a scalar result.
matrix_result_form matrix_scalar_function(calculator& calc, int opcode, matrix_call& c) {
    using one_scalar = double (*)(calculator&, int);
    // Same scheme as in matrix_of_one, but the chosen function returns its number, which is put
    // into the call record. That is why this group needs a call it can modify.
    one_scalar f = nullptr;
    switch (opcode) {
        // Needs two matrices, so it cannot share the call at the end, which passes one reference.
        case OP_DOT:
            c.scalar = matrix_dot(calc, c.ref(0), c.ref(1));
            return matrix_result_form::SCALAR;
        case OP_GET_ELEM:
            c.scalar = matrix_get_element(calc, c.ref(0), c.re(1), c.re(2));
            return matrix_result_form::SCALAR;
        // Takes the same four arguments as OP_PUT_ELEM in matrix_shape_function but reports a
        // scalar, so the slot receives a number and not a matrix.
        case OP_PUT_ELEM_DIRECT:
            c.scalar = matrix_put_element_direct(calc, c.ref(0), c.re(1), c.re(2), c.re(3));
            return matrix_result_form::SCALAR;
        case OP_DET:
            f = matrix_det;
            break;
        case OP_TRACE:
            f = matrix_trace;
            break;
        case OP_RANK:
            f = matrix_rank;
            break;
        case OP_COND:
            f = matrix_cond;
            break;
        case OP_NORM:
            f = matrix_norm;
            break;
        case OP_ROW_NORM:
            f = matrix_row_norm;
            break;
        case OP_COL_NORM:
            f = matrix_col_norm;
            break;
        // Row and column counts come back as reals like the other results here and need no form of
        // their own.
        case OP_ROW_SIZE:
            f = matrix_row_size;
            break;
        case OP_COL_SIZE:
            f = matrix_col_size;
            break;
        default:
            return matrix_result_form::NONE;
    }
    // The return value is taken up by the form, so the number travels in c.scalar.
    c.scalar = f(calc, c.ref(0));
    return matrix_result_form::SCALAR;
}

// The element and shape functions with more than one argument.
matrix_result_form matrix_shape_function(calculator& calc, int opcode, const matrix_call& c) {
    // Each case passes its arguments in written order and leaves the switch for the common MATRIX
    // result. Positions and sizes go on as reals; whether they are whole and in range is not
    // tested here.
    switch (opcode) {
        case OP_ROW_SWAP:
            matrix_row_swap(calc, c.ref(0), c.re(1), c.re(2));
            break;
        case OP_COL_SWAP:
            matrix_col_swap(calc, c.ref(0), c.re(1), c.re(2));
            break;
        case OP_ROW_SCALE:
            matrix_row_scale(calc, c.ref(0), c.re(1), c.re(2));
            break;
        case OP_COL_SCALE:
            matrix_col_scale(calc, c.ref(0), c.re(1), c.re(2));
            break;
        case OP_ROW_SCALE_ADD:
            matrix_row_scale_add(calc, c.ref(0), c.re(1), c.re(2), c.re(3));
            break;
        case OP_COL_SCALE_ADD:
            matrix_col_scale_add(calc, c.ref(0), c.re(1), c.re(2), c.re(3));
            break;
        case OP_PUT_ELEM:
            matrix_put_element(calc, c.ref(0), c.re(1), c.re(2), c.re(3));
            break;
        case OP_ROW_DEL:
            matrix_row_delete(calc, c.ref(0), c.re(1));
            break;
        case OP_COL_DEL:
            matrix_col_delete(calc, c.ref(0), c.re(1));
            break;
        case OP_RESIZE:
            matrix_resize(calc, c.ref(0), c.re(1), c.re(2));
            break;
        // Reads arguments 0 to 4, the longest list in this switch: one matrix and four reals.
        case OP_SUB_MATRIX:
            matrix_sub(calc, c.ref(0), c.re(1), c.re(2), c.re(3), c.re(4));
            break;
        // This case, the next and OP_CROSS need a matrix in both arguments. Their order is kept,
        // which matters because exchanging the two generally gives a different result.
        case OP_AUGMENT:
            matrix_augment(calc, c.ref(0), c.ref(1));
            break;
        case OP_STACK:
            matrix_stack(calc, c.ref(0), c.ref(1));
            break;
        // Mixes both kinds: arguments 0 and 1 are matrices, 2 and 3 are reals.
        case OP_REPLACE:
            matrix_replace(calc, c.ref(0), c.ref(1), c.re(2), c.re(3));
            break;
        case OP_CROSS:
            matrix_cross(calc, c.ref(0), c.ref(1));
            break;
        // The last group to be tried, so NONE from here reaches the dispatcher and becomes a data
        // type error.
        default:
            return matrix_result_form::NONE;
    }
    return matrix_result_form::MATRIX;
}

}  // namespace

// Tries the groups one after another until one handles the opcode. NONE means that a group ran
// nothing, so going on to the next has no side effect to undo. A new function needs a case in just
// one group, chosen by the form of its result and its arguments.
matrix_result_form run_matrix_function(calculator& calc, const operation& op, matrix_call& c) {
    matrix_element_function fn{};
    if (element_function(op.opcode, fn)) {
        // These functions also exist for scalars, so the matrix may sit in another argument. In
        // round(2,[A]) argument 0 is the scalar 2, and the call is refused rather than reading a
        // matrix reference from it.
        if (!c.matrix(0)) {
            return matrix_result_form::NONE;
        }
        // The extra number is the second argument if there is one: round([A],2) passes 2, and
        // abs([A]) with its single argument passes 0.
        matrix_apply_element_function(calc, c.ref(0), fn, c.in->count > 1 ? c.re(1) : 0.0);
        return matrix_result_form::MATRIX;
    }
    // Handled apart from the groups because it is the only function here whose result is a list.
    if (op.opcode == OP_MATRIX_TO_LIST) {
        matrix_to_list(calc, c.ref(0));
        return matrix_result_form::LIST;
    }
    // From here on the form decides: a group that handled the opcode ends the search even if its
    // function raised an error.
    matrix_result_form form = matrix_of_one(calc, op.opcode, c);
    if (form == matrix_result_form::NONE) {
        form = matrix_scalar_function(calc, op.opcode, c);
    }
    if (form == matrix_result_form::NONE) {
        form = matrix_shape_function(calc, op.opcode, c);
    }
    return form;
}

}  // namespace vexlor
