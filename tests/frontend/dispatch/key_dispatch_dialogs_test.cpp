// The keys of the calculator faces that open a dialog: RCL, STO, the entry
// history and M Clr, answered by scripts on the scripted platform.

#include <gtest/gtest.h>

#include "core/memory.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/dialogs/dialog_select_expression.h"
#include "frontend/dialogs/dialog_select_variable.h"
#include "frontend/dispatch/key_dispatch_menu.h"
#include "scenario_harness.h"

namespace vexlor {
namespace {

using namespace testing::calc_key;
using testing::scenario;

// Taps the keys that open a dialog and checks what the answer does to the entry line, the memory,
// the statistics or the face. A script has to be queued before the tap, because the dialog opens
// and is answered within that tap; a dialog without a script is cancelled. The recall and store
// dialogs turn a chosen variable into a key code on the entry line, the history puts back an old
// line, and the mode menu changes the face instead.
constexpr int VARIABLE_A = 10;
constexpr int VARIABLE_B = 11;

TEST(key_dispatch_dialogs, recall_inserts_the_recall_key) {
    scenario s;
    s.t.sys.queue_dialog(dialog_script(RECALL_VARIABLE_DIALOG).select(VARIABLE_LIST_ID, VARIABLE_A).ok());
    const tap_outcome out = s.tap(RCL);
    // A recall key is 2000 plus the position in the list, so A at 10 gives 2010. Store keys count
    // from 3000 in the same way, which makes B 3011.
    EXPECT_EQ(out.result, 2000 + VARIABLE_A);
    EXPECT_TRUE(out.repaint);
    EXPECT_EQ(s.line_keys(), std::vector<int>{2000 + VARIABLE_A});
    ASSERT_EQ(s.t.sys.dialogs.size(), 1U);
    EXPECT_EQ(s.t.sys.dialogs[0].number, RECALL_VARIABLE_DIALOG);
}

TEST(key_dispatch_dialogs, recall_by_value_inserts_the_value) {
    scenario s;
    memory_store(s.t.calc, VARIABLE_A, {7.0, 0.0});
    s.t.sys.queue_dialog(
        dialog_script(RECALL_VARIABLE_DIALOG).select(VARIABLE_LIST_ID, VARIABLE_A).check(BY_VALUE_ID, true).ok());
    // The answer is a plain done key and not 2010, since the value goes into the line in place of
    // a recall code.
    EXPECT_EQ(s.tap(RCL).result, KEY_DONE);
    s.tap(EQUALS);
    EXPECT_EQ(s.result(), "7");
}

TEST(key_dispatch_dialogs, store_after_a_result_stores_the_answer) {
    scenario s(BASE_MODE);
    s.taps({D5, EQUALS});
    s.t.sys.queue_dialog(dialog_script(STORE_VARIABLE_DIALOG).select(VARIABLE_LIST_ID, VARIABLE_B).ok());
    s.taps({BLUE, RCL});
    // The line held a finished result, so key 41, the answer, is put before the store key to give
    // it something to store.
    EXPECT_EQ(s.line_keys(), (std::vector<int>{41, 3000 + VARIABLE_B}));
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);
    // The dialog only put keys on the line; equals evaluates them, and the memory is read after
    // that.
    s.tap(EQUALS);
    EXPECT_EQ(memory_recall(s.t.calc, VARIABLE_B).re, 5.0);
}

TEST(key_dispatch_dialogs, a_cancelled_choice_inserts_nothing_and_ends_the_shift) {
    scenario s(STATS_MODE);
    s.t.sys.queue_dialog(dialog_script(STORE_VARIABLE_DIALOG).cancel());
    // The lambda runs at once and returns only the second tap, so the checks below look at the
    // recall key and not at the blue one.
    const tap_outcome out = [&] {
        s.tap(BLUE);
        return s.tap(RCL);
    }();
    EXPECT_EQ(out.result, KEY_DONE);
    EXPECT_TRUE(out.repaint);
    EXPECT_TRUE(s.line_keys().empty());
    EXPECT_FALSE(s.t.calc.keypad.shifts.blue);
}

TEST(key_dispatch_dialogs, entry_history_opens_only_with_entries) {
    scenario s;
    // Nothing has been evaluated yet, so the history is empty and the key does not even ask for a
    // repaint.
    s.taps({COMP_BLUE, DEL});
    EXPECT_TRUE(s.t.sys.dialogs.empty());
    EXPECT_FALSE(s.outcomes.back().repaint);

    // AC empties the line but keeps the history, so the keys 34, 36, 35 found below can only have
    // come from the chosen entry 2+3.
    s.taps({D2, PLUS, D3, EQUALS, AC});
    s.t.sys.queue_dialog(dialog_script(SELECT_EXPRESSION_DIALOG).select(EXPRESSION_LIST_ID, 0).ok());
    s.taps({COMP_BLUE, DEL});
    ASSERT_EQ(s.t.sys.dialogs.size(), 1U);
    EXPECT_TRUE(s.outcomes.back().repaint);
    EXPECT_EQ(s.line_keys(), (std::vector<int>{34, 36, 35}));
}

TEST(key_dispatch_dialogs, m_clr_by_face_and_not_while_an_error_is_shown) {
    struct row {
        calc_face face;
        int shift;  // the key that gives M Clr with AC
    };
    // The shift key differs by face: COMP reaches M Clr with its orange key, the other two with
    // blue.
    constexpr std::array<row, 3> rows{{{BASE_MODE, BLUE}, {STATS_MODE, BLUE}, {COMP_MODE, COMP_ORANGE}}};
    for (const row& r : rows) {
        scenario s(r.face);
        s.taps({r.shift, AC});
        ASSERT_EQ(s.t.sys.dialogs.size(), 1U) << static_cast<int>(r.face);
        EXPECT_EQ(s.t.sys.dialogs[0].number, CLEAR_ITEMS_DIALOG);

        s.taps({D1, DIVIDE, D0, EQUALS, r.shift, AC});
        // The count is still 1, the dialog from before the error.
        EXPECT_EQ(s.t.sys.dialogs.size(), 1U);
    }
}

TEST(key_dispatch_dialogs, m_clr_clears_the_ticked_items) {
    scenario s(STATS_MODE);
    s.taps({D4, SIGMA_PLUS});
    ASSERT_EQ(s.t.calc.stats.n, 1);
    // The box at index 1 stands for the statistics data: ticking it alone takes n from 1 to 0.
    s.t.sys.queue_dialog(dialog_script(CLEAR_ITEMS_DIALOG).check(CLEAR_ITEM_BOX_IDS[1], true).ok());
    s.taps({BLUE, AC});
    EXPECT_EQ(s.t.calc.stats.n, 0);
}

TEST(key_dispatch_menu, lists_the_items_with_their_descriptions) {
    scenario s;
    // Selecting a row only moves the highlight. The dialog is then cancelled, so the face must
    // stay COMP.
    s.t.sys.queue_dialog(dialog_script(MODE_MENU_DIALOG).select(MODE_MENU_LIST_ID, MENU_STOPWATCH).cancel());
    EXPECT_EQ(s.tap(MODE_MENU).result, KEY_NOTHING);
    ASSERT_EQ(s.t.sys.dialogs.size(), 1U);
    const recorded_dialog& d = s.t.sys.dialogs[0];
    EXPECT_EQ(d.caption, "Select Menu Item");
    ASSERT_EQ(d.control(MODE_MENU_LIST_ID)->row_count(), MODE_MENU_ITEM_COUNT);
    EXPECT_EQ(d.control(MODE_MENU_LIST_ID)->cell(2), "BASE-n Mode");
    EXPECT_EQ(d.control(MODE_MENU_DESCRIPTION_ID)->text, "Standard scientific computations.");
    // The argument true asks for the text as the script left it; without it the text is the one
    // shown on opening, for the first item.
    EXPECT_EQ(d.control(MODE_MENU_DESCRIPTION_ID, true)->text, "Time events.");
    EXPECT_EQ(s.t.calc.settings.face, COMP_MODE);
}

TEST(key_dispatch_menu, choices_by_item) {
    struct row {
        int item;
        bool error;  // an error is shown when the menu is used
        calc_face face;
    };
    // A scenario starts in COMP, so a row expecting COMP for another item means no switch took
    // place. A pending error stops LIST and PLOT but not STATS, and the TVM solver leaves the face
    // alone even without an error.
    constexpr std::array<row, 8> rows{{{MENU_BASE_N, false, BASE_MODE},
                                       {MENU_STATS, true, STATS_MODE},
                                       {MENU_COMP, false, COMP_MODE},
                                       {MENU_MATRIX, false, MATRIX_MODE},
                                       {MENU_LIST, false, LIST_MODE},
                                       {MENU_LIST, true, COMP_MODE},
                                       {MENU_PLOT, true, COMP_MODE},
                                       {MENU_TVM_SOLVER, false, COMP_MODE}}};
    for (const row& r : rows) {
        scenario s;
        if (r.error) {
            s.taps({D1, DIVIDE, D0, EQUALS});
        }
        // Activating a row is itself the choice, so this script needs no ok().
        s.t.sys.queue_dialog(dialog_script(MODE_MENU_DIALOG).activate(MODE_MENU_LIST_ID, r.item));
        const tap_outcome out = s.tap(MODE_MENU);
        // The menu key answers nothing whether or not the face changed, so only the face tells the
        // rows apart.
        EXPECT_EQ(out.result, KEY_NOTHING);
        EXPECT_TRUE(out.repaint);
        EXPECT_EQ(s.t.calc.settings.face, r.face) << r.item;
    }
}

}  // namespace
}  // namespace vexlor
