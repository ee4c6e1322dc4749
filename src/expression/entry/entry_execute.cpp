/*
 * Runs the entry line through compiling, parsing and evaluation in one pass, with the pending
 * error carrying any failure to the end, where the line state and the result line are updated
 * whatever the outcome.
 */
#include "expression/entry/entry_execute.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler.h"
#include "expression/entry/entry_history.h"
#include "expression/entry/result_line_text.h"
#include "expression/parse/parser.h"
#include "expression/run/evaluator.h"

namespace vexlor {

calc_value execute_entry(calculator& calc, bool for_plot) {
    entry_state& e = calc.entry;
    // The hook is optional and runs before begin_evaluation, thus ahead of any change this
    // evaluation makes.
    if (calc.expression.programs.entry_evaluation != nullptr) {
        calc.expression.programs.entry_evaluation(calc);
    }
    begin_evaluation(calc);
    compile_keys(calc, e.line.view());
    // Stored before parsing, so a line that compiles into items but then fails to parse or run can
    // still be recalled.
    if (calc.expression.compiler.items.count > 0 && !calc.errors.program_waiting_for_input) {
        add_entry_to_history(calc);
    }
    parse_item_list(calc, calc.expression.compiler.items, calc.expression.operations);
    const calc_value result = run_evaluation(calc, calc.expression.operations, for_plot);

    e.line.entry_done = true;
    e.line.no_auto_answer = false;
    e.line.cursor_shown = false;
    e.line.cursor = e.line.count;
    e.redraw.entry = true;
    if (error_pending(calc)) {
        e.redraw.error_indicator = true;
    }
    show_last_result(calc);
    return result;
}

}  // namespace vexlor
