#pragma once
// Key codes: the vocabulary every expression is written in. An expression
// (the entry line, a program statement, a plot or program function) is held,
// stored and saved only as the key codes of the keys that built it; its text
// and its pictures are produced from them, and evaluation compiles them.
//
// decode_key_code tells what one key code means. It is pure and total: a code
// that is no part of an expression decodes to TOK_UNKNOWN.

#include <cstdint>
#include <span>
#include <string_view>

#include "common/bounded_text.h"

namespace vexlor {

// One key of an expression (unsigned 16 bits).
using key_code = std::uint16_t;

// --- Brackets ---
inline constexpr key_code KEY_START_PAREN = 3;
inline constexpr key_code KEY_END_PAREN = 4;
// The parentheses the system puts around a recalled function; they act like
// 3 and 4 but are neither drawn nor written.
inline constexpr key_code KEY_START_PAREN_HIDDEN = 42;
inline constexpr key_code KEY_END_PAREN_HIDDEN = 43;
inline constexpr key_code KEY_START_BRACK_1 = 103;  // "["
inline constexpr key_code KEY_END_BRACK_1 = 104;    // "]"
inline constexpr key_code KEY_START_BRACK_2 = 203;  // "{", the list constructor
inline constexpr key_code KEY_END_BRACK_2 = 204;    // "}"

// --- Characters of a typed number ---
inline constexpr key_code KEY_DIGIT_0 = 38;
inline constexpr key_code KEY_DIGIT_1 = 33;
inline constexpr key_code KEY_DIGIT_2 = 34;
inline constexpr key_code KEY_DIGIT_3 = 35;
inline constexpr key_code KEY_DIGIT_4 = 28;
inline constexpr key_code KEY_DIGIT_5 = 29;
inline constexpr key_code KEY_DIGIT_6 = 30;
inline constexpr key_code KEY_DIGIT_7 = 23;
inline constexpr key_code KEY_DIGIT_8 = 24;
inline constexpr key_code KEY_DIGIT_9 = 25;
inline constexpr key_code KEY_DECIMAL_POINT = 39;
inline constexpr key_code KEY_EXPONENT = 40;  // the exponent mark "e"
inline constexpr key_code KEY_HEX_A = 511;    // A-F are 511-516
inline constexpr key_code KEY_HEX_F = 516;
inline constexpr key_code KEY_SUFFIX_D = 517;  // base suffixes "d" "h" "b" "o"
inline constexpr key_code KEY_SUFFIX_H = 518;
inline constexpr key_code KEY_SUFFIX_B = 519;
inline constexpr key_code KEY_SUFFIX_O = 619;

// --- Operands ---
inline constexpr key_code KEY_ANS = 41;
inline constexpr key_code KEY_PI = 117;
inline constexpr key_code KEY_RAND_NUM = 118;
inline constexpr key_code KEY_IMAGINARY = 120;
inline constexpr key_code KEY_E_CONSTANT = 217;
inline constexpr key_code KEY_M_ANS = 1299;  // the matrix answer
inline constexpr key_code KEY_L_ANS = 1300;  // the list answer

// --- A few operator keys other code names ---
inline constexpr key_code KEY_PLUS = 36;
inline constexpr key_code KEY_NEG = 17;
inline constexpr key_code KEY_INV_LN = 111;  // e^
inline constexpr key_code KEY_COMMA = 20;    // the argument separator
inline constexpr key_code KEY_FUNC1 = 181;   // call of a custom function with arguments
inline constexpr key_code KEY_FUNC2 = 182;   // call of a custom function without arguments

// --- Memory variables (memory index 0-118, see names.h) ---
// Recall: 800 + index for indices 0-99, or 2000 + index for 0-109.
inline constexpr key_code KEY_RECALL_MEMORY = 800;
inline constexpr key_code KEY_RECALL_MEMORY_WIDE = 2000;
// Store: 900 + index for 0-99, or 3000 + index for 0-109.
inline constexpr key_code KEY_STORE_MEMORY = 900;
inline constexpr key_code KEY_STORE_MEMORY_WIDE = 3000;

// --- Setup variables (setting index 0-29) and stored functions (100-126) ---
inline constexpr key_code KEY_RECALL_SETTING = 1400;   // + setting index
inline constexpr key_code KEY_STORE_SETTING = 1500;    // + setting index
inline constexpr key_code KEY_RECALL_FUNCTION = 1600;  // 1600-1626: function index 100-126
inline constexpr key_code KEY_STORE_FUNCTION = 1650;   // 1650-1676: function index 100-126
inline constexpr key_code KEY_RECALL_FUNCTION_LAST = 1626;
inline constexpr key_code KEY_STORE_FUNCTION_LAST = 1676;

// --- Custom function names and conversions ---
// A call key (Func1/Func2) is followed by one key 5000 + c for each
// character c of the function's name; the whole range 5000-5999 counts as
// name characters.
inline constexpr key_code KEY_NAME_CHAR = 5000;
inline constexpr key_code KEY_NAME_CHAR_LAST = 5999;
// A unit conversion: 16384 + from unit + 128 * to unit (units 0-127).
inline constexpr key_code KEY_CONVERSION = 16384;

// The name-character key of character c.
constexpr key_code name_char_key(unsigned char c) { return static_cast<key_code>(KEY_NAME_CHAR + c); }
constexpr bool is_name_char_key(key_code code) { return code >= KEY_NAME_CHAR && code <= KEY_NAME_CHAR_LAST; }
// The conversion key from unit `from` to unit `to`; both are taken modulo 128.
constexpr key_code conversion_key(int from, int to) {
    return static_cast<key_code>(KEY_CONVERSION + (from & 127) + 128 * (to & 127));
}

// What a key code is.
enum token_class : std::uint8_t {
    TOK_CHAR = 0,            // a character of a typed number
    TOK_OPERATOR = 1,        // an operator_table row
    TOK_ITEM = 2,            // a bracket, a constant, an answer, a memory recall or store
    TOK_STATS = 3,           // a statistics result
    TOK_CONVERSION = 4,      // a unit conversion
    TOK_RECALL_SETTING = 5,  // the value of a setup variable or a stored function
    TOK_STORE_SETTING = 6,   // a store into a setup variable or a stored function
    TOK_UNKNOWN = 7,         // no part of an expression
};

inline constexpr std::int32_t TOKEN_NO_OPCODE = 258;      // opcode of a token that is not an operator
inline constexpr std::int32_t TOKEN_NO_STATS_INDEX = 21;  // stats index of a token that is not a statistics result

struct token_info {
    // The token's picture name: "7", ".", "e", "A", "start_paren", "ans",
    // "m" (memory recall), "save_m" (memory store), a statistics picture
    // name, or a setting or stored-function name. Empty for TOK_OPERATOR (its
    // row has the name), TOK_CONVERSION (the unit names live with the unit
    // table; see conversion_name in key_text.h) and TOK_UNKNOWN.
    short_text name;
    token_class kind = TOK_UNKNOWN;
    std::int32_t opcode = TOKEN_NO_OPCODE;            // 0-255 for TOK_OPERATOR
    std::int32_t stats_index = TOKEN_NO_STATS_INDEX;  // 0-20 for TOK_STATS
    // The memory index of "m" and "save_m", the setting index (0-29) or
    // function index (100-126) of TOK_RECALL_SETTING / TOK_STORE_SETTING,
    // else 0.
    std::int32_t index = 0;
    std::uint8_t from_unit = 0;  // TOK_CONVERSION only
    std::uint8_t to_unit = 0;
};

// The meaning of one key code. Never fails: an unlisted code (and a name
// character 5000-5999, which the compiler reads together with its call key)
// gives TOK_UNKNOWN with an empty name.
token_info decode_key_code(key_code code);

// The opcode a key code stands for directly, or TOKEN_NO_OPCODE. Conversion
// codes (16384 and up) give 40; store codes give 38 (memory) and 39 (setup
// variables and stored functions), which are operators in the item list but
// not TOK_OPERATOR tokens.
std::int32_t key_opcode(key_code code);

// One entry of the key code -> opcode list of the operator keys.
struct operator_key {
    key_code code;
    std::uint8_t opcode;
};
// Every key code that decodes to TOK_OPERATOR, in increasing key code order.
std::span<const operator_key> operator_keys();

// The token name of a key of one fixed meaning (a bracket, a number
// character, a constant or an answer: "start_paren", "7", "pi", ...), as a
// view into constant data; empty for every other key.
std::string_view fixed_token_name(key_code code);

}  // namespace vexlor
