/*
 * Runs the parse in steps over one local workspace: finish the items, build the nodes, bind the
 * operators, set the nesting levels. A step starts only while no error is pending, and an error
 * already pending on entry skips them all but is still recorded in the list.
 */
#include "expression/parse/parser.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/finish_items.h"
#include "expression/parse/parse_workspace.h"

namespace vexlor {

int parse_item_list(calculator& calc, item_list& items, operation_list& out) {
    // The operations themselves are not cleared; count alone says how many are valid.
    out.count = 0;
    out.plain_operand = false;
    out.operand = {};
    out.compile_error = false;
    out.compile_error_kind = 0;
    out.highest_call_id = NO_CALL;
    out.highest_slot = 0;
    if (++calc.expression.list_revisions == 0) {
        calc.expression.list_revisions = 1;  // 0 is a list built by hand
    }
    out.revision = calc.expression.list_revisions;
    const call_key_text& captured = calc.expression.compiler.call_keys;
    out.call_keys.count = captured.count;
    std::copy_n(captured.keys.begin(), captured.count, out.call_keys.keys.begin());

    parse_workspace w;
    if (!error_pending(calc)) {
        finish_item_list(calc, items);
    }
    if (!error_pending(calc)) {
        build_nodes(calc, items, w, out);
    }
    if (!error_pending(calc)) {
        bind_operators(calc, w, out);
    }
    if (!error_pending(calc)) {
        nest_check(calc, out);
    }
    if (!error_pending(calc)) {
        // No slot above the highest one taken was ever in use.
        for (int s = 1; s <= out.highest_slot && s < TEMP_SLOT_COUNT; ++s) {
            // The search starts at 1 because slot 0 holds the final result, which deliver_answer
            // reads after the run.
            if (w.slot_in_use[static_cast<std::size_t>(s)]) {
                raise_error(calc, ERR_INVALID_SYNTAX);  // an intermediate result nobody took
                break;
            }
        }
    }
    if (error_pending(calc)) {
        out.compile_error = true;
        out.compile_error_kind = calc.errors.last_kind;
        return calc.errors.last_kind;
    }
    return 0;
}

}  // namespace vexlor
