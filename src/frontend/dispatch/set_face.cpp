/*
 * Switches the calculator between its faces and brings the screen into line with settings that
 * expressions store. set_face handles a switch that is asked for: PLOT and PROG are handed to
 * their own entry functions, the calculator and editor faces are switched here. finish_face_switch
 * handles the other direction, where settings.face already holds the new face and only the
 * follow-up work is left; show_stored_setting calls it for a stored calcMode. Both keep
 * keypad.dynamic_mode at the last BASE-n, STATS, MATRIX or LIST face.
 */
#include "frontend/dispatch/set_face.h"

#include "core/calculator.h"
#include "core/setup_variables.h"
#include "expression/entry/result_line_text.h"
#include "frontend/plot/plot_face_keys.h"
#include "frontend/prog/prog_programs.h"
#include "frontend/render/indicators.h"
#include "platform/platform.h"
#include "plot/plot_it.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

bool is_dynamic_face(calc_face f) { return f == BASE_MODE || f == STATS_MODE || f == MATRIX_MODE || f == LIST_MODE; }

bool is_calculator_face(calc_face f) { return f == BASE_MODE || f == COMP_MODE || f == STATS_MODE; }

bool is_editor_face(calc_face f) { return f == MATRIX_MODE || f == LIST_MODE; }

// A program run shows its output as it goes, so its face is shown at once;
// otherwise the next pass of the event loop shows it.
void repaint_after_switch(calculator& calc) {
    // The request has to come first, so that there is a paint pending for process_pending_paint to
    // carry out.
    calc.system().request_repaint();
    if (calc.errors.program_running) {
        calc.system().process_pending_paint();
    }
}

}  // namespace

face_switch set_face(calculator& calc, calc_face new_face, bool with_note) {
    // PROG is exempt because asking for it again must still reach enter_prog_face, which lets the
    // user select a program.
    if (new_face == calc.settings.face && new_face != PROG_MODE) {
        return face_switch::UNCHANGED;
    }
    if (new_face == PLOT_MODE) {
        enter_plot_face(calc, with_note);
        repaint_after_switch(calc);
        return face_switch::SWITCHED;
    }
    if (new_face == PROG_MODE) {
        // False means that no program came up for editing; the window is repainted all the same.
        const bool shown = enter_prog_face(calc);
        calc.system().request_repaint();
        return shown ? face_switch::SWITCHED : face_switch::UNCHANGED;
    }
    if (!is_calculator_face(new_face) && !is_editor_face(new_face)) {
        return face_switch::NOT_BUILT;
    }
    // COMP is the one face reaching this point that leaves dynamic_mode alone, so the fourth mode
    // button still leads back to the face used before.
    if (is_dynamic_face(new_face)) {
        calc.keypad.dynamic_mode = new_face;
    }
    calc.settings.face = new_face;
    update_window_title(calc);
    refresh_shown_result(calc);
    repaint_after_switch(calc);
    return face_switch::SWITCHED;
}

// set_face cannot do this job: the stored face already equals the new one, so for faces other than
// PROG it would return UNCHANGED at once.
void finish_face_switch(calculator& calc) {
    const calc_face f = calc.settings.face;
    if (is_dynamic_face(f)) {
        calc.keypad.dynamic_mode = f;
    }
    if (f == PLOT_MODE) {
        // The plot face has a title of its own, and its old picture may not be reused after the
        // switch.
        calc.settings.plot.replot_needed = true;
        set_window_text_with_plot_data(calc);
    } else {
        update_window_title(calc);
    }
    refresh_shown_result(calc);
    repaint_after_switch(calc);
}

void show_stored_setting(calculator& calc, int index, [[maybe_unused]] int previous) {
    switch (index) {
        case SETTING_ANGLE_MODE:
            redraw_indicator(calc, INDICATOR_ANGLE, false);
            break;
        case SETTING_BASE_BITS:
            redraw_indicator(calc, INDICATOR_BITS, false);
            break;
        case SETTING_BASE_TYPE:
            redraw_indicator(calc, INDICATOR_BASE_UNIT, false);
            break;
        case SETTING_STATS_REGRESS:
            redraw_indicator(calc, INDICATOR_REGRESSION, false);
            break;
        case SETTING_STATS_VAR:
            redraw_indicator(calc, INDICATOR_STATS_VAR, false);
            // The title depends on statsVar as well, so redrawing the indicator is not enough.
            update_window_title(calc);
            break;
        case SETTING_CALC_MODE:
            finish_face_switch(calc);
            break;
        case SETTING_DECIMAL_MARK:
            // The mark shows in the numbers of both lines, so both are flagged before the repaint
            // is requested.
            calc.entry.redraw.entry = true;
            calc.entry.redraw.result = true;
            calc.system().request_repaint();
            break;
        default:
            break;
    }
}

}  // namespace vexlor
