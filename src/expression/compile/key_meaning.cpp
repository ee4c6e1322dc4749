/*
 * Sorts key codes into number characters, operators and the rest by looking in the fixed key names
 * first and the operator codes second. An empty result sends the caller to the full decoding.
 */
#include "expression/compile/key_meaning.h"

namespace vexlor {

namespace {

bool is_number_char_key(key_code code) {
    switch (code) {
        case KEY_DIGIT_0:
        case KEY_DIGIT_1:
        case KEY_DIGIT_2:
        case KEY_DIGIT_3:
        case KEY_DIGIT_4:
        case KEY_DIGIT_5:
        case KEY_DIGIT_6:
        case KEY_DIGIT_7:
        case KEY_DIGIT_8:
        case KEY_DIGIT_9:
        case KEY_DECIMAL_POINT:
        case KEY_EXPONENT:
        case KEY_SUFFIX_D:
        case KEY_SUFFIX_H:
        case KEY_SUFFIX_B:
        case KEY_SUFFIX_O:
            return true;
        default:
            // Relies on the codes of the hex digits A to F being consecutive.
            return code >= KEY_HEX_A && code <= KEY_HEX_F;
    }
}

}  // namespace

quick_key quick_key_meaning(key_code code) {
    // Below the memory keys a code is one of the fixed keys or an operator
    // key (or nothing).
    if (code >= KEY_RECALL_MEMORY) {
        return {};
    }
    const std::string_view fixed = fixed_token_name(code);
    if (!fixed.empty()) {
        // A fixed key that is no number character ends here as unknown, without a look at the
        // operator codes.
        return is_number_char_key(code) ? quick_key{TOK_CHAR, TOKEN_NO_OPCODE, fixed} : quick_key{};
    }
    const std::int32_t opcode = key_opcode(code);
    return opcode != TOKEN_NO_OPCODE ? quick_key{TOK_OPERATOR, opcode, {}} : quick_key{};
}

}  // namespace vexlor
