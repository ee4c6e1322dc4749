#include "frontend/keypad/button_input.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/calc_buttons.h"
#include "frontend/keypad/key_click.h"
#include "frontend/keypad/plot_buttons.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/keypad/prog_buttons.h"
#include "frontend/keypad/shift_keys.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

bool is_plot_table(button_table_id id) { return id == PLOT_TABLE || id == PLOT_3D_TABLE; }

// Step 5 for the face's dispatcher. With none installed the key only clicks.
std::int32_t decode_face_key(calculator& calc, int index, bool& repaint) {
    const key_decoder decoder = calc.keypad.key_pressed_decoder;
    if (decoder == nullptr) {
        key_click(calc);
        return KEY_NOTHING;
    }
    return decoder(calc, repaint, index);
}

}  // namespace

tap_outcome button_input(calculator& calc, face_point p, const keypad_context& ctx) {
    tap_outcome out;
    out.hit = find_button(calc, p);
    if (out.hit.index < 0) {
        return out;
    }
    const int index = out.hit.index;
    show_button_pressed(calc, out.hit.rect);

    int& pad_key = calc.settings.plot.plot_pad_key;
    if (is_plot_table(out.hit.table) && ctx.program_running && pad_key != -1 && index >= PLOT_FIRST_PAD_BUTTON &&
        index <= PLOT_LAST_PAD_BUTTON) {
        // The window sets it back to 0 at stylus-up.
        pad_key = index - PLOT_FIRST_PAD_BUTTON + 1;
        return out;
    }

    if (ctx.program_paused && !out.hit.rect.small) {
        key_click(calc);
        out.route = tap_route::RESUME_PROGRAM;
        out.value = out.hit.table == CALC_TABLE && index == CALC_RUN_BUTTON ? 1 : 0;
        return out;
    }

    const bool alpha = calc.keypad.alpha.active;
    bool shift_toggled = false;
    if (alpha) {
        const alpha_key_result r = alpha_key_pressed(calc, index);
        out.result = r.position;
        if (r.follow_up == alpha_follow_up::ASK_SYMBOL) {
            out.route = tap_route::ASK_SYMBOL;
        } else if (r.follow_up == alpha_follow_up::FINISH) {
            // The keyboard is closed now; its text waits in keypad.alpha.
            out.route = tap_route::FINISH_ALPHA;
            out.value = calc.keypad.alpha.purpose;
        }
    } else {
        const shift_state before = calc.keypad.shifts;
        out.result = decode_face_key(calc, index, out.repaint);
        const shift_state& after = calc.keypad.shifts;
        // A key that did nothing clears the shifts too (only the shift
        // keys themselves change them and keep them): a shift left on would
        // give the next key, Escape's AC among them, its shifted meaning.
        shift_toggled = before.blue != after.blue || before.orange != after.orange || before.hyp != after.hyp;
        // The program editor's pages keep the blue shift on, page after page.
        const bool page_key = calc.settings.face == PROG_MODE && (index == PROG_UP_BUTTON || index == PROG_DOWN_BUTTON);
        shift_toggled = shift_toggled || (page_key && after.blue && out.result == KEY_NOTHING);
    }

    if (ctx.program_running && !ctx.waiting_for_input) {
        return out;
    }

    if (out.result >= 0) {
        if (alpha) {
            append_alpha_character(calc, out.result);
        } else if (calc.settings.face == PROG_MODE) {
            out.route = tap_route::EDITOR_KEY;
            out.value = out.result;
        } else if (!error_pending(calc)) {
            out.route = tap_route::ENTRY_KEY;
            out.value = out.result;
        }
    }

    if (out.result != KEY_NOTHING || (!alpha && !shift_toggled)) {
        clear_shifts_after_key(calc, out.repaint);
    }
    if (out.repaint) {
        // The whole window is painted again (after a dialog or a face
        // switch), and a paint shows the pressed button as it was: the
        // stylus-up that would restore it may have gone to the dialog.
        restore_pressed_button(calc);
        calc.system().request_repaint();
    }
    return out;
}

}  // namespace vexlor
