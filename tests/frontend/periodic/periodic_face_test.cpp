// The periodic table face through the whole calculator: the way in from
// Cnst and the mode menu, the element information and the value taken as a
// constant, the data table, and the way back.

#include <gtest/gtest.h>

#include "frontend/dispatch/key_dispatch_menu.h"
#include "frontend/keypad/periodic_buttons.h"
#include "frontend/periodic/dialog_element_info.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/tools/dialog_constants.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

// Rows of the element information list, counted from 0. They must follow the order in which the
// dialog fills its 19 rows.
constexpr int DENSITY_ROW = 6;
constexpr int ELECTRONEGATIVITY_ROW = 9;

// Taps through real coordinates, so the hit test runs too. The centre is dereferenced unchecked:
// the index must exist in the periodic table's buttons.
void tap_periodic(shell_scenario& s, int index) { s.tap(*button_centre(PERIODIC_TABLE, index)); }
// Atomic numbers start at 1 and the element buttons are consecutive, hence the minus 1: iron, 26,
// lies 25 buttons after the first element.
void tap_element(shell_scenario& s, int atomic_number) { tap_periodic(s, PERIODIC_FIRST_ELEMENT + atomic_number - 1); }

// The script is queued before the press because the press itself opens the constants dialog, which
// needs its answer ready.
void enter_from_constants(shell_scenario& s) {
    s.sys().queue_dialog(dialog_script(SELECT_CONSTANT_DIALOG).click(CONSTANT_ELEMENTS_ID));
    s.press({COMP_BLUE, INVERSE});  // Cnst
}

TEST(periodic_face, taking_irons_density_inserts_its_number) {
    shell_scenario s;
    enter_from_constants(s);
    // An ASSERT, since on another face the element tap below would land on some unrelated key.
    ASSERT_TRUE(s.face_is(PERIODIC_MODE));
    s.sys().queue_dialog(
        dialog_script(ELEMENT_INFO_DIALOG).select(ELEMENT_INFO_LIST_ID, DENSITY_ROW).click(ELEMENT_INFO_SELECT_ID));
    tap_element(s, 26);
    const recorded_dialog& info = s.sys().dialogs.back();
    EXPECT_EQ(info.control(ELEMENT_INFO_LIST_ID)->row_count(), 19);
    EXPECT_EQ(info.control(ELEMENT_INFO_LIST_ID)->cell(12), "Crystal Struct.: Cubic, body centered");
    // This is the button as the dialog opened. Choosing a row that has a value enables it, so the
    // script has to select the row before it clicks.
    EXPECT_FALSE(info.control(ELEMENT_INFO_SELECT_ID)->enabled);
    EXPECT_TRUE(s.face_is(COMP_MODE));
    s.press(EQUALS);
    // The number went onto the COMP input line, so evaluating that line gives the density itself.
    EXPECT_TRUE(s.result_is("7.874"));
}

TEST(periodic_face, a_missing_value_cannot_be_taken_and_cell_110_does_nothing) {
    shell_scenario s;
    enter_from_constants(s);
    s.sys().queue_dialog(dialog_script(ELEMENT_INFO_DIALOG)
                             .select(ELEMENT_INFO_LIST_ID, ELECTRONEGATIVITY_ROW)
                             .click(ELEMENT_INFO_SELECT_ID)  // refused: disabled
                             .ok());
    tap_element(s, 36);
    // The script does not stop at a refused click: it is counted, and the OK after it closes the
    // dialog with the face unchanged.
    EXPECT_EQ(s.sys().dialogs.back().refused_actions, 1);
    EXPECT_TRUE(s.face_is(PERIODIC_MODE));
    // The count is taken before the tap; an equal count afterwards shows that cell 110 opened no
    // dialog.
    const std::size_t dialogs = s.sys().dialogs.size();
    tap_element(s, 110);
    EXPECT_EQ(s.sys().dialogs.size(), dialogs);
    EXPECT_TRUE(s.face_is(PERIODIC_MODE));
    EXPECT_TRUE(s.no_boxes());
    tap_periodic(s, PERIODIC_CANCEL_BUTTON);
    EXPECT_TRUE(s.face_is(COMP_MODE));
}

// Comes in through the mode menu instead of Cnst, so both ways into the face are covered.
TEST(periodic_face, the_data_table_lists_every_element) {
    shell_scenario s;
    s.sys().queue_dialog(dialog_script(MODE_MENU_DIALOG).select(MODE_MENU_LIST_ID, MENU_PERIODIC_TABLE).ok());
    s.press(MODE_MENU);
    ASSERT_TRUE(s.face_is(PERIODIC_MODE));
    s.sys().queue_dialog(dialog_script(ELEMENT_TABLE_DIALOG).ok());
    tap_periodic(s, PERIODIC_DATA_TABLE_BUTTON);
    const scripted_control* table = s.sys().dialogs.back().control(ELEMENT_TABLE_LIST_ID);
    // One row for each of elements 1 to 109; cell 110 has no data and gets no row. Both sizes are
    // asserted because the checks below index up to row 108 and column 18.
    ASSERT_EQ(table->row_count(), 109);
    ASSERT_EQ(table->column_titles.size(), 19U);
    EXPECT_EQ(table->column_titles[3], "Atomic Weight");
    EXPECT_EQ(table->column_widths[0], 50);
    EXPECT_EQ(table->column_widths[1], 70);
    EXPECT_EQ(table->column_widths[18], 90);
    EXPECT_EQ(table->cell(35, 6), "1.784 (g/l)");
    EXPECT_EQ(table->cell(108, 2), "109");
    EXPECT_EQ(s.sys().dialogs.back().caption, "Element Data Table");
}

}  // namespace
}  // namespace vexlor::testing
