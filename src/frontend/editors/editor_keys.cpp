/*
 * Turns a button of the LIST and MATRIX faces into an action on the variable being edited, and
 * supplies the window title that names it. editor_face_key looks up the button's meaning and hands
 * it to one handler, which picks the list or the matrix routine by the current face and answers
 * with a key code. The execute, size, tab and cell handlers end in editor_changed when the view
 * may be out of date, while scrolling asks for a repaint alone. The title follows
 * keypad.dynamic_mode instead, once install_editor_title has hooked it in.
 */
#include "frontend/editors/editor_keys.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_execute.h"
#include "frontend/catalog/catalog_keys.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/editors/dialog_editor_size.h"
#include "frontend/editors/dialog_editor_vars.h"
#include "frontend/keypad/editor_buttons.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/keypad/pressed_look.h"
#include "listmatrix/editor/editor_window.h"
#include "platform/platform.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

// Any face but MATRIX_MODE counts as LIST here, so the handlers below rely on being reached from
// the two editor faces.
bool matrix_face(const calculator& calc) { return calc.settings.face == MATRIX_MODE; }

void editor_changed(calculator& calc) {
    update_window_title(calc);
    calc.system().request_repaint();
}

// A pending error skips the execution, yet the key still counts as handled. Unlike
// execute_and_append, this does not append the result to the variable.
std::int32_t execute_key(calculator& calc) {
    if (!error_pending(calc)) {
        execute_entry(calc);
        editor_changed(calc);  // the expression may have changed the variable shown
    }
    return KEY_DONE;
}

std::int32_t size_key(calculator& calc, bool& repaint) {
    // Set before the dialog runs, so the caller learns of the repaint even when the dialog returns
    // false.
    repaint = true;
    const bool ok = matrix_face(calc) ? run_matrix_size_dialog(calc) : run_list_size_dialog(calc);
    if (ok) {
        editor_changed(calc);
    }
    return KEY_DONE;
}

std::int32_t vars_key(calculator& calc, bool& repaint) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    repaint = true;
    // The dialog's own key code goes back to the caller in place of KEY_DONE.
    return matrix_face(calc) ? run_matrix_vars_dialog(calc) : run_list_vars_dialog(calc);
}

// The scroll keys; in the LIST face the horizontal ones mean nothing (their
// meaning row says so).
std::int32_t scroll_key(calculator& calc, key_action a) {
    const bool matrix = matrix_face(calc);
    bool moved = false;
    const auto rows = [&](int direction, scroll_step step) {
        return matrix ? scroll_matrix_rows(calc, direction, step) : scroll_list(calc, direction, step);
    };
    switch (a) {
        case SCROLL_PAGE_UP:
            moved = rows(-1, scroll_step::PAGE);
            break;
        case SCROLL_PAGE_DOWN:
            moved = rows(+1, scroll_step::PAGE);
            break;
        case SCROLL_FIRST_ROW:
            moved = rows(-1, scroll_step::FAR);
            break;
        case SCROLL_LAST_ROW:
            moved = rows(+1, scroll_step::FAR);
            break;
        case SCROLL_PAGE_LEFT:
            // In the LIST face the && stops before scroll_matrix_columns is called, so the matrix
            // window stays put and no repaint follows.
            moved = matrix && scroll_matrix_columns(calc, -1, scroll_step::PAGE);
            break;
        case SCROLL_PAGE_RIGHT:
            moved = matrix && scroll_matrix_columns(calc, +1, scroll_step::PAGE);
            break;
        case SCROLL_FIRST_COLUMN:
            moved = matrix && scroll_matrix_columns(calc, -1, scroll_step::FAR);
            break;
        case SCROLL_LAST_COLUMN:
            moved = matrix && scroll_matrix_columns(calc, +1, scroll_step::FAR);
            break;
        default:
            break;
    }
    if (moved) {
        calc.system().request_repaint();
    }
    return KEY_DONE;
}

std::int32_t tab_key(calculator& calc, int variable) {
    restore_pressed_button(calc);
    if (matrix_face(calc)) {
        select_matrix(calc, variable);
    } else {
        select_list(calc, variable);
    }
    editor_changed(calc);
    return KEY_NOTHING;
}

std::int32_t cell_key(calculator& calc, int cell) {
    restore_pressed_button(calc);
    // The number indexes editor_cells, so anything outside 0 to EDITOR_CELL_COUNT - 1 is dropped
    // first; the button's look is already restored by then.
    if (cell < 0 || cell >= EDITOR_CELL_COUNT) {
        return KEY_NOTHING;
    }
    const editor_cell at = editor_cells[static_cast<std::size_t>(cell)];
    // A list row holds one value, so the column of the tapped cell counts only for a matrix.
    const bool moved = matrix_face(calc) ? tap_matrix_cell(calc, at.column, at.row) : tap_list_row(calc, at.row);
    if (moved) {
        editor_changed(calc);
    }
    return KEY_NOTHING;
}

}  // namespace

void execute_and_append(calculator& calc, calc_face target) {
    if (error_pending(calc)) {
        return;
    }
    const calc_value value = execute_entry(calc);
    // Checked again because execute_entry can itself raise an error, and a kind of NONE means
    // there is no value to append.
    if (!error_pending(calc) && calc.memory.last_result != result_kind::NONE) {
        const result_kind kind = calc.memory.last_result;
        if (target == MATRIX_MODE) {
            append_to_matrix(calc, value, kind);
        } else {
            append_to_list(calc, value, kind);
        }
    }
    // Reached after a failed execution too, since the expression may have changed something before
    // it stopped.
    editor_changed(calc);
}

std::int32_t editor_face_key(calculator& calc, bool& repaint, int index) {
    // Comes before the lookup, so a refused key changes neither the variable nor the repaint flag
    // here.
    if (refused_while_running(calc)) {
        return KEY_DONE;
    }
    const key_meaning m = button_meaning(calc, index).meaning;
    switch (m.action) {
        case MODE_BUTTON:
            repaint = true;
            return mode_button_action(calc, m.value);
        case EDITOR_MATH:
            return function_catalog_key(calc, repaint, PROBABILITY_FUNCTION);
        case EXECUTE:
            return execute_key(calc);
        case EDITOR_SIZE:
            return size_key(calc, repaint);
        case EDITOR_VARS:
            return vars_key(calc, repaint);
        case EDITOR_APPEND:
            execute_and_append(calc, calc.settings.face);
            return KEY_DONE;
        case SCROLL_PAGE_LEFT:
        case SCROLL_PAGE_RIGHT:
        case SCROLL_PAGE_UP:
        case SCROLL_PAGE_DOWN:
        case SCROLL_FIRST_COLUMN:
        case SCROLL_LAST_COLUMN:
        case SCROLL_FIRST_ROW:
        case SCROLL_LAST_ROW:
            return scroll_key(calc, m.action);
        case SCROLL_RESULT_BACK:
            return scroll_result_key(calc, -1);
        case SCROLL_RESULT_FORWARD:
            return scroll_result_key(calc, +1);
        case SELECT_TAB:
            return tab_key(calc, m.value);
        case SELECT_CELL:
            return cell_key(calc, m.value);
        default:
            return KEY_NOTHING;
    }
}

// Chooses by the fourth mode button's face and not by settings.face, so the title can name a list
// or matrix while another face is showing.
void refresh_editor_title(calculator& calc) {
    switch (calc.keypad.dynamic_mode) {
        case MATRIX_MODE: {
            // The repair must precede the title text, which would otherwise show a cursor outside
            // the matrix.
            repair_matrix_cursor(calc);
            const matrix_var& m = current_matrix_var(calc);
            const matrix_editor_position& p = current_matrix_position(calc);
            calc.system().set_title(
                matrix_title_text(calc.listmatrix.matrices.editor_current, m.defined, p.cursor_row, p.cursor_col)
                    .view());
            return;
        }
        case LIST_MODE: {
            repair_list_cursor(calc);
            const list_var& list = current_list_var(calc);
            const list_editor_position& p = current_list_position(calc);
            calc.system().set_title(
                list_title_text(calc.listmatrix.lists.editor_current, list.defined, p.cursor_row).view());
            return;
        }
        default:
            calc.system().set_title(stats_title_text(calc).view());
            return;
    }
}

// Stores a plain function pointer, so there is nothing to release and a second call changes
// nothing.
void install_editor_title(calculator& calc) { calc.stats.refresh_title = &refresh_editor_title; }

}  // namespace vexlor
