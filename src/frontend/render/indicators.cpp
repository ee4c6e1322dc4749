/*
 * Works out which pictures show the calculator's current state on the keys and keeps track of
 * which need drawing again; it draws nothing itself. indicator_pictures reads the settings, the
 * keypad state and the context, and returns a list of names and positions that depends on the
 * face. redraw_indicator sets a bit for one indicator and asks for a repaint, and the drawing code
 * clears that bit later. The error keys also have a remembered colour, compared by
 * error_keys_need_redraw and updated by note_error_keys_drawn after drawing.
 */
#include "frontend/render/indicators.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/keypad/find_button.h"
#include "frontend/keypad/pressed_look.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::string_view SMALL_KEY = "small_button_gif";

// Collects pictures in drawing order. `add` does not check the array's 5 places, so an indicator
// must stay within them; the longest list now is the four cursor LEDs of a 3D plot.
struct drawing_builder {
    indicator_drawing d;
    void add(std::string_view name, bool per_skin, std::int32_t x, std::int32_t y) {
        d.pictures[static_cast<std::size_t>(d.count)] = picture_placement{name, per_skin, x, y};
        ++d.count;
    }
    // A label that stands on a blank small key.
    void add_on_small_key(std::string_view name, std::int32_t x, std::int32_t y) {
        add(SMALL_KEY, true, x, y);
        add(name, false, x, y);
    }
};

// The picture of `value` among `names`, or out of range.
template <std::size_t N>
bool pick(const std::array<std::string_view, N>& names, int value, std::string_view& out) {
    // The values come from settings cast to int, so they are checked before they index the names.
    // On failure `out` keeps its old value and must not be used.
    if (value < 0 || value >= static_cast<int>(N)) {
        return false;
    }
    out = names[static_cast<std::size_t>(value)];
    return true;
}

bool is_calc_face(calc_face f) { return f == BASE_MODE || f == COMP_MODE || f == STATS_MODE; }

// Reads the error state once, so the three keys in one drawing agree in colour. Only the AC key
// has a picture per skin.
void error_keys(const calculator& calc, drawing_builder& b) {
    const bool red = error_pending(calc);
    b.add(red ? "red_ac_button_gif" : "ac_button_gif", true, 194, 192);
    b.add(red ? "left_arrow_button_red_gif" : "left_arrow_button_gif", false, 161, 162);
    b.add(red ? "right_arrow_button_red_gif" : "right_arrow_button_gif", false, 200, 162);
}

// INDICATOR_SHIFT_KEYS adds every shift key the face has, while the single types add just their
// own. Orange and hyp exist on the COMP face only, so asking for them on another face adds
// nothing.
void shift_keys(const calculator& calc, int type, drawing_builder& b) {
    const calc_face f = calc.settings.face;
    const shift_state& s = calc.keypad.shifts;
    const bool comp = f == COMP_MODE;
    const bool all = type == INDICATOR_SHIFT_KEYS;
    if (comp && (all || type == INDICATOR_ORANGE_SHIFT)) {
        b.add(s.orange ? "orange_dot_button_gif" : "orange_shift_button_gif", true, 44, 72);
    }
    if (all || type == INDICATOR_BLUE_SHIFT) {
        // The blue key moves with the face: (83, 72) on COMP, where the orange key takes x 44,
        // (44, 72) on BASE and STATS, and (44, 211) on PROG.
        const std::int32_t x = comp ? 83 : 44;
        const std::int32_t y = f == PROG_MODE ? 211 : 72;
        b.add(s.blue ? "blue_dot_button_gif" : "blue_shift_button_gif", true, x, y);
    }
    if (comp && (all || type == INDICATOR_HYP)) {
        b.add(s.hyp ? "white_dot_button_gif" : "hyp_button_gif", false, 122, 72);
    }
}

}  // namespace

indicator_drawing indicator_pictures(const calculator& calc, int type, const keypad_context& ctx) {
    const calc_face f = calc.settings.face;
    drawing_builder b;
    std::string_view name;
    // `name` is captured by reference. pick runs while the arguments are evaluated, so the name is
    // already set when the body uses it. On failure no blank key is added either, and the list
    // stays empty.
    const auto label_on_small_key = [&](bool found, std::int32_t x, std::int32_t y) {
        if (!found) {
            b.d.value_out_of_range = true;
            return;
        }
        b.add_on_small_key(name, x, y);
    };
    switch (type) {
        case INDICATOR_ERROR_KEYS:
            if (is_calc_face(f)) {
                error_keys(calc, b);
            }
            break;
        case INDICATOR_SHIFT_KEYS:
        case INDICATOR_ORANGE_SHIFT:
        case INDICATOR_BLUE_SHIFT:
        case INDICATOR_HYP:
            if (is_calc_face(f) || f == PROG_MODE) {
                shift_keys(calc, type, b);
            }
            break;
        case INDICATOR_CAPS:
            // This one depends on the alpha keyboard being up and not on the face, since that
            // keyboard can lie over several faces.
            if (calc.keypad.alpha.active) {
                b.add(calc.keypad.alpha.caps ? "dot_alpha_shift_button" : "alpha_shift_button", false, 185, 152);
            }
            break;
        case INDICATOR_STATS_VAR:
            if (f == STATS_MODE) {
                constexpr std::array<std::string_view, 2> names{"1_var_gif", "2_var_gif"};
                label_on_small_key(pick(names, static_cast<int>(calc.settings.stats_var), name), 83, 72);
            }
            break;
        case INDICATOR_REGRESSION:
            if (f == STATS_MODE) {
                constexpr std::array<std::string_view, 4> names{"linr_gif", "logr_gif", "expr_gif", "powr_gif"};
                if (pick(names, static_cast<int>(calc.settings.regression), name)) {
                    // The regression label stands on the light key, unlike the other labels, so
                    // the key and the label are added here one by one.
                    b.add("small_light_button_gif", true, 161, 102);
                    b.add(name, false, 161, 102);
                } else {
                    b.d.value_out_of_range = true;
                }
            }
            break;
        case INDICATOR_BASE_UNIT:
            if (f == BASE_MODE) {
                constexpr std::array<std::string_view, 4> names{"bin_gif", "oct_gif", "dec_gif", "hex_gif"};
                label_on_small_key(pick(names, static_cast<int>(calc.settings.base), name), 83, 72);
            }
            break;
        case INDICATOR_ANGLE:
            if (f == COMP_MODE) {
                constexpr std::array<std::string_view, 3> names{"rad_gif", "deg_gif", "grad_gif"};
                label_on_small_key(pick(names, static_cast<int>(calc.settings.angle), name), 200, 132);
            }
            break;
        case INDICATOR_BITS:
            if (f == BASE_MODE) {
                constexpr std::array<std::string_view, 3> names{"8_bit_gif", "16_bit_gif", "32_bit_gif"};
                label_on_small_key(pick(names, static_cast<int>(calc.settings.bits), name), 122, 72);
            }
            break;
        case INDICATOR_RUN_STOP:
            if (is_calc_face(f)) {
                // The stop picture is placed alone as a whole key, while the run label needs the
                // blank small key under it.
                if (ctx.program_running) {
                    b.add("stop_button_gif", true, 5, 72);
                } else {
                    b.add_on_small_key("run_button_gif", 5, 72);
                }
            }
            break;
        case INDICATOR_LOCK_LEDS:
            if (f == PLOT_MODE) {
                // The two plot key pictures have their lock lamps at different heights: y 242 and
                // 259 for 3D, 250 and 269 for 2D.
                const bool three_d = plot_face_is_3d(calc);
                b.add(ctx.lock_x ? "green_led_gif" : "red_led_gif", false, 102, three_d ? 242 : 250);
                b.add(ctx.lock_y ? "green_led_gif" : "red_led_gif", false, 102, three_d ? 259 : 269);
            }
            break;
        case INDICATOR_CURSOR_LEDS:
            if (f == PLOT_MODE) {
                int mode = static_cast<int>(calc.settings.plot.cursor);
                if (mode > CURSOR_ROTATE) {
                    b.d.value_out_of_range = true;
                    // Leaves the switch before any LED is added, so an unknown mode gives the flag
                    // and an empty list.
                    break;
                }
                const bool three_d = plot_face_is_3d(calc);
                if (!three_d && mode == CURSOR_ROTATE) {
                    mode = CURSOR_TRACE;  // a 2D plot treats rotate as trace
                }
                // The LEDs stand 21 pixels apart, at x 12, 33 and 54, with a fourth at 75 for 3D.
                // At most one is green, the one whose index equals the mode.
                const int leds = three_d ? 4 : 3;
                for (int i = 0; i < leds; ++i) {
                    b.add(i == mode ? "green_trace_led" : "grey_trace_led", false, 12 + 21 * i, 221);
                }
            }
            break;
        default:
            break;
    }
    return b.d;
}

// Compares with the colour stored at the last drawing, so an error that comes and goes between two
// repaints costs no redraw.
bool error_keys_need_redraw(const calculator& calc, bool forced) {
    return forced || calc.keypad.error_keys_red != error_pending(calc);
}

// Call this only after the keys are drawn; called earlier, it would make error_keys_need_redraw
// answer false while the old colour is still on the display.
void note_error_keys_drawn(calculator& calc) { calc.keypad.error_keys_red = error_pending(calc); }

void redraw_indicator(calculator& calc, int type, bool full) {
    if (full) {
        restore_pressed_button(calc);
    }
    // Each type owns one bit, for example type 4 sets 0x10, so marks for several indicators add up
    // until the next repaint. An unknown type sets no bit, which also keeps the shift in range,
    // but the repaint is still requested.
    if (type >= 0 && type < INDICATOR_COUNT) {
        calc.keypad.indicators_to_redraw |= 1U << static_cast<unsigned>(type);
    }
    calc.system().request_repaint();
}

void redraw_alpha_line(calculator& calc) {
    // The mark stays set until draw_alpha_line has drawn the line.
    calc.keypad.alpha_line_to_redraw = true;
    calc.system().request_repaint();
}

}  // namespace vexlor
