/*
 * Builds the complete picture of the current face and puts it on the target surface. render_face
 * composes on a surface of its own and hands over the finished picture, so half-drawn steps do not
 * show on the target. compose picks the drawing steps by face, then adds the layers that lie on
 * top: comma keys, text lines, statement list, alpha keyboard and, last, the pressed button. Later
 * pictures cover earlier ones, so the order of the calls matters throughout. Drawing an indicator
 * also clears its redraw mark in the calculator.
 */
#include "frontend/render/render_face.h"

#include <array>

#include "core/calculator.h"
#include "frontend/editors/editor_render.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/pressed_look.h"
#include "frontend/prog/prog_render.h"
#include "frontend/render/indicators.h"
#include "frontend/render/render_display_lines.h"
#include "frontend/render/render_pictures.h"
#include "graphics/primitives.h"
#include "platform/app_shell.h"
#include "plot/plot_it.h"
#include "plot/plot_state.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

// These name the bool arguments of draw_face_picture, which come in the order transparent, adjust,
// per skin.
constexpr bool TRANSPARENT = true;
constexpr bool OPAQUE = false;
constexpr bool ADJUST = true;
constexpr bool PER_SKIN = true;

constexpr int MODE_LINE_Y_TOP = 54;      // BASE-n, COMP, STATS, MATRIX, LIST
constexpr int MODE_LINE_Y_BOTTOM = 193;  // PROG, PLOT
constexpr int DYNAMIC_BUTTON_X = 121;

// The face's own button on the mode line: name and x.
struct mode_button {
    std::string_view name;
    int x = 0;
};
// Indexed by the number of the face, so the rows must keep the order of the calc_face values.
// BASE, STATS, MATRIX and LIST share the place at x 121.
constexpr std::array<mode_button, FACE_COUNT> MODE_BUTTONS{{
    {"enun_base", 121},
    {"enun_comp", 4},
    {"enun_stats", 121},
    {"enun_prog", 43},
    {{}, 0},  // the periodic table has no mode line
    {"enun_plot", 82},
    {"enun_matrix", 121},
    {"enun_list", 121},
}};

void bitmap_error(const calculator& calc, std::string_view text) {
    calc.system().message_box(BITMAP_ERROR_CAPTION, text, box_icon::WARNING);
}

void fill_display(const calculator& calc, surface& s, int left, int top, int right, int bottom) {
    const colour back = calc.display.settings.display_colour & WHITE;
    fill_rect(s, back, back, left, top, right, bottom);
}

// Any mode other than MATRIX or LIST gets the statistics key, so there is always a picture.
std::string_view sigma_key_picture(calc_face dynamic_mode) {
    switch (dynamic_mode) {
        case MATRIX_MODE:
            return "matrix_button_gif";
        case LIST_MODE:
            return "list_button_gif";
        default:
            return "stats_button_gif";
    }
}

// Names the dark picture for the shared button place at x 121, used on faces whose own button
// stands elsewhere. Unlike the sigma key it has a case for BASE; the rest fall back to statistics.
std::string_view dynamic_mode_picture(calc_face dynamic_mode) {
    switch (dynamic_mode) {
        case BASE_MODE:
            return "enun_base_dark";
        case MATRIX_MODE:
            return "enun_matrix_dark";
        case LIST_MODE:
            return "enun_list_dark";
        default:
            return "enun_stats_dark";
    }
}

// Step 1: the BASE-n, COMP and STATS faces.
void draw_calc_face(calculator& calc, surface& s, const keypad_context& ctx) {
    const calc_face face = calc.settings.face;
    update_window_title(calc);
    // The background is the one opaque layer here and has to come first; the key pictures after it
    // are transparent and let it show through.
    draw_face_picture(calc, s, "background_gif", 0, 0, OPAQUE, ADJUST, PER_SKIN);
    switch (face) {
        case BASE_MODE:
            draw_face_picture(calc, s, "base_calculator_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
            draw_indicator(calc, s, INDICATOR_ERROR_KEYS, ctx);
            draw_indicator(calc, s, INDICATOR_BITS, ctx);
            draw_indicator(calc, s, INDICATOR_BASE_UNIT, ctx);
            break;
        case COMP_MODE:
            draw_face_picture(calc, s, "calculator_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
            draw_indicator(calc, s, INDICATOR_ERROR_KEYS, ctx);
            // This key changes with the dynamic mode, so it is not part of the face picture and is
            // laid over it.
            draw_face_picture(calc, s, sigma_key_picture(calc.keypad.dynamic_mode), 147, 192, TRANSPARENT, ADJUST,
                              PER_SKIN);
            draw_indicator(calc, s, INDICATOR_ANGLE, ctx);
            break;
        default:  // STATS_MODE
            // The two blank keys go under the face picture, which is drawn transparently over
            // them.
            draw_face_picture(calc, s, "small_light_button_gif", 83, 102, TRANSPARENT, ADJUST, PER_SKIN);
            draw_face_picture(calc, s, "small_light_button_gif", 122, 102, TRANSPARENT, ADJUST, PER_SKIN);
            draw_face_picture(calc, s, "stat_calculator_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
            draw_indicator(calc, s, INDICATOR_ERROR_KEYS, ctx);
            draw_indicator(calc, s, INDICATOR_STATS_VAR, ctx);
            draw_indicator(calc, s, INDICATOR_REGRESSION, ctx);
            break;
    }
    // Drawn after the face picture, which would otherwise cover the state shown on these keys.
    draw_indicator(calc, s, INDICATOR_RUN_STOP, ctx);
    draw_indicator(calc, s, INDICATOR_SHIFT_KEYS, ctx);
    draw_mode_line(calc, s);
    // Gives the text lines a clean ground in the display colour; compose draws them later on top
    // of it.
    fill_display(calc, s, DISPLAY_LEFT, DISPLAY_TOP, DISPLAY_RIGHT, DISPLAY_BOTTOM);
}

// Step 2: the pictures of the program editor's face; its statement list is
// the editor's.
void draw_prog_face(calculator& calc, surface& s, const keypad_context& ctx) {
    draw_face_picture(calc, s, "PROGRAM_BACKGROUND_GIF", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    draw_face_picture(calc, s, "prog_calculator_gif", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    draw_indicator(calc, s, INDICATOR_SHIFT_KEYS, ctx);
    draw_mode_line(calc, s);
    // The display is filled in two parts, leaving the strip between y 27 and 36 to the face
    // pictures.
    fill_display(calc, s, DISPLAY_LEFT, DISPLAY_TOP, DISPLAY_RIGHT, 27);
    fill_display(calc, s, DISPLAY_LEFT, 36, DISPLAY_RIGHT, 187);
}

// Step 4: the pictures of the PLOT face around the plot area and the plot
// (rendered first when it is marked for recomputation).
void draw_plot_face(calculator& calc, surface& s, const keypad_context& ctx) {
    // Has to run before shown_plot_picture, or a plot marked for recomputation would be shown in
    // its old state.
    prepare_plot(calc);
    draw_face_picture(calc, s, "PLOT_BACKGROUND_GIF", 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    // The plot area is always white, whatever the display colour. The plot is copied on top, and
    // the key picture follows so that its parts lie over the plot's edges.
    fill_rect(s, WHITE, WHITE, 7, 6, 233, 187);
    const surface& plot = shown_plot_picture(calc);
    copy_surface(s, PLOT_LEFT, PLOT_TOP, plot, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    const std::string_view keys =
        calc.settings.plot.type == PLOT_3D ? "plot_calculator_3d_gif" : "plot_calculator_function_gif";
    draw_face_picture(calc, s, keys, 0, 0, TRANSPARENT, ADJUST, PER_SKIN);
    draw_mode_line(calc, s);
    // The LEDs come after the key picture, which would otherwise hide them.
    draw_indicator(calc, s, INDICATOR_LOCK_LEDS, ctx);
    draw_indicator(calc, s, INDICATOR_CURSOR_LEDS, ctx);
}

// Step 6: the decimal comma on the keys.
void draw_comma_keys(calculator& calc, surface& s) {
    if (calc.settings.mark != COMMA_POINT) {
        return;
    }
    const calc_face face = calc.settings.face;
    if (face == COMP_MODE) {
        // COMP gets both pictures and STATS only the comma key. The small key is drawn without the
        // per-skin argument.
        draw_face_picture(calc, s, "small_dot_button_gif", 83, 162, TRANSPARENT, ADJUST);
    }
    if (face == COMP_MODE || face == STATS_MODE) {
        draw_face_picture(calc, s, "comma_button_gif", 51, 270, TRANSPARENT, ADJUST, PER_SKIN);
    }
}

// Draws the face first and then the layers shared between faces. The face is read once, so all the
// choices below agree.
void compose(calculator& calc, surface& s, const keypad_context& ctx) {
    const calc_face face = calc.settings.face;
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
            draw_calc_face(calc, s, ctx);
            break;
        case PROG_MODE:
            draw_prog_face(calc, s, ctx);
            break;
        case PERIODIC_MODE:
            draw_face_picture(calc, s, "periodic_gif", 0, 0, OPAQUE, !ADJUST);
            break;
        case PLOT_MODE:
            draw_plot_face(calc, s, ctx);
            break;
        case MATRIX_MODE:
            draw_matrix_editor(calc, s);
            draw_mode_line(calc, s);
            break;
        case LIST_MODE:
            draw_list_editor(calc, s);
            draw_mode_line(calc, s);
            break;
        default:
            // An unknown face is reported and the shared layers are skipped, which leaves the
            // surface as it was.
            bitmap_error(calc, BITMAP_NOT_FOUND_TEXT);
            return;
    }
    draw_comma_keys(calc, s);
    // The plot and the periodic table fill the place of the text lines, so these faces have none.
    if (face != PLOT_MODE && face != PERIODIC_MODE) {
        draw_display_lines(calc, s);
    }
    if (face == PROG_MODE) {
        draw_statement_list(calc, s);
    }
    if (calc.keypad.alpha.active) {
        draw_alpha_overlay(calc, s, ctx);
    }
    // Must stay last: it moves pixels of the finished picture, so a pressed key of the alpha
    // keyboard shifts together with its label.
    draw_pressed_look(calc, s);
}

}  // namespace

// Draws one indicator over the face and settles its bookkeeping. It can be used within a full
// drawing or for a single indicator on a face already drawn.
void draw_indicator(calculator& calc, surface& target, int type, const keypad_context& ctx) {
    const indicator_drawing d = indicator_pictures(calc, type, ctx);
    // There is no return here: the list is empty in this case, so nothing is drawn, but the mark
    // below is still cleared and the message does not come back on each repaint.
    if (d.value_out_of_range) {
        bitmap_error(calc, BITMAP_NOT_FOUND_TEXT);
    }
    for (int i = 0; i < d.count; ++i) {
        const picture_placement& p = d.pictures[static_cast<std::size_t>(i)];
        draw_face_picture(calc, target, p.name, p.x, p.y, TRANSPARENT, ADJUST, p.per_skin);
    }
    // Only the error keys keep a remembered state; storing it here, after drawing, is what lets
    // error_keys_need_redraw skip them next time.
    if (type == INDICATOR_ERROR_KEYS) {
        note_error_keys_drawn(calc);
    }
    if (type >= 0 && type < INDICATOR_COUNT) {
        // Clears just this indicator's bit, for example type 4 removes 0x10, and leaves the marks
        // of the others. The range check keeps the shift valid.
        calc.keypad.indicators_to_redraw &= ~(1U << static_cast<unsigned>(type));
    }
}

void draw_mode_line(calculator& calc, surface& target) {
    const auto face = static_cast<int>(calc.settings.face);
    // The face number indexes MODE_BUTTONS, so a value outside the table is reported before it is
    // used.
    if (face < 0 || face >= FACE_COUNT) {
        bitmap_error(calc, BITMAP_NOT_FOUND_TEXT);
        return;
    }
    const mode_button& own = MODE_BUTTONS[static_cast<std::size_t>(face)];
    if (own.name.empty()) {
        return;
    }
    const bool bottom = face == PROG_MODE || face == PLOT_MODE;
    const int y = bottom ? MODE_LINE_Y_BOTTOM : MODE_LINE_Y_TOP;
    // The line goes first and the buttons are laid opaque over it, replacing what it shows in
    // those places.
    draw_face_picture(calc, target, "ENUM_LINE", 0, y, TRANSPARENT, ADJUST);
    draw_face_picture(calc, target, own.name, own.x, y, OPAQUE, ADJUST);
    // On COMP, PROG and PLOT the own button stands at x 4, 43 or 82, so the place at 121 is free
    // for the dynamic mode. On the other faces the own button already fills it.
    if (face == COMP_MODE || bottom) {
        draw_face_picture(calc, target, dynamic_mode_picture(calc.keypad.dynamic_mode), DYNAMIC_BUTTON_X, y, OPAQUE,
                          ADJUST);
    }
}

void draw_alpha_overlay(calculator& calc, surface& target, const keypad_context& ctx) {
    draw_face_picture(calc, target, "alpha_entry_gif", 3, 55, OPAQUE, ADJUST);
    draw_indicator(calc, target, INDICATOR_CAPS, ctx);
    const std::string_view prompt = alpha_prompt_picture(calc.keypad.alpha.purpose);
    // By now the keyboard and its caps key are drawn, so a purpose without a prompt costs only the
    // prompt picture.
    if (prompt.empty()) {
        bitmap_error(calc, NO_PROMPT_TEXT);
        return;
    }
    draw_face_picture(calc, target, prompt, 13, 65, TRANSPARENT, ADJUST);
}

void draw_pressed_look(const calculator& calc, surface& face) {
    const pressed_button& pressed = calc.keypad.pressed;
    if (!pressed.shown) {
        return;
    }
    // Turns the button's rectangle into a source and a destination of equal size. An empty piece
    // means there is nothing to move.
    const pressed_copy c = pressed_look_copy(pressed.rect);
    if (c.width <= 0 || c.height <= 0) {
        return;
    }
    // The source and destination overlap: copy through a piece of its own.
    surface piece = make_surface(c.width, c.height);
    copy_surface(piece, 0, 0, face, c.source_x, c.source_y, c.width, c.height);
    copy_surface(face, c.dest_x, c.dest_y, piece, 0, 0, c.width, c.height);
}

void render_face(calculator& calc, surface& target, const keypad_context& ctx) {
    surface composed = make_surface(FACE_WIDTH, FACE_HEIGHT, WHITE);
    // If the separate surface could not be made, the face is drawn straight on the target.
    surface& s = composed.absent() ? target : composed;
    compose(calc, s, ctx);
    if (&s != &target) {
        // A target of another size, or with no pixels, takes over the composed surface by move;
        // one of the right size keeps its own storage and gets the pixels copied in. After the
        // move `composed` must not be read again.
        if (target.width != FACE_WIDTH || target.height != FACE_HEIGHT || target.absent()) {
            target = std::move(composed);
        } else {
            copy_surface(target, 0, 0, composed, 0, 0, FACE_WIDTH, FACE_HEIGHT);
        }
    }
}

}  // namespace vexlor
