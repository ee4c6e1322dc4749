/*
 * Chains compiling, parsing and running of a key sequence; the item list kept in the calculator
 * hands the compiler's output to the parser.
 */
#include "expression/run/execute.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler.h"
#include "expression/parse/parser.h"
#include "expression/run/evaluator.h"

namespace vexlor {

int compile_key_sequence(calculator& calc, std::span<const key_code> keys, operation_list& out) {
    compile_keys(calc, keys);
    return parse_item_list(calc, calc.expression.compiler.items, out);
}

calc_value execute_key_sequence(calculator& calc, std::span<const key_code> keys, bool for_plot) {
    begin_evaluation(calc);
    // The returned kind can be dropped because the list itself carries the error and the run
    // raises it.
    compile_key_sequence(calc, keys, calc.expression.operations);
    return run_evaluation(calc, calc.expression.operations, for_plot);
}

}  // namespace vexlor
