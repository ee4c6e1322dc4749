// The buttons of the BASE-n, COMP and STATS faces.

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/entry_history.h"
#include "expression/entry/result_line_text.h"
#include "frontend/catalog/catalog_keys.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/editors/editor_keys.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/keypad/shift_keys.h"
#include "frontend/plot/dialog_plot_functions.h"
#include "frontend/plot/dialog_plot_note.h"
#include "frontend/render/indicators.h"
#include "frontend/stats/stats_dialogs.h"
#include "frontend/tools/tool_keys.h"
#include "program/run/interpreter.h"
#include "stats/stats_entry.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

// Bin -> Dec -> Hex -> Oct -> Bin.
number_base next_base(number_base b) {
    // The last enumerator breaks out to the shared return, so U_OCT and any value outside the enum
    // both lead to U_BIN. The three functions below use the same pattern with their own first
    // value.
    switch (b) {
        case U_BIN:
            return U_DEC;
        case U_DEC:
            return U_HEX;
        case U_HEX:
            return U_OCT;
        case U_OCT:
            break;
    }
    return U_BIN;
}

// 8 -> 16 -> 32 -> 8 bits.
word_size next_bits(word_size w) {
    switch (w) {
        case BITS_8:
            return BITS_16;
        case BITS_16:
            return BITS_32;
        case BITS_32:
            break;
    }
    return BITS_8;
}

// Radians -> gradians -> degrees -> radians.
angle_unit next_angle(angle_unit a) {
    switch (a) {
        case RADIAN:
            return GRADIAN;
        case GRADIAN:
            return DEGREE;
        case DEGREE:
            break;
    }
    return RADIAN;
}

// Linear -> logarithmic -> exponential -> power -> linear.
regression_model next_regression(regression_model r) {
    switch (r) {
        case R_LINEAR:
            return R_LOGARITHMIC;
        case R_LOGARITHMIC:
            return R_EXPON;
        case R_EXPON:
            return R_POWER;
        case R_POWER:
            break;
    }
    return R_LINEAR;
}

// The new base must be stored before the shown result and the indicator are refreshed, as both
// calls get nothing but the calculator to work from. Like the other setting keys here, it does not
// ask for an error check or a full repaint.
std::int32_t base_unit_key(calculator& calc) {
    calc.settings.base = next_base(calc.settings.base);
    refresh_shown_result(calc);
    redraw_indicator(calc, INDICATOR_BASE_UNIT, false);
    return KEY_DONE;
}

std::int32_t bits_key(calculator& calc) {
    calc.settings.bits = next_bits(calc.settings.bits);
    refresh_shown_result(calc);
    redraw_indicator(calc, INDICATOR_BITS, false);
    return KEY_DONE;
}

// Unlike the base and bits keys, this one does not refresh the shown result: the new unit is
// stored and its indicator redrawn.
std::int32_t angle_key(calculator& calc) {
    calc.settings.angle = next_angle(calc.settings.angle);
    redraw_indicator(calc, INDICATOR_ANGLE, false);
    return KEY_DONE;
}

// Toggles between two values; anything other than STATS_SINGLE_VAR goes back to it. The window
// title is updated too, which the angle and regression keys do not need.
std::int32_t stats_var_key(calculator& calc) {
    calc.settings.stats_var = calc.settings.stats_var == STATS_SINGLE_VAR ? STATS_DOUBLE_VAR : STATS_SINGLE_VAR;
    update_window_title(calc);
    redraw_indicator(calc, INDICATOR_STATS_VAR, false);
    return KEY_DONE;
}

std::int32_t regression_key(calculator& calc) {
    calc.settings.regression = next_regression(calc.settings.regression);
    redraw_indicator(calc, INDICATOR_REGRESSION, false);
    return KEY_DONE;
}

// The program's claim on the line comes before the error check and before normal execution.
// Otherwise an answer to an input statement would be run as an ordinary expression.
std::int32_t execute_key(calculator& calc) {
    // A program waiting at an input statement takes the entry line as its answer.
    if (complete_program_input(calc)) {
        return KEY_DONE;
    }
    if (!error_pending(calc)) {
        execute_entry(calc);
    }
    return KEY_DONE;
}

// Σ+ of the COMP face: the result goes where the fourth mode button leads.
std::int32_t execute_append_key(calculator& calc) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    const calc_face target = calc.keypad.dynamic_mode;
    // Only the matrix and list faces have an append target; any other value of dynamic_mode sends
    // the result to the statistics data.
    if (target == MATRIX_MODE || target == LIST_MODE) {
        execute_and_append(calc, target);
        return KEY_DONE;
    }
    execute_and_add_stats(calc);
    return KEY_DONE;
}

// Plot (COMP blue Σ+): the entry line, when it evaluates, becomes the first
// free plot function of the current plot type, and the function list opens
// (also for an empty line, which stores nothing).
std::int32_t plot_entry_key(calculator& calc) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    // An empty line has nothing to check or store: the list opens at once.
    if (!calc.entry.line.view().empty()) {
        // Running the line first shows whether it evaluates. A failure leaves an error pending,
        // and the check below then skips both the storing and the function list.
        execute_entry(calc, true);
    }
    if (!error_pending(calc)) {
        // The function is stored before the dialog opens, so the list already contains it.
        store_entry_as_plot_function(calc);
        run_plot_functions_dialog(calc);
        // This key is not given the repaint flag, so it asks the system for the repaint itself.
        calc.system().request_repaint();
    }
    return KEY_DONE;
}

// x,t,θ (COMP orange Σ+): the plot variable of the plot type; the 3D types
// choose u or v in a dialog.
std::int32_t plot_variable_key(calculator& calc) {
    // The first three types map straight to the key code of their variable. For 3D the dialog's
    // answer is passed on as it is, and a type outside the four gives KEY_NOTHING.
    switch (calc.settings.plot.type) {
        case PLOT_FUNCTION:
            return 2059;
        case PLOT_POLAR:
            return 2069;
        case PLOT_PARAMETRIC:
            return 2055;
        case PLOT_3D: {
            const std::int32_t key = run_plot_variable_dialog(calc);
            calc.system().request_repaint();
            return key;
        }
    }
    return KEY_NOTHING;
}

// Σ− removes the last data point; only COMP's (blue AC) works while an
// error is shown.
std::int32_t remove_stats_point_key(calculator& calc) {
    // The face is tested first, so on COMP a pending error does not stop the removal, while on the
    // other faces the press is answered as done and changes nothing.
    if (calc.settings.face != COMP_MODE && error_pending(calc)) {
        return KEY_DONE;
    }
    stats_delete_last(calc);
    return KEY_DONE;
}

// KEY_DONE is returned even when an error blocks the clearing, so the shifts go off in both cases.
std::int32_t clear_stats_key(calculator& calc) {
    if (!error_pending(calc)) {
        stats_clear(calc);
    }
    return KEY_DONE;
}

std::int32_t execute_add_stats_key(calculator& calc) {
    if (!error_pending(calc)) {
        execute_and_add_stats(calc);
    }
    return KEY_DONE;
}

// The second argument true selects the long form of a cursor move. action_key passes only the six
// actions named here, so the default does nothing in practice. No error check is made, which
// leaves the editing keys working while an error is pending.
std::int32_t edit_key(calculator& calc, key_action a) {
    switch (a) {
        case DELETE_AT_CURSOR:
            delete_key(calc);
            break;
        case CURSOR_LEFT:
            cursor_left(calc);
            break;
        case CURSOR_LEFT_LONG:
            cursor_left(calc, true);
            break;
        case CURSOR_RIGHT:
            cursor_right(calc);
            break;
        case CURSOR_RIGHT_LONG:
            cursor_right(calc, true);
            break;
        case CLEAR_ENTRY:
            clear_entry_line(calc);
            break;
        default:
            break;
    }
    return KEY_DONE;
}

// Carries out the actions that are more than a key code, a shift, a mode change or a result
// scroll. Handlers that may need the whole window redrawn receive the repaint flag; the rest do
// their own redrawing. The error check is left to the handlers, except for the three statistics
// views, which are checked here.
std::int32_t action_key(calculator& calc, bool& repaint, key_action a) {
    switch (a) {
        case BASE_UNIT_KEY:
            return base_unit_key(calc);
        case BITS_KEY:
            return bits_key(calc);
        case ANGLE_KEY:
            return angle_key(calc);
        case STATS_VAR_KEY:
            return stats_var_key(calc);
        case REGRESSION_KEY:
            return regression_key(calc);
        case EXECUTE:
            return execute_key(calc);
        case EXECUTE_ADD_STATS:
            return execute_add_stats_key(calc);
        case EXECUTE_APPEND:
            return execute_append_key(calc);
        case PLOT_ENTRY:
            return plot_entry_key(calc);
        case PLOT_VARIABLE:
            return plot_variable_key(calc);
        case REMOVE_STATS_POINT:
            return remove_stats_point_key(calc);
        case CLEAR_STATS:
            return clear_stats_key(calc);
        case RECALL:
            // The last argument tells the shared handler which key was pressed: false for recall,
            // true for store.
            return recall_store_key(calc, repaint, false);
        case STORE:
            return recall_store_key(calc, repaint, true);
        case ENTRY_HISTORY:
            return entry_history_key(calc, repaint);
        case CLEAR_ITEMS:
            return clear_items_key(calc, repaint);
        case DELETE_AT_CURSOR:
        case CURSOR_LEFT:
        case CURSOR_LEFT_LONG:
        case CURSOR_RIGHT:
        case CURSOR_RIGHT_LONG:
        case CLEAR_ENTRY:
            return edit_key(calc, a);
        case STATS_LIST:
            // While an error is shown the key is refused as a done key.
            if (!error_pending(calc)) {
                open_stats_list(calc);
                repaint = true;
            }
            return KEY_DONE;
        case STATS_SUMMARY:
            if (!error_pending(calc)) {
                open_stats_summary(calc);
                repaint = true;
            }
            return KEY_DONE;
        case STATS_PLOT:
            if (!error_pending(calc)) {
                open_stats_plot(calc);  // a dialog, or a box when there is nothing to plot
                // No error was pending before the plot opened, so this drops only one raised while
                // plotting, and the next key is not blocked by it.
                clear_error(calc);
                repaint = true;
            }
            return KEY_DONE;
        case CONSTANT_SELECTION:
            return constant_selection_key(calc, repaint);
        case CONVERSION_SELECTION:
            return conversion_selection_key(calc, repaint);
        case TEST_SELECTION:
            return test_catalog_key(calc, repaint);
        case FUNCTION_CATALOG:
            return function_catalog_key(calc, repaint, GENERAL_MATH_FUNCTION);
        case VARIABLE_CATALOG:
            return variable_catalog_key(calc, repaint);
        default:
            return KEY_NOTHING;
    }
}

}  // namespace

// Shared by the Σ+ keys of the COMP and STATS handling. The caller checks for an older error
// first; the check inside catches one raised by the entry itself, so a failed expression adds no
// data point.
void execute_and_add_stats(calculator& calc) {
    const calc_value value = execute_entry(calc);
    if (!error_pending(calc)) {
        // scalar_result is read after execute_entry, so it describes the entry just run.
        stats_add_value(calc, value, calc.memory.scalar_result());
    }
}

// The direction is -1 for back and +1 for forward. Only the result line is marked for redraw, and
// KEY_NOTHING keeps the shifts on, so the user can scroll again without pressing shift anew.
std::int32_t scroll_result_key(calculator& calc, int direction) {
    restore_pressed_button(calc);
    scroll_result_line(calc, direction);
    calc.entry.redraw.result = true;
    return KEY_NOTHING;
}

// The order of the tests matters. The meaning is looked up first because it depends on the shifts;
// the run key comes before the running check, since it must be able to stop a program; the
// remaining actions are carried out only after that check.
std::int32_t calc_face_key(calculator& calc, bool& repaint, int index) {
    const button_meaning_result r = button_meaning(calc, index);
    const key_meaning m = r.meaning;
    if (m.action == RUN_KEY) {
        return run_key(calc);
    }
    // While a program runs only the run key acts (it stops the program); the
    // list key answers as a key that did nothing.
    if (refused_while_running(calc)) {
        return m.action == STATS_LIST ? KEY_NOTHING : KEY_DONE;
    }
    switch (m.action) {
        case NO_ACTION:
            return KEY_NOTHING;
        case KEY_CODE:
            // The hyp shift is used up only when it took part in choosing the key code. The code
            // is already held in m, so changing the shift now does not alter it.
            if (r.uses_hyp) {
                use_hyp_shift(calc);
            }
            return m.value;
        case BLUE_SHIFT_TOGGLE:
            // The toggles answer KEY_NOTHING because KEY_DONE switches the shifts off, which would
            // undo the one just set.
            toggle_blue_shift(calc);
            return KEY_NOTHING;
        case ORANGE_SHIFT_TOGGLE:
            toggle_orange_shift(calc);
            return KEY_NOTHING;
        case HYP_TOGGLE:
            toggle_hyp_shift(calc);
            return KEY_NOTHING;
        case MODE_BUTTON:
            // Changing the mode can change the whole face, so a full repaint is asked for whatever
            // mode_button_action answers.
            repaint = true;
            return mode_button_action(calc, m.value);
        case SCROLL_RESULT_BACK:
            return scroll_result_key(calc, -1);
        case SCROLL_RESULT_FORWARD:
            return scroll_result_key(calc, +1);
        default:
            // Any action not handled above goes on to action_key, which answers KEY_NOTHING for
            // one it does not know. A new action therefore has no effect until it gets a case in
            // one of the two switches.
            return action_key(calc, repaint, m.action);
    }
}

}  // namespace vexlor
