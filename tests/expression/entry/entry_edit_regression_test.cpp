// Inputs the keys fuzz target found to break the entry line, kept as tests.

#include <gtest/gtest.h>

#include <vector>

#include "entry_fixture.h"
#include "support/test_support.h"

namespace vexlor::testing {
namespace {

class EntryEditRegression : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;
};

// Name characters with no call key before them (any key code can be typed
// by a program or the batch front end): cursor left must not walk off the
// start of the line, and the delete that follows must stay inside it.
// (fuzz/keys: a step typing the one key 5672, three cursor-lefts, delete.)
TEST_F(EntryEditRegression, NameCharactersWithoutACallKeyKeepTheCursorInTheLine) {
    const std::vector<std::vector<key_code>> lines{
        {name_char_key('f')},
        {name_char_key('f'), name_char_key('n')},
        {name_char_key('f'), keys::K1, keys::PLUS},
    };
    for (const auto& k : lines) {
        set_line(calc, k);
        for (int i = 0; i < 3; ++i) {
            cursor_left(calc);
            ASSERT_GE(calc.entry.line.cursor, 0) << k.size() << " keys";
            ASSERT_LE(calc.entry.line.cursor, calc.entry.line.count);
        }
        delete_key(calc);
        EXPECT_GE(calc.entry.line.cursor, 0);
        EXPECT_LE(calc.entry.line.cursor, calc.entry.line.count);
        EXPECT_LT(calc.entry.line.count, static_cast<int>(k.size()));
    }
}

}  // namespace
}  // namespace vexlor::testing
