/*
 * Turns text, memory values, custom calls and conversions into key codes and feeds them one at a
 * time to insert_key, which handles the done state, the automatic answer and the redraw. Since
 * that works key by key, the longer insertions check the room for all their keys beforehand, so
 * that a full line refuses them before the first key goes in.
 */
#include "expression/entry/entry_insert.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/entry/entry_edit.h"
#include "format/format_value.h"

namespace vexlor {

namespace {

inline constexpr key_code NO_KEY = 0;
inline constexpr char CHAR_POLAR_PREFIX = 25;  // the e^ glyph of the result line
inline constexpr int ENTRY_TEXT_DIGITS = 10;

// Works only for '0' to '9', because the distance from '0' is the array index: '7' gives 7 and so
// KEY_DIGIT_7. Callers test is_digit first.
constexpr key_code digit_key(char c) {
    constexpr key_code digits[] = {KEY_DIGIT_0, KEY_DIGIT_1, KEY_DIGIT_2, KEY_DIGIT_3, KEY_DIGIT_4,
                                   KEY_DIGIT_5, KEY_DIGIT_6, KEY_DIGIT_7, KEY_DIGIT_8, KEY_DIGIT_9};
    return digits[c - '0'];
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The key of text[i] (NO_KEY for a character without one); `skip` is set
// when the key also takes the next character.
key_code constant_key(std::string_view text, std::size_t i, bool hex_digits, bool& skip) {
    skip = false;
    const char c = text[i];
    const bool power_follows = i + 1 < text.size() && text[i + 1] == '^';
    // Tested before the hex digits and the exponent, so that e^ becomes a single key in every
    // mode.
    if ((c == 'e' || c == 'E') && power_follows) {
        skip = true;
        return KEY_INV_LN;
    }
    // In hex mode a capital E is a digit, KEY_HEX_A + 4, and no longer the exponent. Lower-case b
    // and d stay number suffixes because only capitals match here.
    if (hex_digits && c >= 'A' && c <= 'F') {
        return static_cast<key_code>(KEY_HEX_A + (c - 'A'));
    }
    if (is_digit(c)) {
        return digit_key(c);
    }
    switch (c) {
        case '(':
            return KEY_START_PAREN;
        case ')':
            return KEY_END_PAREN;
        case '+':
            return KEY_PLUS;
        case ',':
        case '.':
            return KEY_DECIMAL_POINT;
        case '-':
            return KEY_NEG;
        case 'E':
        case 'e':
            return KEY_EXPONENT;
        case CHAR_POLAR_PREFIX:
            return KEY_INV_LN;
        case 'b':
            return KEY_SUFFIX_B;
        case 'd':
            return KEY_SUFFIX_D;
        case 'h':
            return KEY_SUFFIX_H;
        case 'o':
            return KEY_SUFFIX_O;
        case 'i':
            return KEY_IMAGINARY;
        default:
            break;
    }
    return NO_KEY;
}

// Stops at the first character that cannot continue a plain number, and a minus counts only in
// first place: "6.02e23" gives "6.02" and "-5-3" gives "-5". Text that starts otherwise gives an
// empty view.
std::string_view leading_number(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && (is_digit(text[n]) || text[n] == '.' || (n == 0 && text[n] == '-'))) {
        ++n;
    }
    return text.substr(0, n);
}

// The keys the line holds for a size check: none in the done state, whose
// line the next key replaces.
int effective_count(const calculator& calc) { return calc.entry.line.entry_done ? 0 : calc.entry.line.count; }

}  // namespace

bool insert_constant_string(calculator& calc, std::string_view text, bool numbers_only) {
    if (numbers_only) {
        text = leading_number(text);
    }
    // An upper limit of the keys needed: spaces are left out, but e^ counts as two characters for
    // one key. "1.5e-3" has 6 characters and needs 8 places with its parentheses, so it fits a
    // line of 92 keys and not one of 93.
    int characters = 0;
    for (const char c : text) {
        if (c != ' ') {
            ++characters;
        }
    }
    // The two parentheses need room as well, so that the number never goes
    // in without its closing bracket.
    if (effective_count(calc) + characters + 2 > ENTRY_KEY_LIMIT) {
        warning_box(calc, ENTRY_LIMIT_CAPTION, ENTRY_LIMIT_TEXT);
        return false;
    }
    const bool hex_digits = calc.settings.face == BASE_MODE;
    if (!insert_key(calc, KEY_START_PAREN, true)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            continue;
        }
        bool skip = false;
        const key_code key = constant_key(text, i, hex_digits, skip);
        // An unknown character is reported and left out, and the rest of the text is still
        // inserted.
        if (key == NO_KEY) {
            warning_box(calc, UNKNOWN_CONSTANT_CAPTION, UNKNOWN_CONSTANT_TEXT);
            continue;
        }
        if (!insert_key(calc, key, true)) {
            return false;
        }
        // The key already stands for the '^' as well, so the loop must not look at that character
        // again.
        if (skip) {
            ++i;
        }
    }
    return insert_key(calc, KEY_END_PAREN, true);
}

// Goes through the text form, so the value is entered with at most the digits that
// ENTRY_TEXT_DIGITS asks for, enclosed in parentheses like any constant.
bool insert_memory_value(calculator& calc, int index) {
    const calc_value v = memory_recall(calc, index);
    const short_text text = format_entry_text(calc, v, NORM, ENTRY_TEXT_DIGITS);
    return insert_constant_string(calc, text.view(), false);
}

bool insert_custom_call(calculator& calc, std::string_view name, key_code call_key) {
    // The >= leaves one place for the call key: 95 keys and a name of 4 make 99 and pass, and the
    // line ends at exactly 100.
    if (effective_count(calc) + static_cast<int>(name.size()) >= ENTRY_KEY_LIMIT) {
        warning_box(calc, ENTRY_LIMIT_CAPTION, ENTRY_LIMIT_TEXT);
        return false;
    }
    if (!insert_key(calc, call_key, true)) {
        return false;
    }
    for (const char c : name) {
        // The cast keeps characters above 127 from becoming negative where char is signed.
        if (!insert_key(calc, name_char_key(static_cast<unsigned char>(c)), true)) {
            return false;
        }
    }
    return true;
}

bool insert_conversion(calculator& calc, int from, int to) { return insert_key(calc, conversion_key(from, to)); }

}  // namespace vexlor
