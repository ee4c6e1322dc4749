#pragma once
// The item list: an expression compiled from its key codes into a flat row of
// numbers, operands, operators and brackets, which the parser binds into an
// operation list. Also the compiler's state between the keys of one
// expression.

#include <array>
#include <cstdint>

#include "common/bounded_text.h"

namespace vexlor {

enum item_type : std::int32_t {
    ITEM_NUMBER = 0,   // a number typed in the expression
    ITEM_OPERAND = 1,  // any other operand
    ITEM_OPERATOR = 2,
    ITEM_OPEN = 3,
    ITEM_CLOSE = 4,
};

enum operand_source : std::int32_t {
    SRC_LITERAL = 0,  // the value field
    SRC_ANS = 1,
    SRC_MATRIX_ANS = 2,
    SRC_LIST_ANS = 3,
    SRC_RANDOM = 4,
    SRC_MEMORY = 5,
    SRC_STATS = 6,
    SRC_IMAGINARY = 7,
    SRC_SETTING = 8,
    SRC_NONE = 9,  // operators and brackets
};

// Bracket kinds of ITEM_OPEN / ITEM_CLOSE.
inline constexpr std::int32_t BRACKET_ROUND = 1;  // "(" and the hidden parentheses
inline constexpr std::int32_t BRACKET_SQUARE = 2;
inline constexpr std::int32_t BRACKET_BRACE = 3;

inline constexpr std::int32_t NO_ITEM_OPCODE = 258;
inline constexpr std::int32_t NO_STATS_INDEX = 21;

// A custom function's name: at most 24 characters (the same record as
// custom_function_name of the key texts).
using function_name = bounded_text<25>;

struct expr_item {
    item_type type = ITEM_OPERAND;
    operand_source source = SRC_NONE;
    std::int32_t opcode = NO_ITEM_OPCODE;
    double value = 0.0;
    std::int16_t index = 0;  // memory index (SRC_MEMORY, store 38) or setting index (SRC_SETTING, store 39)
    std::int32_t stats_index = NO_STATS_INDEX;
    std::uint8_t from_unit = 0;
    std::uint8_t to_unit = 0;
    std::int32_t bracket = 0;
    function_name name;
};

// The keys of an expression compile into at most 100 items. The final pass
// (implied parentheses, no-argument fillers, implicit multiplications) may
// add more; the finished list holds at most 200, and the parser's limit of
// 100 operands and operators applies on top of that.
inline constexpr int ITEM_LIMIT = 100;
inline constexpr int FINISHED_ITEM_LIMIT = 200;

struct item_list {
    std::array<expr_item, FINISHED_ITEM_LIMIT> items{};
    int count = 0;
};

// The longest key sequence the compiler takes (the room of an entry line or
// a stored expression).
inline constexpr int EXPRESSION_KEY_ROOM = 106;

// Stored plot and program functions expand inside each other to this depth.
inline constexpr int FUNCTION_EXPANSION_LIMIT = 10;

// The argument keys of the custom-function calls of one expression, for a
// parameter that takes an expression (f1()..f9()): per call with arguments
// its key count followed by its keys, from the key after the name keys up to
// the call's closing bracket. A call that does not fit keeps no text.
inline constexpr int CALL_KEY_ROOM = 240;
inline constexpr std::int16_t NO_CALL_KEYS = -1;

struct call_key_text {
    std::array<std::uint16_t, CALL_KEY_ROOM> keys{};
    int count = 0;
};

struct compiler_state {
    item_list items;
    call_key_text call_keys;  // moves into the operation list when it is parsed
    short_text number_text;   // the number being typed
    bool number_in_progress = false;
    // The whole key sequence being compiled (custom-function calls read their
    // argument keys from it).
    std::array<std::uint16_t, EXPRESSION_KEY_ROOM> keys{};  // key codes
    int key_count = 0;
    int expansion_depth = 0;  // stored functions being expanded right now
};

}  // namespace vexlor
