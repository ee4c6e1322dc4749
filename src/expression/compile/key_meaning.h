#pragma once
// The meaning of a key as the compiler reads it. The keys of nearly every
// expression (the number characters and the operator keys) are told
// without building a whole token_info; the others are decoded.

#include <cstdint>
#include <string_view>

#include "expression/tables/key_codes.h"

namespace vexlor {

struct quick_key {
    token_class kind = TOK_UNKNOWN;  // TOK_CHAR, TOK_OPERATOR, or TOK_UNKNOWN: not told here
    std::int32_t opcode = TOKEN_NO_OPCODE;
    std::string_view name;  // TOK_CHAR: the character ("7", ".", "e", "A")
};

// What decode_key_code gives for a number character or an operator key
// (its kind, opcode and name), or TOK_UNKNOWN for every other key.
quick_key quick_key_meaning(key_code code);

}  // namespace vexlor
