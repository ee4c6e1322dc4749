/*
 * Hands operations that treat a list as one value to the list code and routes what comes back into
 * the result slot. is_whole_list_operation tells whether an operation belongs here;
 * dispatch_list_operation then tries the functions with a scalar result and after them those with
 * a list or matrix result. Each group answers NONE for an opcode it does not handle, and any other
 * form selects the routine that writes the slot. Scalars travel back in the call record, while
 * list and matrix functions return nothing, so their put routines get only the operation. The slot
 * is written only when no error is pending.
 */
#include "expression/dispatch/dispatch_lists.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/dispatch/command_calls.h"
#include "expression/dispatch/dispatch_results.h"
#include "expression/tables/argument_descriptors.h"
#include "expression/tables/opcodes.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_storage.h"
#include "stats/stats_lists.h"

namespace vexlor {

namespace {

constexpr int LIST_NAME_FIRST = 100;  // {A}
constexpr int LIST_NAME_LAST = 109;   // {J}

// NONE means that the opcode was not handled and nothing ran. It does not signal a failed call: a
// handled function that raised an error still returns its own form.
enum class result_form : unsigned char { NONE, SCALAR, LIST, MATRIX };

// One call as the function groups see it: the operands, which stay owned by the caller and must
// outlive this record, and the scalar result if there is one. The accessors test neither the index
// nor the kind of the argument, so each case may read only arguments its opcode has.
struct list_call {
    const operation_operands* in = nullptr;
    calc_value scalar;

    [[nodiscard]] int ref(std::size_t i) const { return in->args[i].list_ref; }
    // Drops the imaginary part; value() keeps it.
    [[nodiscard]] double re(std::size_t i) const { return in->args[i].value.re; }
    [[nodiscard]] calc_value value(std::size_t i) const { return in->args[i].value; }
};

// Functions of a single list only choose a pointer and share the call at the end, while those with
// other arguments call and return inside their case. The default has to return, because f is still
// null there.
result_form list_scalar_function(calculator& calc, int opcode, list_call& c) {
    using one_list = calc_value (*)(calculator&, int);
    one_list f = nullptr;
    switch (opcode) {
        case OP_LIST_MAX:
            f = list_max;
            break;
        case OP_LIST_MIN:
            f = list_min;
            break;
        case OP_LIST_SUM:
            f = list_sum;
            break;
        case OP_LIST_PROD:
            f = list_prod;
            break;
        case OP_LIST_MEAN:
            f = list_mean;
            break;
        case OP_LIST_MEDIAN:
            f = list_median;
            break;
        case OP_LIST_VARIANCE:
            f = list_variance;
            break;
        case OP_LIST_STD_DEV:
            f = list_std_dev;
            break;
        case OP_LIST_SIZE:
            f = list_size;
            break;
        case OP_LIST_TYPE:
            f = list_type;
            break;
        case OP_LIST_POS:
            c.scalar = list_position(calc, c.ref(0), c.value(1));
            return result_form::SCALAR;
        case OP_GET_LIST_ELEM:
            c.scalar = list_get_element(calc, c.ref(0), c.re(1));
            return result_form::SCALAR;
        // Gives a scalar, unlike OP_PUT_LIST_ELEM in list_list_function, which takes the same
        // three arguments and gives a list.
        case OP_PUT_LIST_ELEM_DIR:
            c.scalar = list_put_element_direct(calc, c.ref(0), c.re(1), c.value(2));
            return result_form::SCALAR;
        case OP_SET_LIST_TOP_ROW:
            c.scalar = list_set_top_row(calc, c.ref(0), c.re(1));
            return result_form::SCALAR;
        case OP_LIST_TO_X:
            c.scalar = real_value(listToX(calc, c.ref(0)));
            return result_form::SCALAR;
        case OP_LIST_TO_Y:
            c.scalar = real_value(listToY(calc, c.ref(0)));
            return result_form::SCALAR;
        // Both arguments are read as lists without a test; is_whole_list_operation lets a
        // comparison through only when both are.
        case OP_EQUAL:
            c.scalar = lists_equal(calc, c.ref(0), c.ref(1));
            return result_form::SCALAR;
        case OP_NOT_EQUAL:
            c.scalar = lists_differ(calc, c.ref(0), c.ref(1));
            return result_form::SCALAR;
        default:
            return result_form::NONE;
    }
    c.scalar = f(calc, c.ref(0));
    return result_form::SCALAR;
}

// Takes the whole operation rather than its opcode, because a store also needs the index of its
// target. The single-list functions share the call at the end, as in list_scalar_function.
result_form list_list_function(calculator& calc, const operation& op, const list_call& c) {
    using one_list = void (*)(calculator&, int);
    one_list f = nullptr;
    switch (op.opcode) {
        case OP_CUM_SUM:
            f = list_cum_sum;
            break;
        case OP_DELTA_LIST:
            f = list_delta;
            break;
        case OP_DFT:
            f = list_dft;
            break;
        case OP_IDFT:
            f = list_idft;
            break;
        case OP_SORT_A:
            f = list_sort_ascending;
            break;
        case OP_SORT_D:
            f = list_sort_descending;
            break;
        case OP_SORT_KEY_INIT:
            f = list_sort_key_init;
            break;
        case OP_REVERSE:
            f = list_reverse;
            break;
        case OP_OUT_LIST:
            f = list_out;
            break;
        case OP_AUG_LIST:
            list_augment(calc, c.ref(0), c.ref(1));
            return result_form::LIST;
        case OP_SORT_KEY:
            list_sort_key(calc, c.ref(0), c.ref(1));
            return result_form::LIST;
        // Has no list argument, so no list reference is read. The second argument is passed as a
        // full value and keeps its imaginary part.
        case OP_INIT_LIST:
            list_init(calc, c.re(0), c.value(1));
            return result_form::LIST;
        case OP_LIST_RESIZE:
            list_resize(calc, c.ref(0), c.re(1));
            return result_form::LIST;
        case OP_SUB_LIST:
            list_sub(calc, c.ref(0), c.re(1), c.re(2));
            return result_form::LIST;
        case OP_DEL_SUB_LIST:
            list_delete_sub(calc, c.ref(0), c.re(1), c.re(2));
            return result_form::LIST;
        case OP_SWAP_LIST_ELEM:
            list_swap_elements(calc, c.ref(0), c.re(1), c.re(2));
            return result_form::LIST;
        case OP_PUT_LIST_ELEM:
            list_put_element(calc, c.ref(0), c.re(1), c.value(2));
            return result_form::LIST;
        // Without arguments there is no list reference to pass, so this case and the next return
        // before the shared call.
        case OP_X_TO_LIST:
            XtoList(calc);
            return result_form::LIST;
        case OP_Y_TO_LIST:
            YtoList(calc);
            return result_form::LIST;
        case OP_STORE_MEMORY:
            // A target outside the list names is not handled here and ends as a data type error in
            // the dispatcher.
            if (op.index < LIST_NAME_FIRST || op.index > LIST_NAME_LAST) {
                return result_form::NONE;
            }
            // The names become list numbers from 0: index 103, which is {D}, gives list 3.
            store_list(calc, op.index - LIST_NAME_FIRST, c.ref(0));
            return result_form::LIST;
        // The one case here whose result is a matrix, so that the dispatcher uses
        // put_matrix_result.
        case OP_LIST_TO_MATRIX:
            list_to_matrix(calc, c.ref(0), c.re(1));
            return result_form::MATRIX;
        default:
            return result_form::NONE;
    }
    f(calc, c.ref(0));
    return result_form::LIST;
}

// In any other mode the flag is left as it is. draw_lists calls this even when its check has
// raised an error.
void mark_replot_in_plot_mode(calculator& calc) {
    if (calc.settings.face == PLOT_MODE) {
        calc.settings.plot.replot_needed = true;
    }
}

// drawListY(list, fit), drawListXY(list1, list2, fit): the checks, then the
// canvas. The result is 0.
result_form draw_lists(calculator& calc, int opcode, list_call& c) {
    if (opcode == OP_DRAW_LIST_Y) {
        // The check also delivers the fit choice, which is used only if no error is pending.
        const int fit = check_draw_list_y(calc, c.ref(0), c.re(1));
        if (!error_pending(calc)) {
            // The first list position is -1 because there is only a y list; the other branch
            // passes its x list there.
            draw_lists_on_canvas(calc, -1, c.ref(0), fit);
        }
    } else {
        const int fit = check_draw_list_xy(calc, c.ref(0), c.ref(1), c.re(2));
        if (!error_pending(calc)) {
            draw_lists_on_canvas(calc, c.ref(0), c.ref(1), fit);
        }
    }
    mark_replot_in_plot_mode(calc);
    c.scalar = {};
    return result_form::SCALAR;
}

}  // namespace

bool is_list_function(int opcode) {
    // These three are named because the search for a list argument below would not find them.
    if (opcode == OP_INIT_LIST || opcode == OP_X_TO_LIST || opcode == OP_Y_TO_LIST) {
        return true;
    }
    const argument_descriptor* d = descriptor_of(opcode);
    if (d == nullptr) {
        return false;
    }
    // Walks the whole types array and not just the first count entries, so an unused entry must
    // not hold ARG_LIST.
    for (const argument_type t : d->types) {
        if (t == ARG_LIST) {
            return true;
        }
    }
    return false;
}

// A list function qualifies whatever its operands are; the rest need a list as first operand.
// {1,2}={1,2} qualifies, while {1,2}=3 and 3={1,2} do not, because a comparison needs a list on
// both sides.
bool is_whole_list_operation(const operation& op, const operation_operands& operands) {
    if (is_list_function(op.opcode)) {
        return true;
    }
    if (operands.count < 1 || !is_list_operand(operands.args[0])) {
        return false;
    }
    if (op.opcode == OP_STORE_MEMORY) {
        return op.index >= LIST_NAME_FIRST && op.index <= LIST_NAME_LAST;
    }
    return (op.opcode == OP_EQUAL || op.opcode == OP_NOT_EQUAL) && operands.count > 1 &&
           is_list_operand(operands.args[1]);
}

void dispatch_list_operation(calculator& calc, const operation& op, const operation_operands& operands) {
    list_call c;
    c.in = &operands;
    result_form form = result_form::NONE;
    if (op.opcode == OP_DRAW_LIST_Y || op.opcode == OP_DRAW_LIST_XY) {
        form = draw_lists(calc, op.opcode, c);
    } else {
        // The second group is tried only after NONE, when nothing has run yet, so a function that
        // failed is not followed by another attempt.
        form = list_scalar_function(calc, op.opcode, c);
        if (form == result_form::NONE) {
            form = list_list_function(calc, op, c);
        }
    }
    if (form == result_form::NONE) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    // The form is returned even when the function failed, so the error has to be tested before the
    // slot is written.
    if (error_pending(calc)) {
        return;
    }
    switch (form) {
        case result_form::SCALAR:
            put_scalar_result(calc, op, c.scalar);
            break;
        case result_form::LIST:
            put_list_result(calc, op);
            break;
        case result_form::MATRIX:
            put_matrix_result(calc, op);
            break;
        case result_form::NONE:
            break;
    }
}

}  // namespace vexlor
