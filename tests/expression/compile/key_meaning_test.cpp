#include "expression/compile/key_meaning.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vexlor {
namespace {

// Every key code the quick reading tells means what its decoding says, and
// it tells every number character and operator key below the memory keys.
TEST(QuickKeyMeaning, AgreesWithTheDecodingOfEveryKeyCode) {
    int told = 0;
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
        const auto k = static_cast<key_code>(code);
        const token_info t = decode_key_code(k);
        const quick_key q = quick_key_meaning(k);
        if (q.kind == TOK_UNKNOWN) {
            EXPECT_FALSE(code < KEY_RECALL_MEMORY && (t.kind == TOK_CHAR || t.kind == TOK_OPERATOR)) << code;
            continue;
        }
        ++told;
        ASSERT_EQ(q.kind, t.kind) << code;
        ASSERT_EQ(q.opcode, t.opcode) << code;
        ASSERT_EQ(q.name, t.name.view()) << code;
    }
    EXPECT_GT(told, 100);
}

}  // namespace
}  // namespace vexlor
