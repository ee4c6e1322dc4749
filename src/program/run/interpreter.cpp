// The run of a program: starting and ending it, one step, input completion,
// and the execution of each statement kind.

#include "program/run/interpreter.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/result_line_text.h"
#include "expression/run/evaluator.h"
#include "platform/platform.h"
#include "program/format/program_files.h"
#include "program/format/program_text.h"
#include "program/format/statement_table.h"
#include "program/run/program_output.h"
#include "program/run/statement_cache.h"
#include "program/run/variable_frames.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

constexpr int RUN_ENDS = -1000;  // a statement ended the run without an error
constexpr std::string_view PROGRAM_ERROR = "Program Error";
constexpr std::string_view LIMIT = "Limit";

// Does no range check of its own; run_program_step tests the counter before a statement is
// executed. The record is the custom function's while one runs inside a program, otherwise the
// current program.
program_statement& statement_at(calculator& calc, int i) {
    return running_program(calc.program).statements[static_cast<std::size_t>(i)];
}

// Keeps the error record informed, so that an error names the program line
// (the line at every step; the name when another program becomes current).
void sync_error_line(calculator& calc) {
    const run_state& run = calc.program.run;
    error_state& e = calc.errors;
    e.program_running = run.running;
    e.program_waiting_for_input = run.waiting;
    e.program_current_line = run.counter;
}

void sync_error_state(calculator& calc) {
    sync_error_line(calc);
    error_state& e = calc.errors;
    const std::string_view name = running_program(calc.program).name.view();
    if (!same_text(e.running_program_name, name)) {
        e.running_program_name.clear();
        // A name that does not fit leaves the field empty instead of going to the bounded copy.
        if (name.size() < e.running_program_name.chars.size()) {
            e.running_program_name.assign(calc.system(), name);
        }
    }
}

// Silence suppresses the box alone. The error is raised in either case, and run_program_step finds
// it after the statement and ends the run, so callers just return their own position.
void program_error(calculator& calc, std::string_view text, std::string_view caption, int kind) {
    if (!is_silent(calc)) {
        warning_box(calc, caption, text);
    }
    raise_error(calc, kind);
}

// An index outside memory reads as 0. Conditions and loop limits use the real part only.
double variable_real(const calculator& calc, int index) {
    if (index < 0 || index >= MEMORY_SLOT_COUNT) {
        return 0.0;
    }
    return calc.memory.values[static_cast<std::size_t>(index)].re;
}

// The operands are numbered as in condition_text: operand_a 0 with operand_b 3 compares Ans with
// variable 1. Equality is exact, with no tolerance.
bool condition_holds(const calculator& calc, const program_statement& s) {
    const double left = s.operand_a == 0 ? calc.memory.ans.re : variable_real(calc, s.operand_a - 1);
    double right = 0.0;
    if (s.operand_b == 1) {
        right = calc.memory.ans.re;
    } else if (s.operand_b >= 2) {
        right = variable_real(calc, s.operand_b - 2);
    }
    switch (s.compare) {
        case CMP_EQ:
            return left == right;
        case CMP_NE:
            return left != right;
        case CMP_LT:
            return left < right;
        case CMP_GT:
            return left > right;
        case CMP_GE:
            return left >= right;
        case CMP_LE:
            return left <= right;
        default:
            // An unknown comparison counts as false, so an "if" takes its else branch and a
            // "while" skips its body.
            return false;
    }
}

// The kinds that need an "end" of their own. The nesting counts below rely on this list, and
// block_of_end in the display code has the same one.
bool opens_block(int code) { return code == ST_IF || code == ST_WHILE || code == ST_LOOP; }

// The matching "end" of the block statement at `at`, or -1.
int matching_end(const program_record& p, int at) {
    // In "if, loop, end, end" seen from the "if", the loop raises the depth to 1, the first "end"
    // lowers it to 0 and the second is the match.
    int depth = 0;
    for (int i = at + 1; i < p.count; ++i) {
        const int code = p.statements[static_cast<std::size_t>(i)].code;
        if (opens_block(code)) {
            ++depth;
        } else if (code == ST_END) {
            if (depth == 0) {
                return i;
            }
            --depth;
        }
    }
    return -1;
}

// The matching "else" of the "if" at `at` before its end, or -1.
int matching_else(const program_record& p, int at, int end) {
    int depth = 0;
    for (int i = at + 1; i < end; ++i) {
        const int code = p.statements[static_cast<std::size_t>(i)].code;
        if (opens_block(code)) {
            ++depth;
        } else if (code == ST_END) {
            // Cannot go below 0, because the scan stops at the matching end and the blocks before
            // it are balanced.
            --depth;
        } else if (code == ST_ELSE && depth == 0) {
            return i;
        }
    }
    return -1;
}

// Searches from the top of the program, so the first of two equal labels wins.
int find_label(const program_record& p, int label) {
    for (int i = 0; i < p.count; ++i) {
        const program_statement& s = p.statements[static_cast<std::size_t>(i)];
        if (s.code == ST_LABEL && s.label == label) {
            return i;
        }
    }
    return -1;
}

// Two counters move together here: block_top is the position in the stack shared by all call
// levels, block_depth counts the open blocks of the program now running. A call resets only the
// second, which keeps a called program from closing its caller's blocks.
bool push_block(calculator& calc, const block_entry& b) {
    run_state& run = calc.program.run;
    if (run.block_top >= PROGRAM_STACK_LIMIT) {
        program_error(calc, "Reached maximum number of program blocks", LIMIT, ERR_MEMORY_LIMIT);
        return false;
    }
    run.blocks[static_cast<std::size_t>(run.block_top++)] = b;
    ++run.block_depth;
    return true;
}

void pop_block(run_state& run) {
    if (run.block_top > 0) {
        --run.block_top;
    }
    if (run.block_depth > 0) {
        --run.block_depth;
    }
}

// Needs an open block; callers test block_depth first. The reference points into the stack, so
// whatever is needed after a pop has to be read before a later push reuses the slot.
block_entry& top_block(run_state& run) { return run.blocks[static_cast<std::size_t>(run.block_top - 1)]; }

// The end statement of a block statement, with the "Missing end statement"
// error when there is none.
int block_end(calculator& calc, int at) {
    // Looked up before the block is pushed, so a missing "end" leaves the stack as it was.
    const int end = matching_end(running_program(calc.program), at);
    if (end < 0) {
        program_error(calc, "Missing end statement", PROGRAM_ERROR, ERR_PROGRAM_CODE);
    }
    return end;
}

// With "if" at 2, "else" at 5 and "end" at 8, a true condition goes to 3 and run_else later jumps
// to 9. A false one goes to 6 and the "end" at 8 closes the block.
int run_if(calculator& calc, int pc) {
    const int end = block_end(calc, pc);
    if (end < 0) {
        return pc;
    }
    const int else_at = matching_else(running_program(calc.program), pc, end);
    block_entry b;
    b.kind = BLOCK_IF;
    b.start = static_cast<std::int16_t>(pc);
    b.after_end = static_cast<std::int16_t>(end + 1);
    b.else_next = static_cast<std::int16_t>(else_at >= 0 ? else_at + 1 : -1);
    // Pushed before the condition is tested, because either branch needs the entry when it reaches
    // its "else" or "end".
    if (!push_block(calc, b)) {
        return pc;
    }
    if (condition_holds(calc, statement_at(calc, pc))) {
        return pc + 1;
    }
    if (b.else_next >= 0) {
        return b.else_next;
    }
    // Without an else the jump passes over the "end" that would have removed the entry, so it is
    // removed here.
    pop_block(calc.program.run);
    return end + 1;
}

int run_while(calculator& calc, int pc) {
    const int end = block_end(calc, pc);
    if (end < 0) {
        return pc;
    }
    block_entry b;
    b.kind = BLOCK_WHILE;
    // The first statement of the body. run_end depends on this and finds the "while" again at
    // start - 1, so the two must change together.
    b.start = static_cast<std::int16_t>(pc + 1);
    b.after_end = static_cast<std::int16_t>(end + 1);
    if (!push_block(calc, b)) {
        return pc;
    }
    if (condition_holds(calc, statement_at(calc, pc))) {
        return pc + 1;
    }
    // The body is skipped together with its "end", so the entry has to go now.
    pop_block(calc.program.run);
    return end + 1;
}

int run_loop(calculator& calc, int pc) {
    const int end = block_end(calc, pc);
    if (end < 0) {
        return pc;
    }
    const int counter = statement_at(calc, pc).operand_a;
    block_entry b;
    b.kind = BLOCK_LOOP;
    b.start = static_cast<std::int16_t>(pc + 1);
    b.after_end = static_cast<std::int16_t>(end + 1);
    // The counter variable holds the number of rounds at first, so it must be read before it is
    // set to 1 below. A variable holding 3 gives rounds with 1, 2 and 3.
    b.limit = variable_real(calc, counter);
    if (!push_block(calc, b)) {
        return pc;
    }
    // A limit below 1 skips the body and leaves the variable unchanged. An index outside memory
    // ends here as well and never reaches the write.
    if (b.limit < 1.0 || counter < 0 || counter >= MEMORY_SLOT_COUNT) {
        pop_block(calc.program.run);
        return end + 1;
    }
    // Called ahead of the change to the slot, as at the other places in this file that write to
    // memory.
    memory_before_write(calc.memory, counter);
    calc.memory.values[static_cast<std::size_t>(counter)].re = 1.0;
    return pc + 1;
}

int run_end(calculator& calc, int pc) {
    run_state& run = calc.program.run;
    // Tests the blocks of the running program, not block_top, which may still count those of a
    // caller.
    if (run.block_depth <= 0) {
        program_error(calc, "No start of block for end instruction", PROGRAM_ERROR, ERR_PROGRAM_CODE);
        return pc;
    }
    block_entry& b = top_block(run);
    switch (b.kind) {
        case BLOCK_WHILE:
            // The condition is read again from the "while" statement, so it sees the values the
            // body has just set.
            if (condition_holds(calc, statement_at(calc, b.start - 1))) {
                return b.start;
            }
            break;
        case BLOCK_LOOP: {
            const int counter = statement_at(calc, b.start - 1).operand_a;
            if (counter >= 0 && counter < MEMORY_SLOT_COUNT) {
                memory_before_write(calc.memory, counter);
                double& re = calc.memory.values[static_cast<std::size_t>(counter)].re;
                const double next = re + 1.0;
                // With limit 3 the counter goes from 1 to 2 to 3; the next value, 4, ends the
                // loop. The count continues from what the variable holds now, so a body that
                // changes it changes the number of rounds.
                if (next <= b.limit) {
                    re = next;
                    return b.start;
                }
                // Leaves the limit in the variable rather than a value past it; a limit of 2.5
                // runs rounds 1 and 2 and leaves 2.5.
                re = b.limit;
            }
            break;
        }
        default:
            break;
    }
    pop_block(run);
    return pc + 1;
}

int run_else(calculator& calc, int pc) {
    run_state& run = calc.program.run;
    // Reaching "else" in sequence means the true branch is done, so the jump goes past the "end"
    // and the entry is removed here. The innermost block has to be an "if"; anything else is an
    // error.
    if (run.block_depth > 0 && top_block(run).kind == BLOCK_IF) {
        const int after = top_block(run).after_end;
        pop_block(run);
        return after;
    }
    program_error(calc, "No matching if statement", PROGRAM_ERROR, ERR_PROGRAM_CODE);
    return pc;
}

int run_break(calculator& calc, int pc) {
    run_state& run = calc.program.run;
    while (run.block_depth > 0) {
        // Copied, since the entry is popped before its kind and target are used. Enclosing "if"
        // blocks are dropped on the way to the first loop: a "break" in an "if" inside a "loop"
        // pops both and continues after the loop's "end".
        const block_entry b = top_block(run);
        pop_block(run);
        if (b.kind != BLOCK_IF) {
            return b.after_end;
        }
    }
    program_error(calc, "No loop to break from", PROGRAM_ERROR, ERR_PROGRAM_CODE);
    return pc;
}

int label_target(calculator& calc, int label) {
    const int target = find_label(running_program(calc.program), label);
    // The error is already raised when this gives a negative result, so callers need only return.
    if (target < 0) {
        program_error(calc, "Label not found", PROGRAM_ERROR, ERR_PROGRAM_CODE);
    }
    return target;
}

int run_goto(calculator& calc, int pc) {
    const int target = label_target(calc, statement_at(calc, pc).label);
    if (target < 0) {
        return pc;
    }
    run_state& run = calc.program.run;
    if (run.block_depth > 0) {
        const block_entry& b = top_block(run);
        // For a "while" at 4 with its "end" at 7, labels from 5 to 7 are inside and keep the block
        // open. A label at 3 is outside, so the entry is dropped and the "while" pushes a new one
        // when it is reached again.
        if (target < b.start || target >= b.after_end) {
            pop_block(run);
        }
    }
    return target;
}

int run_gosub(calculator& calc, int pc) {
    const int target = label_target(calc, statement_at(calc, pc).label);
    if (target < 0) {
        return pc;
    }
    run_state& run = calc.program.run;
    // Checked after the label, so neither a missing label nor a full stack adds an entry.
    if (run.gosub_depth >= PROGRAM_STACK_LIMIT) {
        program_error(calc, "Reached maximum number of gosub/subroutine calls", LIMIT, ERR_MEMORY_LIMIT);
        return pc;
    }
    // Stores the statement to resume at: a "gosub" at 6 saves 7, and run_return_sub hands that
    // back unchanged.
    run.gosubs[static_cast<std::size_t>(run.gosub_depth++)] = static_cast<std::int16_t>(pc + 1);
    return target;
}

int run_return_sub(calculator& calc, int pc) {
    run_state& run = calc.program.run;
    if (run.gosub_depth <= 0) {
        program_error(calc, "No subroutine called", PROGRAM_ERROR, ERR_PROGRAM_CODE);
        return pc;
    }
    return run.gosubs[static_cast<std::size_t>(--run.gosub_depth)];
}

int run_call(calculator& calc, int pc) {
    run_state& run = calc.program.run;
    if (run.call_depth >= PROGRAM_STACK_LIMIT) {
        program_error(calc, "Reached maximum number of subroutine calls", LIMIT, ERR_MEMORY_LIMIT);
        return pc;
    }
    // The record that load_program replaces in place, so the name and the built-in flag have to be
    // saved in the frame before the call loads anything.
    program_record& p = calc.program.current;
    call_frame& f = run.calls[static_cast<std::size_t>(run.call_depth++)];
    f.block_top = static_cast<std::int16_t>(run.block_top);
    f.block_depth = static_cast<std::int16_t>(run.block_depth);
    f.gosub_depth = static_cast<std::int16_t>(run.gosub_depth);
    f.statement = static_cast<std::int16_t>(pc);
    f.name = p.name;
    f.builtin = p.builtin;
    // The called program starts with no open blocks of its own, while block_top stays and its
    // entries go above the caller's.
    run.block_depth = 0;
    push_variable_frame(calc);
    // A copy, because the statement holding this text is overwritten when the called program is
    // loaded.
    const statement_text callee = statement_at(calc, pc).text;
    const int count = load_program(calc, callee.view());
    // A count below 1 means the load failed. A custom function does load but may not be called
    // this way, so it takes the same way back with a different message.
    if (count >= 1 && !is_custom_function(p)) {
        sync_error_state(calc);
        return 0;
    }
    // The caller comes back, so that the error names the call.
    const bool custom = count >= 1;
    pop_variable_frame(calc);
    --run.call_depth;
    // Only what this call changed is put back; block_top and gosub_depth were saved but not
    // altered yet.
    run.block_depth = f.block_depth;
    p.builtin = f.builtin;
    load_program(calc, f.name.view());
    sync_error_state(calc);
    program_error(calc, custom ? "Can't call a custom function" : "Could not call program", PROGRAM_ERROR,
                  ERR_PROGRAM_CODE);
    return pc;
}

// Back to the caller of "call": the statement after the call, or -1 after
// an error.
int return_to_caller(calculator& calc) {
    run_state& run = calc.program.run;
    pop_variable_frame(calc);
    const call_frame f = run.calls[static_cast<std::size_t>(--run.call_depth)];
    // Taking the counters from the frame drops blocks and gosubs that the called program left
    // open.
    run.block_top = f.block_top;
    run.block_depth = f.block_depth;
    run.gosub_depth = f.gosub_depth;
    calc.program.current.builtin = f.builtin;
    // The caller's statements were overwritten by the call, so they are loaded again by name. The
    // error record is updated before a failure is reported.
    const int count = load_program(calc, f.name.view());
    sync_error_state(calc);
    if (count < 1) {
        program_error(calc, "Could no return to calling program", PROGRAM_ERROR, ERR_PROGRAM_CODE);
        return -1;
    }
    return f.statement + 1;
}

int run_expression(calculator& calc, int pc, std::span<const key_code> keys) {
    program_statement& s = statement_at(calc, pc);
    // Clears older errors first, so that one pending below comes from this expression.
    clear_error(calc);
    // The keys may come from the statement or from a stored function; the compiled list is
    // requested under the program name and statement position in both cases.
    const operation_list* list =
        compiled_statement_list(calc, running_program(calc.program).name.view(), pc, keys, s.compiled_hint);
    // With no list or with an error nothing is evaluated. The next position is returned anyway, as
    // run_program_step checks for the error before using it.
    if (list != nullptr && !error_pending(calc)) {
        run_evaluation(calc, *list, false);
    }
    return pc + 1;
}

int run_menu_display(calculator& calc, int pc) {
    const int chosen = display_program_menu(calc);
    // A negative choice means no item was picked, and the program goes on after the menu.
    if (chosen < 0) {
        return pc + 1;
    }
    const int target = label_target(calc, calc.program.run.menu[static_cast<std::size_t>(chosen)].label);
    return target < 0 ? pc : target;
}

// Only notes where the input goes and shows the prompt; the value is stored later by
// complete_program_input. The target is a function index or a variable index, depending on
// input_is_function.
void wait_for_input(calculator& calc, int pc, bool function) {
    run_state& run = calc.program.run;
    const program_statement& s = statement_at(calc, pc);
    run.input_is_function = function;
    run.input_target = function ? s.function_index : s.operand_a;
    show_input_prompt(calc, s);
    run.waiting = true;
}

// Returns the index of the statement to run next, RUN_ENDS to finish, or pc itself after an error.
// The references taken here must not be used after a call or return, since those load another
// program into the same record.
int execute_statement(calculator& calc, int pc) {
    program_record& p = running_program(calc.program);
    run_state& run = calc.program.run;
    program_statement& s = statement_at(calc, pc);
    // Raises the error without a box of its own.
    if (forbidden_in_custom_function(s.code) && is_custom_function(p)) {
        raise_error(calc, ERR_PROGRAM_CODE);
        return pc;
    }
    switch (s.code) {
        case ST_IF:
            return run_if(calc, pc);
        case ST_END:
            return run_end(calc, pc);
        case ST_ELSE:
            return run_else(calc, pc);
        case ST_WHILE:
            return run_while(calc, pc);
        case ST_LOOP:
            return run_loop(calc, pc);
        case ST_CALL:
            return run_call(calc, pc);
        case ST_RETURN_CALL:
            // At the top level there is no caller to go back to, so the run simply finishes.
            if (run.call_depth == 0) {
                return RUN_ENDS;
            }
            return return_to_caller(calc);
        case ST_GOTO:
            return run_goto(calc, pc);
        case ST_GOSUB:
            return run_gosub(calc, pc);
        case ST_RETURN_SUB:
            return run_return_sub(calc, pc);
        case ST_BREAK:
            return run_break(calc, pc);
        case ST_IN:
            wait_for_input(calc, pc, false);
            // The counter moves on while the run waits, so it resumes at the statement after the
            // input.
            return pc + 1;
        case ST_IN_F:
            wait_for_input(calc, pc, true);
            return pc + 1;
        case ST_OUT:
            show_output(calc, s);
            return pc + 1;
        case ST_FOUT:
            write_output_file(calc, s);
            return pc + 1;
        case ST_TEXT:
            show_program_text(calc, s.text.view(), false);
            return pc + 1;
        case ST_EXPRESS:
            return run_expression(calc, pc,
                                  std::span<const key_code>(s.keys.data(), static_cast<std::size_t>(s.key_count)));
        case ST_F: {
            // The index comes from the program text, so it is checked before it is used on the
            // function table.
            if (s.function_index < 0 || s.function_index >= PROGRAM_FUNCTION_COUNT) {
                raise_error(calc, ERR_UNDEFINED_FUNCTION_VAR);
                return pc;
            }
            const stored_function& f = calc.functions.program[static_cast<std::size_t>(s.function_index)];
            return run_expression(calc, pc,
                                  std::span<const key_code>(f.keys.data(), static_cast<std::size_t>(f.count)));
        }
        case ST_STOP:
            return RUN_ENDS;
        case ST_ERROR:
            // The old message is emptied first, then the new one is stored before the error is
            // raised.
            calc.errors.program_message = {};
            calc.errors.program_message.assign(calc.system(), s.text.view());
            raise_error(calc, ERR_PROGRAM_MESSAGE);
            return pc;
        case ST_MENU_ITEM:
            // Items pile up until "Menu Clear" or the next run started by the user, so a menu
            // built inside a loop can reach this limit.
            if (run.menu_count >= PROGRAM_STACK_LIMIT) {
                program_error(calc, "Reached maximum number of menu items", LIMIT, ERR_MEMORY_LIMIT);
                return pc;
            }
            {
                menu_item& m = run.menu[static_cast<std::size_t>(run.menu_count++)];
                m.text.clear();
                m.text.assign(calc.system(), s.text.view());
                m.label = s.label;
            }
            return pc + 1;
        case ST_MENU_TITLE:
            run.menu_title.clear();
            run.menu_title.assign(calc.system(), s.text.view());
            return pc + 1;
        case ST_MENU_CLEAR:
            // Dropping the count is enough; the item slots are cleared when they are filled again.
            run.menu_count = 0;
            run.menu_title.clear();
            return pc + 1;
        case ST_MENU_DISPLAY:
            return run_menu_display(calc, pc);
        case ST_DESCRIPTION:
            // The hook takes precedence over the plain message box. A silent run or an empty
            // description shows nothing.
            if (!is_silent(calc) && !p.description.empty() && calc.hooks.show_program_description != nullptr) {
                calc.hooks.show_program_description(calc);
            } else if (!is_silent(calc) && !p.description.empty()) {
                // A box breaks its lines at line feeds alone.
                std::string shown = description_for_display(p.description.view());
                std::erase(shown, '\r');
                calc.system().message_box("Program Description", shown, box_icon::INFORMATION);
            }
            return pc + 1;
        default:
            return pc + 1;  // "label", "func(" and codes without a kind
    }
}

void clear_remembered_inputs(run_state& run) {
    for (stored_function& r : run.remembered) {
        // The count alone decides which keys are valid, so the keys themselves can stay.
        r.count = 0;
    }
}

}  // namespace

bool is_silent(const calculator& calc) { return run_is_silent(calc.program); }
void note_current_program(calculator& calc) { sync_error_state(calc); }
bool program_running(const calculator& calc) { return calc.program.run.running; }
bool program_waiting_for_input(const calculator& calc) { return calc.program.run.running && calc.program.run.waiting; }
bool program_paused(const calculator& calc) { return calc.program.run.running && calc.program.run.paused; }

// Resets the state that all runs share. Only a run started by the user also takes over the
// display, the menu and a variable frame; end_run undoes that part under the same condition.
void start_run(calculator& calc, bool by_user) {
    run_state& run = calc.program.run;
    run.level = 0;
    clear_error(calc);
    run.running = true;
    run.paused = false;
    run.waiting = false;
    run.block_top = 0;
    run.block_depth = 0;
    run.call_depth = 0;
    run.gosub_depth = 0;
    run.function_call_depth = 0;
    run.counter = 0;
    run.user_run = by_user;
    calc.settings.plot.plot_pad_key = -1;
    calc.drawing.manual_update = false;  // each run starts redrawing after every drawing call
    run.start_ticks = calc.system().tick_count();
    calc.settings.program_start_tick = run.start_ticks;
    reset_cancel_clock(calc);
    if (by_user) {
        // Makes running_program() give the current program, not one left from a custom function.
        calc.program.running = nullptr;
        run.level = 1;
        push_variable_frame(calc);
        run.menu_count = 0;
        run.menu_title.clear();
        run.label_line.clear();
        calc.system().set_title(calc.program.current.name.view());
        // Saved before the program can use the entry line; end_run brings it back.
        backup_entry_line(calc);
        set_result_text(calc, RUNNING_TEXT);
    }
    // Comes last, so that the error record takes in the running flag and the counter set above.
    sync_error_state(calc);
}

bool start_user_program(calculator& calc) {
    const program_record& p = calc.program.current;
    // Refuses an empty program, a custom function, and a start while another run is active.
    if (p.count == 0 || is_custom_function(p) || calc.program.run.running) {
        return false;
    }
    // Both are emptied before the run begins, so nothing remembered or cached from an earlier run
    // is used.
    clear_remembered_inputs(calc.program.run);
    clear_program_cache(calc);
    start_run(calc, true);
    return true;
}

// True means the run is still active, false that it is over and end_run has done its work, or that
// none was running.
bool run_program_step(calculator& calc) {
    run_state& run = calc.program.run;
    if (!run.running) {
        return false;
    }
    // Nothing is executed, yet the answer is true, so a caller that loops on this must test both
    // flags itself, as run_until_blocked does.
    if (run.paused || run.waiting) {
        return true;
    }
    // Catches errors raised between steps, such as one from complete_program_input.
    if (error_pending(calc)) {
        end_run(calc, true);
        return false;
    }
    const int count = running_program(calc.program).count;
    if (run.counter < 0 || run.counter >= count) {
        // Running past the last statement of a called program acts like "return call".
        if (run.counter >= count && run.call_depth > 0) {
            const int next = return_to_caller(calc);
            if (error_pending(calc)) {
                end_run(calc, true);
                return false;
            }
            run.counter = next;
            if (next >= 0 && next < calc.program.current.count) {
                return true;
            }
        }
        end_run(calc, false);
        return false;
    }
    // Done before the statement runs, so that an error raised in it names this line.
    sync_error_line(calc);
    const int pc = run.counter;
    int next = execute_statement(calc, pc);
    // Tested before the returned position is looked at, since a failing statement returns its own
    // index.
    if (error_pending(calc)) {
        end_run(calc, true);
        return false;
    }
    if (next == RUN_ENDS) {
        end_run(calc, false);
        return false;
    }
    if (next == pc) {
        next = pc + 1;
    }
    run.counter = next;
    // The statement has just set the waiting flag and the counter has moved, so the error record
    // is brought up to date a second time.
    if (run.waiting) {
        sync_error_line(calc);
    }
    return run.running;
}

// Closes a run at any level. The full clean-up is done only when the level drops to 0; inner runs
// and custom functions evaluated from the entry line just clear their flags.
void end_run(calculator& calc, bool stopped) {
    run_state& run = calc.program.run;
    const bool silent_level_one = run.level == 1 && !run.user_run;
    const bool was_silent = is_silent(calc);
    if (run.level <= 1 && !silent_level_one) {
        run.level = 0;
    }
    run.running = false;
    run.paused = false;
    run.waiting = false;
    calc.errors.program_waiting_for_input = false;
    // Frames, outputs and the entry line are left alone here, because they belong to whatever
    // started this run.
    if (run.level != 0) {
        calc.errors.program_running = false;
        return;
    }
    // A stop counts as a failure only with an error pending, which is why stop_program raises one
    // first.
    const bool failed = stopped && error_pending(calc);
    // Moves the editor, and the position saved for it, to the line that failed. A program name too
    // long for the field leaves it empty.
    if (failed && !was_silent) {
        program_state& ps = calc.program;
        ps.saved.name.clear();
        if (calc.errors.program_name.view().size() < ps.saved.name.chars.size()) {
            ps.saved.name.assign(calc.system(), calc.errors.program_name.view());
        }
        ps.saved.position.cursor = calc.errors.program_line;
        ps.saved.position.top = calc.errors.program_line;
        ps.editor = ps.saved.position;
    }
    calc.errors.program_running = false;
    calc.settings.program_start_tick = 0;
    // Takes all frames at once, including those of calls that were cut off before they returned.
    pop_all_variable_frames(calc);
    run.outputs.clear();
    if (run.user_run) {
        // The line is emptied only if it still has the running text, so output the program left
        // there stays visible.
        if (result_text(calc) == RUNNING_TEXT) {
            empty_result_line(calc);
        }
        restore_entry_line(calc);
        calc.entry.redraw.entry = true;
        // Comes after the entry line has been restored, so the message is what remains on the
        // result line.
        if (failed) {
            set_result_text(calc, calc.errors.message.view());
            calc.entry.redraw.error_indicator = true;
            calc.system().program_shows(program_display::MESSAGE, calc.errors.message.view());
            run.label_line.clear();
            run.label_line.assign(calc.system(), calc.program.current.name.view());
            calc.system().program_shows(program_display::LABEL, calc.program.current.name.view());
        }
        update_window_title(calc);
        calc.system().request_repaint();
    }
    // Cleared at the very end, because the clean-up above depends on it.
    run.user_run = false;
}

void stop_program(calculator& calc) {
    if (!calc.program.run.running) {
        return;
    }
    raise_error(calc, ERR_PROGRAM_STOPPED);
    end_run(calc, true);
}

void resume_after_pause(calculator& calc, bool run_key) {
    run_state& run = calc.program.run;
    if (!run.running || !run.paused) {
        return;
    }
    // Clearing the flag is all it takes to go on; the counter already points at the next
    // statement. With run_key set the program is stopped instead.
    run.paused = false;
    if (run_key) {
        stop_program(calc);
    }
}

// False means that nothing was waiting or that an empty function was entered, and the run state is
// unchanged. True means the wait is over, even if the input ended in an error.
bool complete_program_input(calculator& calc) {
    run_state& run = calc.program.run;
    if (!run.running || !run.waiting) {
        return false;
    }
    entry_line& line = calc.entry.line;
    if (run.input_is_function) {
        // An empty line is not taken as a function, so the program keeps waiting.
        if (line.count == 0) {
            return false;
        }
        const int f = run.input_target;
        if (f >= 0 && f < PROGRAM_FUNCTION_COUNT) {
            stored_function& target = calc.functions.program[static_cast<std::size_t>(f)];
            // Keys beyond the room of a stored function are cut off.
            target.count = std::min(line.count, STORED_FUNCTION_ROOM);
            for (int i = 0; i < target.count; ++i) {
                target.keys[static_cast<std::size_t>(i)] = line.keys[static_cast<std::size_t>(i)];
            }
        }
        run.waiting = false;
        calc.errors.program_waiting_for_input = false;
        set_result_text(calc, RUNNING_TEXT);
        return true;
    }
    const int target = run.input_target;
    if (target >= 0 && target < NAMED_VARIABLE_COUNT) {
        // Copied before the line is executed, so the keys are remembered even when their
        // evaluation fails.
        stored_function& r = run.remembered[static_cast<std::size_t>(target)];
        r.count = std::min(line.count, STORED_FUNCTION_ROOM);
        for (int i = 0; i < r.count; ++i) {
            r.keys[static_cast<std::size_t>(i)] = line.keys[static_cast<std::size_t>(i)];
        }
    }
    execute_entry(calc);
    if (!error_pending(calc)) {
        // Only a scalar can be stored in a variable; another kind of result, or a target outside
        // memory, raises a data type error.
        if (calc.memory.scalar_result() && target >= 0 && target < MEMORY_SLOT_COUNT) {
            memory_before_write(calc.memory, target);
            // Copies the whole value, unlike the loop counter, which changes the real part alone.
            calc.memory.values[static_cast<std::size_t>(target)] = calc.memory.ans;
        } else {
            raise_error(calc, ERR_DATA_TYPE);
        }
    }
    // Cleared after an error too. Otherwise the next step would stop at the waiting test and never
    // reach the one that ends the run.
    run.waiting = false;
    calc.errors.program_waiting_for_input = false;
    if (!error_pending(calc)) {
        set_result_text(calc, RUNNING_TEXT);
    }
    return true;
}

// True means the run is still active, because it is blocked or used up its steps; false means it
// is over.
bool run_until_blocked(calculator& calc, long long step_limit) {
    long long steps = 0;
    while (run_program_step(calc)) {
        // Needed because a blocked run keeps answering true without moving, and the loop would not
        // end without a step limit.
        if (calc.program.run.waiting || calc.program.run.paused) {
            return true;
        }
        // A limit of 0 or less means no limit; a limit of 3 returns after the third step.
        if (step_limit > 0 && ++steps >= step_limit) {
            return true;
        }
    }
    return false;
}

}  // namespace vexlor
