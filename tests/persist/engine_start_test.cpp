#include "persist/engine_start.h"

#include <gtest/gtest.h>

#include "core/setup_variables.h"
#include "core/unit_table.h"
#include "science/random/random_generator.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

TEST(EngineStart, AFreshCalculatorIsReadyWithoutBoxes) {
    testing::test_calculator t;
    start_engine(t.calc);
    EXPECT_TRUE(t.sys.boxes.empty());
    EXPECT_EQ(t.calc.units.unit_count, 124);
    // The generator is seeded the same way at every start.
    testing::test_calculator u;
    start_engine(u.calc);
    EXPECT_EQ(random_number(t.calc), random_number(u.calc));
}

}  // namespace
}  // namespace vexlor
