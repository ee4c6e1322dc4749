// "Select Expression" (dialog 168): the history of entries, recalled or
// inserted from a script.

#include "frontend/dialogs/dialog_select_expression.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/calculator.h"
#include "frontend/keypad/keypad_state.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs the history dialog from scripts and checks the entry line afterwards. SetUp stores three
// entries, oldest first, while the dialog lists them newest first, so row 0 is the last one added
// and row 2 the first. A test sets the line where it matters, runs one script, and reads the line
// back: OK and a double-click replace it, the insert button adds at the cursor, and Cancel leaves
// it alone.
class select_expression_test : public ::testing::Test {
protected:
    testing::test_calculator t;

    void add_history(std::initializer_list<key_code> keys) {
        entry_history& h = t.calc.entry.history;
        // Appends at the current count, so the index in the history is the age order: 0 is the
        // oldest.
        entry_keys& e = h.entries[static_cast<std::size_t>(h.count++)];
        std::copy(keys.begin(), keys.end(), e.keys.begin());
        e.count = static_cast<int>(keys.size());
    }
    void set_line(std::initializer_list<key_code> keys) {
        entry_line& l = t.calc.entry.line;
        std::copy(keys.begin(), keys.end(), l.keys.begin());
        l.count = static_cast<int>(keys.size());
        // The cursor goes behind the last key, which is where an insert will put its keys.
        l.cursor = l.count;
        l.entry_done = false;
    }
    [[nodiscard]] std::vector<key_code> line() const {
        const std::span<const key_code> keys = t.calc.entry.line.view();
        return {keys.begin(), keys.end()};
    }
    std::int32_t run(dialog_script script) {
        t.sys.queue_dialog(std::move(script));
        return run_select_expression_dialog(t.calc);
    }

    void SetUp() override {
        add_history({33, 36, 34});  // 1+2, the oldest
        add_history({28, 12, 29});  // 4x5 (12 is the times key)
        add_history({23});          // 7, the newest
    }
};

TEST_F(select_expression_test, lists_the_newest_entry_first) {
    run(dialog_script(SELECT_EXPRESSION_DIALOG).cancel());
    const scripted_control* list = t.sys.dialogs.back().control(EXPRESSION_LIST_ID);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->row_count(), 3);
    EXPECT_EQ(list->cell(0), "7");
    // Only the two ends are compared, which leaves the way the operator between them is written
    // open.
    EXPECT_EQ(list->cell(2).front(), '1');
    EXPECT_EQ(list->cell(2).back(), '2');
    EXPECT_EQ(list->selection, 0);
    EXPECT_EQ(t.sys.dialogs.back().caption, "Select Expression");
}

TEST_F(select_expression_test, replace_puts_the_entry_in_place_of_the_line) {
    set_line({38});
    // Row 2 of three is history entry 3 - 1 - 2 = 0, the sum 1+2.
    EXPECT_EQ(run(dialog_script(SELECT_EXPRESSION_DIALOG).select(EXPRESSION_LIST_ID, 2).ok()), KEY_DONE);
    EXPECT_EQ(line(), (std::vector<key_code>{33, 36, 34}));
    // set_line() had cleared this flag, so it was the replacement that set it. Inserting leaves it
    // false.
    EXPECT_TRUE(t.calc.entry.line.entry_done);
    // A double-click replaces too.
    run(dialog_script(SELECT_EXPRESSION_DIALOG).activate(EXPRESSION_LIST_ID, 1));
    EXPECT_EQ(line(), (std::vector<key_code>{28, 12, 29}));
}

TEST_F(select_expression_test, insert_puts_the_keys_in_at_the_cursor) {
    set_line({38, 36});
    run(dialog_script(SELECT_EXPRESSION_DIALOG).select(EXPRESSION_LIST_ID, 1).click(EXPRESSION_INSERT_ID));
    EXPECT_EQ(line(), (std::vector<key_code>{38, 36, 28, 12, 29}));
    // The cursor stood at 2 and moves past the three inserted keys to 5.
    EXPECT_EQ(t.calc.entry.line.cursor, 5);
    EXPECT_FALSE(t.calc.entry.line.entry_done);
}

TEST_F(select_expression_test, cancel_and_an_empty_history_change_nothing) {
    set_line({38});
    run(dialog_script(SELECT_EXPRESSION_DIALOG).select(EXPRESSION_LIST_ID, 2).cancel());
    EXPECT_EQ(line(), (std::vector<key_code>{38}));
    // Setting the count to 0 is enough to empty the history, even though the old keys are still in
    // the array.
    t.calc.entry.history.count = 0;
    // Called without a script, since one queued here would never be used.
    EXPECT_EQ(run_select_expression_dialog(t.calc), KEY_DONE);
    EXPECT_EQ(t.sys.dialogs.size(), 1U);  // no dialog without entries
    EXPECT_EQ(line(), (std::vector<key_code>{38}));
}

}  // namespace
}  // namespace vexlor
