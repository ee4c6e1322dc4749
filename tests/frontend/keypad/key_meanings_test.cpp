// What a button means per face and shift state.

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "frontend/keypad/key_meanings.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Shift flags of one case in the order blue, orange, hyp. The cases fill them by position, so
// {false, true, false} is orange alone; swapping the members would silently change what those
// cases test.
struct shifts {
    bool blue = false;
    bool orange = false;
    bool hyp = false;
};

// One expected decoding. The uses_hyp member stands last with a default of false, so a row names
// it where Hyp changes the result and leaves it out elsewhere.
struct meaning_case {
    calc_face face;
    shifts s;
    int index;
    key_meaning expected;
    bool uses_hyp = false;
};

// The index is a button's place in the table of its face, so the same number means different keys:
// 0 is the blue shift in BASE and the orange shift in COMP. Each row sets both face and shifts, so
// rows can be added or moved without affecting their neighbours.
TEST(key_meanings, per_face_and_shift) {
    const shifts plain{};
    const shifts blue{true, false, false};
    const shifts orange{false, true, false};
    const shifts hyp{false, false, true};
    const shifts hyp_blue{true, false, true};
    // Orange adds nothing to Hyp. In the trig rows Hyp alone adds 200 to the index (7 gives 207),
    // Hyp with blue adds 300 (5 gives 305), and Hyp with orange gives 206 for index 6, the same
    // offset as Hyp alone.
    const shifts hyp_orange{false, true, true};
    const meaning_case cases[] = {
        // The unlabelled BASE-n key 39 yields nothing; in COMP and STATS it is the point.
        {BASE_MODE, plain, 39, key_act(NO_ACTION)},
        {BASE_MODE, blue, 39, key_act(NO_ACTION)},
        {COMP_MODE, plain, 39, key_yield(39)},
        {STATS_MODE, plain, 39, key_yield(39)},
        {BASE_MODE, plain, 40, key_yield(540)},
        {COMP_MODE, plain, 40, key_yield(40)},
        // Shift keys differ by face.
        {BASE_MODE, plain, 0, key_act(BLUE_SHIFT_TOGGLE)},
        {COMP_MODE, plain, 0, key_act(ORANGE_SHIFT_TOGGLE)},
        {COMP_MODE, blue, 1, key_act(BLUE_SHIFT_TOGGLE)},
        {COMP_MODE, plain, 2, key_act(HYP_TOGGLE)},
        {STATS_MODE, plain, 2, key_act(STATS_LIST)},
        {BASE_MODE, plain, 1, key_act(BASE_UNIT_KEY)},
        // A key without a shifted meaning keeps its plain one.
        {BASE_MODE, blue, 8, key_yield(508)},
        {STATS_MODE, blue, 5, key_yield(1005)},
        {COMP_MODE, orange, 11, key_yield(11)},
        {COMP_MODE, orange, 10, key_act(RECALL)},
        {COMP_MODE, blue, 10, key_act(STORE)},
        // Trig keys with Hyp.
        {COMP_MODE, plain, 5, key_yield(5)},
        {COMP_MODE, blue, 6, key_yield(106)},
        {COMP_MODE, hyp, 7, key_yield(207), true},
        {COMP_MODE, hyp_blue, 5, key_yield(305), true},
        {COMP_MODE, hyp_orange, 6, key_yield(206), true},
        {COMP_MODE, hyp, 11, key_yield(11)},  // Hyp leaves other keys alone
        // Orange values of COMP.
        {COMP_MODE, orange, 17, key_yield(217)},
        {COMP_MODE, blue, 17, key_yield(117)},
        {COMP_MODE, orange, 23, key_yield(123)},
        {COMP_MODE, orange, 25, key_act(VARIABLE_CATALOG)},
        {COMP_MODE, blue, 25, key_act(FUNCTION_CATALOG)},
        {COMP_MODE, orange, 26, key_act(PLOT_VARIABLE)},
        {COMP_MODE, blue, 27, key_act(REMOVE_STATS_POINT)},
        {COMP_MODE, orange, 27, key_act(CLEAR_ITEMS)},
        {BASE_MODE, blue, 27, key_act(CLEAR_ITEMS)},
        // The comma key and abs of COMP.
        {COMP_MODE, plain, 19, key_yield(20)},
        {COMP_MODE, blue, 19, key_yield(19)},
        {COMP_MODE, blue, 18, key_yield(120)},
        {STATS_MODE, blue, 9, key_yield(1109)},
        {STATS_MODE, plain, 9, key_act(REGRESSION_KEY)},
        {STATS_MODE, plain, 18, key_act(REMOVE_STATS_POINT)},
        {STATS_MODE, blue, 24, key_act(STATS_PLOT)},
        {BASE_MODE, blue, 26, key_act(REMOVE_STATS_POINT)},
        {STATS_MODE, blue, 26, key_act(EXECUTE_ADD_STATS)},
        {COMP_MODE, plain, 46, key_act(MODE_BUTTON, 3)},
        {STATS_MODE, plain, 49, key_act(RUN_KEY)},
        // PROG.
        {PROG_MODE, plain, 2, key_act(STATEMENT_UP)},
        {PROG_MODE, blue, 3, key_act(PAGE_DOWN)},
        {PROG_MODE, blue, 8, key_act(ALPHA_STATEMENT, 10)},
        {PROG_MODE, blue, 9, key_yield(109)},
        {PROG_MODE, blue, 13, key_act(LABEL_STATEMENT, 113)},
        {PROG_MODE, plain, 20, key_act(MODE_BUTTON, 2)},
        // PLOT, 2D table.
        {PLOT_MODE, plain, 0, key_act(NO_ACTION)},
        {PLOT_MODE, plain, 7, key_act(CURSOR_PAD, 1)},
        {PLOT_MODE, plain, 11, key_act(CURSOR_PAD, 5)},
        {PLOT_MODE, plain, 18, key_act(NO_ACTION)},
        {PLOT_MODE, plain, 23, key_act(PLOT_CALCULATE)},
        // The editors.
        {MATRIX_MODE, plain, 11, key_act(SCROLL_PAGE_LEFT)},
        {LIST_MODE, plain, 11, key_act(NO_ACTION)},
        {LIST_MODE, plain, 16, key_act(NO_ACTION)},
        {LIST_MODE, plain, 13, key_act(SCROLL_PAGE_UP)},
        {LIST_MODE, plain, 31, key_act(SELECT_TAB, 10)},
        {MATRIX_MODE, plain, 71, key_act(SELECT_CELL, 39)},
        // The periodic table: element 110 has no data and does nothing.
        {PERIODIC_MODE, plain, 0, key_act(PERIODIC_CANCEL)},
        {PERIODIC_MODE, plain, 2, key_act(ELEMENT_INFO, 1)},
        {PERIODIC_MODE, plain, 110, key_act(ELEMENT_INFO, 109)},
        {PERIODIC_MODE, plain, 111, key_act(NO_ACTION)},
        // Outside the table.
        {COMP_MODE, plain, 52, key_act(NO_ACTION)},
        {PROG_MODE, plain, -1, key_act(NO_ACTION)},
    };
    // One calculator serves all the rows. The plot type is not set here, so the PLOT_MODE rows
    // rely on a fresh calculator starting with a 2D type; with PLOT_3D, index 18 would be a zoom
    // key instead of doing nothing.
    testing::test_calculator t;
    for (const meaning_case& c : cases) {
        t.calc.settings.face = c.face;
        // Replaces all three flags at once, so that a shift from the row before cannot leak into
        // this one.
        t.calc.keypad.shifts = shift_state{c.s.blue, c.s.orange, c.s.hyp};
        const button_meaning_result r = button_meaning(t.calc, c.index);
        // EXPECT rather than ASSERT lets the loop go on after a mismatch; the message carries face
        // and index because the line number is the same for every row.
        EXPECT_EQ(r.meaning, c.expected) << "face " << int{c.face} << " index " << c.index << " got action "
                                         << int{r.meaning.action} << " value " << r.meaning.value;
        // Checked apart from the meaning, because the meaning alone cannot tell whether Hyp took
        // part: index 11 yields 11 with Hyp on, and the flag must stay false there.
        EXPECT_EQ(r.uses_hyp, c.uses_hyp) << "face " << int{c.face} << " index " << c.index;
    }
}

// PLOT has two tables, chosen by the plot type. Indices 18 and 23 are also in the table test
// above, where the 2D type gives no action and PLOT_CALCULATE for them.
TEST(key_meanings, plot_3d_table) {
    testing::test_calculator t;
    t.calc.settings.face = PLOT_MODE;
    t.calc.settings.plot.type = PLOT_3D;
    EXPECT_EQ(button_meaning(t.calc, 18).meaning, key_act(Z_ZOOM_IN));
    EXPECT_EQ(button_meaning(t.calc, 19).meaning, key_act(Z_ZOOM_OUT));
    EXPECT_EQ(button_meaning(t.calc, 23).meaning, key_act(ROTATE_MODE));
}

// Blue on index 16 is a key whose code depends on a setting as well as on face and shift, so the
// calculator must be read at the time of the press.
TEST(key_meanings, angle_mark_follows_the_unit) {
    testing::test_calculator t;
    t.calc.settings.face = COMP_MODE;
    t.calc.keypad.shifts.blue = true;
    // The codes follow neither the order of the units nor a common step from the index: DEGREE
    // yields the bare 16, RADIAN 116 and GRADIAN 216.
    const std::pair<angle_unit, int> cases[] = {{RADIAN, 116}, {DEGREE, 16}, {GRADIAN, 216}};
    for (const auto& [unit, code] : cases) {
        t.calc.settings.angle = unit;
        EXPECT_EQ(button_meaning(t.calc, 16).meaning, key_yield(code));
    }
    // Just the shift changes here; the unit is still GRADIAN from the last pass of the loop.
    // Without blue the same button is an action and yields no key code.
    t.calc.keypad.shifts.blue = false;
    EXPECT_EQ(button_meaning(t.calc, 16).meaning, key_act(ANGLE_KEY));
}

// While the alpha keyboard is up, find_button counts that keyboard's own buttons, so an index must
// not be looked up in the table of the face below. Index 23 has a meaning in COMP, but here it
// must give no action.
TEST(key_meanings, the_alpha_keyboard_is_decoded_by_itself) {
    testing::test_calculator t;
    t.calc.settings.face = COMP_MODE;
    t.calc.keypad.alpha.active = true;
    EXPECT_EQ(button_meaning(t.calc, 23).meaning, key_act(NO_ACTION));
}

}  // namespace
}  // namespace vexlor
