/*
 * Turns key presses of the alpha keyboard into characters of a text held in calc.keypad.alpha.
 * start_alpha_entry resets that state; alpha_key_pressed then returns either a character position
 * or a follow-up and leaves the appending to its caller. A choice from the symbol dialog takes the
 * same way through alpha_symbol_position, so append_alpha_character is where the length limit and
 * the leading-space rule are applied. The purpose set at the start picks the character string,
 * limit, prompt picture and editor key code.
 */
#include "frontend/keypad/alpha_keyboard.h"

#include <array>

#include "core/calculator.h"
#include "frontend/keypad/alpha_buttons.h"
#include "frontend/keypad/key_click.h"
#include "frontend/render/indicators.h"
#include "platform/platform.h"

namespace vexlor {

// Both strings need the same first 63 positions, because key indices and symbol offsets are used
// on either one. Only the symbol tails differ, 26 against 30.
static_assert(PROGRAM_NAME_CHARACTERS.size() == ALPHA_FIRST_SYMBOL + 26);
static_assert(TEXT_CHARACTERS.size() == ALPHA_FIRST_SYMBOL + 30);
static_assert(TEXT_CHARACTERS[ALPHA_SPACE_POSITION] == ' ');
static_assert(TEXT_CHARACTERS[10 + ALPHA_CAPS_STEP] == 'Q' && TEXT_CHARACTERS[35 + ALPHA_CAPS_STEP] == 'M');

namespace {

constexpr int LONG_TEXT_LIMIT = 22;
constexpr int SHORT_TEXT_LIMIT = 15;

constexpr std::array<std::string_view, ALPHA_PURPOSE_COUNT> prompt_pictures{
    "alpha_program_name",  "alpha_program_name",  "alpha_input_prompt", "alpha_output_text_label",
    "alpha_output_text",   "alpha_input_prompt",  "alpha_menu_item",    "alpha_menu_title",
    "alpha_constant_name", "alpha_constant_unit", "alpha_program_error"};

// Indexed by purpose, so the order must follow alpha_purpose: purpose 6 gives 317. An entry left
// out at the end would become 0, not -1.
constexpr std::array<std::int32_t, ALPHA_PURPOSE_COUNT> editor_key_codes{-1,  -1,  10, 11, 110, 15,
                                                                         317, 217, -1, -1, 108};

bool valid_purpose(std::int32_t purpose) { return purpose >= 0 && purpose < ALPHA_PURPOSE_COUNT; }

std::size_t text_length(const alpha_keyboard& a) { return a.text.view().size(); }

void drop_trailing_spaces(alpha_keyboard& a) {
    std::size_t n = text_length(a);
    while (n > 0 && a.text.chars[n - 1] == ' ') {
        a.text.chars[--n] = '\0';
    }
}

// OK: closes the keyboard and finishes by purpose.
alpha_key_result finish(calculator& calc) {
    alpha_keyboard& a = calc.keypad.alpha;
    a.active = false;
    drop_trailing_spaces(a);
    alpha_key_result r;
    // An empty text just closes the keyboard with no follow-up, except for a unit, which may be
    // empty.
    if (!a.text.empty() || a.purpose == ALPHA_CONSTANT_UNIT) {
        if (a.purpose == ALPHA_CONSTANT_NAME) {
            // The name (22 characters at most) always fits its 24.
            a.constant_name.assign(calc.system(), a.text.view());
            // Clears the text and sets active again, so the name has to be copied first. The
            // result keeps NONE, and the caller sees no finish yet.
            start_alpha_entry(calc, ALPHA_CONSTANT_UNIT);
        } else if (valid_purpose(a.purpose)) {
            r.follow_up = alpha_follow_up::FINISH;
        }
    }
    calc.system().request_repaint();
    return r;
}

}  // namespace

std::string_view alpha_characters(std::int32_t purpose) {
    return purpose == ALPHA_NEW_PROGRAM || purpose == ALPHA_COPY_PROGRAM ? PROGRAM_NAME_CHARACTERS : TEXT_CHARACTERS;
}

std::string_view alpha_symbols(std::int32_t purpose) { return alpha_characters(purpose).substr(ALPHA_FIRST_SYMBOL); }

int alpha_text_limit(std::int32_t purpose) {
    switch (purpose) {
        case ALPHA_NEW_PROGRAM:
        case ALPHA_COPY_PROGRAM:
        case ALPHA_MENU_ITEM:
        case ALPHA_MENU_TITLE:
        case ALPHA_CONSTANT_NAME:
            return LONG_TEXT_LIMIT;
        default:
            return SHORT_TEXT_LIMIT;
    }
}

std::string_view alpha_prompt_picture(std::int32_t purpose) {
    return valid_purpose(purpose) ? prompt_pictures[static_cast<std::size_t>(purpose)] : std::string_view{};
}

std::int32_t alpha_editor_key_code(std::int32_t purpose) {
    return valid_purpose(purpose) ? editor_key_codes[static_cast<std::size_t>(purpose)] : -1;
}

void start_alpha_entry(calculator& calc, std::int32_t purpose) {
    alpha_keyboard& a = calc.keypad.alpha;
    a.text.clear();
    a.caps = false;
    a.purpose = purpose;
    a.active = true;
}

alpha_key_result alpha_key_pressed(calculator& calc, int index) {
    key_click(calc);
    alpha_keyboard& a = calc.keypad.alpha;
    alpha_key_result r;
    if (index >= 0 && index <= ALPHA_LAST_LETTER) {
        r.position = index;
        if (a.caps) {
            // Caps last for one key, and a digit uses them up too. With caps on, index 10 (q)
            // gives 10 + 27 = 37, which is Q.
            a.caps = false;
            redraw_indicator(calc, INDICATOR_CAPS, false);
            if (index > ALPHA_LAST_DIGIT) {
                r.position = index + ALPHA_CAPS_STEP;
            }
        }
        return r;
    }
    switch (index) {
        case ALPHA_CAPS:
            a.caps = !a.caps;
            redraw_indicator(calc, INDICATOR_CAPS, false);
            break;
        case ALPHA_BACKSPACE:
            if (const std::size_t n = text_length(a); n > 0) {
                a.text.chars[n - 1] = '\0';
            }
            redraw_alpha_line(calc);
            break;
        case ALPHA_SPACE:
            r.position = ALPHA_SPACE_POSITION;
            break;
        case ALPHA_SYMBOL:
            r.follow_up = alpha_follow_up::ASK_SYMBOL;
            break;
        case ALPHA_OK:
            return finish(calc);
        case ALPHA_CANCEL:
            a.active = false;
            calc.system().request_repaint();
            break;
        default:
            break;
    }
    return r;
}

// The purpose decides what an entry means: entry 8 is position 71 for both strings, but that is =
// in a program name and * in other texts.
int alpha_symbol_position(const calculator& calc, int entry) {
    const int count = static_cast<int>(alpha_symbols(calc.keypad.alpha.purpose).size());
    return entry >= 0 && entry < count ? ALPHA_FIRST_SYMBOL + entry : -1;
}

bool append_alpha_character(calculator& calc, int position) {
    alpha_keyboard& a = calc.keypad.alpha;
    const std::string_view chars = alpha_characters(a.purpose);
    if (position < 0 || position >= static_cast<int>(chars.size())) {
        return false;
    }
    const std::size_t n = text_length(a);
    const char c = chars[static_cast<std::size_t>(position)];
    // A full text refuses the character without any change. The text length is read from the
    // buffer each time, so there is no separate counter to update.
    if (n >= static_cast<std::size_t>(alpha_text_limit(a.purpose)) || (c == ' ' && n == 0)) {
        return false;
    }
    a.text.chars[n] = c;
    // With the limit of 22, n is at most 21 here, so the terminator lands at index 22 at the
    // latest.
    a.text.chars[n + 1] = '\0';
    redraw_alpha_line(calc);
    return true;
}

}  // namespace vexlor
