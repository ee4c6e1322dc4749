/*
 * Turns a desktop key press into the face buttons it stands for, as indexes into the button table
 * in use. The choice runs from the general to the particular: held modifiers rule a key out, the
 * alpha keyboard takes it next if it is up, then come the mode keys, and last the table of the
 * current face. The Ctrl combinations that the map turns away are read separately as clipboard
 * commands. An index becomes a tap through its button's centre point, which is checked against the
 * tap lookup. The calculator is only read here, so the pressing itself is left to the caller.
 */
#include "frontend/shell/calculator_shell_keys.h"

#include <string_view>

#include "core/calculator.h"
#include "frontend/keypad/find_button.h"

namespace vexlor {

namespace {

// calc_buttons indexes of the digit keys 0-9.
constexpr std::array<int, 10> DIGIT_BUTTONS{38, 33, 34, 35, 28, 29, 30, 23, 24, 25};
constexpr int BUTTON_OPEN = 3, BUTTON_CLOSE = 4, BUTTON_DEL = 20, BUTTON_LEFT = 21, BUTTON_RIGHT = 22;
constexpr int BUTTON_AC = 27, BUTTON_TIMES = 31, BUTTON_DIVIDE = 32, BUTTON_PLUS = 36, BUTTON_MINUS = 37;
constexpr int BUTTON_POINT = 39, BUTTON_EXPONENT = 40, BUTTON_ANS = 41, BUTTON_EQUALS = 42;
constexpr int BUTTON_HEX_A = 11;
// An index means something only together with its face: 13 is the power key in COMP but the hex
// digit C in BASE-n, and 0 is the orange shift in COMP but the blue shift in the other two
// calculator faces. Test the face before using one of these.
constexpr int COMP_ORANGE = 0, COMP_BLUE = 1, COMP_HYP = 2, BLUE_SHIFT = 0;
constexpr int COMP_COMMA = 19, COMP_POWER = 13, COMP_FACTORIAL = 18, NEGATIVE_SIGN = 17, BASE_NEG = 40;

// The first mode button of each table.
constexpr int PROG_FIRST_MODE = 18, PLOT_FIRST_MODE = 12, EDITOR_FIRST_MODE = 0;
constexpr int PLOT_PAD_HOME = 7, PLOT_PAD_LEFT = 8, PLOT_PAD_RIGHT = 9, PLOT_PAD_UP = 10, PLOT_PAD_DOWN = 11;
constexpr int PERIODIC_CANCEL = 0;
constexpr int EDITOR_APPEND_BUTTON = 10, EDITOR_PAGE_UP = 13, EDITOR_PAGE_DOWN = 14, EDITOR_FIRST_ROW = 17,
              EDITOR_LAST_ROW = 18;

// The order must follow the letter buttons, which start right after the last digit button: 'w'
// stands at 1 here, so its button is ALPHA_LAST_DIGIT + 2.
constexpr std::string_view ALPHA_LETTERS = "qwertyuiopasdfghjklzxcvbnm";

keyboard_buttons one(int index) { return keyboard_buttons{{index, 0}, 1}; }
keyboard_buttons none() { return {}; }

keyboard_buttons alpha_key(const key_press& key) {
    switch (key.key) {
        case named_key::BACKSPACE:
            return one(ALPHA_BACKSPACE);
        case named_key::ENTER:
            return one(ALPHA_OK);
        case named_key::ESCAPE:
            return one(ALPHA_CANCEL);
        // NONE marks a key that types a character, which is looked up below. Other named keys, F5
        // to F10 included, press nothing while the alpha keyboard is up.
        case named_key::NONE:
            break;
        default:
            return none();
    }
    const unsigned char c = key.character;
    if (c == ' ') {
        return one(ALPHA_SPACE);
    }
    // The digit buttons start with 1, so '1' gives index 0 and '9' gives 8; the zero comes after
    // them and needs its own case.
    if (c >= '1' && c <= '9') {
        return one(c - '1');
    }
    if (c == '0') {
        return one(ALPHA_LAST_DIGIT);
    }
    // Only small letters are in the list, so a capital is folded first and remembered. 'W' is
    // found as 'w' and gives two presses, caps and then the letter; the order matters because caps
    // has to act before the letter.
    const bool capital = c >= 'A' && c <= 'Z';
    const auto lower = static_cast<char>(capital ? c - 'A' + 'a' : c);
    const std::size_t at = ALPHA_LETTERS.find(lower);
    if (at == std::string_view::npos) {
        return none();
    }
    const int index = static_cast<int>(at) + ALPHA_LAST_DIGIT + 1;
    return capital ? keyboard_buttons{{ALPHA_CAPS, index}, 2} : one(index);
}

// F5-F10: the mode buttons of the face's table.
std::optional<int> mode_key(calc_face face, named_key key) {
    // Relies on F5 to F10 being consecutive enumerators. F7 gives k = 2, which is button 20 in the
    // PROG face and 14 in the PLOT face; a key outside the run fails the range test and is left to
    // the face's own map.
    const int k = static_cast<int>(key) - static_cast<int>(named_key::F5);
    if (k < 0 || k >= MODE_BUTTON_COUNT) {
        return std::nullopt;
    }
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
            return CALC_FIRST_MODE_BUTTON + k;
        case PROG_MODE:
            return PROG_FIRST_MODE + k;
        case PLOT_MODE:
            return PLOT_FIRST_MODE + k;
        case MATRIX_MODE:
        case LIST_MODE:
            return EDITOR_FIRST_MODE + k;
        default:
            return std::nullopt;
    }
}

// Backspace deletes the key before the cursor, Delete the key at it, as in
// every desktop text field. The Del button deletes the key at the cursor, or
// at the end of the line the key before it.
keyboard_buttons backspace(const entry_line& line) {
    // At the end of the line Del already removes the key before the cursor, so it is enough alone.
    // Inside the line the cursor has to step left first: at position 2 of 5, Left moves it to 1
    // and Del removes that key. At position 0 nothing stands before the cursor, and a bare Del
    // would remove the wrong key.
    if (line.entry_done || line.cursor >= line.count) {
        return one(BUTTON_DEL);
    }
    return line.cursor == 0 ? none() : keyboard_buttons{{BUTTON_LEFT, BUTTON_DEL}, 2};
}

keyboard_buttons delete_forward(const entry_line& line) {
    // The test for the line's end is needed because Del would there remove the key before the
    // cursor, which is Backspace's work.
    return !line.entry_done && line.cursor < line.count ? one(BUTTON_DEL) : none();
}

keyboard_buttons calc_named_key(const calculator& calc, calc_face face, named_key key) {
    switch (key) {
        case named_key::ENTER:
            return one(BUTTON_EQUALS);
        case named_key::BACKSPACE:
            return backspace(calc.entry.line);
        case named_key::DELETE:
            return delete_forward(calc.entry.line);
        case named_key::LEFT:
            return one(BUTTON_LEFT);
        case named_key::RIGHT:
            return one(BUTTON_RIGHT);
        case named_key::PAGE_UP:
            return one(CALC_LEFT_ARROW);
        case named_key::PAGE_DOWN:
            return one(CALC_RIGHT_ARROW);
        case named_key::ESCAPE:
            return one(BUTTON_AC);
        case named_key::F1:
            // The blue shift is the second button in COMP, where the orange shift comes first, and
            // the first button in BASE-n and STATS.
            return one(face == COMP_MODE ? COMP_BLUE : BLUE_SHIFT);
        case named_key::F2:
            return face == COMP_MODE ? one(COMP_ORANGE) : none();
        case named_key::F3:
            return face == COMP_MODE ? one(COMP_HYP) : none();
        case named_key::F4:
            return one(CALC_RUN_BUTTON);
        default:
            return none();
    }
}

keyboard_buttons calc_character(calc_face face, unsigned char c) {
    const bool base = face == BASE_MODE;
    const bool comp = face == COMP_MODE;
    if (c >= '0' && c <= '9') {
        return one(DIGIT_BUTTONS[static_cast<std::size_t>(c - '0')]);
    }
    // Hex letters must be tried before the switch, where 'e' and 'a' stand for the exponent and
    // Ans. Either case works: 'c' becomes 'C' and gives 11 + 2 = 13.
    if (base) {
        const unsigned char upper = c >= 'a' && c <= 'f' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
        if (upper >= 'A' && upper <= 'F') {
            return one(BUTTON_HEX_A + (upper - 'A'));
        }
    }
    switch (c) {
        case '+':
            return one(BUTTON_PLUS);
        case '-':
            return one(BUTTON_MINUS);
        case '*':
            return one(BUTTON_TIMES);
        case '/':
            return one(BUTTON_DIVIDE);
        case '(':
            return one(BUTTON_OPEN);
        case ')':
            return one(BUTTON_CLOSE);
        case '=':
        case '\r':
            return one(BUTTON_EQUALS);
        case '~':
            return one(base ? BASE_NEG : NEGATIVE_SIGN);
        case '.':
            return base ? none() : one(BUTTON_POINT);
        case 'e':
        case 'E':
            return base ? none() : one(BUTTON_EXPONENT);
        case 'a':
            return base ? none() : one(BUTTON_ANS);
        case ',':
            return comp ? one(COMP_COMMA) : none();
        case '^':
            return comp ? one(COMP_POWER) : none();
        case '!':
            return comp ? one(COMP_FACTORIAL) : none();
        default:
            return none();
    }
}

// The editor keys that are buttons; the others are editor_key_pressed's.
keyboard_buttons editor_named_key(named_key key) {
    switch (key) {
        case named_key::ENTER:
            return one(EDITOR_APPEND_BUTTON);
        case named_key::PAGE_UP:
            return one(EDITOR_PAGE_UP);
        case named_key::PAGE_DOWN:
            return one(EDITOR_PAGE_DOWN);
        case named_key::HOME:
            return one(EDITOR_FIRST_ROW);
        case named_key::END:
            return one(EDITOR_LAST_ROW);
        default:
            return none();
    }
}

keyboard_buttons plot_named_key(named_key key) {
    switch (key) {
        case named_key::HOME:
            return one(PLOT_PAD_HOME);
        case named_key::LEFT:
            return one(PLOT_PAD_LEFT);
        case named_key::RIGHT:
            return one(PLOT_PAD_RIGHT);
        case named_key::UP:
            return one(PLOT_PAD_UP);
        case named_key::DOWN:
            return one(PLOT_PAD_DOWN);
        default:
            return none();
    }
}

}  // namespace

keyboard_buttons keyboard_map(const calculator& calc, const key_press& key) {
    // Without this test Ctrl+C could also press the hex digit C in BASE-n.
    if (key.control || key.alt) {
        return none();
    }
    // The alpha keyboard can lie over any face, so it has to be asked before anything that depends
    // on the face.
    if (calc.keypad.alpha.active) {
        return alpha_key(key);
    }
    const calc_face face = calc.settings.face;
    // Has to come before the face's own map, which knows nothing of the mode keys. In PROG these
    // are the only keys that press a button.
    if (const std::optional<int> mode = mode_key(face, key.key)) {
        return one(*mode);
    }
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
            return key.key == named_key::NONE ? calc_character(face, key.character)
                                              : calc_named_key(calc, face, key.key);
        case PLOT_MODE:
            return plot_named_key(key.key);
        case PERIODIC_MODE:
            return key.key == named_key::ESCAPE ? one(PERIODIC_CANCEL) : none();
        case MATRIX_MODE:
        case LIST_MODE:
            return editor_named_key(key.key);
        default:
            return none();
    }
}

clipboard_command clipboard_key(const key_press& key) {
    // Shift is not tested, so it makes no difference, but Alt or a named key rules the command
    // out.
    if (!key.control || key.alt || key.key != named_key::NONE) {
        return clipboard_command::NONE;
    }
    // With Ctrl held, a key may type its letter or the control character.
    constexpr unsigned char CONTROL_C = 3, CONTROL_V = 22, CONTROL_S = 19;
    switch (key.character) {
        case 'c':
        case 'C':
        case CONTROL_C:
            return clipboard_command::COPY;
        case 'v':
        case 'V':
        case CONTROL_V:
            return clipboard_command::PASTE;
        case 's':
        case 'S':
        case CONTROL_S:
            return clipboard_command::SAVE;
        default:
            return clipboard_command::NONE;
    }
}

// The result is in face coordinates, with the table's offset added to the middle of the rectangle;
// halves are dropped, so edges 10 and 21 give 15.
std::optional<face_point> button_centre(button_table_id id, int index) {
    const button_table table = table_of(id);
    if (index < 0 || static_cast<std::size_t>(index) >= table.rows.size()) {
        return std::nullopt;
    }
    const button_rect& r = table.rows[static_cast<std::size_t>(index)];
    const face_point p{(r.x0 + r.x1) / 2 + table.dx, (r.y0 + r.y1) / 2 + table.dy};
    // Looks the point up as a tap would. If another button of the table is found there, or none,
    // the caller gets nothing instead of a point that presses the wrong button.
    if (find_button_in(id, p).index != index) {
        return std::nullopt;
    }
    return p;
}

}  // namespace vexlor
