/*
 * Checks the calculator's numbered memory slots, each holding a value of two parts. Values are
 * stored, recalled, changed by part, cleared and copied out and in. A bad slot or part number must
 * raise a box on the scripted platform and leave the memory as it was.
 */
#include "core/memory.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vexlor {
namespace {

using testing::test_calculator;

TEST(Memory, PartsOfAStoredValue) {
    test_calculator t;
    memory_store(t.calc, 10, {3.0, 4.0});  // A
    EXPECT_EQ(memory_get_part(t.calc, 10, 0), 3.0);
    EXPECT_EQ(memory_get_part(t.calc, 10, 1), 4.0);
    memory_set_part(t.calc, 10, -1.5, 1);
    // The parentheses keep the macro from splitting the braced value at its comma.
    EXPECT_EQ(memory_recall(t.calc, 10), (calc_value{3.0, -1.5}));
    memory_set(t.calc, 94, 7.0, 8.0);  // an unnamed slot is memory too
    EXPECT_EQ(memory_recall(t.calc, 94), (calc_value{7.0, 8.0}));
    EXPECT_TRUE(t.sys.boxes.empty());
}

TEST(Memory, BadPartSelectorShowsBugBoxAndChangesNothing) {
    test_calculator t;
    memory_store(t.calc, 59, {1.0, 2.0});
    // A bad part reads as 0.0, which differs from both stored parts. The read and the write raise
    // one box each.
    EXPECT_EQ(memory_get_part(t.calc, 59, 2), 0.0);
    memory_set_part(t.calc, 59, 9.0, -1);
    EXPECT_EQ(memory_recall(t.calc, 59), (calc_value{1.0, 2.0}));
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Bug");
    EXPECT_EQ(t.sys.boxes[0].text, "Memory constant type not defined");
}

TEST(Memory, IndexOutsideTheMemoryIsRefused) {
    test_calculator t;
    // One past 94, the highest slot used above. The store is dropped, and recalling slot -1 gives
    // a zero value.
    memory_store(t.calc, 95, {1.0, 0.0});
    EXPECT_EQ(memory_recall(t.calc, -1), calc_value{});
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Array Index Bug");
    EXPECT_EQ(t.sys.boxes[0].text, "memory_store @ 95");
}

TEST(Memory, ClearAndCopyOutIn) {
    test_calculator t;
    t.calc.memory.ans = {5.0, 0.0};
    for (int i = 0; i < MEMORY_SLOT_COUNT; ++i) {
        // Each slot gets its own pair, so values copied back into the wrong slot would show.
        memory_set(t.calc, i, i, -i);
    }
    memory_values saved{};
    memory_copy_out(t.calc, saved);
    clear_memory(t.calc);
    for (int i = 0; i < MEMORY_SLOT_COUNT; ++i) {
        ASSERT_EQ(memory_recall(t.calc, i), calc_value{}) << i;
    }
    EXPECT_EQ(t.calc.memory.ans, (calc_value{5.0, 0.0}));  // Ans is not a memory slot
    memory_copy_in(t.calc, saved);
    EXPECT_EQ(memory_recall(t.calc, 60), (calc_value{60.0, -60.0}));
}

}  // namespace
}  // namespace vexlor
