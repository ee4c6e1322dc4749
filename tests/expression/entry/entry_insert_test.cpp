/*
 * Checks the insertions that put several keys in at once: constants given as text, memory values,
 * custom calls and unit conversions. Text is turned into keys one character after another and
 * wrapped in brackets, and a memory value gives the same bracketed form. Constants and custom
 * calls go in whole or not at all, so the tests work close to the limit of 100 keys. The done
 * state matters as for single keys: the old line goes, and a conversion gets ANS in front.
 */
#include "expression/entry/entry_insert.h"

#include <gtest/gtest.h>

#include "core/memory.h"
#include "entry_fixture.h"
#include "expression/entry/entry_execute.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::line_keys;
using testing::set_line;
using testing::test_calculator;

inline constexpr key_code I = KEY_IMAGINARY, E_POWER = KEY_INV_LN;

// With numbers_only set, reading stops after the leading plain number; otherwise the whole text is
// converted.
struct constant_case {
    const char* text;
    bool numbers_only;
    std::vector<key_code> keys;
};

TEST(InsertConstantString, MapsEachCharacterToItsKey) {
    // A minus becomes NEG even after a plus, a comma becomes a point, spaces vanish, and "e^" and
    // the character \x19 give the same key. With numbers_only, "1.00794(7)" loses its bracketed
    // part, "-9.5e2" stops before the e, and "4-4" stops at the second minus although a leading
    // one is kept.
    const constant_case cases[] = {
        {"1.5e3", false, {OPEN, K1, POINT, K5, EXP, K3, CLOSE}},
        {"-1.5", false, {OPEN, NEG, K1, POINT, K5, CLOSE}},
        {"6.02E23", false, {OPEN, K6, POINT, K0, K2, EXP, K2, K3, CLOSE}},
        {"3+-2i", false, {OPEN, K3, PLUS, NEG, K2, I, CLOSE}},
        {"2e^(0.5i)", false, {OPEN, K2, E_POWER, OPEN, K0, POINT, K5, I, CLOSE, CLOSE}},
        {"2\x19(i)", false, {OPEN, K2, E_POWER, OPEN, I, CLOSE, CLOSE}},
        {"1,5", false, {OPEN, K1, POINT, K5, CLOSE}},
        {" 7 8 ", false, {OPEN, K7, K8, CLOSE}},
        {"1011b", false, {OPEN, K1, K0, K1, K1, SUFFIX_B, CLOSE}},
        {"12d 7o 3h", false, {OPEN, K1, K2, SUFFIX_D, K7, SUFFIX_O, K3, SUFFIX_H, CLOSE}},
        {"1.00794(7)", true, {OPEN, K1, POINT, K0, K0, K7, K9, K4, CLOSE}},
        {"-9.5e2", true, {OPEN, NEG, K9, POINT, K5, CLOSE}},
        {"4-4", true, {OPEN, K4, CLOSE}},
    };
    for (const constant_case& c : cases) {
        test_calculator t;
        EXPECT_TRUE(insert_constant_string(t.calc, c.text, c.numbers_only)) << c.text;
        EXPECT_EQ(line_keys(t.calc), c.keys) << c.text;
        EXPECT_TRUE(t.sys.boxes.empty()) << c.text;
    }
}

TEST(InsertConstantString, SkipsAnUnknownCharacterWithItsBox) {
    test_calculator t;
    // An unknown character does not stop the insertion: the x is reported and dropped, the 2 after
    // it still goes in, and the call returns true.
    EXPECT_TRUE(insert_constant_string(t.calc, "1x2", false));
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{OPEN, K1, K2, CLOSE}));
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "insert_constant_string");
    EXPECT_EQ(t.sys.boxes[0].text, "Unknown constant character");

    // Hexadecimal digits are digits only in the BASE-n face.
    test_calculator base;
    // The face decides what E means. In "1E0Ah" it is a hex digit, key 515, while "6.02E23" above
    // gives EXP in the default face.
    base.calc.settings.face = BASE_MODE;
    EXPECT_TRUE(insert_constant_string(base.calc, "FFFF 1E0Ah", false));
    EXPECT_EQ(line_keys(base.calc),
              (std::vector<key_code>{OPEN, HEX_F, HEX_F, HEX_F, HEX_F, K1, 515, K0, HEX_A, SUFFIX_H, CLOSE}));
    EXPECT_TRUE(base.sys.boxes.empty());
}

TEST(InsertConstantString, NeverGoesInWithoutItsClosingBracket) {
    // 95 keys and a three-character number fill the line exactly.
    test_calculator t;
    set_line(t.calc, std::vector<key_code>(95, K1));
    EXPECT_TRUE(insert_constant_string(t.calc, "2.5", false));
    EXPECT_EQ(t.calc.entry.line.count, 100);
    EXPECT_EQ(t.calc.entry.line.keys[99], CLOSE);

    test_calculator full;
    // The brackets count as well: "2.5" needs five keys, and 96 + 5 = 101 is over the limit. The
    // count must still be 96 afterwards, with no part of the number left in the line.
    set_line(full.calc, std::vector<key_code>(96, K1));
    EXPECT_FALSE(insert_constant_string(full.calc, "2.5", false));
    EXPECT_EQ(full.calc.entry.line.count, 96);
    ASSERT_EQ(full.sys.boxes.size(), 1U);
    EXPECT_EQ(full.sys.boxes[0].caption, "Limit");
    EXPECT_EQ(full.sys.boxes[0].text, "Reached expression size limit");

    // In the done state the old expression goes, so its length does not count.
    full.calc.entry.line.entry_done = true;
    EXPECT_TRUE(insert_constant_string(full.calc, "2.5", false));
    EXPECT_EQ(line_keys(full.calc), (std::vector<key_code>{OPEN, K2, POINT, K5, CLOSE}));
}

TEST(InsertMemoryValue, InsertsTheValueAsTyped) {
    test_calculator t;
    // The value 3-2i is written as 3+-2i, which is why the expected keys hold PLUS followed by
    // NEG.
    memory_store(t.calc, 10, {3.0, -2.0});
    memory_store(t.calc, 11, {0.0, 0.0});
    EXPECT_TRUE(insert_memory_value(t.calc, 10));
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{OPEN, K3, PLUS, NEG, K2, I, CLOSE}));

    // The Float format is used whatever the display format is.
    test_calculator fixed;
    // Two fixed decimals could not show 0.125 in full; the inserted keys must still carry all
    // three.
    fixed.calc.settings.format = FIX;
    fixed.calc.settings.decimal_digits = 2;
    memory_store(fixed.calc, 10, {0.125, 0.0});
    EXPECT_TRUE(insert_memory_value(fixed.calc, 10));
    EXPECT_EQ(line_keys(fixed.calc), (std::vector<key_code>{OPEN, K0, POINT, K1, K2, K5, CLOSE}));
}

TEST(InsertCustomCall, PutsTheCallKeyAndTheNameCharacters) {
    test_calculator t;
    set_line(t.calc, {K2, PLUS});
    EXPECT_TRUE(insert_custom_call(t.calc, "area", FUNC1));
    EXPECT_EQ(line_keys(t.calc), testing::join({K2, PLUS}, testing::custom_call(FUNC1, "area")));

    // 96 keys and a four-character name would make 101.
    test_calculator full;
    set_line(full.calc, std::vector<key_code>(96, K1));
    // The call key counts too: 96 + 1 + 4 = 101, so neither it nor a part of the name may go in.
    EXPECT_FALSE(insert_custom_call(full.calc, "area", FUNC2));
    EXPECT_EQ(full.calc.entry.line.count, 96);
    ASSERT_EQ(full.sys.boxes.size(), 1U);
    EXPECT_EQ(full.sys.boxes[0].text, "Reached expression size limit");
}

TEST(InsertConversion, PutsOneKeyWithTheAnswerAfterAResult) {
    test_calculator t;
    insert_key(t.calc, K2);
    execute_entry(t.calc);
    // Both numbers are packed into one key code: 16384 + 3 + 5 * 128 = 17027. The line is done
    // after the 2, so ANS goes in front.
    EXPECT_TRUE(insert_conversion(t.calc, 3, 5));
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{ANS, static_cast<key_code>(16384 + 3 + 5 * 128)}));
}

}  // namespace
}  // namespace vexlor
