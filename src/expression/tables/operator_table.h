#pragma once
// The operator table: the 256 operators and functions, row = opcode, with
// their kind, precedence, flags, picture name and display text. The rows are
// held in opcode order, so operator_table[op] is the row of opcode op, and the
// argument descriptor field already names the row's argument signature (see
// argument_descriptors.h); the start-up check (operator_table_check.h) tests
// that this is so.
//
// Precedence 0-14: a lower number binds first. Each level runs left to right
// except the levels whose highest opcode carries the right-to-left flag
// (levels 0 and 14).

#include <array>
#include <cstdint>
#include <string_view>

namespace vexlor {

enum operator_kind : std::int32_t {
    OPK_BINARY = 0,
    OPK_PREFIX = 1,
    OPK_POSTFIX = 2,
    OPK_MULTI_ARG = 3,      // a function of two or more arguments
    OPK_ONE_ARG = 4,        // a function of one argument
    OPK_EXPR_ARG = 5,       // a calculus function whose first argument is an expression
    OPK_NO_ARG = 6,         // a function written with "()"
    OPK_CUSTOM = 7,         // a call of a custom function with arguments (Func1)
    OPK_CUSTOM_NO_ARG = 8,  // a call of a custom function without arguments (Func2)
};

struct operator_entry {
    std::int32_t opcode = 0;
    operator_kind kind = OPK_BINARY;
    // The row of the argument descriptor table (argument_descriptors.h) for
    // the functions (kinds 3-8); -1 for the operators of kinds 0-2.
    std::int16_t argument_descriptor = -1;
    std::uint8_t right_to_left = 0;    // read per precedence level, see level_right_to_left
    std::uint8_t base_n_operator = 0;  // an integer operator of Base-n mode
    std::uint8_t matrix_function = 0;
    std::uint8_t list_function = 0;
    std::uint8_t name_as_text = 0;  // the entry line draws the name glyph by glyph
    std::int32_t precedence = 14;   // 0-14
    std::string_view name;          // picture name (with name_as_text, the text drawn)
    std::string_view display_text;  // the text form written when an expression is written out
};

inline constexpr int OPCODE_COUNT = 256;
inline constexpr int PRECEDENCE_LEVELS = 15;  // 0-14
inline constexpr int LOWEST_BINDING_PRECEDENCE = 14;

// The rows, in opcode order (row i holds opcode i).
extern const std::array<operator_entry, OPCODE_COUNT> operator_table;

// The row of an opcode. An opcode outside 0-255 gives a sentinel row (opcode
// -1, kind OPK_BINARY, precedence 14, no descriptor, empty texts), so that a
// corrupt opcode can never index past the table.
const operator_entry& operator_row(int opcode);

// Whether precedence level `precedence` (0-14) binds right to left: the
// right-to-left flag of the row with the highest opcode at that level. A
// level without rows (4) and a level outside 0-14 run left to right.
bool level_right_to_left(int precedence);

// The highest precedence level any row has (14); the evaluator binds levels
// 0 to this one.
int highest_precedence();

}  // namespace vexlor
