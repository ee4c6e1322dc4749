/*
 * Runs a custom function in the middle of evaluating an expression and hands its last answer back
 * to that expression. run_custom_function copies the call's arguments, saves what the nested run
 * would overwrite in an evaluator_context, loads the program, checks and binds the arguments
 * inside a new variable frame, and steps the program until it stops. Then it pops the frames,
 * restores the context, puts the caller's program back and delivers the result. An error raised
 * after the save still goes through this unwinding, but delivers nothing. The catalog listing uses
 * the same sorting of parameter variables into kinds to name the arguments.
 */
#include "program/custom/custom_call.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/tables/names.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "program/custom/function_arguments.h"
#include "program/format/program_files.h"
#include "program/run/interpreter.h"
#include "program/run/variable_frames.h"

namespace vexlor {

namespace {

constexpr int OPCODE_FUNC1 = 142;

// The enumerator values index the five-entry counters in custom_function_listing, so a further
// kind needs those arrays enlarged.
enum class argument_kind : unsigned char { VALUE, MATRIX, LIST, FUNCTION, NONE };

// Sorts a memory index by the block it lies in, relying on the blocks following each other as
// values, matrices, lists, program functions. Each upper bound is exclusive, so
// MEMORY_INDEX_FIRST_LIST - 1 is still a matrix. A negative index fails the first test and reaches
// the second, whose lower bound turns it into NONE.
argument_kind kind_of_variable(int v) {
    if (v >= 0 && v < MEMORY_INDEX_FIRST_MATRIX) {
        return argument_kind::VALUE;
    }
    if (v < MEMORY_INDEX_FIRST_LIST) {
        return v >= MEMORY_INDEX_FIRST_MATRIX ? argument_kind::MATRIX : argument_kind::NONE;
    }
    if (v < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION) {
        return argument_kind::LIST;
    }
    if (v < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION + PROGRAM_FUNCTION_COUNT) {
        return argument_kind::FUNCTION;
    }
    return argument_kind::NONE;
}

// The arguments in the order of the parameters: args[0] belongs to the first one.
struct call_arguments {
    std::array<argument_record, ARGUMENT_LIMIT> args{};
    int count = 0;
};

// Gives a copy, because the function's own evaluations reuse the argument vectors. Any opcode but
// OPCODE_FUNC1 has no arguments. When the call id is out of range or its vector is empty, the
// operand is taken as the one argument.
call_arguments arguments_of(calculator& calc, const operation& op, const argument_record& operand) {
    call_arguments out;
    if (op.opcode != OPCODE_FUNC1) {
        return out;
    }
    if (op.call_id < 0 || op.call_id >= OPERATION_LIMIT) {
        out.args[0] = operand;
        out.count = 1;
        return out;
    }
    const argument_vector& v = calc.expression.run.arguments[static_cast<std::size_t>(op.call_id)];
    if (v.count == 0) {
        out.args[0] = operand;
        out.count = 1;
        return out;
    }
    out.count = v.count;
    for (int i = 0; i < v.count; ++i) {
        // The vector holds the last argument first, so it is read backwards: of three arguments,
        // args[0] comes from v.args[2] and args[2] from v.args[0].
        out.args[static_cast<std::size_t>(i)] = v.args[static_cast<std::size_t>(v.count - 1 - i)];
    }
    return out;
}

// Copies the arguments in use of an argument vector.
void copy_argument_vector(argument_vector& to, const argument_vector& from) {
    const int n = std::clamp(from.count, 0, ARGUMENT_LIMIT);
    std::copy_n(from.args.begin(), n, to.args.begin());
    to.count = from.count;
}

// Gives the context of one nesting level, allocated on first use and reused by later calls at that
// level. The vector holds pointers, so a reference to an outer level's context stays valid when a
// deeper call makes the vector grow.
evaluator_context& context_for(calculator& calc, int depth) {
    auto& contexts = calc.program.contexts;
    if (contexts.size() <= static_cast<std::size_t>(depth)) {
        contexts.resize(static_cast<std::size_t>(depth) + 1);
    }
    return *(contexts[static_cast<std::size_t>(depth)]
                 ? contexts[static_cast<std::size_t>(depth)]
                 : (contexts[static_cast<std::size_t>(depth)] = std::make_unique<evaluator_context>()));
}

// Copies only the parts in use, as each array is sized for the largest expression. Whatever is
// saved here has to be put back by restore_context under the same counts, so the two must be
// changed together.
void save_context(calculator& calc, evaluator_context& c) {
    evaluation_state& run = calc.expression.run;
    const operation_list* outer = run.running;
    // The highest slot is an index, so one more is the number to copy: highest slot 4 means 5
    // slots. With no list being run there is nothing to tell which slots are live, and the whole
    // array is saved. The call records below follow the same rule.
    c.slot_count = outer != nullptr ? std::min<int>(outer->highest_slot + 1, TEMP_SLOT_COUNT) : TEMP_SLOT_COUNT;
    c.call_count = outer != nullptr ? std::min<int>(outer->highest_call_id + 1, OPERATION_LIMIT) : OPERATION_LIMIT;
    std::copy_n(run.slots.begin(), c.slot_count, c.slots.begin());
    for (int i = 0; i < c.call_count; ++i) {
        copy_argument_vector(c.arguments[static_cast<std::size_t>(i)], run.arguments[static_cast<std::size_t>(i)]);
    }
    std::copy_n(run.calls.begin(), c.call_count, c.calls.begin());
    c.list_build.count = run.list_build.count;
    std::copy_n(run.list_build.values.begin(), run.list_build.count, c.list_build.values.begin());
    c.saved.count = run.saved.count;
    std::copy_n(run.saved.entries.begin(), run.saved.count, c.saved.entries.begin());
    // List and matrix temporaries exist only for the first LIST_TEMP_COUNT slots. With 3 live
    // slots 3 are looked at; with more than the limit, just the limit.
    c.kept_count = std::min(c.slot_count, LIST_TEMP_COUNT);
    for (int i = 0; i < c.kept_count; ++i) {
        // The slot's type tells whether the temporary of the same number is live. Scalar slots
        // need no further copy, their value being in the slot itself.
        const temp_type t = run.slots[static_cast<std::size_t>(i)].type;
        c.list_kept[static_cast<std::size_t>(i)] = t == TEMP_LIST;
        c.matrix_kept[static_cast<std::size_t>(i)] = t == TEMP_MATRIX;
        if (c.list_kept[static_cast<std::size_t>(i)]) {
            copy_list(c.lists[static_cast<std::size_t>(i)],
                      calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(i)]);
        }
        if (c.matrix_kept[static_cast<std::size_t>(i)]) {
            copy_matrix(c.matrices[static_cast<std::size_t>(i)],
                        calc.listmatrix.matrices.temp_matrices[static_cast<std::size_t>(i)]);
        }
    }
    for (int f = 0; f < PROGRAM_FUNCTION_COUNT; ++f) {
        const stored_function& from = calc.functions.program[static_cast<std::size_t>(f)];
        // The count is stored even when it is zero, so that a function undefined before the call
        // becomes undefined again after it. Its keys then do not matter and are not copied.
        c.function_counts[static_cast<std::size_t>(f)] = from.count;
        if (from.count > 0) {
            std::copy_n(from.keys.begin(), from.count, c.functions[static_cast<std::size_t>(f)].keys.begin());
        }
    }
    const run_state& r = calc.program.run;
    c.running = r.running;
    c.paused = r.paused;
    c.waiting = r.waiting;
    c.user_run = r.user_run;
    c.counter = r.counter;
    c.call_depth = r.call_depth;
    c.program_running = calc.errors.program_running;
    c.program_waiting = calc.errors.program_waiting_for_input;
    c.program_line = calc.errors.program_current_line;
}

// Undoes save_context from the counts and flags stored in the context, not from the present state,
// which the function's run has changed. The context is left unchanged. The run level is not part
// of it; run_custom_function sets that itself.
void restore_context(calculator& calc, const evaluator_context& c) {
    evaluation_state& run = calc.expression.run;
    std::copy_n(c.slots.begin(), c.slot_count, run.slots.begin());
    for (int i = 0; i < c.call_count; ++i) {
        copy_argument_vector(run.arguments[static_cast<std::size_t>(i)], c.arguments[static_cast<std::size_t>(i)]);
    }
    std::copy_n(c.calls.begin(), c.call_count, run.calls.begin());
    run.list_build.count = c.list_build.count;
    std::copy_n(c.list_build.values.begin(), c.list_build.count, run.list_build.values.begin());
    run.saved.count = c.saved.count;
    std::copy_n(c.saved.entries.begin(), c.saved.count, run.saved.entries.begin());
    for (int i = 0; i < c.kept_count; ++i) {
        // A temporary that was not live at the save is left as the function's run left it, since
        // no saved slot refers to it.
        if (c.list_kept[static_cast<std::size_t>(i)]) {
            copy_list(calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(i)],
                      c.lists[static_cast<std::size_t>(i)]);
        }
        if (c.matrix_kept[static_cast<std::size_t>(i)]) {
            copy_matrix(calc.listmatrix.matrices.temp_matrices[static_cast<std::size_t>(i)],
                        c.matrices[static_cast<std::size_t>(i)]);
        }
    }
    for (int f = 0; f < PROGRAM_FUNCTION_COUNT; ++f) {
        const int count = c.function_counts[static_cast<std::size_t>(f)];
        stored_function& to = calc.functions.program[static_cast<std::size_t>(f)];
        if (to.count != count) {
            to.count = count;
        }
        if (count > 0) {
            std::copy_n(c.functions[static_cast<std::size_t>(f)].keys.begin(), count, to.keys.begin());
        }
    }
    run_state& r = calc.program.run;
    r.running = c.running;
    r.paused = c.paused;
    r.waiting = c.waiting;
    r.user_run = c.user_run;
    r.counter = c.counter;
    r.call_depth = c.call_depth;
    calc.errors.program_running = c.program_running;
    calc.errors.program_waiting_for_input = c.program_waiting;
    calc.errors.program_current_line = c.program_line;
}

// Whether each argument is of its parameter's kind ("Function Argument
// Type" if not).
bool check_arguments(calculator& calc, const call_arguments& a, const std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds) {
    // Called only once the argument count equals the parameter count, so each argument has its
    // entry in kinds. The first misfit raises the error and ends the check, before any variable is
    // written.
    for (int i = 0; i < a.count; ++i) {
        const argument_record& r = a.args[static_cast<std::size_t>(i)];
        bool fits = false;
        switch (kind_of_variable(kinds[static_cast<std::size_t>(i)])) {
            case argument_kind::VALUE:
                // A plain number is an argument with neither a matrix nor a list reference; both
                // are negative then.
                fits = r.matrix_ref < 0 && r.list_ref < 0;
                break;
            case argument_kind::MATRIX:
                fits = r.matrix_ref >= 0;
                break;
            case argument_kind::LIST:
                fits = r.list_ref >= 0;
                break;
            case argument_kind::FUNCTION:
                // The argument's keys are bound; its value must be a number.
                fits = r.matrix_ref < 0 && r.list_ref < 0;
                break;
            case argument_kind::NONE:
                break;
        }
        if (!fits) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
            return false;
        }
    }
    return true;
}

// Binds the checked arguments to their variables.
bool bind_arguments(calculator& calc, const operation_list* calling, const operation& op, const call_arguments& a,
                    const std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds, evaluator_context& before) {
    // Binds from first to last. A failure part way leaves the earlier arguments bound, and the
    // caller undoes them by popping the variable frame and restoring the context, so this must run
    // after both the save and the push.
    for (int i = 0; i < a.count; ++i) {
        const argument_record& r = a.args[static_cast<std::size_t>(i)];
        const int variable = kinds[static_cast<std::size_t>(i)];
        switch (kind_of_variable(variable)) {
            case argument_kind::VALUE:
                if (r.matrix_ref >= 0 || r.list_ref >= 0) {
                    raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
                    return false;
                }
                memory_before_write(calc.memory, variable);
                calc.memory.values[static_cast<std::size_t>(variable)] = r.value;
                break;
            case argument_kind::MATRIX: {
                const matrix_var* m = r.matrix_ref >= 0 ? get_matrix_ref(calc, r.matrix_ref) : nullptr;
                if (m == nullptr) {
                    raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
                    return false;
                }
                const int index = variable - MEMORY_INDEX_FIRST_MATRIX;
                // Copied before the target variable is saved and written, so the bound value is
                // the one the argument had at this point, even when the argument is the target
                // matrix itself.
                const matrix_var copy = *m;
                save_matrix_before_write(calc, index);
                copy_matrix(calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)], copy);
                break;
            }
            case argument_kind::LIST: {
                const list_var* l = r.list_ref >= 0 ? get_list_ref(calc, r.list_ref) : nullptr;
                if (l == nullptr) {
                    raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
                    return false;
                }
                const int index = variable - MEMORY_INDEX_FIRST_LIST;
                save_list_before_write(calc, index);
                list_var& target = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
                // Passing a list variable to a parameter that is the same variable needs no copy;
                // the value is already in place.
                if (&target != l) {
                    copy_list(target, *l);
                }
                break;
            }
            case argument_kind::FUNCTION:
                // The saved program functions, their counts included.
                for (int f = 0; f < PROGRAM_FUNCTION_COUNT; ++f) {
                    // save_context keeps the counts apart from the keys, and the context is reused
                    // between calls, so the counts inside the saved functions may be left from an
                    // earlier call. They are filled in here because the expansion below reads keys
                    // and count together.
                    before.functions[static_cast<std::size_t>(f)].count =
                        before.function_counts[static_cast<std::size_t>(f)];
                }
                // Expansion uses the saved definitions, not the current ones, which an earlier
                // argument of this call may have rebound. If the first argument is bound to f1()
                // and the second one mentions f1(), the second still gets the caller's f1().
                if (!bind_function_argument(calc, calling, op, i, variable - MEMORY_INDEX_FIRST_PROGRAM_FUNCTION,
                                            before.functions)) {
                    return false;
                }
                break;
            case argument_kind::NONE:
                raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
                return false;
        }
    }
    return true;
}

// The function's last answer into the operation's result slot.
void deliver_result(calculator& calc, const operation& op) {
    temp_slot& slot = calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)];
    const memory_state& m = calc.memory;
    if (m.matrix_result() || m.list_result()) {
        // A number fits into any slot, but a matrix or list needs the temporary with the slot's
        // own number, and only the first LIST_TEMP_COUNT slots have one.
        if (op.result_slot >= LIST_TEMP_COUNT) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return;
        }
        if (m.matrix_result()) {
            copy_matrix(calc.listmatrix.matrices.temp_matrices[static_cast<std::size_t>(op.result_slot)],
                        calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER]);
            slot.type = TEMP_MATRIX;
        } else {
            copy_list(calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(op.result_slot)],
                      calc.listmatrix.lists.list_vars[LIST_ANSWER]);
            slot.type = TEMP_LIST;
        }
        return;
    }
    slot = {m.ans, TEMP_SCALAR};
}

// The program record of run level `level` for a custom function called from
// a running program.
function_program& function_program_of(program_state& ps, int level) {
    auto& programs = ps.function_programs;
    const auto at = static_cast<std::size_t>(level);
    if (programs.size() <= at) {
        programs.resize(at + 1);
    }
    // Records are held by pointer because ps.running points to one during a run; a deeper level
    // that enlarges the vector must not move it.
    if (!programs[at]) {
        programs[at] = std::make_unique<function_program>();
    }
    return *programs[at];
}

// Makes the called function the running program of its level, from the
// level's record when it holds that function as the program cache has it,
// else loaded through the cache. Returns the statement count (below 1: not
// loaded).
int load_called_function(calculator& calc, std::string_view name) {
    program_state& ps = calc.program;
    function_program& f = function_program_of(ps, ps.run.level);
    program_record& p = f.program;
    ps.running = &p;
    // The record is reused only if it was loaded under the cache's present revision, holds
    // statements and has the same name. Repeated calls, as in a loop or a graph, then skip the
    // loading.
    if (f.revision == ps.cache.revision && p.count > 0 && same_text(p.name, name)) {
        if (!ps.saved.name.empty() && ps.saved.name.view() == name) {
            ps.editor = ps.saved.position;  // as loading it would
        }
        return p.count;
    }
    bool from_cache = false;
    ++ps.custom_depth;
    const int count = load_custom_function(calc, p, name, from_cache);
    --ps.custom_depth;
    // The cache's revision is noted only for a load that came from the cache and gave statements.
    // In the other cases 0 is stored, so the revision of an older load is not left standing beside
    // the new contents.
    f.revision = from_cache && count > 0 ? ps.cache.revision : 0;
    return count;
}

}  // namespace

void run_custom_function(calculator& calc, const operation& op, const argument_record& operand) {
    program_state& ps = calc.program;
    run_state& run = ps.run;
    const call_arguments args = arguments_of(calc, op, operand);
    const operation_list* const calling_list = calc.expression.run.running;  // holds `op`

    // Loading. Called from a running program, the function runs from its
    // level's own record and the caller's program stays where it is; called
    // from outside a run, it becomes the current program.
    const int outer_level = run.level;
    // This check and the stack check below come before anything is saved or counted, so returning
    // from them leaves the calling run as it was.
    if (outer_level + 1 > CUSTOM_NESTING_LIMIT) {
        raise_error(calc, ERR_PROGRAM_NESTING_LIMIT);
        return;
    }
    // True when a running program makes the call. Its program then has to stay loaded, and its
    // position is kept in a call frame; otherwise the function simply replaces the current
    // program.
    const bool outer_loaded = outer_level >= 1 && run.running;
    program_record* const caller_program = ps.running;
    if (outer_loaded) {
        if (run.function_call_depth >= PROGRAM_STACK_LIMIT) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return;
        }
        const program_record& calling = running_program(ps);
        // The frame holds the block and gosub bookkeeping that evaluator_context does not cover.
        // The depth raised here is lowered again at the end of this method, and no return lies
        // between the two.
        call_frame& caller = run.function_calls[static_cast<std::size_t>(run.function_call_depth++)];
        caller.block_top = static_cast<std::int16_t>(run.block_top);
        caller.block_depth = static_cast<std::int16_t>(run.block_depth);
        caller.gosub_depth = static_cast<std::int16_t>(run.gosub_depth);
        caller.statement = static_cast<std::int16_t>(run.counter);
        copy_text(caller.name, calling.name);
        caller.builtin = calling.builtin;
    }
    evaluator_context& context = context_for(calc, outer_level);
    // Must come before the loading and before start_run, both of which work on the run state being
    // saved. The saved counter is the caller's statement, to which the run returns.
    save_context(calc, context);
    // Remembered now because the flag is set for the function's own run below and can no longer
    // tell who started it.
    const bool started_here = !run.running;
    run.level = outer_level + 1;
    int count = 0;
    if (outer_loaded) {
        count = load_called_function(calc, op.name.view());
    } else {
        ++ps.custom_depth;
        ps.current.builtin = false;
        count = load_program(calc, op.name.view());
        --ps.custom_depth;
    }
    note_current_program(calc);

    // Despite the name, this receives the memory index of each parameter's variable;
    // kind_of_variable turns an index into a kind. The header gives the number of parameters, or a
    // negative value when the program has no usable function header.
    std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
    if (count < 1) {
        raise_error(calc, ERR_PROGRAM_NOT_FOUND);
    } else {
        const int header = custom_function_header(running_program(ps), kinds);
        if (header < 0) {
            raise_error(calc, ERR_PROGRAM_NOT_FOUND);
        } else if (header != args.count) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
        } else {
            check_arguments(calc, args, kinds);
        }
    }

    // Running.
    if (!error_pending(calc)) {
        if (started_here) {
            start_run(calc, false);  // silent: no frame, no display
            // Set again so that the function runs at its own level whatever start_run leaves in
            // the field.
            run.level = outer_level + 1;
        }
        // Pushed before the binding, so that the parameters are written inside the function's own
        // frame and the caller's variables come back when it is popped.
        push_variable_frame(calc);
        const int frames = run.frame_count;
        if (bind_arguments(calc, calling_list, op, args, kinds, context)) {
            run.running = true;
            run.paused = false;
            run.waiting = false;
            run.counter = 0;
            run.call_depth = 0;
            run.block_depth = 0;
            while (run_program_step(calc)) {
            }
        }
        // Pops the function's frame and those its run left open, for example after an error. If
        // the push made the count 3 and the run ends with 5, frames 5, 4 and 3 go and the caller's
        // 2 remain. It runs after a failed binding too.
        while (run.frame_count >= frames) {
            pop_variable_frame(calc);
        }
    }
    run.level = outer_level;
    // What a silent run has put out is dropped. Within a run that was already going, the outputs
    // belong to that run and stay.
    if (started_here) {
        run.outputs.clear();
    }
    // Comes before deliver_result, since it rewrites the slots and would overwrite a result
    // already placed there. The answer itself is in calc.memory, which the context does not cover.
    restore_context(calc, context);
    if (started_here) {
        run.running = false;
        run.level = 0;
        calc.errors.program_running = false;
    }
    if (outer_loaded) {
        // Nested calls have taken their own frames off by now, so the top frame is the one stored
        // by this call. The caller's program was never unloaded, so pointing ps.running back to it
        // is enough.
        const call_frame& f = run.function_calls[static_cast<std::size_t>(--run.function_call_depth)];
        run.block_top = f.block_top;
        run.block_depth = f.block_depth;
        run.gosub_depth = f.gosub_depth;
        ps.running = caller_program;
        if (!ps.saved.name.empty() && ps.saved.name.view() == f.name.view()) {
            ps.editor = ps.saved.position;  // as loading the caller again would
        }
        run.counter = context.counter;
        note_current_program(calc);
    }
    // After an error the result slot keeps its restored content and the pending error is left for
    // the calling evaluation.
    if (!error_pending(calc)) {
        deliver_result(calc, op);
    }
}

std::vector<std::string> custom_function_listing(calculator& calc) {
    std::vector<std::string> out;
    for (const std::string& name : custom_program_names(calc)) {
        std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
        const int n = read_custom_function_header(calc, name, kinds, nullptr);
        // A program whose header cannot be read as a custom function is left out of the listing.
        if (n < 0) {
            continue;
        }
        // Counted before any text is made, because an argument gets a number only if its kind
        // occurs more than once, and that must be known at the first of them.
        int totals[5] = {};
        for (int i = 0; i < n; ++i) {
            ++totals[static_cast<int>(kind_of_variable(kinds[static_cast<std::size_t>(i)]))];
        }
        int seen[5] = {};
        std::string text = name + "(";
        for (int i = 0; i < n; ++i) {
            const auto k = kind_of_variable(kinds[static_cast<std::size_t>(i)]);
            const int ki = static_cast<int>(k);
            const int number = ++seen[ki];
            std::string d;
            switch (k) {
                case argument_kind::VALUE:
                    // A sole argument gets the long word, the only value among other arguments
                    // "val", and several values are numbered. Parameters value, list, value give
                    // "name(val1, list, val2)"; a single value gives "name(value)".
                    d = n == 1 ? "value" : totals[ki] == 1 ? "val" : "val" + std::to_string(number);
                    break;
                case argument_kind::MATRIX:
                    d = totals[ki] == 1 ? "matrix" : "matrix" + std::to_string(number);
                    break;
                case argument_kind::LIST:
                    d = totals[ki] == 1 ? "list" : "list" + std::to_string(number);
                    break;
                default:
                    d = n == 1 ? "function" : totals[ki] == 1 ? "func" : "func" + std::to_string(number);
                    break;
            }
            text += d + ", ";
        }
        // Takes off the last ", ". Without arguments there is none, and cutting two characters
        // would eat the parenthesis and the end of the name.
        if (n > 0) {
            text.resize(text.size() - 2);
        }
        text += ")";
        out.push_back(std::move(text));
    }
    if (out.empty()) {
        out.emplace_back("(Found no Custom Functions)");
    }
    return out;
}

}  // namespace vexlor
