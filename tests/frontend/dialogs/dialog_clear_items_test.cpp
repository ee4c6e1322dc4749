// "Select Items to Clear" (dialog 218) run from scripts.

#include "frontend/dialogs/dialog_clear_items.h"

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "frontend/keypad/keypad_state.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs the clear dialog from scripts against a calculator that holds data for some of the items
// and checks which boxes can be ticked and what is gone afterwards. Items are numbered 1 to 10
// while the table of box ids counts from 0, so item 10 uses index 9. SetUp fills the calculator
// before each test; run() queues a script, opens the dialog and lets it clear by itself, and
// has_data() then asks the calculator what is left.
int box(int item) { return CLEAR_ITEM_BOX_IDS[static_cast<std::size_t>(item - 1)]; }

class clear_items_test : public ::testing::Test {
protected:
    testing::test_calculator t;

    // Variables, statistics, a list, a history entry and a program
    // function hold data; matrices and plot functions do not.
    void SetUp() override {
        // The stored value has a real part of 0 and an imaginary part of 1, so the imaginary part
        // alone must count as data.
        memory_store(t.calc, 10, {0.0, 1.0});
        t.calc.stats.n = 2;
        t.calc.listmatrix.lists.list_vars[1].defined = true;
        t.calc.entry.history.entries[0].keys[0] = 33;
        t.calc.entry.history.entries[0].count = 1;
        t.calc.entry.history.count = 1;
        t.calc.functions.program[0].keys[0] = 33;
        t.calc.functions.program[0].count = 1;
    }
    void run(dialog_script script) {
        t.sys.queue_dialog(std::move(script));
        // The dialog returns KEY_DONE after OK and after Cancel alike, so a test has to look at
        // the data to see what happened.
        EXPECT_EQ(run_clear_items_dialog(t.calc), KEY_DONE);
    }
    [[nodiscard]] bool has_data(int item) const { return clear_item_has_data(t.calc, item); }
};

TEST_F(clear_items_test, only_items_with_data_can_be_ticked) {
    run(dialog_script(CLEAR_ITEMS_DIALOG).cancel());
    const recorded_dialog& d = t.sys.dialogs.back();
    EXPECT_EQ(d.caption, "Select Items to Clear");
    // Position 0 is item 1. The last box, for all items, is on because at least one other item has
    // data.
    const std::array<bool, 10> enabled{true, true, true, false, false, false, true, true, false, true};
    for (int item = 1; item <= 10; ++item) {
        const scripted_control* c = d.control(box(item));
        // ASSERT stops before the null pointer would be used below.
        ASSERT_NE(c, nullptr) << item;
        EXPECT_EQ(c->enabled, enabled[static_cast<std::size_t>(item - 1)]) << item;
        EXPECT_FALSE(c->checked) << item;
    }
    EXPECT_EQ(d.control(box(1))->text, "Real/Complex Variables");
    EXPECT_EQ(d.control(box(10))->text, "Clear All Items");
}

TEST_F(clear_items_test, ok_clears_exactly_the_ticked_items) {
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(1), true).check(box(7), true).ok());
    EXPECT_FALSE(has_data(1));
    EXPECT_FALSE(has_data(7));
    // Items 2, 3 and 8 are the other ones SetUp filled, so they show that nothing beyond the ticks
    // was cleared.
    EXPECT_TRUE(has_data(2));
    EXPECT_TRUE(has_data(3));
    EXPECT_TRUE(has_data(8));
    EXPECT_EQ(t.sys.unanswered_dialogs(), 0);
}

TEST_F(clear_items_test, clear_all_items_clears_everything) {
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(10), true).ok());
    // Item 10 is part of the loop: it too must report no data once the others are empty.
    for (int item = 1; item <= 10; ++item) {
        EXPECT_FALSE(has_data(item)) << item;
    }
}

TEST_F(clear_items_test, cancel_clears_nothing_and_empty_boxes_refuse_a_tick) {
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(1), true).check(box(2), true).cancel());
    EXPECT_TRUE(has_data(1));
    EXPECT_TRUE(has_data(2));
    // The matrices have nothing: their box cannot be ticked.
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(4), true).ok());
    // The refused tick is counted and the script goes on, so the OK that follows finds no ticked
    // box and clears nothing.
    EXPECT_EQ(t.sys.dialogs.back().refused_actions, 1);
    EXPECT_TRUE(has_data(1));
}

TEST_F(clear_items_test, with_nothing_stored_even_clear_all_is_off) {
    // The first run empties the calculator; the second finds the box for all items greyed and has
    // its tick refused.
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(10), true).ok());
    run(dialog_script(CLEAR_ITEMS_DIALOG).check(box(10), true).ok());
    const recorded_dialog& d = t.sys.dialogs.back();
    EXPECT_FALSE(d.control(box(10))->enabled);
    EXPECT_EQ(d.refused_actions, 1);
}

TEST_F(clear_items_test, no_dialog_while_an_error_is_pending) {
    raise_error(t.calc, ERR_DOMAIN);
    // No script is queued, because the call must return before it opens a dialog.
    EXPECT_EQ(run_clear_items_dialog(t.calc), KEY_DONE);
    EXPECT_TRUE(t.sys.dialogs.empty());
    EXPECT_TRUE(has_data(1));
}

}  // namespace
}  // namespace vexlor
