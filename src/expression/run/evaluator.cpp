#include "expression/run/evaluator.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "expression/fast/fast_cache.h"
#include "expression/fast/fast_run.h"
#include "expression/run/answer.h"
#include "expression/run/operand_fetch.h"
#include "expression/run/saved_variables.h"
#include "expression/tables/operator_facts.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

bool is_function_kind(int kind) { return kind >= OPK_MULTI_ARG && kind <= OPK_CUSTOM_NO_ARG; }

// Errors of the first pass over a calculus function's expression (made with
// whatever value its variable had before) are dropped, except these.
bool kept_in_first_pass(int kind) {
    return kind == ERR_OVERFLOW || kind == 1 || kind == ERR_MEMORY_LIMIT || kind == ERR_UNEXPECTED ||
           kind == ERR_FUNCTION_ARGUMENT_COUNT || kind == ERR_FUNCTION_ARGUMENT_TYPE || kind == ERR_CANT_NEST_FNINT;
}

// A list that is one operand: its value goes to slot 0; a list or matrix is
// copied into the temporary of slot 0.
void fetch_plain_operand(calculator& calc, const operand_descriptor& d) {
    const argument_record r = fetch_operand(calc, d);
    if (error_pending(calc)) {
        return;
    }
    temp_slot& slot0 = calc.expression.run.slots[0];
    if (r.matrix_ref >= 0) {
        const matrix_var* m = get_matrix_ref(calc, r.matrix_ref);
        if (m != nullptr) {
            copy_matrix(calc.listmatrix.matrices.temp_matrices[0], *m);
            slot0.type = TEMP_MATRIX;
        }
    } else if (r.list_ref >= 0) {
        const list_var* l = get_list_ref(calc, r.list_ref);
        if (l != nullptr) {
            copy_list(calc.listmatrix.lists.temp_lists[0], *l);
            slot0.type = TEMP_LIST;
        }
    } else {
        slot0 = {r.value, TEMP_SCALAR};
    }
}

}  // namespace

int calculus_repeat_start(const operation_list& list, int at) {
    const operation& f = list.operations[static_cast<std::size_t>(at)];
    int i = at;
    while (i > 0) {
        const position_key k = list.operations[static_cast<std::size_t>(i - 1)].key;
        if (k < f.key || k >= f.end_key) {
            break;
        }
        --i;
    }
    return i;
}

void begin_evaluation(calculator& calc) {
    // clear_error and defer_cancel_clock, written out: a plot does this for
    // every point.
    calc.errors.error_pending = false;
    calc.cancel.period_deferred = true;
}

namespace {

// Whether the settings the lowering read are still those of now (a store
// into a setting inside the list may change them).
bool settings_unchanged(const calculator& calc, const fast_program& p) {
    return p.key.angle == calc.settings.angle && p.key.face == calc.settings.face &&
           p.key.complex == calc.settings.complex;
}

// The run loop. `fast` (or null) is the list's lowered form: where one of
// its segments starts, the fast tier runs it, and the full path runs the
// same operations when it gives up.
void run_operations(calculator& calc, const operation_list& list, bool for_plot, operation_dispatcher dispatch,
                    fast_program* fast) {
    evaluation_state& run = calc.expression.run;
    run.saved.count = 0;
    for (call_record& c : run.calls) {
        c.repeat = false;
    }
    if (list.compile_error) {
        raise_error(calc, list.compile_error_kind);
        return;
    }
    if (list.plain_operand) {
        fetch_plain_operand(calc, list.operand);
        restore_saved_variables(calc);
        return;
    }
    const operation_list* const outer_list = run.running;  // a custom function's run nests inside another
    run.running = &list;
    if (fast != nullptr) {
        ++fast->pins;  // a run nested in this one must not replace it
    }
    int i = 0;
    while (i < list.count) {
        if (fast != nullptr && fast->segment_at[static_cast<std::size_t>(i)] != NO_SEGMENT && !error_pending(calc) &&
            settings_unchanged(calc, *fast)) {
            const int index = fast->segment_at[static_cast<std::size_t>(i)];
            if (run_fast_segment(calc, *fast, index)) {
                if (error_pending(calc)) {
                    break;  // canceled
                }
                i = fast->segments[static_cast<std::size_t>(index)].end_op;
                continue;
            }
        }
        const operation& op = list.operations[static_cast<std::size_t>(i)];
        const dispatch_outcome outcome = dispatch(calc, op, for_plot);
        const int kind = opcode_kind(op.opcode);
        if (is_function_kind(kind) && op.call_id >= 0) {
            run.arguments[static_cast<std::size_t>(op.call_id)].count = 0;
        }
        if (error_pending(calc)) {
            if (op.calculus_id < 0 || run.calls[static_cast<std::size_t>(op.calculus_id)].repeat || outcome.stop) {
                break;
            }
            if (!kept_in_first_pass(calc.errors.last_kind)) {
                clear_error(calc);
            }
        }
        if (!error_pending(calc) && poll_cancel_sometimes(calc)) {
            break;
        }
        if (kind == OPK_EXPR_ARG && op.call_id >= 0) {
            run.calls[static_cast<std::size_t>(op.call_id)].repeat = outcome.repeat;
            if (outcome.repeat) {
                i = calculus_repeat_start(list, i);
                continue;
            }
        }
        ++i;
    }
    if (fast != nullptr) {
        --fast->pins;
    }
    run.running = outer_list;
    restore_saved_variables(calc);
}

fast_program* fast_tier_for(calculator& calc, const operation_list& list, bool for_plot,
                            operation_dispatcher dispatch) {
    // A test's own dispatcher sees every operation.
    return dispatch == dispatch_operation ? fast_program_for(calc, list, for_plot) : nullptr;
}

// The whole list on the fast tier: true when it gave the result.
bool run_whole_list_fast(calculator& calc, fast_program& fast) {
    evaluation_state& run = calc.expression.run;
    run.list_build.count = 0;
    run.saved.count = 0;
    return run_fast_segment(calc, fast, 0);
}

}  // namespace

void execute_operations(calculator& calc, const operation_list& list, bool for_plot, operation_dispatcher dispatch) {
    run_operations(calc, list, for_plot, dispatch, fast_tier_for(calc, list, for_plot, dispatch));
}

namespace {

// The full path of run_evaluation, with the fast tier's segments where it has
// them (`fast`); apart, so that the usual case below saves no registers.
[[gnu::noinline]] calc_value run_evaluation_full(calculator& calc, const operation_list& list, bool for_plot,
                                                 operation_dispatcher dispatch, fast_program* fast) {
    evaluation_state& run = calc.expression.run;
    if (!error_pending(calc) && fast != nullptr && fast->whole && fast->result_register < 0) {
        if (run_whole_list_fast(calc, *fast)) {
            return error_pending(calc) ? calc_value{} : deliver_answer(calc);  // an error: canceled
        }
        fast = nullptr;  // the full path runs it from the start
    }
    run.list_build.count = 0;
    for (int id = 0; id <= list.highest_call_id && id < OPERATION_LIMIT; ++id) {
        run.arguments[static_cast<std::size_t>(id)] = {};
        run.calls[static_cast<std::size_t>(id)] = {};
    }
    run.slots[0].type = TEMP_SCALAR;
    if (!error_pending(calc)) {
        run_operations(calc, list, for_plot, dispatch, fast);
    }
    for (int id = 0; id <= list.highest_call_id && id < OPERATION_LIMIT; ++id) {
        if (run.arguments[static_cast<std::size_t>(id)].count > 0) {
            raise_error(calc, ERR_INVALID_SYNTAX);  // stray separators
            break;
        }
    }
    if (error_pending(calc)) {
        return {};
    }
    return deliver_answer(calc);
}

}  // namespace

calc_value run_evaluation(calculator& calc, const operation_list& list, bool for_plot, operation_dispatcher dispatch) {
    if (error_pending(calc)) {
        return run_evaluation_full(calc, list, for_plot, dispatch, nullptr);
    }
    fast_program* fast = fast_tier_for(calc, list, for_plot, dispatch);
    if (fast != nullptr && fast->whole && fast->result_register >= 0) {
        evaluation_state& run = calc.expression.run;
        run.list_build.count = 0;
        run.saved.count = 0;
        calc_value v;
        if (run_fast_whole(calc, *fast, v)) {
            return v;
        }
        fast = nullptr;  // the full path runs it from the start
    }
    return run_evaluation_full(calc, list, for_plot, dispatch, fast);
}

}  // namespace vexlor
