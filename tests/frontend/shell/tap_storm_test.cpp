// A short tap storm over every face; `make soak` runs the long one.

#include <gtest/gtest.h>

#include "shell/tap_storm.h"

namespace vexlor::testing {
namespace {

TEST(TapStorm, RandomTapsAndKeysLeaveTheStateWhole) {
    for (const std::uint64_t seed : {1U, 2U}) {
        const storm_report r = run_tap_storm(3000, seed);
        EXPECT_TRUE(r.failure.empty()) << describe(r);
        EXPECT_EQ(r.events, 3000U) << describe(r);
    }
}

}  // namespace
}  // namespace vexlor::testing
