#pragma once
// The alpha keyboard: a letter keyboard laid over the face to type a name or
// a text. While it is active every tap goes to it. OK hands the text on by
// the keyboard's purpose; Cancel drops it.

#include <cstdint>
#include <string_view>

namespace vexlor {

struct calculator;

// What a typed text is for; each purpose has its prompt picture.
enum alpha_purpose : std::int32_t {
    ALPHA_NEW_PROGRAM = 0,      // the name of a new program
    ALPHA_COPY_PROGRAM = 1,     // the name of a copy of the selected program
    ALPHA_INPUT_PROMPT = 2,     // the prompt of an input statement (editor key code 10)
    ALPHA_OUTPUT_LABEL = 3,     // the label of an output statement (11)
    ALPHA_OUTPUT_TEXT = 4,      // a text output statement (110)
    ALPHA_FUNCTION_PROMPT = 5,  // the prompt of an input function statement (15)
    ALPHA_MENU_ITEM = 6,        // a menu item (317)
    ALPHA_MENU_TITLE = 7,       // a menu title (217)
    ALPHA_CONSTANT_NAME = 8,    // the name of a new user constant; its unit follows
    ALPHA_CONSTANT_UNIT = 9,    // the unit of the new user constant (may be empty)
    ALPHA_PROGRAM_ERROR = 10,   // the text of an error statement (108)
};
inline constexpr int ALPHA_PURPOSE_COUNT = 11;

// The first position of the symbols in the character strings; 0-9 are the
// digits 1234567890, 10-35 the lower-case letters in keyboard order, 36 the
// space, 37-62 the upper-case letters.
inline constexpr int ALPHA_FIRST_SYMBOL = 63;
inline constexpr int ALPHA_SPACE_POSITION = 36;
inline constexpr int ALPHA_CAPS_STEP = 27;  // from a lower-case letter to its capital

// The characters a key can type, for program names (purposes 0 and 1) and
// for every other text. The symbol dialog lists the symbols in this order.
inline constexpr std::string_view PROGRAM_NAME_CHARACTERS =
    "1234567890qwertyuiopasdfghjklzxcvbnm QWERTYUIOPASDFGHJKLZXCVBNM()[]{}<>=;,'\"+-!#/_$&~^%@_";
inline constexpr std::string_view TEXT_CHARACTERS =
    "1234567890qwertyuiopasdfghjklzxcvbnm QWERTYUIOPASDFGHJKLZXCVBNM()[]{}<>*=:;,.'\"+-!#/\\_?$&~^%@";

std::string_view alpha_characters(std::int32_t purpose);
// The entries of the "Select Symbol" dialog for the purpose.
std::string_view alpha_symbols(std::int32_t purpose);

// The most characters a text may hold: 22 for program names, menu texts and
// constant names, 15 for the others.
int alpha_text_limit(std::int32_t purpose);

// The prompt picture shown on the keyboard; empty for a purpose outside
// 0-10 (reported as "No prompt defined for alpha entry" titled
// "Bitmap error" when the keyboard is drawn).
std::string_view alpha_prompt_picture(std::int32_t purpose);

// The editor key code of the statement a text is typed for (purposes 2-7
// and 10); -1 for the other purposes.
std::int32_t alpha_editor_key_code(std::int32_t purpose);

// Opens the keyboard: empty text, caps off, the purpose set.
void start_alpha_entry(calculator& calc, std::int32_t purpose);

// What follows a key of the keyboard besides a character to append.
enum class alpha_follow_up : std::uint8_t {
    NONE,
    ASK_SYMBOL,  // Symbol: show "Select Symbol"; its choice goes to alpha_symbol_position
    FINISH,      // OK with a text for the purpose: hand keypad.alpha.text on by purpose
};

struct alpha_key_result {
    int position = -1;  // the character position to append, or -1
    alpha_follow_up follow_up = alpha_follow_up::NONE;
};

// One key of the keyboard, after the key click. A letter or digit gives its
// position (a letter in capitals with caps on, which then goes off; digits
// ignore caps); Space gives the space; caps toggles the caps; backspace
// removes the last character. OK closes the keyboard, drops trailing spaces
// and, when the text is not empty (or is the unit of a constant), finishes:
// a constant name is kept in keypad.alpha.constant_name and the keyboard
// opens again for its unit; the other purposes are handed to the caller
// (FINISH). Cancel closes the keyboard.
alpha_key_result alpha_key_pressed(calculator& calc, int index);

// The position of the `entry`-th symbol of the dialog; -1 for a cancelled
// dialog (entry < 0) or an entry beyond the list.
int alpha_symbol_position(const calculator& calc, int entry);

// Appends the character at `position` of the purpose's character string,
// unless the text is full, the character would be a leading space, or the
// position is not in the string. Returns whether the text changed (then its
// line is drawn again).
bool append_alpha_character(calculator& calc, int position);

}  // namespace vexlor
