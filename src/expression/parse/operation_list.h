#pragma once
// The operation list: an expression parsed into the straight sequence of
// operations that computes it. Each operation names its operands (direct
// operands or the temporary slots of earlier results) and its result slot.
// A list is self-contained: it records its own compile error, so it can be
// kept (programs and plots cache them) and run again without parsing.

#include <array>
#include <cstdint>

#include "expression/compile/item_list.h"

namespace vexlor {

inline constexpr int OPERATION_LIMIT = 100;
inline constexpr int TEMP_SLOT_COUNT = 100;
inline constexpr std::int16_t NO_CALL = -1;
inline constexpr std::int16_t NO_SLOT = -1;

// A position key: 11 base-50 digits, digit 0 the most significant. Every
// bracket group gets a key of its own, larger than its parent's and smaller
// than that of any group opened after the parent closed.
using position_key = std::uint64_t;
inline constexpr int POSITION_DIGITS = 11;
inline constexpr position_key POSITION_BASE = 50;

struct operand_descriptor {
    bool is_temporary = false;
    operand_source source = SRC_NONE;
    std::int16_t index = 0;
    double value = 0.0;
    std::int16_t slot = NO_SLOT;  // the temporary slot when is_temporary
};

struct operation {
    std::int16_t opcode = 0;
    std::array<operand_descriptor, 2> operands{};  // [0] left (or only), [1] right
    std::int16_t result_slot = 0;
    std::int16_t index = 0;  // memory or setting index of a store; Func1: offset of its call_keys or NO_CALL_KEYS
    std::uint8_t from_unit = 0;
    std::uint8_t to_unit = 0;
    std::int16_t call_id = NO_CALL;
    position_key key = 0;
    position_key end_key = 0;  // functions: bound of everything inside their brackets
    std::int16_t calculus_id = NO_CALL;
    std::int16_t nesting_level = 0;  // calculus functions: set by the nest check
    function_name name;              // custom functions
};

struct operation_list {
    std::array<operation, OPERATION_LIMIT> operations{};
    int count = 0;
    bool plain_operand = false;  // the expression is one operand and no operation
    operand_descriptor operand;  // that operand
    bool compile_error = false;
    int compile_error_kind = 0;
    std::int16_t highest_call_id = NO_CALL;
    std::int16_t highest_slot = 0;
    // Given by the parser each time it writes a list, different for every
    // list it writes (copies share it); 0 for a list built by hand. The
    // evaluator's fast tier keeps its lowered form of the list by it.
    std::uint32_t revision = 0;
    call_key_text call_keys;  // the argument keys of its custom-function calls
};

}  // namespace vexlor
