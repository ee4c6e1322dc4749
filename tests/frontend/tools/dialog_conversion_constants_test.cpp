// "Select Conversion", "Select Constant" and "Edit Constant", driven by
// scripts.

#include <gtest/gtest.h>

#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_execute.h"
#include "expression/tables/key_codes.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/tools/dialog_constants.h"
#include "frontend/tools/dialog_conversion.h"
#include "persist/engine_start.h"
#include "support/test_support.h"
#include "tools/constants/constants_file.h"

namespace vexlor {
namespace {

// Dialogs run without a user here: a test queues a script of selections ending in a button, runs
// the dialog, then checks its result, the entry line and the recorded dialog. The script has to be
// queued before the run that uses it. Selections are row numbers within a list, while conversion
// keys carry unit indexes that run on across the properties, so a row is the unit index minus the
// first index of its property.
constexpr int TEMPERATURE = 8;  // the ninth property
constexpr int CELSIUS = 82;     // global unit indexes
constexpr int FAHRENHEIT = 83;
constexpr int DISTANCE = 1;
// Kilometre, 16, is therefore row 8 of the distance units, and mile, 22, is row 14.
constexpr int FIRST_DISTANCE_UNIT = 8;  // after the 8 area units
constexpr int KM = 16;
constexpr int MILE = 22;

class tool_dialogs : public ::testing::Test {
protected:
    testing::test_calculator t;
    void SetUp() override {
        start_engine(t.calc);
        load_constants(t.calc, false);
    }
    // Copies the keys out of the view, so the result can be compared with a vector and does not
    // change with the line.
    [[nodiscard]] std::vector<key_code> line() const {
        const std::span<const key_code> keys = t.calc.entry.line.view();
        return {keys.begin(), keys.end()};
    }
    // Puts keys straight into the line without the keypad, so it has to keep the rest of the entry
    // state in step itself: the cursor goes behind the last key and the entry is marked as not
    // done.
    void type_number(std::initializer_list<key_code> keys) {
        for (const key_code k : keys) {
            t.calc.entry.line.keys[static_cast<std::size_t>(t.calc.entry.line.count++)] = k;
        }
        t.calc.entry.line.cursor = t.calc.entry.line.count;
        t.calc.entry.line.entry_done = false;
    }
};

TEST_F(tool_dialogs, a_conversion_goes_in_as_one_key_and_converts) {
    type_number({33, 38, 38});  // 100
    // Row 1 is Fahrenheit. No target is selected, so it stays on row 0, Celsius, which gives the
    // key from 83 to 82 expected below.
    t.sys.queue_dialog(dialog_script(SELECT_CONVERSION_DIALOG)
                           .select(CONVERSION_PROPERTY_ID, TEMPERATURE)
                           .select(CONVERSION_FROM_ID, 1)
                           .ok());
    ASSERT_TRUE(run_select_conversion_dialog(t.calc));
    const recorded_dialog& d = t.sys.dialogs.back();
    // With true the record gives the control as the script left it, here filled with the
    // temperature units; without it, as the dialog opened.
    const scripted_control* from = d.control(CONVERSION_FROM_ID, true);
    ASSERT_EQ(from->row_count(), 3);
    EXPECT_EQ(from->cell(1), "F (Fahrenheit)");
    EXPECT_EQ(d.control(CONVERSION_PROPERTY_ID)->row_count(), 13);
    EXPECT_EQ(line(), (std::vector<key_code>{33, 38, 38, conversion_key(FAHRENHEIT, CELSIUS)}));
    const calc_value v = execute_entry(t.calc);
    EXPECT_FALSE(error_pending(t.calc));
    // (100 - 32) * 5 / 9.
    EXPECT_DOUBLE_EQ(v.re, 37.77777777777777);
}

TEST_F(tool_dialogs, the_dialog_opens_on_the_last_choice_until_a_cancel) {
    t.sys.queue_dialog(dialog_script(SELECT_CONVERSION_DIALOG)
                           .select(CONVERSION_PROPERTY_ID, DISTANCE)
                           .select(CONVERSION_FROM_ID, MILE - FIRST_DISTANCE_UNIT)
                           .select(CONVERSION_TO_ID, KM - FIRST_DISTANCE_UNIT)
                           .ok());
    ASSERT_TRUE(run_select_conversion_dialog(t.calc));
    EXPECT_EQ(line().back(), conversion_key(MILE, KM));
    // This script selects nothing, so the record shows the choice kept from the accepted run. The
    // cancel itself then drops that choice, which the next run shows.
    t.sys.queue_dialog(dialog_script(SELECT_CONVERSION_DIALOG).cancel());
    EXPECT_FALSE(run_select_conversion_dialog(t.calc));
    const recorded_dialog& again = t.sys.dialogs.back();
    EXPECT_EQ(again.control(CONVERSION_PROPERTY_ID)->selection, DISTANCE);
    EXPECT_EQ(again.control(CONVERSION_FROM_ID)->selection, MILE - FIRST_DISTANCE_UNIT);
    EXPECT_EQ(again.control(CONVERSION_TO_ID)->selection, KM - FIRST_DISTANCE_UNIT);
    // After the cancel: the first property and units; a new property starts
    // on its first units too.
    t.sys.queue_dialog(dialog_script(SELECT_CONVERSION_DIALOG)
                           .select(CONVERSION_PROPERTY_ID, DISTANCE)
                           .select(CONVERSION_PROPERTY_ID, TEMPERATURE)
                           .cancel());
    run_select_conversion_dialog(t.calc);
    // The script moved the property to distance and then temperature, yet this reads 0 because it
    // is the opening state.
    EXPECT_EQ(t.sys.dialogs.back().control(CONVERSION_PROPERTY_ID)->selection, 0);
    EXPECT_EQ(t.sys.dialogs.back().control(CONVERSION_FROM_ID, true)->selection, 0);
    EXPECT_EQ(t.sys.dialogs.back().control(CONVERSION_FROM_ID, true)->cell(0), "C (Celsius)");
}

TEST_F(tool_dialogs, a_constant_goes_in_as_its_value_in_parentheses) {
    // The index of a constant also serves as its row in the dialog's list.
    const int pi = find_constant(t.calc, "Pi");
    t.sys.queue_dialog(dialog_script(SELECT_CONSTANT_DIALOG).select(CONSTANT_LIST_ID, pi).ok());
    EXPECT_EQ(run_select_constant_dialog(t.calc), constant_choice::INSERTED);
    const std::vector<key_code> keys = line();
    // Two parentheses, sixteen digits and the point.
    ASSERT_EQ(keys.size(), 19U);  // ( 3 . 1 4 1 5 9 2 6 5 3 5 8 9 7 9 3 )
    const calc_value v = execute_entry(t.calc);
    EXPECT_DOUBLE_EQ(v.re, 3.141592653589793);
    // It opens on that constant next time, and the box describes it.
    t.sys.queue_dialog(dialog_script(SELECT_CONSTANT_DIALOG).cancel());
    EXPECT_EQ(run_select_constant_dialog(t.calc), constant_choice::NONE);
    EXPECT_EQ(t.sys.dialogs.back().control(CONSTANT_LIST_ID)->selection, pi);
    // The text is the value, a blank and then the unit; Pi has no unit, so the blank ends it.
    EXPECT_EQ(t.sys.dialogs.back().control(CONSTANT_VALUE_ID)->text, "3.141592653589793 ");
}

TEST_F(tool_dialogs, the_description_shows_the_unit_and_the_decimal_mark) {
    const constant_entry& c = t.calc.units.constants[static_cast<std::size_t>(find_constant(t.calc, "Parsec"))];
    EXPECT_EQ(constant_description(t.calc, c), "3.0856776e16 (m)");
    // The same entry gives a different text after this, so the mark is applied when the
    // description is made and is not part of the stored constant.
    t.calc.settings.mark = COMMA_POINT;
    EXPECT_EQ(constant_description(t.calc, c), "3,0856776e16 (m)");
    // The click closes the dialog with a result of its own, so the script needs neither ok nor
    // cancel, and nothing is put on the line.
    t.sys.queue_dialog(dialog_script(SELECT_CONSTANT_DIALOG).click(CONSTANT_ELEMENTS_ID));
    EXPECT_EQ(run_select_constant_dialog(t.calc), constant_choice::PERIODIC_TABLE);
    EXPECT_TRUE(line().empty());
}

TEST_F(tool_dialogs, edit_constant_adds_through_the_keyboard_and_deletes_after_asking) {
    // Action 0 adds: the dialog hands over to the alpha keyboard, which asks for the name of the
    // new constant. Action 1, used further down, deletes the selected one.
    t.sys.queue_dialog(dialog_script(EDIT_CONSTANT_DIALOG).select(EDIT_CONSTANT_ACTION_ID, 0).ok());
    edit_constants(t.calc);
    EXPECT_TRUE(t.calc.keypad.alpha.active);
    EXPECT_EQ(t.calc.keypad.alpha.purpose, ALPHA_CONSTANT_NAME);

    // Closes the keyboard by hand, since no name is typed in this test.
    t.calc.keypad.alpha.active = false;
    const int e = find_constant(t.calc, "e");
    t.sys.queue_dialog(
        dialog_script(EDIT_CONSTANT_DIALOG).select(EDIT_CONSTANT_LIST_ID, e).select(EDIT_CONSTANT_ACTION_ID, 1).ok());
    // The delete asks in a message box during the run, so its answer has to be waiting beforehand.
    t.sys.queue_answer(true);
    edit_constants(t.calc);
    EXPECT_EQ(t.calc.units.constant_count, 43);
    // A negative index means there is no constant of that name.
    EXPECT_LT(find_constant(t.calc, "e"), 0);
    EXPECT_EQ(t.sys.boxes.back().text, "Delete Constant: e?");

    t.sys.queue_dialog(dialog_script(EDIT_CONSTANT_DIALOG).cancel());
    // Actions are row numbers from 0, which leaves -1 to stand for a cancelled dialog.
    EXPECT_EQ(run_edit_constant_dialog(t.calc).action, -1);
}

}  // namespace
}  // namespace vexlor
