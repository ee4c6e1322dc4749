#pragma once
// The record of the program subsystem, one member of the calculator: the
// current program, the editor position, the program text cache, the run
// state and the compiled statement cache.

#include <cstdint>
#include <memory>
#include <vector>

#include "program/custom/custom_context.h"
#include "program/format/program_cache.h"
#include "program/format/program_statement.h"
#include "program/run/run_state.h"
#include "program/run/statement_cache.h"

namespace vexlor {

// A custom function's program as one run level runs it, loaded from the
// program cache; kept for the next call of the same function while the cache
// is unchanged (its revision).
struct function_program {
    program_record program;
    std::uint64_t revision = 0;  // 0: not to be reused
};

struct program_state {
    program_record current;
    editor_position editor;       // where the editor stands in the current program
    saved_editor_position saved;  // restored when that program is loaded
    program_cache cache;
    run_state run;
    statement_cache compiled;
    // Set while a custom function is evaluated (its cached copy then keeps
    // neither description nor revision).
    int custom_depth = 0;
    // The evaluations custom functions interrupted, one per run level.
    std::vector<std::unique_ptr<evaluator_context>> contexts;
    // The programs of the custom functions called from a running program,
    // one per run level (allocated on first use).
    std::vector<std::unique_ptr<function_program>> function_programs;
    // The program the interpreter runs while a custom function called from a
    // running program runs (one of `function_programs`); null: `current`.
    program_record* running = nullptr;
};

// The program the interpreter runs now.
inline program_record& running_program(program_state& p) { return p.running != nullptr ? *p.running : p.current; }
inline const program_record& running_program(const program_state& p) {
    return p.running != nullptr ? *p.running : p.current;
}

// A run is silent when it is nested in a custom function, or is a custom
// function evaluated from the entry line: it shows no boxes and no output.
inline bool run_is_silent(const program_state& p) { return p.run.level > 1 || (p.run.level == 1 && !p.run.user_run); }

}  // namespace vexlor
