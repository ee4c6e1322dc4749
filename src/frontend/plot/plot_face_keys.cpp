/*
 * Turns a press on a PLOT face button into a change of the view, the cursor or the settings, and
 * notes what has to be drawn again. The button's index is first translated into an action, and the
 * action picks the branch. View changes end in one helper that requests the repaint itself, while
 * the dialog and mode buttons set the caller's repaint flag. Recomputing the plot is a separate
 * matter, requested through replot_needed in the plot settings.
 */
#include "frontend/plot/plot_face_keys.h"

#include "core/calculator.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/plot/dialog_plot_calculate.h"
#include "frontend/plot/dialog_plot_functions.h"
#include "frontend/plot/dialog_plot_note.h"
#include "frontend/plot/dialog_plot_setup.h"
#include "frontend/plot/dialog_plot_table.h"
#include "frontend/render/indicators.h"
#include "platform/platform.h"
#include "plot/calculate/plot_calculate.h"
#include "plot/plot_it.h"
#include "plot/store/plot_functions.h"
#include "plot/view/view_navigation.h"

namespace vexlor {

namespace {

// Shows the plot again after a change of the view or the settings.
std::int32_t redraw_plot(calculator& calc, bool changed) {
    // When the view function reports no change, the plot, the cursor and the screen stay as they
    // are, yet the key still counts as handled.
    if (changed) {
        calc.settings.plot.replot_needed = true;
        calc.plot.cursor_shown = false;
        calc.system().request_repaint();
    }
    return KEY_DONE;
}

// Only a true result from the dialog asks for a new computation; the cursor is hidden and the
// title rebuilt either way.
std::int32_t plot_setup_key(calculator& calc, bool& repaint) {
    repaint = true;
    if (run_plot_setup_dialog(calc)) {
        calc.settings.plot.replot_needed = true;
    }
    calc.plot.cursor_shown = false;
    set_window_text_with_plot_data(calc);
    return KEY_DONE;
}

std::int32_t function_list_key(calculator& calc, bool& repaint) {
    repaint = true;
    const plot_functions_outcome out = run_plot_functions_dialog(calc);
    // A change of trace alone does not recompute a function plot; the other plot types need it.
    if (out.redraw || (out.trace_changed && calc.settings.plot.type != PLOT_FUNCTION)) {
        calc.settings.plot.replot_needed = true;
    }
    return KEY_DONE;
}

// Plot Calculate, then the table or the calculation chosen; the result is
// shown on the cursor picture of the plot area.
std::int32_t plot_calculate_key(calculator& calc, bool& repaint) {
    repaint = true;
    if (!run_plot_calculate_dialog(calc)) {
        // No calculation follows a false result, but with plot_cancelled set the plot is still
        // marked for recomputation.
        if (calc.settings.plot.plot_cancelled) {
            calc.settings.plot.replot_needed = true;
        }
        return KEY_DONE;
    }
    if (calc.plot.calculate.calculation == CALCULATE_TABLE) {
        run_plot_table_dialog(calc);
    } else {
        perform_calculation(calc);
    }
    calc.system().request_repaint();
    return KEY_DONE;
}

}  // namespace

// The cast does not check its value, so `cursor` must be one of the plot_cursor values. The 3D
// condition for rotating is tested by the caller, here in the ROTATE_MODE case.
void set_plot_cursor(calculator& calc, int cursor) {
    plot_settings& p = calc.settings.plot;
    p.cursor = static_cast<plot_cursor>(cursor);
    calc.plot.cursor_shown = false;
    set_window_text_with_plot_data(calc);
    redraw_indicator(calc, INDICATOR_CURSOR_LEDS, false);
    calc.system().request_repaint();
}

std::int32_t plot_face_key(calculator& calc, bool& repaint, int index) {
    // Tested before the lookup, so a refused press changes nothing here and leaves `repaint` as
    // the caller set it.
    if (refused_while_running(calc)) {
        return KEY_DONE;
    }
    const key_meaning m = button_meaning(calc, index).meaning;
    switch (m.action) {
        case PLOT_SETUP:
            return plot_setup_key(calc, repaint);
        case FUNCTION_LIST:
            return function_list_key(calc, repaint);
        case ZOOM_IN:
            return redraw_plot(calc, zoom_view(calc, true));
        case ZOOM_OUT:
            return redraw_plot(calc, zoom_view(calc, false));
        case LOCK_X:
            // A lock leaves the current view alone, so neither replot_needed nor the cursor is
            // touched; only the indicator has to follow.
            calc.plot.lock_x = !calc.plot.lock_x;
            redraw_indicator(calc, INDICATOR_LOCK_LEDS, false);
            calc.system().request_repaint();
            return KEY_DONE;
        case LOCK_Y:
            calc.plot.lock_y = !calc.plot.lock_y;
            redraw_indicator(calc, INDICATOR_LOCK_LEDS, false);
            calc.system().request_repaint();
            return KEY_DONE;
        case CURSOR_PAD:
            return redraw_plot(calc, cursor_pad_action(calc, m.value));
        case MODE_BUTTON:
            repaint = true;
            return mode_button_action(calc, m.value);
        case Z_ZOOM_IN:
            return redraw_plot(calc, scale_z(calc, true));
        case Z_ZOOM_OUT:
            return redraw_plot(calc, scale_z(calc, false));
        case TRACE_MODE:
            set_plot_cursor(calc, CURSOR_TRACE);
            return KEY_DONE;
        case BOX_ZOOM_MODE:
            set_plot_cursor(calc, CURSOR_BOX_ZOOM);
            return KEY_DONE;
        case PAN_MODE:
            set_plot_cursor(calc, CURSOR_PAN);
            return KEY_DONE;
        case ROTATE_MODE:
            // Outside the 3D type the press is swallowed: the cursor kind stays, and the result is
            // KEY_DONE rather than KEY_NOTHING.
            if (calc.settings.plot.type == PLOT_3D) {
                set_plot_cursor(calc, CURSOR_ROTATE);
            }
            return KEY_DONE;
        case PLOT_CALCULATE:
            return plot_calculate_key(calc, repaint);
        default:
            return KEY_NOTHING;
    }
}

// The note runs before the face is switched, so the previous face is still set while it is open.
// The plot is marked for recomputation whether or not the note appeared. No repaint is requested
// here, which leaves that to the caller.
void enter_plot_face(calculator& calc, bool with_note) {
    if (with_note && calc.settings.plot.plots_on && !any_plot_defined(calc) && !calc.drawing.drawn) {
        run_plot_note_dialog(calc);
    }
    calc.settings.face = PLOT_MODE;
    calc.settings.plot.replot_needed = true;
    calc.plot.cursor_shown = false;
    set_window_text_with_plot_data(calc);
}

}  // namespace vexlor
