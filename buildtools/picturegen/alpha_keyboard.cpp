// The alpha keyboard laid over a face, its caps key and the prompt of each
// purpose. The keyboard exists in one version: a slate panel with mid-tone
// keys, whose labels the skins turn black or white.

#include <array>
#include <string>

#include "frontend/keypad/alpha_buttons.h"
#include "key_art.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

constexpr int KEYBOARD_W = 234;
constexpr int KEYBOARD_H = 170;
constexpr colour PANEL = rgb(64, 72, 90);
constexpr colour PANEL_EDGE = rgb(150, 160, 184);
constexpr colour ACTION_KEY = rgb(92, 150, 110);
constexpr colour CANCEL_KEY = rgb(180, 84, 76);

// The label is centred in a box one row shorter than the key, which leaves the key's bottom row
// out of the reckoning.
void key(surface& s, const button_rect& r, colour face, std::string_view label) {
    draw_key(s, r, face, PANEL);
    draw_centred_label(s, r.x0, r.y0, rect_width(r), rect_height(r) - 1, label, LABEL_INK, text_style::LABEL);
}

// Painted from back to front: the panel, its edges, the prompt's strip and then the keys, each
// over what is already there.
surface keyboard() {
    surface s = filled(KEYBOARD_W, KEYBOARD_H, PANEL);
    frame_block(s, 0, 0, KEYBOARD_W, KEYBOARD_H, PANEL_EDGE);
    // Lies one pixel inside the first frame, so the border is two pixels wide: light outside, dark
    // inside.
    frame_block(s, 1, 1, KEYBOARD_W - 2, KEYBOARD_H - 2, darker(PANEL, 80));
    // The prompt's strip.
    fill_block(s, 8, 8, KEYBOARD_W - 16, 19, darker(PANEL, 60));
    // Character i labels button i, so the order must match alpha_buttons: index 0 is 1, index 10
    // is Q, 20 is A and 29 is Z. The string has 36 characters, so ALPHA_LAST_LETTER may be 35 at
    // most.
    constexpr std::string_view keys = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
    for (int i = 0; i <= ALPHA_LAST_LETTER; ++i) {
        key(s, alpha_buttons[static_cast<std::size_t>(i)], SPECIAL_KEY,
            std::string(1, keys[static_cast<std::size_t>(i)]));
    }
    key(s, alpha_buttons[ALPHA_CAPS], SPECIAL_KEY, "Caps");
    key(s, alpha_buttons[ALPHA_BACKSPACE], SPECIAL_KEY, "← Del");
    key(s, alpha_buttons[ALPHA_SPACE], SPECIAL_KEY, "Space");
    key(s, alpha_buttons[ALPHA_SYMBOL], SPECIAL_KEY, "Symbol");
    key(s, alpha_buttons[ALPHA_OK], ACTION_KEY, "OK");
    key(s, alpha_buttons[ALPHA_CANCEL], CANCEL_KEY, "Cancel");
    return s;
}

// The picture takes its size from the Caps button itself, so it exactly covers the key painted by
// keyboard(). It is filled with the panel colour first, so pixels the key leaves free match the
// keyboard around it.
surface caps_key(bool on) {
    const button_rect& r = alpha_buttons[ALPHA_CAPS];
    surface s = filled(rect_width(r), rect_height(r), PANEL);
    if (on) {
        draw_dot_key(s, 0, 0, SPECIAL_KEY, "Caps", PANEL);
    } else {
        draw_small_key(s, 0, 0, SPECIAL_KEY, "Caps", PANEL);
    }
    return s;
}

// A prompt: its text in the label colour on magenta, to stand on the
// keyboard's prompt strip.
surface prompt(std::string_view text) {
    // The strip in keyboard() is 218 by 19 pixels, so a prompt of 214 by 17 fits with two columns
    // and one row to spare on each side.
    surface s = filled(214, 17, SEE_THROUGH);
    draw_text(s, 2, 5, text, LABEL_INK, text_style::BOLD);
    return s;
}

}  // namespace

void draw_alpha_keyboard(picture_book& book) {
    book.add("alpha_entry_gif", picture_kind::GIF, keyboard());
    book.add("alpha_shift_button", picture_kind::BOTH, caps_key(false));
    book.add("dot_alpha_shift_button", picture_kind::BOTH, caps_key(true));
    struct prompt_picture {
        std::string_view name;
        std::string_view text;
    };
    // The count is part of the type, so a new prompt needs a larger number here as well as its
    // row.
    constexpr std::array<prompt_picture, 9> prompts{{
        {"alpha_program_name", "Program name:"},
        {"alpha_input_prompt", "Input prompt:"},
        {"alpha_output_text_label", "Output label:"},
        {"alpha_output_text", "Output text:"},
        {"alpha_menu_item", "Menu item:"},
        {"alpha_menu_title", "Menu title:"},
        {"alpha_constant_name", "Constant name:"},
        {"alpha_constant_unit", "Constant unit:"},
        {"alpha_program_error", "Error text:"},
    }};
    for (const prompt_picture& p : prompts) {
        book.add(p.name, picture_kind::BOTH, prompt(p.text));
    }
}

}  // namespace vexlor::picturegen
