// "Select Variable" (dialogs 157 and 170) run from scripts on the scripted
// platform.

#include "frontend/dialogs/dialog_select_variable.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/calculator.h"
#include "core/memory.h"
#include "frontend/keypad/keypad_state.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs the variable dialog for recalling and for storing and checks the key it returns, the rows
// it lists and what it puts into the entry line. A choice normally comes back as a return value
// and leaves the line untouched; recalling by value does the reverse, writing the value's keys
// into the line and returning KEY_DONE. The script is queued before the dialog runs, and the
// recorded dialogs can be inspected afterwards.
class select_variable_test : public ::testing::Test {
protected:
    testing::test_calculator t;

    std::int32_t run(variable_dialog_purpose purpose, dialog_script script) {
        t.sys.queue_dialog(std::move(script));
        return run_select_variable_dialog(t.calc, purpose);
    }
    [[nodiscard]] std::vector<key_code> line() const {
        const std::span<const key_code> keys = t.calc.entry.line.view();
        return {keys.begin(), keys.end()};
    }
};

TEST_F(select_variable_test, the_chosen_row_gives_the_key_to_insert) {
    struct row_case {
        variable_dialog_purpose purpose;
        int row;
        std::int32_t key;
    };
    // Rows 0 to 109 give 2000 plus the row for recall and 3000 plus the row for store, so row 10
    // is 2010 or 3010. The last two recall rows have keys of their own. Matrices start at row 90
    // and lists at 100: row 95 is the sixth matrix, [F], and row 109 the tenth list, {J}.
    const std::vector<row_case> cases{
        {variable_dialog_purpose::RECALL, 0, 2000},    // R0
        {variable_dialog_purpose::RECALL, 10, 2010},   // A
        {variable_dialog_purpose::RECALL, 69, 2069},   // theta
        {variable_dialog_purpose::RECALL, 95, 2095},   // [F]
        {variable_dialog_purpose::RECALL, 109, 2109},  // {J}
        {variable_dialog_purpose::RECALL, 110, 1299},  // [Matrix Ans], as it is
        {variable_dialog_purpose::RECALL, 111, 1300},  // {List Ans}, as it is
        {variable_dialog_purpose::STORE, 10, 3010},   {variable_dialog_purpose::STORE, 59, 3059},  // x
        {variable_dialog_purpose::STORE, 109, 3109},
    };
    for (const row_case& c : cases) {
        // The two purposes open dialogs with different numbers, and the script has to carry the
        // matching one.
        const int number = c.purpose == variable_dialog_purpose::STORE ? STORE_VARIABLE_DIALOG : RECALL_VARIABLE_DIALOG;
        EXPECT_EQ(run(c.purpose, dialog_script(number).select(VARIABLE_LIST_ID, c.row).ok()), c.key) << c.row;
    }
    EXPECT_EQ(t.sys.unanswered_dialogs(), 0);
    // Holds after all the cases: choosing a row returns a key but does not insert it.
    EXPECT_TRUE(line().empty());
}

TEST_F(select_variable_test, lists_every_variable_with_what_it_holds) {
    // Variable 10 is A, which is also its row in the list.
    memory_store(t.calc, 10, {2.5, 0.0});
    run(variable_dialog_purpose::RECALL, dialog_script(RECALL_VARIABLE_DIALOG).cancel());
    run(variable_dialog_purpose::STORE, dialog_script(STORE_VARIABLE_DIALOG).cancel());
    ASSERT_EQ(t.sys.dialogs.size(), 2U);
    const scripted_control* recall = t.sys.dialogs[0].control(VARIABLE_LIST_ID);
    const scripted_control* store = t.sys.dialogs[1].control(VARIABLE_LIST_ID);
    ASSERT_NE(recall, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(t.sys.dialogs[0].caption, "Select Variable");
    EXPECT_EQ(recall->column_titles, (std::vector<std::string>{"Variable", "Value"}));
    // ASSERT because cells up to row 111 are read below.
    ASSERT_EQ(recall->row_count(), 112);
    // The store list is two rows shorter, 110 against 112: the two Ans rows at the end are for
    // recall only.
    EXPECT_EQ(store->row_count(), 110);
    EXPECT_EQ(recall->cell(10, 0), "A");
    EXPECT_EQ(recall->cell(10, 1), "2.5");
    // A variable without a stored value shows 0, while a matrix without one is shown as undefined.
    EXPECT_EQ(recall->cell(11, 1), "0");
    EXPECT_EQ(recall->cell(90, 0), "[A]");
    EXPECT_EQ(recall->cell(90, 1), "Undefined");
    EXPECT_EQ(recall->cell(100, 0), "{A}");
    EXPECT_EQ(recall->cell(110, 0), "[Matrix Ans]");
    EXPECT_EQ(recall->cell(111, 0), "{List Ans}");
    EXPECT_EQ(recall->selection, 0);
    EXPECT_NE(t.sys.dialogs[0].control(BY_VALUE_ID), nullptr);
    EXPECT_EQ(t.sys.dialogs[1].control(BY_VALUE_ID), nullptr);  // storing has no "By Value?"
}

TEST_F(select_variable_test, by_value_inserts_the_value_instead_of_the_key) {
    memory_store(t.calc, 10, {2.5, 0.0});
    // Compare the plain choice of row 10, which returns 2010. Here the value itself is inserted,
    // so no key is left for the caller to insert.
    const std::int32_t key =
        run(variable_dialog_purpose::RECALL,
            dialog_script(RECALL_VARIABLE_DIALOG).select(VARIABLE_LIST_ID, 10).check(BY_VALUE_ID, true).ok());
    EXPECT_EQ(key, KEY_DONE);
    // ( 2 . 5 )
    EXPECT_EQ(line(), (std::vector<key_code>{3, 34, 39, 29, 4}));
}

TEST_F(select_variable_test, by_value_is_off_for_matrices_and_lists) {
    // The order matters: the first tick is made while R0 is selected and is accepted, and choosing
    // row 90 then takes it away again.
    const std::int32_t key = run(variable_dialog_purpose::RECALL, dialog_script(RECALL_VARIABLE_DIALOG)
                                                                      .check(BY_VALUE_ID, true)
                                                                      .select(VARIABLE_LIST_ID, 90)
                                                                      .check(BY_VALUE_ID, true)
                                                                      .ok());
    // Ticked on R0, then unticked and greyed when [A] is chosen: the second tick is refused.
    EXPECT_EQ(key, 2090);
    const recorded_dialog& d = t.sys.dialogs.back();
    // Exactly one refusal shows that the first tick went through and the second did not.
    EXPECT_EQ(d.refused_actions, 1);
    // Asks for the box as it stood at the end; at opening, with R0 selected, it could still be
    // ticked.
    const scripted_control* box = d.control(BY_VALUE_ID, true);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->enabled);
    EXPECT_FALSE(box->checked);
    EXPECT_TRUE(line().empty());
}

TEST_F(select_variable_test, double_click_chooses_and_cancel_changes_nothing) {
    // A double-click returns the key without an OK: 3000 + 36 = 3036.
    EXPECT_EQ(run(variable_dialog_purpose::STORE, dialog_script(STORE_VARIABLE_DIALOG).activate(VARIABLE_LIST_ID, 36)),
              3036);
    EXPECT_EQ(run(variable_dialog_purpose::RECALL,
                  dialog_script(RECALL_VARIABLE_DIALOG).select(VARIABLE_LIST_ID, 12).check(BY_VALUE_ID, true).cancel()),
              KEY_DONE);
    // The tick for the value was set before Cancel, so this shows that the value goes in on
    // confirmation and not on ticking.
    EXPECT_TRUE(line().empty());
    // Unscripted: cancelled and counted.
    EXPECT_EQ(run_select_variable_dialog(t.calc, variable_dialog_purpose::RECALL), KEY_DONE);
    // The count goes up because no script was queued for this dialog; the scripted ones before it
    // did not add to it.
    EXPECT_EQ(t.sys.unanswered_dialogs(), 1);
    EXPECT_TRUE(line().empty());
}

}  // namespace
}  // namespace vexlor
