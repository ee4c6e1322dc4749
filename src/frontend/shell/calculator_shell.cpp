/*
 * Turns platform events into calculator actions and owns the surface the face is composed on. A
 * tap is offered to the entry line, the statement list and the plot, then to the button lookup,
 * whose outcome names any work left to do here. Keyboard keys that stand for buttons become taps
 * at the button centres and take the same path. Idle steps advance a running program and keep the
 * busy sign in line with it. start has to come first, as it sets the pictures, installs the key
 * handling and loads the settings.
 */
#include "frontend/shell/calculator_shell.h"

#include "core/plot_settings.h"
#include "expression/entry/entry_edit.h"
#include "frontend/dialogs/dialog_select_symbol.h"
#include "frontend/dispatch/key_dispatch.h"
#include "frontend/editors/editor_keyboard.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/button_input.h"
#include "frontend/keypad/find_button.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/keypad/shift_keys.h"
#include "frontend/plot/plot_picture.h"
#include "frontend/prog/prog_face_keys.h"
#include "frontend/prog/prog_list_layout.h"
#include "frontend/prog/prog_programs.h"
#include "frontend/render/render_face.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/shell/shell_clipboard.h"
#include "persist/engine_start.h"
#include "persist/startup_settings.h"
#include "plot/view/plot_cursor.h"
#include "program/run/interpreter.h"
#include "stats/stats_title.h"
#include "tools/constants/constants_file.h"

namespace vexlor {

calculator_shell::calculator_shell(platform& sys, const resource_registry& pictures)
    : calc_(sys), pictures_(pictures), face_(make_surface(FACE_WIDTH, FACE_HEIGHT)) {}

void calculator_shell::start() {
    calc_.display.resources = &pictures_;
    install_key_dispatch(calc_);
    install_cancel_tap(calc_);
    // The creation order of the application frame: tables, random seed,
    // start-up settings, an empty entry line, the user constants, the
    // title, then the plot defaults, which depend on the angle unit just
    // read.
    start_engine(calc_);
    load_startup_settings(calc_);
    clear_entry_line(calc_);
    load_constants(calc_, false);
    update_window_title(calc_);
    init_plot(calc_);
    calc_.system().request_repaint();
}

void calculator_shell::shutdown() {
    // The edited program is stored only when the PROG face is the one showing at the end.
    if (calc_.settings.face == PROG_MODE) {
        save_edited_program(calc_);
    }
    save_startup_settings(calc_);
}

bool calculator_shell::idle_step() {
    const bool steps = program_running(calc_) && !program_waiting_for_input(calc_) && !program_paused(calc_);
    // Idle steps can come in quick succession, so the platform is told only when the state
    // changes.
    if (steps != busy_shown_) {
        busy_shown_ = steps;
        calc_.system().set_busy(steps);
    }
    if (!steps) {
        return false;
    }
    const bool again = run_program_step(calc_);
    calc_.system().request_repaint();
    // Asked again because the step just run may itself have started an input or a pause; true
    // means another step can follow at once.
    return again && !program_waiting_for_input(calc_) && !program_paused(calc_);
}

// Built afresh for each tap and each drawing, so both see the program and lock states of that
// moment.
keypad_context calculator_shell::context() const {
    keypad_context ctx;
    ctx.program_running = calc_.errors.program_running;
    ctx.waiting_for_input = calc_.errors.program_waiting_for_input;
    ctx.program_paused = program_paused(calc_);
    ctx.lock_x = calc_.plot.lock_x;
    ctx.lock_y = calc_.plot.lock_y;
    return ctx;
}

void calculator_shell::stylus_down(face_point p) {
    // While the alpha keyboard is open, the entry line, the statement list and the plot get no
    // taps. Taps on the entry line or the list do not end the handling; the same point still goes
    // on to button_input.
    if (!calc_.keypad.alpha.active) {
        tap_entry_line(calc_, p.x, p.y);
        if (calc_.settings.face == PROG_MODE && !calc_.errors.program_running) {
            tap_statement_list(calc_, p.x, p.y);
        }
    }
    // Cleared before plot_pen_down, so that a mark left by an earlier gesture does not count for
    // this one.
    calc_.plot.gesture.from_plot = false;
    if (calc_.settings.face == PLOT_MODE && !calc_.keypad.alpha.active && plot_pen_down(calc_, p)) {
        calc_.system().request_repaint();
        return;  // the trace cursor took the tap
    }
    // Routes without a branch below need no further work here and go straight to the repaint.
    const tap_outcome out = button_input(calc_, p, context());
    if (out.route == tap_route::ASK_SYMBOL) {
        const int position = alpha_symbol_position(calc_, run_select_symbol_dialog(calc_));
        // A negative position means there is no character to append, and the alpha text stays as
        // it is.
        if (position >= 0) {
            append_alpha_character(calc_, position);
        }
    } else if (out.route == tap_route::ENTRY_KEY) {
        insert_key(calc_, static_cast<key_code>(out.value));
    } else if (out.route == tap_route::EDITOR_KEY) {
        prog_editor_key(calc_, out.value);
    } else if (out.route == tap_route::RESUME_PROGRAM) {
        resume_after_pause(calc_, out.value == 1);
    } else if (out.route == tap_route::FINISH_ALPHA && out.value == ALPHA_CONSTANT_UNIT) {
        // This purpose is tested before the general FINISH_ALPHA branch, which would otherwise
        // pass the text to finish_prog_alpha. The text just entered joins the constant name kept
        // from before.
        add_constant(calc_, calc_.keypad.alpha.constant_name.view(), calc_.keypad.alpha.text.view());
    } else if (out.route == tap_route::FINISH_ALPHA) {
        finish_prog_alpha(calc_, out.value, calc_.keypad.alpha.text.view());
    }
    calc_.system().request_repaint();
}

void calculator_shell::stylus_up(face_point /*p*/) {
    // A program reads the last plot pad key while the stylus is down only.
    if (calc_.settings.plot.plot_pad_key > 0) {
        calc_.settings.plot.plot_pad_key = 0;
    }
    restore_pressed_button(calc_);
    if (calc_.settings.face == PLOT_MODE) {
        plot_pen_up(calc_);
    }
    // Cleared only after plot_pen_up, which can still read how the gesture began.
    calc_.plot.gesture.from_plot = false;
    calc_.system().request_repaint();
}

// Puts a pressed button back without waiting for a stylus_up.
void calculator_shell::activated() { restore_pressed_button(calc_); }

void calculator_shell::wheel(face_point p, int steps) {
    if (calc_.settings.face == PLOT_MODE && !calc_.keypad.alpha.active && !calc_.errors.program_running) {
        wheel_zoom(calc_, p, steps);
    }
}

void calculator_shell::stylus_move(face_point p, bool left_only) {
    if (!left_only || calc_.settings.face != PLOT_MODE) {
        return;
    }
    // Moves can arrive in large numbers, so a repaint is requested only when plot_pen_move reports
    // true.
    if (plot_pen_move(calc_, p)) {
        calc_.system().request_repaint();
    }
}

void calculator_shell::key_pressed(const key_press& key) {
    const bool plot_face = calc_.settings.face == PLOT_MODE;
    // Clipboard commands come first and return, so they never reach the editor or the buttons.
    // SAVE is used up in this way on other faces too, though it acts only on the plot.
    switch (clipboard_key(key)) {
        case clipboard_command::COPY:
            if (plot_face) {
                copy_plot_picture(calc_);
            } else if (!copy_editor_variable(calc_)) {
                // Reached only when the editor had no variable to copy.
                copy_result_line(calc_);
            }
            return;
        case clipboard_command::SAVE:
            if (plot_face) {
                save_plot_picture(calc_);
                calc_.system().request_repaint();
            }
            return;
        case clipboard_command::PASTE:
            if (calc_.settings.face == MATRIX_MODE || calc_.settings.face == LIST_MODE) {
                paste_into_editor(calc_, calc_.system().clipboard_text());
                return;
            }
            paste_text(calc_, calc_.system().clipboard_text());
            calc_.system().request_repaint();
            return;
        case clipboard_command::NONE:
            break;
    }
    const keyboard_buttons buttons = keyboard_map(calc_, key);
    // The editor is offered only keys that map to no button; a key with a button goes on to the
    // taps below.
    if (buttons.count == 0 && editor_key_pressed(calc_, key)) {
        return;
    }
    // Escape is the plain AC: a pending blue or orange shift would make it
    // the shifted AC (which clears data), so it goes off first.
    if (key.key == named_key::ESCAPE && buttons.count > 0 && !calc_.keypad.alpha.active) {
        clear_shifts_after_key(calc_, false);
    }
    for (int i = 0; i < buttons.count; ++i) {
        // Looked up again for every button, because the tap before it may have changed the face or
        // opened the alpha keyboard. If the table or the button is missing, the rest of the
        // sequence is dropped.
        const std::optional<button_table_id> table = current_button_table(calc_);
        if (!table.has_value()) {
            return;
        }
        const std::optional<face_point> p = button_centre(*table, buttons.index[static_cast<std::size_t>(i)]);
        if (!p.has_value()) {
            return;
        }
        // Each button gets a full press and release before the next one, just as with the stylus.
        stylus_down(*p);
        stylus_up(*p);
    }
}

const surface& calculator_shell::compose_face() {
    // The surface belongs to the shell and the next call draws over it, so a caller that wants to
    // keep the picture has to copy it.
    render_face(calc_, face_, context());
    return face_;
}

}  // namespace vexlor
