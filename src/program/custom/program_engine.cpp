/*
 * Assigns the callbacks through which expression evaluation and list or matrix writes reach the
 * program layer.
 */
#include "program/custom/program_engine.h"

#include "core/calculator.h"
#include "program/custom/custom_call.h"
#include "program/format/program_files.h"
#include "program/run/variable_frames.h"

namespace vexlor {

namespace {

void before_entry_evaluation(calculator& calc) {
    // Emptying the cache during a run would make later calls read their files again; outside a run
    // it drops copies that may be outdated.
    if (!calc.program.run.running) {
        clear_program_cache(calc);
    }
}

}  // namespace

void install_program_engine(calculator& calc) {
    calc.expression.programs.custom_call = run_custom_function;
    calc.expression.programs.entry_evaluation = before_entry_evaluation;
    program_hooks& h = calc.listmatrix.hooks;
    h.before_list_write = save_list_before_write;
    h.before_matrix_write = save_matrix_before_write;
    h.make_list_global = make_list_global;
    h.make_matrix_global = make_matrix_global;
}

}  // namespace vexlor
