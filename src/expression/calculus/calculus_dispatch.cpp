// One step of a calculus call inside the run loop.
//
// A call's life: the run loop first runs the operations of its expression
// with whatever value the variable has (errors of that pass are dropped, as
// the value is not used), then dispatches the call. That first dispatch sets
// the call up: the arguments are checked, the variable is saved and the
// routine is started, which names its first sample. The variable is set to
// it and the call asks for a repeat; the expression runs again, and each
// later dispatch hands the routine the new value, until it finishes. The
// result goes to the operation's slot, the variable gets its saved value
// back, and the call is ready to start afresh when an enclosing calculus
// call repeats it.
//
// A call nested in another's expression also runs in the enclosing call's
// first pass, with the enclosing variable's old value; an error of the
// nested call's own (a bound that is no integer, no root found) is then an
// error of that first pass and is dropped like the others: the nested call
// gives up, puts its variable back and asks no stop.
//
// Set-up goes straight on to the first sample. A pass between the two with
// the variable still at its old value would only repeat the first pass; but
// since the call already counts as repeating then, an error in it would end
// the run instead of being dropped, and fnInt(1/x, x, 1, 2) with x = 0
// beforehand would fail with "Division by Zero" instead of giving ln 2.

#include "expression/calculus/calculus_dispatch.h"

#include <cmath>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/calculus/calculus_arguments.h"
#include "expression/calculus/calculus_opcodes.h"
#include "expression/calculus/calculus_routines.h"
#include "expression/run/saved_variables.h"
#include "expression/tables/operator_facts.h"
#include "format/fp_protection.h"
#include "listmatrix/list/list_storage.h"

namespace vexlor {

namespace {

constexpr dispatch_outcome REPEAT{true, false};
constexpr dispatch_outcome FINISHED{false, false};
constexpr dispatch_outcome STOP{false, true};
constexpr double RESULT_SNAP = 1e-14;

// The routines whose finished result is a point or a value that should read
// 0 when it is within rounding of it.
bool snaps_result(int opcode) {
    return opcode == OP_FN_INT || opcode == OP_FN_DERIV || opcode == OP_FN_MIN || opcode == OP_FN_MAX ||
           opcode == OP_FN_ROOT || (is_plot_form(opcode));
}

bool is_min_max(int opcode) {
    return opcode == OP_FN_MIN || opcode == OP_FN_MAX || opcode == OP_PLOT_FN_MIN || opcode == OP_PLOT_FN_MAX;
}

// Checks, saves the variable and starts the routine.
routine_step set_up(calculator& calc, const operation& op, const calculus_arguments& a, call_record& call,
                    calculus_level& level, bool for_plot) {
    if (!check_setup_arguments(calc, op.opcode, a)) {
        return {step_status::FAILED, {}, false, calc.errors.last_kind};
    }
    const bool fn_int = op.opcode == OP_FN_INT;
    if (fn_int && fn_int_active(calc)) {
        return {step_status::FAILED, {}, false, ERR_CANT_NEST_FNINT};
    }
    const int variable = calculus_variable(calc, op.opcode, a);
    if (!push_saved_variable(calc, variable, fn_int)) {
        return {step_status::FAILED, {}, false, calc.errors.last_kind};
    }
    call.variable = variable;
    call.count = 1;
    call.iterations = 0;
    return start_routine(calc, op.opcode, a, level, op.result_slot, for_plot);
}

// Delivers the result, puts the variable back and makes the call ready to
// start again.
void finish(calculator& calc, const operation& op, routine_step step, call_record& call, const calculus_level& level) {
    temp_slot& slot = calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)];
    if (step.list) {
        list_var& result = calc.listmatrix.lists.list_result;
        const sequence_state& s = level.sequence;
        for (int i = 0; i < s.rows; ++i) {
            result.elements[static_cast<std::size_t>(i)] = s.values[static_cast<std::size_t>(i)];
        }
        result.last_row = s.rows - 1;
        if (finish_list_result(calc, op.result_slot) >= 0) {
            slot.type = TEMP_LIST;
        }
    } else {
        if (snaps_result(op.opcode) && std::fabs(step.value.re) <= RESULT_SNAP) {
            step.value.re = 0.0;
        }
        slot = {step.value, TEMP_SCALAR};
    }
    if (op.opcode == OP_FN_INT) {
        calc.calculus.last_fnint_error = level.integral.abs_error;
    } else if (is_min_max(op.opcode)) {
        calc.calculus.extremum_value = min_max_value(level.min_max);
    }
    pop_saved_variable(calc);
    call.count = 0;
}

// Whether the innermost calculus call around `op` (the first calculus
// operation after it in the list whose brackets contain it) has not started
// repeating yet.
bool in_enclosing_first_pass(const calculator& calc, const operation& op) {
    const evaluation_state& run = calc.expression.run;
    const operation_list* list = run.running;
    if (op.nesting_level == 0 || list == nullptr) {
        return false;  // level 0: no calculus call around it
    }
    int i = 0;
    while (i < list->count && &list->operations[static_cast<std::size_t>(i)] != &op) {
        ++i;
    }
    for (++i; i < list->count; ++i) {
        const operation& e = list->operations[static_cast<std::size_t>(i)];
        if (opcode_kind(e.opcode) == OPK_EXPR_ARG && e.key < op.key && op.end_key < e.end_key) {
            return e.call_id >= 0 && e.call_id < OPERATION_LIMIT &&
                   !run.calls[static_cast<std::size_t>(e.call_id)].repeat;
        }
    }
    return false;
}

// The call's own step raised an error.
dispatch_outcome failed(calculator& calc, const operation& op, call_record& call) {
    if (!in_enclosing_first_pass(calc, op)) {
        return STOP;
    }
    if (call.count > 0) {
        pop_saved_variable(calc);
        call.count = 0;
    }
    call.repeat = false;  // the run loop then treats the error as one of the first pass
    // A stand-in result of the call's type, so that what consumes it in the
    // ignored pass does not fail on an unwritten slot.
    temp_slot& slot = calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)];
    slot = {};
    if (op.opcode == OP_SEQ && op.result_slot < LIST_TEMP_COUNT) {
        list_var& stand_in = calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(op.result_slot)];
        stand_in.elements[0] = {};
        stand_in.last_row = 0;
        stand_in.defined = true;
        slot.type = TEMP_LIST;
    }
    return FINISHED;
}

}  // namespace

dispatch_outcome dispatch_calculus(calculator& calc, const operation& op, bool for_plot) {
    if (error_pending(calc)) {
        return STOP;
    }
    if (op.call_id < 0 || op.call_id >= OPERATION_LIMIT || op.nesting_level < 0 ||
        op.nesting_level >= CALCULUS_LEVELS || op.result_slot < 0 || op.result_slot >= TEMP_SLOT_COUNT) {
        raise_error(calc, ERR_UNEXPECTED);
        return STOP;
    }
    calculus_arguments a;
    if (!collect_calculus_arguments(calc, op, a)) {
        return STOP;
    }
    call_record& call = calc.expression.run.calls[static_cast<std::size_t>(op.call_id)];
    calculus_level& level = calc.calculus.levels[static_cast<std::size_t>(op.nesting_level)];
    const fp_protection guard = begin_fp_protection();
    routine_step step;
    if (call.count == 0) {
        step = set_up(calc, op, a, call, level, for_plot);
    } else if (check_expression_value(calc, op.opcode, a.args[0])) {
        ++call.iterations;
        step = continue_routine(op.opcode, a.args[0].value, level);
    } else {
        step = {step_status::FAILED, {}, false, calc.errors.last_kind};
    }
    if (end_fp_protection(calc, guard) || error_pending(calc)) {
        return failed(calc, op, call);
    }
    switch (step.status) {
        case step_status::SAMPLE:
            memory_store(calc, call.variable, step.value);
            return REPEAT;
        case step_status::DONE:
            finish(calc, op, step, call, level);
            return error_pending(calc) ? STOP : FINISHED;
        case step_status::FAILED:
            raise_error(calc, step.error);
            return failed(calc, op, call);
    }
    return STOP;
}

}  // namespace vexlor
