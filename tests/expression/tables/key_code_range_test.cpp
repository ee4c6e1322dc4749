// No key code reaches "Unexpected Error": every code of the 16-bit range,
// evaluated alone, after a number (the stores and postfix operators) and
// before an argument (the functions), gives a result or the error of its
// kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "expression_keys.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;

constexpr int DELAY = 200;

TEST(KeyCodeRange, NoCodeGivesAnUnexpectedError) {
    testing::test_calculator t;
    calculator& calc = t.calc;
    std::vector<std::string> unexpected;
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto k = static_cast<key_code>(code);
        // delay(n) waits n seconds on a clock that the scripted platform
        // moves only when told: it gets no argument but 0.
        const key_code argument = code == DELAY ? K0 : K2;
        const std::vector<key_code> sequences[] = {{k}, {K2, k}, {k, argument, CLOSE}};
        for (const auto& keys : sequences) {
            execute_key_sequence(calc, keys);
            if (error_pending(calc) && calc.errors.last_kind == ERR_UNEXPECTED) {
                unexpected.push_back(std::to_string(code) + " in a sequence of " + std::to_string(keys.size()));
            }
        }
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " sequences, the first " << unexpected.front();
}

}  // namespace
}  // namespace vexlor
