#pragma once
// What the compiler and the evaluator ask of an opcode, in one place.

#include <cstdint>
#include <string_view>

#include "expression/tables/operator_table.h"

namespace vexlor {

inline constexpr std::int32_t OP_ARGUMENT_SEPARATOR = 252;

// Nine calculus functions may run inside one; a tenth level is refused.
inline constexpr int CALCULUS_NEST_LIMIT = 10;

inline int opcode_kind(int opcode) { return operator_row(opcode).kind; }
inline int opcode_precedence(int opcode) { return operator_row(opcode).precedence; }
inline std::string_view opcode_display_text(int opcode) { return operator_row(opcode).display_text; }

}  // namespace vexlor
