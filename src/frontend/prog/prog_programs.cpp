/*
 * Decides which program is the current one and starts or stops its run. Both enter_prog_face and
 * program_run_key take a choice from the selection dialog and load it with load_chosen, which puts
 * the former program back on failure. A new program or a copy needs a name first, so
 * enter_prog_face merely opens the alpha keyboard, and finish_program_name completes the work once
 * the name is typed. Until then the source of a copy waits in calc.prog_editor.
 */
#include "frontend/prog/prog_programs.h"

#include <memory>

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/prog/dialog_select_program.h"
#include "frontend/prog/prog_list_layout.h"
#include "platform/platform.h"
#include "program/format/program_files.h"
#include "program/format/program_text.h"
#include "program/run/interpreter.h"

namespace vexlor {

namespace {

constexpr std::string_view LOAD_FAILED_TEXT = "The program could not be loaded";

// Makes program `name` current; false when it could not be loaded. An
// empty custom program loads as one without statements. A failed load
// leaves the program that was current as it was, so that saving it later
// never writes an empty program over a file that did not load.
bool load_chosen(calculator& calc, std::string_view name, bool builtin) {
    // Loading works on calc.program.current itself, so the record and the editor position are
    // copied beforehand for the way back.
    const auto before = std::make_unique<program_record>(calc.program.current);
    const editor_position position = calc.program.editor;
    // load_program is handed just the name, so the kind of program is set in the record before the
    // call.
    calc.program.current.builtin = builtin;
    const int count = load_program(calc, name);
    if (count >= 1) {
        return true;
    }
    if (count == 0 && !builtin && program_exists(calc, name)) {
        // The loader forgot the name with the statements of a file that
        // holds none; the program is simply empty.
        calc.program.current.name.assign(calc.system(), name);
        return true;
    }
    calc.program.current = *before;
    calc.program.editor = position;
    calc.system().message_box("Error", LOAD_FAILED_TEXT, box_icon::WARNING);
    return false;
}

void show_prog_face(calculator& calc) {
    calc.settings.face = PROG_MODE;
    // Brings the cursor and the top row into the range of the program now loaded, and so has to
    // follow the loading.
    keep_cursor_in_view(calc);
    set_prog_title(calc);
    calc.system().request_repaint();
}

void start_name_entry(calculator& calc, bool copy) {
    if (calc.settings.face == PLOT_MODE) {
        set_face(calc, COMP_MODE, false);
    }
    start_alpha_entry(calc, copy ? ALPHA_COPY_PROGRAM : ALPHA_NEW_PROGRAM);
    calc.system().request_repaint();
}

}  // namespace

void set_prog_title(calculator& calc) {
    if (!calc.errors.program_running) {
        calc.system().set_title(calc.program.current.name.view());
    }
}

bool enter_prog_face(calculator& calc) {
    if (calc.errors.program_running) {
        return false;
    }
    const program_choice choice = run_select_program_dialog(calc, true);
    if (!choice.chosen) {
        return false;
    }
    prog_editor_state& e = calc.prog_editor;
    switch (choice.action) {
        case EDIT_PROGRAM:
            if (choice.name.empty() || !load_chosen(calc, choice.name, choice.builtin)) {
                return false;
            }
            show_prog_face(calc);
            return true;
        case NEW_PROGRAM:
            start_name_entry(calc, false);
            return false;
        case COPY_PROGRAM:
            if (choice.name.empty()) {
                return false;
            }
            calc.program.saved = {};
            // The dialog's choice is gone by the time the name has been typed, so the source is
            // remembered here.
            e.copy_source.assign(calc.system(), choice.name);
            e.copy_source_builtin = choice.builtin;
            start_name_entry(calc, true);
            return false;
        case DELETE_PROGRAM: {
            if (choice.name.empty()) {
                return false;
            }
            // Worked out before the deletion, while the record still describes the open program. A
            // built-in program of the same name does not count as the edited one.
            const bool edited = calc.settings.face == PROG_MODE && !calc.program.current.builtin && !choice.builtin &&
                                calc.program.current.name.view() == choice.name;
            // When the open program's file is deleted, the editor is emptied and left, or a later
            // save could write the program out again. A deletion that did not take place changes
            // nothing here.
            if (delete_program(calc, choice.name, choice.builtin) && edited) {
                clear_program(calc.program.current);
                calc.program.current.name.clear();
                calc.program.editor = {};
                set_face(calc, COMP_MODE, false);
            }
            return false;
        }
    }
    return false;
}

void finish_program_name(calculator& calc, std::string_view name, bool copy) {
    if (name.empty()) {
        return;
    }
    // Checked before the current program is touched, so a name in use leaves the editor as it was.
    if (program_exists(calc, name)) {
        calc.system().message_box("Error", NAME_IN_USE_TEXT, box_icon::WARNING);
        return;
    }
    program_record& p = calc.program.current;
    if (copy) {
        const prog_editor_state& e = calc.prog_editor;
        const std::string source(e.copy_source.view());
        if (!load_chosen(calc, source, e.copy_source_builtin)) {
            return;
        }
        // load_chosen left the source's flag in the record; a copy is a custom program even when
        // its source is built in.
        p.builtin = false;
        if (!p.name.assign(calc.system(), name)) {
            return;
        }
        calc.program.editor = {};
        // The copy gets its file at once, while a new program is not written here.
        save_program(calc);
    } else {
        clear_program(p);
        p.builtin = false;
        if (!p.name.assign(calc.system(), name)) {
            return;
        }
        calc.program.editor = {};
    }
    show_prog_face(calc);
}

void save_edited_program(calculator& calc) { save_program(calc); }

void program_run_key(calculator& calc) {
    if (error_pending(calc)) {
        return;
    }
    if (program_running(calc)) {
        stop_program(calc);
        calc.system().set_busy(false);
        calc.system().request_repaint();
        return;
    }
    const bool from_prog = calc.settings.face == PROG_MODE;
    // When the edited program cannot be started, control goes on to the selection dialog below.
    if (from_prog && start_user_program(calc)) {
        set_face(calc, COMP_MODE, false);
        calc.system().request_repaint();
        return;
    }
    const program_choice choice = run_select_program_dialog(calc, false);
    // Loading replaces the program in the editor, which is why the caller in the PROG face saves
    // it first.
    if (!choice.chosen || choice.name.empty() || !load_chosen(calc, choice.name, choice.builtin)) {
        return;
    }
    if (!start_user_program(calc)) {
        return;  // an empty program or a custom function: nothing to run
    }
    // A run started from a face other than PROG or PLOT stays on that face.
    if (from_prog || calc.settings.face == PLOT_MODE) {
        set_face(calc, COMP_MODE, false);
    }
    calc.system().request_repaint();
}

}  // namespace vexlor
