/*
 * Carries out clrMem by checking the argument once and then passing one item number, or 1 to 9 in
 * turn, through a single switch. Function records and remembered program input are emptied here by
 * assigning default records, while the other kinds are handed to the code that keeps them. The two
 * plot items also set the replot flag.
 */
#include "expression/run/memory_clear.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/dispatch/command_calls.h"
#include "expression/entry/entry_history.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/functions/scalar_helpers.h"
#include "stats/stats_entry.h"

namespace vexlor {

namespace {

void clear_one(calculator& calc, int item) {
    switch (item) {
        case CLEAR_VARIABLES:
            clear_memory(calc);
            break;
        case CLEAR_STATS_DATA:
            stats_clear(calc);
            break;
        case CLEAR_LISTS:
            clear_all_lists(calc);
            break;
        case CLEAR_MATRICES:
            clear_all_matrices(calc);
            break;
        case CLEAR_PLOT_FUNCTIONS:
            for (stored_function& f : calc.functions.plot) {
                // A default record has count 0, which is what marks a function as undefined.
                f = {};
            }
            calc.settings.plot.replot_needed = true;
            break;
        case CLEAR_DRAWING:
            clear_drawing_canvas(calc);
            calc.settings.plot.replot_needed = true;
            break;
        case CLEAR_ENTRIES:
            clear_expression_history(calc);
            break;
        case CLEAR_PROGRAM_FUNCTIONS:
            for (stored_function& f : calc.functions.program) {
                f = {};
            }
            break;
        case CLEAR_PROGRAM_INPUT:
            clear_program_input_buffer(calc);
            break;
        default:
            break;
    }
}

}  // namespace

double clear_memory_item(calculator& calc, double n) {
    const int item = to_int_arg(calc, n, CLEAR_VARIABLES, CLEAR_ALL, ERR_DOMAIN);
    // A rejected argument shows up only as a pending error, so this test must come before item is
    // used to choose what to clear.
    if (error_pending(calc)) {
        return 0.0;
    }
    if (item == CLEAR_ALL) {
        // The upper bound is exclusive: clear_one gets 1 to 9 and not CLEAR_ALL, which its switch
        // would ignore.
        for (int i = CLEAR_VARIABLES; i < CLEAR_ALL; ++i) {
            clear_one(calc, i);
        }
    } else {
        clear_one(calc, item);
    }
    return 0.0;
}

void clear_expression_history(calculator& calc) { clear_history(calc); }

// The expressions last typed at the "in" prompts of programs.
void clear_program_input_buffer(calculator& calc) {
    for (stored_function& r : calc.program.run.remembered) {
        r = {};
    }
}

}  // namespace vexlor
