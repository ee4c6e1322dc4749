/*
 * Turns a button press on the program editor's face into a finished action or an editor key code,
 * and puts the statement for such a code into the current program. prog_face_key deals first with
 * running, cursor moves, leaving the face and copying an expression; what is left must pass the
 * check for built-in programs before statement_key sees it. The dialogs leave their choices in
 * calc.prog_editor, where the new statement finds them. A text from the alpha keyboard arrives
 * later, through finish_prog_alpha, which stores it there and inserts the statement itself.
 */
#include "frontend/prog/prog_face_keys.h"

#include <algorithm>

#include "core/calculator.h"
#include "expression/entry/result_line_text.h"
#include "frontend/dispatch/key_dispatch_internal.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/keypad/shift_keys.h"
#include "frontend/prog/dialog_function_arguments.h"
#include "frontend/prog/prog_list_layout.h"
#include "frontend/prog/prog_programs.h"
#include "frontend/prog/prog_statement_dialogs.h"
#include "frontend/prog/prog_statements.h"
#include "platform/platform.h"
#include "program/format/statement_table.h"

namespace vexlor {

namespace {

constexpr std::string_view FUNCTION_LINE_TEXT = "A function statement must appear on the first line of a program.";

// Ends the key press without a code: the statement goes in when finish_prog_alpha receives the
// typed text under the same purpose.
std::int32_t start_text_entry(calculator& calc, bool& repaint, std::int32_t purpose) {
    start_alpha_entry(calc, purpose);
    repaint = true;
    return KEY_DONE;
}

// A dialog's answer: the editor key code, or -2 after Cancel.
std::int32_t after_dialog(bool& repaint, bool ok, std::int32_t code) {
    repaint = true;
    return ok ? code : KEY_DONE;
}

std::int32_t description_key(calculator& calc, bool& repaint) {
    if (!description_allowed_here(calc)) {
        return KEY_DONE;
    }
    const bool ok = run_description_dialog(calc);
    repaint = true;
    // The dialog has already written the text into the program, so a code is needed just when no
    // description statement exists yet; otherwise a second one would be inserted.
    return ok && !has_description_statement(calc) ? EDIT_DESCRIPTION : KEY_DONE;
}

// Asks in two stages: the variable first, then, with "Custom Prompt?" ticked, the text on the
// alpha keyboard. In that case the code comes from finish_prog_alpha instead of from here.
std::int32_t input_key(calculator& calc, bool& repaint) {
    if (!run_statement_variable_dialog(calc, variable_choice::INPUT)) {
        return after_dialog(repaint, false, 0);
    }
    if (calc.prog_editor.custom_prompt) {
        return start_text_entry(calc, repaint, ALPHA_INPUT_PROMPT);
    }
    // The field still holds the text last typed for some other statement; left there, it would
    // become this one's prompt.
    calc.prog_editor.text.clear();
    return after_dialog(repaint, true, 10);
}

std::int32_t output_key(calculator& calc, bool& repaint) {
    if (!run_statement_variable_dialog(calc, variable_choice::OUTPUT)) {
        return after_dialog(repaint, false, 0);
    }
    if (calc.prog_editor.text_label) {
        return start_text_entry(calc, repaint, ALPHA_OUTPUT_LABEL);
    }
    // Emptied for the same reason as in input_key: an unticked "Text Label?" must not pick up an
    // old text as the label.
    calc.prog_editor.text.clear();
    return after_dialog(repaint, true, 11);
}

std::int32_t input_function_key(calculator& calc, bool& repaint) {
    if (!run_function_dialog(calc, true)) {
        return after_dialog(repaint, false, 0);
    }
    if (calc.prog_editor.custom_prompt) {
        return start_text_entry(calc, repaint, ALPHA_FUNCTION_PROMPT);
    }
    calc.prog_editor.text.clear();
    return after_dialog(repaint, true, 15);
}

std::int32_t function_key(calculator& calc, bool& repaint) {
    // The place is checked before the dialog opens, so no arguments are asked for where the
    // statement would be refused.
    if (calc.program.editor.cursor != 0) {
        calc.system().message_box("Error", FUNCTION_LINE_TEXT, box_icon::WARNING);
        return KEY_DONE;
    }
    return after_dialog(repaint, run_function_arguments_dialog(calc), 107);
}

std::int32_t menu_key(calculator& calc, bool& repaint) {
    // The case numbers are the rows of MENU_ENTRIES in prog_statement_dialogs.cpp, so both orders
    // must change together. A cancelled dialog gives -1 and ends in the default case.
    switch (run_menu_function_dialog(calc)) {
        case 0:
            return after_dialog(repaint, true, EDIT_MENU_CLEAR);
        case 1:
            return start_text_entry(calc, repaint, ALPHA_MENU_TITLE);
        case 2:
            // A menu item needs a label and a text. The chosen label waits in calc.prog_editor
            // while the keyboard is open; Cancel here opens no keyboard.
            if (!run_label_dialog(calc)) {
                return after_dialog(repaint, false, 0);
            }
            return start_text_entry(calc, repaint, ALPHA_MENU_ITEM);
        case 3:
            return after_dialog(repaint, true, EDIT_MENU_DISPLAY);
        default:
            return after_dialog(repaint, false, 0);
    }
}

// The selected expression statement into the entry line, for editing.
std::int32_t copy_expression(calculator& calc) {
    const program_record& p = calc.program.current;
    const int at = calc.program.editor.cursor;
    // The cursor may stand on the empty place after the last statement (at == p.count), where
    // there is nothing to read.
    if (at < 0 || at >= p.count || p.statements[static_cast<std::size_t>(at)].code != ST_EXPRESS) {
        return KEY_DONE;
    }
    const program_statement& s = p.statements[static_cast<std::size_t>(at)];
    entry_line& line = calc.entry.line;
    // Keys beyond ENTRY_KEY_LIMIT are left out of the copy.
    line.count = std::min(s.key_count, ENTRY_KEY_LIMIT);
    std::copy_n(s.keys.begin(), line.count, line.keys.begin());
    line.cursor = line.count;
    line.entry_done = false;
    line.cursor_shown = true;
    empty_result_line(calc);
    calc.entry.redraw.entry = true;
    return KEY_DONE;
}

// Keys 4-17: every one of them edits, except the copy of an expression.
std::int32_t statement_key(calculator& calc, bool& repaint, const key_meaning& m) {
    // Each dialog runs as an argument of after_dialog, so its choices are already stored when the
    // code is returned.
    switch (m.action) {
        case DELETE_STATEMENT:
            delete_editor_statement(calc);
            return KEY_DONE;
        case DESCRIPTION_STATEMENT:
            return description_key(calc, repaint);
        case CONDITIONAL_STATEMENT:
            return after_dialog(repaint, run_conditional_dialog(calc), m.value);
        case LOOP_STATEMENT:
            return after_dialog(repaint, run_statement_variable_dialog(calc, variable_choice::LOOP), m.value);
        case FUNCTION_STATEMENT:
            return function_key(calc, repaint);
        case ALPHA_STATEMENT:
            // Here m.value is the purpose given to the keyboard, not an editor key code.
            return start_text_entry(calc, repaint, m.value);
        case INPUT_STATEMENT:
            return input_key(calc, repaint);
        case OUTPUT_STATEMENT:
            return output_key(calc, repaint);
        case FILE_OUTPUT_STATEMENT:
            return after_dialog(repaint, run_statement_variable_dialog(calc, variable_choice::FILE_OUTPUT), m.value);
        case LABEL_STATEMENT:
            return after_dialog(repaint, run_label_dialog(calc), m.value);
        case CALL_STATEMENT:
            return after_dialog(repaint, run_program_to_call_dialog(calc), m.value);
        case INPUT_FUNCTION_STATEMENT:
            return input_function_key(calc, repaint);
        case FUNCTION_CALL_STATEMENT:
            return after_dialog(repaint, run_function_dialog(calc, false), m.value);
        case EXPRESSION_STATEMENT:
            return calc.entry.line.count > 0 ? m.value : KEY_DONE;
        case MENU_STATEMENT:
            return menu_key(calc, repaint);
        case KEY_CODE:
            return m.value;
        default:
            return KEY_NOTHING;
    }
}

}  // namespace

std::int32_t prog_face_key(calculator& calc, bool& repaint, int index) {
    const key_meaning m = button_meaning(calc, index).meaning;
    // Run comes before the refusal below because the same key stops a running program. The save
    // has to come first too: program_run_key may load another program over the one in the editor.
    if (m.action == PROG_RUN) {
        save_edited_program(calc);
        program_run_key(calc);
        repaint = true;
        return KEY_DONE;
    }
    if (refused_while_running(calc)) {
        return KEY_DONE;
    }
    switch (m.action) {
        case BLUE_SHIFT_TOGGLE:
            toggle_blue_shift(calc);
            // KEY_NOTHING is the answer that leaves the blue shift alone, so the toggle holds for
            // the next key.
            return KEY_NOTHING;
        case STATEMENT_UP:
            move_editor_cursor(calc, -1);
            return KEY_DONE;
        case STATEMENT_DOWN:
            move_editor_cursor(calc, +1);
            return KEY_DONE;
        case PAGE_UP:
            move_editor_cursor(calc, -PAGE_STATEMENTS);
            return KEY_NOTHING;
        case PAGE_DOWN:
            move_editor_cursor(calc, +PAGE_STATEMENTS);
            return KEY_NOTHING;
        case MODE_BUTTON:
            save_edited_program(calc);
            repaint = true;
            return mode_button_action(calc, m.value);
        case COPY_EXPRESSION:
            return copy_expression(calc);
        case NO_ACTION:
            return KEY_NOTHING;
        default:
            break;
    }
    // From here on the keys change the program. Running, moving and copying an expression were
    // handled above and so work for built-in programs as well.
    if (refuse_builtin_edit(calc)) {
        return KEY_DONE;
    }
    return statement_key(calc, repaint, m);
}

void prog_editor_key(calculator& calc, std::int32_t editor_code) {
    // A text finished on the keyboard also ends up here, some time after its key was pressed, so
    // the face and the kind of program are checked again.
    if (calc.settings.face != PROG_MODE || calc.program.current.builtin) {
        return;
    }
    insert_editor_statement(calc, editor_code);
    calc.system().request_repaint();
}

void finish_prog_alpha(calculator& calc, std::int32_t purpose, std::string_view text) {
    // These two purposes name a program and insert no statement, so they leave before the text
    // field is touched.
    if (purpose == ALPHA_NEW_PROGRAM || purpose == ALPHA_COPY_PROGRAM) {
        finish_program_name(calc, text, purpose == ALPHA_COPY_PROGRAM);
        return;
    }
    const std::int32_t code = alpha_editor_key_code(purpose);
    if (code < 0) {
        return;
    }
    // Must come before the insertion, since the new statement takes its text from this field.
    calc.prog_editor.text.assign(calc.system(), text);
    prog_editor_key(calc, code);
}

}  // namespace vexlor
