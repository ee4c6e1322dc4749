// The tools reached from the mode menu and the Cnst and Conv keys, and the
// new constant typed on the alpha keyboard, through the whole calculator.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "frontend/dispatch/key_dispatch_menu.h"
#include "frontend/keypad/alpha_buttons.h"
#include "frontend/setup/setup_dialogs.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/tools/dialog_constants.h"
#include "frontend/tools/dialog_conversion.h"
#include "frontend/tools/dialog_stopwatch.h"
#include "frontend/tools/dialog_tvm.h"
#include "scenario_shell.h"
#include "tools/constants/constants_file.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

// Chooses the item in the mode menu; `then` is the script of the dialog
// the item opens.
void choose(shell_scenario& s, int item, std::optional<dialog_script> then = std::nullopt) {
    // Scripts are used in the order they are queued, so the menu's goes in before that of the
    // dialog it leads to.
    s.sys().queue_dialog(dialog_script(MODE_MENU_DIALOG).select(MODE_MENU_LIST_ID, item).ok());
    if (then) {
        s.sys().queue_dialog(std::move(*then));
    }
    // The key press runs the menu and whatever it opens to the end, so callers can look at the
    // records straight after it.
    s.press(MODE_MENU);
}

TEST(tool_menu, each_tool_item_opens_its_dialog) {
    struct item_case {
        int item;
        int dialog;
    };
    const item_case cases[] = {
        {MENU_TVM_SOLVER, TVM_DIALOG},
        {MENU_CONSTANTS, SELECT_CONSTANT_DIALOG},
        {MENU_CONVERSIONS, SELECT_CONVERSION_DIALOG},
        {MENU_STOPWATCH, STOPWATCH_DIALOG},
    };
    for (const item_case& c : cases) {
        // A new scenario for each item keeps the count at two dialogs, the menu and the tool.
        shell_scenario s;
        choose(s, c.item, dialog_script(c.dialog).ok());
        ASSERT_EQ(s.sys().dialogs.size(), 2U) << c.item;
        EXPECT_EQ(s.sys().dialogs.back().number, c.dialog);
        EXPECT_TRUE(s.sys().dialogs.back().answered);
    }
}

TEST(tool_menu, tools_are_refused_while_an_error_is_shown) {
    shell_scenario s;
    // One scenario serves all the items here, so a refused item must also leave the error standing
    // for the next one.
    s.press({D1, DIVIDE, D0, EQUALS});  // Division by Zero
    for (const int item : {MENU_TVM_SOLVER, MENU_CONSTANTS, MENU_CONVERSIONS, MENU_PERIODIC_TABLE, MENU_STOPWATCH}) {
        choose(s, item);
    }
    EXPECT_EQ(s.sys().dialogs.size(), 5U);  // the menus only
    // The dialog count would not show an item that changed the face instead of opening a dialog.
    EXPECT_TRUE(s.face_is(COMP_MODE));
    // The key route has to refuse as the menu does, and it adds no menu dialog to the count.
    s.press({COMP_BLUE, SQUARE});  // Conv
    EXPECT_EQ(s.sys().dialogs.size(), 5U);
}

TEST(tool_menu, the_help_item_opens_the_help_file) {
    shell_scenario s;
    choose(s, MENU_HELP_FILE);
    ASSERT_EQ(s.sys().help_opened.size(), 1U);
    EXPECT_EQ(s.sys().help_opened[0], "vexlor.html");
    // From here on the scripted platform fails to open the file, which must lead to a message.
    s.sys().help_viewer_available = false;
    choose(s, MENU_HELP_FILE);
    EXPECT_TRUE(s.boxes_are({{"Help", "The help file could not be opened."}}));
}

TEST(tool_menu, a_constant_named_on_the_keyboard_takes_ans) {
    shell_scenario s;
    // Leaves 42 in Ans. The value is never typed again, so the 42 checked at the end can only have
    // come from there.
    s.press({D4, D2, EQUALS});
    s.sys().queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_EDIT_CONSTANTS_ID));
    // Both dialogs are over before the first alpha key is tapped; the name and the unit are
    // entered afterwards on the calculator's own keyboard.
    s.sys().queue_dialog(dialog_script(EDIT_CONSTANT_DIALOG).select(EDIT_CONSTANT_ACTION_ID, 0).ok());
    s.press(MODE_SETUP);
    ASSERT_EQ(s.sys().dialogs.size(), 2U);
    EXPECT_EQ(s.sys().dialogs.back().number, EDIT_CONSTANT_DIALOG);
    // Taps the middle of the button with this index in the alpha table. The result is dereferenced
    // unchecked, so the index must belong to a button.
    const auto alpha = [&](int index) { s.tap(*button_centre(ALPHA_TABLE, index)); };
    alpha(30);  // x
    alpha(ALPHA_OK);
    // The first OK takes the name and keeps the keyboard open; only the second one closes it.
    EXPECT_TRUE(s.calc().keypad.alpha.active);  // now the unit
    alpha(35);                                  // m
    alpha(ALPHA_OK);
    EXPECT_FALSE(s.calc().keypad.alpha.active);
    // A negative result means not found, so it is ruled out before the number is used as an index.
    const int x = find_constant(s.calc(), "x");
    ASSERT_GE(x, 0);
    const constant_entry& c = s.calc().units.constants[static_cast<std::size_t>(x)];
    EXPECT_EQ(c.unit.view(), "m");
    EXPECT_EQ(c.value.view(), "42");
    // 45 counts the new entry together with those a fresh calculator starts with, so the number
    // changes whenever that starting list does.
    EXPECT_EQ(s.calc().units.constant_count, 45);
    EXPECT_TRUE(s.no_boxes());
}

}  // namespace
}  // namespace vexlor::testing
