// The plot dialogs run from scripts: Plot Setup with its OK rules,
// relabelling, Defaults and "?", Plot Functions with its working copy, and
// the COMP keys that lead to them.

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "frontend/keypad/keypad_state.h"
#include "frontend/plot/dialog_plot_functions.h"
#include "frontend/plot/dialog_plot_note.h"
#include "frontend/plot/dialog_plot_setup.h"
#include "plot/store/plot_functions.h"
#include "scenario_harness.h"
#include "support/test_support.h"

namespace vexlor::testing {
namespace {

// Each dialog runs to its end inside one call, fed by a script queued beforehand. The tests then
// look at two things: the settings it left in the calculator, and the recorded controls in
// t.sys.dialogs.
class plot_dialogs : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;

    // Writes a function straight into its slot, bypassing the input line. The key count must fit
    // the array, as nothing checks it here.
    void define(plot_type type, int slot, std::initializer_list<key_code> keys) {
        stored_function& f = plot_function(calc, type, slot);
        // Empties the slot first, so that no keys of a longer earlier function stay behind the new
        // ones.
        f = {};
        int i = 0;
        for (const key_code k : keys) {
            f.keys[static_cast<std::size_t>(i++)] = k;
        }
        f.count = i;
    }
    // Queues the script, then opens the dialog that consumes it. The result is true after OK, and
    // after Cancel just when a cancelled plot still has to be drawn.
    bool setup(dialog_script script) {
        t.sys.queue_dialog(std::move(script));
        return run_plot_setup_dialog(calc);
    }
};

// x range, t range and step are judged separately: a pair that is refused keeps its old values
// while the other fields are still stored.
TEST_F(plot_dialogs, setup_ok_rules) {
    struct row {
        const char* x_min;
        const char* x_max;
        const char* t_min;
        const char* t_max;
        const char* t_step;
        double expect_x_min, expect_x_max, expect_t_min, expect_t_max, expect_t_step;
    };
    // A step that does not suit the range becomes a thousandth of it. In the second row 0.001 is
    // too small for 0 to 10 and turns into 10 / 1000 = 0.01; in the third, 30 exceeds the kept
    // range of 0 to 6.283 and turns into 0.006283.
    const row rows[] = {
        // x min = x max: the whole view stays; t min > t max: the range stays, the step is stored.
        {"5", "5", "3", "1", "0.5", -10, 10, 0, 6.283185307179586, 0.5},
        {"-2", "4", "0", "10", "0.001", -2, 4, 0, 10, 0.01},  // the step validated
        // Text that is no number keeps the old value; 1e200 is clamped to 1e100, which passes 20.
        {"-2", "abc", "1e200", "20", "30", -2, 10, 0, 6.283185307179586, 0.006283185307179587},
        {"-1e101", "1", "0", "10", "1", -10, 10, 0, 10, 1},  // beyond +-1e100: the view stays
        {"1,5", "2", "0", "1", "0.5", -10, 2, 0, 1, 0.5},    // a comma without the comma mark
    };
    for (const row& r : rows) {
        // Back to -10 to 10 and 0 to 6.283 before each row, so a kept value can be told from a
        // typed one and from the row before.
        init_plot(calc);
        calc.settings.plot.type = PLOT_POLAR;
        calc.settings.plot.t.step = 0.5;
        EXPECT_TRUE(setup(dialog_script(PLOT_SETUP_DIALOG)
                              .type(SETUP_X_MIN, r.x_min)
                              .type(SETUP_X_MAX, r.x_max)
                              .type(SETUP_T_MIN, r.t_min)
                              .type(SETUP_T_MAX, r.t_max)
                              .type(SETUP_T_STEP, r.t_step)
                              .ok()));
        const plot_settings& p = calc.settings.plot;
        EXPECT_EQ(p.x_min, r.expect_x_min) << r.x_min;
        EXPECT_EQ(p.x_max, r.expect_x_max) << r.x_min;
        EXPECT_DOUBLE_EQ(p.t.min, r.expect_t_min) << r.t_min;
        EXPECT_DOUBLE_EQ(p.t.max, r.expect_t_max) << r.t_min;
        EXPECT_DOUBLE_EQ(p.t.step, r.expect_t_step) << r.t_min;
        // Holds even for the rows whose view was refused: OK asks for a new plot whatever was
        // accepted.
        EXPECT_TRUE(p.replot_needed);
    }
    // With the comma as decimal mark, the kind of text refused in the last row is now a number.
    calc.settings.mark = COMMA_POINT;
    setup(dialog_script(PLOT_SETUP_DIALOG).type(SETUP_X_MIN, "-1,5").ok());
    EXPECT_EQ(calc.settings.plot.x_min, -1.5);
}

TEST_F(plot_dialogs, setup_type_relabels_and_stores_the_3d_type) {
    init_plot(calc);
    calc.settings.plot.cursor = CURSOR_ROTATE;  // shown as Trace for a 2D type
    // The order matters. The cursor list has three entries for a 2D type and four for 3D, so entry
    // 3 can be chosen only after type 4 has rebuilt the list.
    setup(dialog_script(PLOT_SETUP_DIALOG)
              .select(SETUP_PLOT_TYPE, 2)
              .select(SETUP_PLOT_TYPE, 4)
              .select(SETUP_CURSOR, 3)
              .click(SETUP_GRID)
              .ok());
    // Without a second argument control() gives the state in which the dialog opened; with true it
    // gives the state after the script. That is why the cursor list has 3 rows in one check and 4
    // in the other.
    const recorded_dialog& d = t.sys.dialogs.back();
    EXPECT_EQ(d.control(SETUP_T_MIN_LABEL)->text, "\x97 min:");
    EXPECT_FALSE(d.control(SETUP_T_MIN)->enabled);
    EXPECT_EQ(d.control(SETUP_CURSOR)->selection, 0);
    EXPECT_EQ(d.control(SETUP_CURSOR)->row_count(), 3);
    EXPECT_EQ(d.control(SETUP_T_STEP_LABEL, true)->text, "u step:");
    EXPECT_TRUE(d.control(SETUP_V_MIN, true)->enabled);
    EXPECT_EQ(d.control(SETUP_CURSOR, true)->row_count(), 4);
    EXPECT_EQ(d.refused_actions, 1);  // Display Grid? is off for 3D
    EXPECT_EQ(calc.settings.plot.type, PLOT_3D);
    // The one type list covers two settings: entry 4 sets the plot type to 3D and also picks the
    // cylindrical coordinates.
    EXPECT_EQ(calc.settings.plot.type_3d, PLOT_3D_CYLINDRICAL);
    EXPECT_EQ(calc.settings.plot.cursor, CURSOR_ROTATE);
}

TEST_F(plot_dialogs, setup_defaults_help_and_cancel) {
    // Defaults depend on the angle unit: in degrees the t range ends at 360, and the step is 360 /
    // 1000 = 0.36.
    calc.settings.angle = DEGREE;
    calc.settings.plot.x_min = 3;
    // After Defaults the settings have already been replaced, so the refused Cancel is skipped and
    // the script's OK ends the dialog.
    EXPECT_TRUE(setup(dialog_script(PLOT_SETUP_DIALOG).click(SETUP_DEFAULTS).cancel().ok()));
    EXPECT_EQ(t.sys.dialogs.back().refused_actions, 1);  // Cancel is off after Defaults
    EXPECT_EQ(calc.settings.plot.x_min, -10);
    EXPECT_EQ(calc.settings.plot.t.max, 360);
    EXPECT_DOUBLE_EQ(calc.settings.plot.t.step, 0.36);

    // The OK above has left this flag set; it is cleared so that the Cancel below starts without a
    // pending replot.
    calc.settings.plot.replot_needed = false;
    EXPECT_FALSE(setup(dialog_script(PLOT_SETUP_DIALOG).type(SETUP_X_MIN, "-3").cancel()));
    EXPECT_EQ(calc.settings.plot.x_min, -10);
    calc.settings.plot.plot_cancelled = true;  // a cancelled plot is drawn again
    EXPECT_TRUE(setup(dialog_script(PLOT_SETUP_DIALOG).cancel()));

    // The help click opens a second dialog while Plot Setup is still running.
    t.sys.queue_dialog(dialog_script(PLOT_SETUP_DIALOG).select(SETUP_PLOT_TYPE, 5).click(SETUP_HELP).ok());
    run_plot_setup_dialog(calc);
    bool shown = false;
    // Searches the whole record instead of its last entry, so the test does not depend on the
    // order in which the nested dialogs are recorded.
    for (const recorded_dialog& d : t.sys.dialogs) {
        shown = shown || (d.number == COORDINATE_SYSTEM_DIALOG && d.caption == "Plot Coordinate System");
    }
    EXPECT_TRUE(shown);
    // Takes the same numbers as the type list: 5 is the entry chosen above.
    EXPECT_EQ(coordinate_picture_name(5), "SPHERICAL");
    EXPECT_EQ(coordinate_picture_name(1), "POLAR");
}

TEST_F(plot_dialogs, functions_working_copy_and_trace_choice) {
    // Codes as they are stored in a function; the dialog shows them as x, 2 and *, so {K2, TIMES,
    // X} reads 2*x.
    constexpr key_code X = 2059, K2 = 34, TIMES = 31;
    calc.settings.plot.type = PLOT_PARAMETRIC;
    define(PLOT_PARAMETRIC, 0, {X});
    // Parametric functions use two slots per curve: 0 and 1 are X1 and Y1, 2 and 3 are X2 and Y2.
    // Slot 3 alone leaves the second curve half defined.
    define(PLOT_PARAMETRIC, 3, {K2, TIMES, X});
    calc.settings.plot.plots_on = false;
    t.sys.queue_dialog(dialog_script(PLOT_FUNCTIONS_DIALOG).click(FUNCTION_CLEAR_FIRST).select(FUNCTION_TRACE, 1).ok());
    const plot_functions_outcome out = run_plot_functions_dialog(calc);
    const recorded_dialog& d = t.sys.dialogs.back();
    // Still the old text although the script clears this function: it is the opening state. The
    // cleared text shows up in the closing state, read with true below.
    EXPECT_EQ(d.control(FUNCTION_TEXT_FIRST)->text, "X1(t)=x");
    EXPECT_EQ(d.control(FUNCTION_TEXT_FIRST + 1)->text, "Y1(t)=Undefined");
    EXPECT_FALSE(d.control(FUNCTION_CLEAR_FIRST + 1)->enabled);
    EXPECT_EQ(d.control(FUNCTION_TEXT_FIRST + 3)->text, "Y2(t)=2*x");
    EXPECT_EQ(d.control(FUNCTION_TEXT_FIRST, true)->text, "X1(t)=Undefined");
    EXPECT_EQ(d.control(FUNCTION_TRACE)->cell(1), "X2(t), Y2(t)");
    EXPECT_TRUE(out.ok && out.redraw && out.trace_changed);
    EXPECT_FALSE(plot_function(calc, PLOT_PARAMETRIC, 0).defined());
    // The trace list has one entry per curve, but the setting holds a slot: entry 1 is the second
    // curve, whose first slot is 1 * 2 = 2.
    EXPECT_EQ(calc.settings.plot.trace_function[PLOT_PARAMETRIC], 2);
    // OK switches the plots on, though they were off when the dialog opened.
    EXPECT_TRUE(calc.settings.plot.plots_on);

    // Cancel keeps the functions as they were.
    t.sys.queue_dialog(dialog_script(PLOT_FUNCTIONS_DIALOG).click(FUNCTION_CLEAR_FIRST + 3).cancel());
    // The clear click touched the dialog's copy, which Cancel throws away; the stored function
    // must still be there.
    EXPECT_FALSE(run_plot_functions_dialog(calc).ok);
    EXPECT_TRUE(plot_function(calc, PLOT_PARAMETRIC, 3).defined());
}

TEST_F(plot_dialogs, comp_plot_key_and_plot_variable_key) {
    // A scenario has a calculator of its own, s.t; the fixture's t and calc play no part in this
    // test.
    scenario s;
    // Blue then Σ+ with an empty line stores nothing and still opens the list.
    s.t.sys.queue_dialog(dialog_script(PLOT_FUNCTIONS_DIALOG).ok());
    s.taps({calc_key::COMP_BLUE, calc_key::SIGMA_PLUS});
    EXPECT_EQ(s.t.sys.unanswered_dialogs(), 0);
    EXPECT_EQ(s.t.sys.dialogs.back().number, PLOT_FUNCTIONS_DIALOG);
    EXPECT_FALSE(s.t.calc.errors.error_pending);
    EXPECT_FALSE(any_plot_defined(s.t.calc));
    // x,t,θ for 3D asks for u or v.
    s.t.calc.settings.plot.type = PLOT_3D;
    s.t.sys.queue_dialog(dialog_script(PLOT_VARIABLE_DIALOG).select(PLOT_VARIABLE_LIST_ID, 1).ok());
    s.taps({calc_key::COMP_ORANGE, calc_key::SIGMA_PLUS});
    // Entry 1, the second of the list, puts 2057 on the line.
    EXPECT_EQ(s.line_keys(), std::vector<int>{2057});
    s.t.calc.settings.plot.type = PLOT_POLAR;
    // A polar plot has one variable, so no dialog is scripted: 2069 goes straight onto the line
    // behind the 2057 still there, and the digit adds 34.
    s.taps({calc_key::COMP_ORANGE, calc_key::SIGMA_PLUS, calc_key::D2});
    EXPECT_EQ(s.line_keys(), (std::vector<int>{2057, 2069, 34}));
    // Plot stores the line as the first free function of the type.
    s.t.sys.queue_dialog(dialog_script(PLOT_FUNCTIONS_DIALOG).ok());
    s.taps({calc_key::COMP_BLUE, calc_key::SIGMA_PLUS});
    // Slot 0 is the first free one because the earlier Plot key with an empty line stored nothing.
    EXPECT_TRUE(plot_function(s.t.calc, PLOT_POLAR, 0).defined());
    EXPECT_EQ(s.t.sys.dialogs.back().number, PLOT_FUNCTIONS_DIALOG);
}

}  // namespace
}  // namespace vexlor::testing
