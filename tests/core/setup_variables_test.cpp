/*
 * Exercises the calculator's settings as numbered variables, read with read_setting and written
 * with store_setting. A store first checks the value, then either raises an error and leaves the
 * settings alone, or converts the number to its internal form. Depending on the variable, a
 * successful store may also call the setting_stored hook or mark the plot for redrawing. Table
 * tests build a fresh calculator per row where rows must not influence each other; the fixture
 * tests keep one calculator and depend on the order of their stores.
 */
#include "core/setup_variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/errors.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using testing::test_calculator;

// Stands for "nothing pending" in the results of error(), so one comparison covers both the
// absence of an error and its kind.
constexpr int NO_ERROR = -1;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// The hook leaves its calls where the test can see them: as window titles
// on the scripted platform ("setting 3 from 1").
void record_hook(calculator& calc, int index, int previous) {
    // The previous value arrives in internal form, not as a read would show it: the decimal base
    // reads as 3 but is reported as 2.
    calc.system().set_title("setting " + std::to_string(index) + " from " + std::to_string(previous));
}

// Shares one calculator between the steps of a test. The hook is a plain function with no access
// to the fixture, so its calls travel through the platform's title list. That list holds every
// title set, so the hook tests also rely on nothing else setting one.
struct setup_variables : ::testing::Test {
    test_calculator t;
    // Bound to the calculator inside t, so it must be declared after t: members are initialised in
    // declaration order.
    calculator& calc = t.calc;

    // Drops the imaginary part. It is not always a pure query: reading the plot button also resets
    // it.
    double read(int index) { return read_setting(calc, index).re; }
    // The kind is looked at only while an error is pending.
    int error() const { return error_pending(calc) ? calc.errors.last_kind : NO_ERROR; }
    void install_hook() { calc.hooks.setting_stored = record_hook; }
    const std::vector<std::string>& hook_calls() const { return t.sys.titles; }
};

TEST_F(setup_variables, EveryVariableReadsItsFirstStartValue) {
    // The tick count comes from the platform's clock, so it needs a known value. No program is
    // running, so it reads as the full 123456.
    t.sys.set_ticks(123456);
    // Choices count from 1 in the order of their options. Key click and plots read 1 when off and
    // 2 when on, so at first start the click is off and the plots are on. The decimal digits are a
    // plain number.
    const struct {
        int index;
        double value;
    } rows[] = {
        {SETTING_ANGLE_MODE, 1},
        {SETTING_BASE_BITS, 2},
        {SETTING_BASE_TYPE, 3},
        {SETTING_CALC_MODE, 1},
        {SETTING_COMPLEX_FORMAT, 1},
        {SETTING_DECIMAL_DIGITS, 4},
        {SETTING_DECIMAL_MARK, 1},
        {SETTING_KEY_CLICK, 1},
        {SETTING_NUMBER_FORMAT, 1},
        {SETTING_STATS_REGRESS, 1},
        {SETTING_STATS_VAR, 1},
        {SETTING_ENABLE_PLOTS, 2},
        {SETTING_TICK_COUNT, 123456},
        {SETTING_CONNECT_DOTS, 2},
        {SETTING_DISPLAY_GRID, 2},
        {SETTING_PLOT_CURSOR, 1},
        {SETTING_PLOT_TYPE, 1},
        {SETTING_T_MAX, TWO_PI},
        {SETTING_T_MIN, 0},
        {SETTING_T_STEP, TWO_PI / 1000},
        {SETTING_THETA_MAX, TWO_PI},
        {SETTING_THETA_MIN, 0},
        {SETTING_THETA_STEP, TWO_PI / 1000},
        {SETTING_X_MAX, 10},
        {SETTING_X_MIN, -10},
        {SETTING_Y_MAX, 10},
        {SETTING_Y_MIN, -10},
        {SETTING_Z_SCALE, 1},
        {SETTING_PLOT_TYPE_3D, 1},
        {SETTING_PLOT_BUTTON, 0},
    };
    // Stops the build when a variable is added without a row here. It compares counts only, so a
    // row listed twice in place of another would still pass.
    static_assert(std::size(rows) == SETUP_VARIABLE_COUNT);
    for (const auto& r : rows) {
        const calc_value v = read_setting(calc, r.index);
        EXPECT_EQ(v.re, r.value) << r.index;
        EXPECT_EQ(v.im, 0.0) << r.index;
    }
    // One check after the loop is enough, since nothing clears the error between the reads.
    EXPECT_EQ(error(), NO_ERROR);
}

// The table holds 30 variables, so 30 is the first index past its end. The read returns a zero
// value along with the error.
TEST_F(setup_variables, ReadingAnIndexOutsideTheTableIsUnexpected) {
    for (const int index : {-1, 30, 99}) {
        // Without this, the error raised for -1 would still be pending and could hide a missing
        // one for 30.
        clear_error(calc);
        EXPECT_EQ(read_setting(calc, index), calc_value{}) << index;
        EXPECT_EQ(error(), ERR_UNEXPECTED) << index;
    }
}

// Each row stores into a fresh calculator and reads back; `read_index`
// is where the value shows (the t and θ names share one range).
TEST(SetupVariableStores, EachStoreReadsBackAndSetsTheSetting) {
    // The two indexes differ only for the t and θ variables. Storing through one name and reading
    // through the other shows that they reach the same data.
    struct row {
        int index;
        double stored;
        int read_index;
        double read;
    };
    const row rows[] = {
        {SETTING_ANGLE_MODE, 2, SETTING_ANGLE_MODE, 2},
        {SETTING_ANGLE_MODE, 3, SETTING_ANGLE_MODE, 3},
        {SETTING_BASE_BITS, 3, SETTING_BASE_BITS, 3},
        {SETTING_BASE_TYPE, 4, SETTING_BASE_TYPE, 4},
        {SETTING_BASE_TYPE, 1, SETTING_BASE_TYPE, 1},
        {SETTING_CALC_MODE, 2, SETTING_CALC_MODE, 2},
        {SETTING_CALC_MODE, 6, SETTING_CALC_MODE, 6},
        {SETTING_COMPLEX_FORMAT, 3, SETTING_COMPLEX_FORMAT, 3},
        {SETTING_DECIMAL_DIGITS, 0, SETTING_DECIMAL_DIGITS, 0},
        {SETTING_DECIMAL_DIGITS, 10, SETTING_DECIMAL_DIGITS, 10},
        {SETTING_DECIMAL_MARK, 2, SETTING_DECIMAL_MARK, 2},
        {SETTING_KEY_CLICK, 2, SETTING_KEY_CLICK, 2},
        {SETTING_NUMBER_FORMAT, 4, SETTING_NUMBER_FORMAT, 4},
        {SETTING_STATS_REGRESS, 4, SETTING_STATS_REGRESS, 4},
        {SETTING_STATS_VAR, 2, SETTING_STATS_VAR, 2},
        {SETTING_ENABLE_PLOTS, 1, SETTING_ENABLE_PLOTS, 1},
        {SETTING_CONNECT_DOTS, 1, SETTING_CONNECT_DOTS, 1},
        {SETTING_DISPLAY_GRID, 1, SETTING_DISPLAY_GRID, 1},
        {SETTING_PLOT_CURSOR, 4, SETTING_PLOT_CURSOR, 4},
        {SETTING_PLOT_TYPE, 3, SETTING_PLOT_TYPE, 3},
        {SETTING_PLOT_TYPE_3D, 3, SETTING_PLOT_TYPE_3D, 3},
        {SETTING_T_MAX, 5, SETTING_THETA_MAX, 5},
        {SETTING_T_MIN, 1, SETTING_THETA_MIN, 1},
        {SETTING_T_STEP, 0.5, SETTING_THETA_STEP, 0.5},
        {SETTING_THETA_MAX, 4, SETTING_T_MAX, 4},
        {SETTING_THETA_MIN, -1, SETTING_T_MIN, -1},
        {SETTING_THETA_STEP, 0.25, SETTING_T_STEP, 0.25},
        {SETTING_X_MAX, 3, SETTING_X_MAX, 3},
        {SETTING_X_MIN, -2, SETTING_X_MIN, -2},
        {SETTING_Y_MAX, 7.5, SETTING_Y_MAX, 7.5},
        {SETTING_Y_MIN, -0.5, SETTING_Y_MIN, -0.5},
        {SETTING_Z_SCALE, -3, SETTING_Z_SCALE, -3},
        {SETTING_Z_SCALE, 0, SETTING_Z_SCALE, 0},
    };
    for (const row& r : rows) {
        // Each row starts from the defaults because the result of storing a range end depends on
        // the opposite end and, for t, can alter the step as well.
        test_calculator t;
        store_setting(t.calc, r.index, real_value(r.stored));
        EXPECT_FALSE(error_pending(t.calc)) << r.index << " <- " << r.stored;
        EXPECT_EQ(read_setting(t.calc, r.read_index).re, r.read) << r.index << " <- " << r.stored;
    }
}

// Internal choices are one lower than the stored number, as the hook's reports of previous values
// show. The decimal digits are the exception: 7 is kept as 7. The calculator mode is left out
// because it maps to faces in an order of its own.
TEST(SetupVariableStores, InternalValuesCountFromZero) {
    test_calculator t;
    calculator& calc = t.calc;
    store_setting(calc, SETTING_ANGLE_MODE, real_value(2));
    store_setting(calc, SETTING_BASE_BITS, real_value(1));
    store_setting(calc, SETTING_BASE_TYPE, real_value(4));
    store_setting(calc, SETTING_COMPLEX_FORMAT, real_value(2));
    store_setting(calc, SETTING_DECIMAL_DIGITS, real_value(7));
    store_setting(calc, SETTING_DECIMAL_MARK, real_value(2));
    store_setting(calc, SETTING_KEY_CLICK, real_value(2));
    store_setting(calc, SETTING_NUMBER_FORMAT, real_value(3));
    store_setting(calc, SETTING_STATS_REGRESS, real_value(3));
    store_setting(calc, SETTING_STATS_VAR, real_value(2));
    store_setting(calc, SETTING_PLOT_CURSOR, real_value(2));
    store_setting(calc, SETTING_PLOT_TYPE, real_value(4));
    store_setting(calc, SETTING_PLOT_TYPE_3D, real_value(2));
    store_setting(calc, SETTING_ENABLE_PLOTS, real_value(1));
    // One check covers all the stores above. It ends the test here, because a refused store would
    // leave a default behind and make the comparisons below misleading.
    ASSERT_FALSE(error_pending(calc));
    const settings_state& s = calc.settings;
    EXPECT_EQ(s.angle, DEGREE);
    EXPECT_EQ(s.bits, BITS_8);
    EXPECT_EQ(s.base, U_HEX);
    EXPECT_EQ(s.complex, ST_COMPLEX_R);
    EXPECT_EQ(s.decimal_digits, 7);
    EXPECT_EQ(s.mark, COMMA_POINT);
    EXPECT_TRUE(s.key_click);
    EXPECT_EQ(s.format, SCIENTIFIC);
    EXPECT_EQ(s.regression, R_EXPON);
    EXPECT_EQ(s.stats_var, STATS_DOUBLE_VAR);
    EXPECT_EQ(s.plot.cursor, CURSOR_BOX_ZOOM);
    EXPECT_EQ(s.plot.type, PLOT_3D);
    EXPECT_EQ(s.plot.type_3d, PLOT_3D_CYLINDRICAL);
    EXPECT_FALSE(s.plot.plots_on);
}

// Three kinds of refusal are told apart. An imaginary part gives a data type error, even for a
// variable that cannot be stored at all. A real value that is fractional, out of range or NaN
// gives a domain error, as does a real store to the tick count or the plot button. An index
// outside the table is unexpected.
TEST(SetupVariableStores, RefusedStoresRaiseTheirErrorAndChangeNothing) {
    struct row {
        int index;
        calc_value value;
        int error;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 3e9 does not fit a 32-bit int, so the range has to be checked while the value is still a
    // double; converting it first would be undefined behaviour. Modes 7 and 8 are refused because
    // only 1 to 6 can be stored, although there are eight faces.
    const row rows[] = {
        {SETTING_ANGLE_MODE, {0, 0}, ERR_DOMAIN},
        {SETTING_ANGLE_MODE, {1.5, 0}, ERR_DOMAIN},
        {SETTING_ANGLE_MODE, {4, 0}, ERR_DOMAIN},
        {SETTING_ANGLE_MODE, {2.99999999999, 0}, ERR_DOMAIN},  // nearly whole is not whole
        {SETTING_ANGLE_MODE, {1, 1}, ERR_DATA_TYPE},
        {SETTING_ANGLE_MODE, {nan, 0}, ERR_DOMAIN},
        {SETTING_BASE_BITS, {3e9, 0}, ERR_DOMAIN},
        {SETTING_BASE_TYPE, {5, 0}, ERR_DOMAIN},
        {SETTING_CALC_MODE, {7, 0}, ERR_DOMAIN},
        {SETTING_CALC_MODE, {8, 0}, ERR_DOMAIN},
        {SETTING_CALC_MODE, {0, 0}, ERR_DOMAIN},
        {SETTING_DECIMAL_DIGITS, {11, 0}, ERR_DOMAIN},
        {SETTING_DECIMAL_DIGITS, {-1, 0}, ERR_DOMAIN},
        {SETTING_DECIMAL_DIGITS, {2.5, 0}, ERR_DOMAIN},
        {SETTING_DECIMAL_MARK, {3, 0}, ERR_DOMAIN},
        {SETTING_KEY_CLICK, {0, 0}, ERR_DOMAIN},
        {SETTING_KEY_CLICK, {1.5, 0}, ERR_DOMAIN},
        {SETTING_NUMBER_FORMAT, {-4, 0}, ERR_DOMAIN},
        {SETTING_STATS_VAR, {3, 0}, ERR_DOMAIN},
        {SETTING_ENABLE_PLOTS, {3, 0}, ERR_DOMAIN},
        {SETTING_DISPLAY_GRID, {0, 0}, ERR_DOMAIN},
        {SETTING_PLOT_CURSOR, {5, 0}, ERR_DOMAIN},
        {SETTING_PLOT_TYPE_3D, {4, 0}, ERR_DOMAIN},
        {SETTING_X_MIN, {nan, 0}, ERR_DOMAIN},
        {SETTING_T_STEP, {0.5, 2}, ERR_DATA_TYPE},
        {SETTING_TICK_COUNT, {5, 0}, ERR_DOMAIN},
        {SETTING_TICK_COUNT, {5, 1}, ERR_DATA_TYPE},  // the value is looked at first
        {SETTING_PLOT_BUTTON, {0, 0}, ERR_DOMAIN},
        {SETUP_VARIABLE_COUNT, {1, 0}, ERR_UNEXPECTED},
        {-1, {1, 0}, ERR_UNEXPECTED},
    };
    for (const row& r : rows) {
        test_calculator t;
        // A full copy, so a side effect on any compared setting is caught, not just one on the
        // variable being stored.
        const settings_state before = t.calc.settings;
        store_setting(t.calc, r.index, r.value);
        // Ends the test at once if no error was raised, since last_kind would then say nothing
        // about this row.
        ASSERT_TRUE(error_pending(t.calc)) << r.index << " <- " << r.value.re;
        EXPECT_EQ(t.calc.errors.last_kind, r.error) << r.index << " <- " << r.value.re;
        EXPECT_TRUE(t.calc.settings == before) << r.index << " <- " << r.value.re;
    }
}

TEST_F(setup_variables, DegreesSelectedByTwo) {
    store_setting(calc, SETTING_ANGLE_MODE, real_value(2));
    EXPECT_EQ(calc.settings.angle, DEGREE);
    EXPECT_EQ(read(SETTING_ANGLE_MODE), 2.0);
}

// No hook is installed here, so the face has to be changed by the store itself rather than by
// whoever listens to it.
TEST_F(setup_variables, CalcModeSwitchesTheFaceAtOnceWithoutAHook) {
    store_setting(calc, SETTING_CALC_MODE, real_value(5));
    EXPECT_EQ(calc.settings.face, BASE_MODE);
    EXPECT_EQ(read(SETTING_CALC_MODE), 5.0);
    EXPECT_FALSE(error_pending(calc));
}

// Unlike the angle or the decimal mark, storing the mode reports even when nothing changes. The
// second store finds BASE_MODE already selected and still makes a call.
TEST_F(setup_variables, CalcModeCallsTheHookEvenForTheCurrentFace) {
    install_hook();
    store_setting(calc, SETTING_CALC_MODE, real_value(5));
    store_setting(calc, SETTING_CALC_MODE, real_value(5));
    store_setting(calc, SETTING_CALC_MODE, real_value(2));
    EXPECT_EQ(calc.settings.face, PLOT_MODE);
    // Previous faces are given by their internal numbers: COMP_MODE is 1 and BASE_MODE is 0, so
    // the last two calls both say "from 0".
    const std::vector<std::string> expected = {"setting 3 from 1", "setting 3 from 0", "setting 3 from 0"};
    EXPECT_EQ(hook_calls(), expected);
}

// The faces' internal numbers do not follow the stored modes: mode 5 selects BASE_MODE, whose
// number is 0. A plain "minus one" conversion would pick wrong faces.
TEST_F(setup_variables, CalcModeStoreSelectsTheFacesInItsOwnOrder) {
    const calc_face faces[] = {COMP_MODE, PLOT_MODE, STATS_MODE, MATRIX_MODE, BASE_MODE, LIST_MODE};
    for (int mode = 1; mode <= 6; ++mode) {
        store_setting(calc, SETTING_CALC_MODE, real_value(mode));
        EXPECT_EQ(calc.settings.face, faces[mode - 1]) << mode;
    }
}

// PROG_MODE and PERIODIC_MODE have no number of their own and read as 1, like COMP_MODE. Storing
// back what was read would therefore leave those two faces.
TEST_F(setup_variables, CalcModeReadsByFace) {
    const struct {
        calc_face face;
        double value;
    } rows[] = {
        {BASE_MODE, 5},     {COMP_MODE, 1}, {STATS_MODE, 3},  {PROG_MODE, 1},
        {PERIODIC_MODE, 1}, {PLOT_MODE, 2}, {MATRIX_MODE, 4}, {LIST_MODE, 6},
    };
    for (const auto& r : rows) {
        // Set directly, because a store cannot reach the program and periodic faces.
        calc.settings.face = r.face;
        EXPECT_EQ(read(SETTING_CALC_MODE), r.value) << int{r.face};
    }
}

// Of the fourteen stores, six are reported. Two repeat the current value, five go to variables
// that are stored without a call, and the last is refused.
TEST_F(setup_variables, HookHearsOnlyChangesThatShow) {
    install_hook();
    store_setting(calc, SETTING_ANGLE_MODE, real_value(2));      // radians -> degrees
    store_setting(calc, SETTING_ANGLE_MODE, real_value(2));      // no change
    store_setting(calc, SETTING_BASE_BITS, real_value(3));       // 16 -> 32 bits
    store_setting(calc, SETTING_BASE_TYPE, real_value(4));       // decimal -> hexadecimal
    store_setting(calc, SETTING_STATS_REGRESS, real_value(2));   // linear -> logarithmic
    store_setting(calc, SETTING_STATS_VAR, real_value(2));       // one -> two variables
    store_setting(calc, SETTING_DECIMAL_MARK, real_value(2));    // point -> comma
    store_setting(calc, SETTING_DECIMAL_MARK, real_value(2));    // no change
    store_setting(calc, SETTING_COMPLEX_FORMAT, real_value(2));  // stored quietly
    store_setting(calc, SETTING_NUMBER_FORMAT, real_value(2));
    store_setting(calc, SETTING_DECIMAL_DIGITS, real_value(6));
    store_setting(calc, SETTING_KEY_CLICK, real_value(2));
    store_setting(calc, SETTING_X_MIN, real_value(-5));
    store_setting(calc, SETTING_ANGLE_MODE, real_value(0));  // refused: no call
    // The order matters as well: variable 6 comes last because the decimal mark is stored after
    // the statistics settings.
    const std::vector<std::string> expected = {"setting 0 from 0", "setting 1 from 1",  "setting 2 from 2",
                                               "setting 9 from 0", "setting 10 from 0", "setting 6 from 0"};
    EXPECT_EQ(hook_calls(), expected);
}

TEST_F(setup_variables, TickCountCountsFromTheRunningProgramsStart) {
    t.sys.set_ticks(5000);
    calc.settings.program_start_tick = 1200;
    EXPECT_EQ(read(SETTING_TICK_COUNT), 5000.0);  // no program runs
    // The start tick of 1200 has no effect until this flag is set; from then on the read is 5000 -
    // 1200 = 3800.
    calc.errors.program_running = true;
    EXPECT_EQ(read(SETTING_TICK_COUNT), 3800.0);
    calc.settings.program_start_tick = 0xFFFFFF00U;  // the counter wrapped since the start
    t.sys.set_ticks(0x100U);
    // 256 ticks lead up to the wrap and 256 follow it. Unsigned 32-bit subtraction yields the 512
    // without a special case; signed or wider arithmetic would not.
    EXPECT_EQ(read(SETTING_TICK_COUNT), 512.0);
}

// Reading consumes the key: the value is returned and the stored one goes back to 0. A program can
// thus poll the variable and see a press once.
TEST_F(setup_variables, PlotButtonReadStartsOverFromZero) {
    plot_settings& p = calc.settings.plot;
    EXPECT_EQ(read(SETTING_PLOT_BUTTON), 0.0);  // nobody listened yet
    EXPECT_EQ(p.plot_pad_key, 0);               // now the pad keys are caught
    // Stands in for a press of a pad key between two reads.
    p.plot_pad_key = 3;
    EXPECT_EQ(read(SETTING_PLOT_BUTTON), 3.0);
    EXPECT_EQ(read(SETTING_PLOT_BUTTON), 0.0);
}

// Each store goes through the range rules. With the maximum at 11 the range is 10 wide, so the
// default step of about 0.0063 is too small and becomes 0.01 before 0.5 replaces it.
TEST_F(setup_variables, TAndThetaAreOneRange) {
    store_setting(calc, SETTING_T_MIN, real_value(1));
    EXPECT_EQ(read(SETTING_THETA_MIN), 1.0);
    store_setting(calc, SETTING_THETA_MAX, real_value(11));
    EXPECT_EQ(read(SETTING_T_MAX), 11.0);
    store_setting(calc, SETTING_THETA_STEP, real_value(0.5));
    EXPECT_EQ(read(SETTING_T_STEP), 0.5);
    EXPECT_EQ(calc.settings.plot.t, (parameter_range{1, 11, 0.5}));
    EXPECT_EQ(calc.settings.plot.v, parameter_range{});  // the second range is not a variable
}

// Numbers that break the range rules are adjusted, not refused, which is why no error may be
// pending at the end.
TEST_F(setup_variables, PlotStoresFollowTheRangeRules) {
    store_setting(calc, SETTING_X_MIN, real_value(20));  // above xMax 10: the ends swap
    EXPECT_EQ(read(SETTING_X_MIN), 10.0);
    EXPECT_EQ(read(SETTING_X_MAX), 20.0);
    store_setting(calc, SETTING_Y_MAX, real_value(1e300));
    EXPECT_EQ(read(SETTING_Y_MAX), 1e100);
    // Makes the range 10 wide, so the valid steps run from 0.01 to 10; every other step in the
    // table falls back to 0.01.
    store_setting(calc, SETTING_T_MIN, real_value(0));
    store_setting(calc, SETTING_T_MAX, real_value(10));
    const struct {
        double stored;
        double kept;
    } steps[] = {{0.001, 0.01}, {20, 0.01}, {0.5, 0.5}, {-1, 0.01}};
    for (const auto& s : steps) {
        store_setting(calc, SETTING_T_STEP, real_value(s.stored));
        EXPECT_EQ(read(SETTING_T_STEP), s.kept) << s.stored;
    }
    EXPECT_FALSE(error_pending(calc));
}

// The rows share one calculator and must stay in order. Storing 12 as the x minimum has no effect
// only because an earlier row raised the maximum to 12; with the first-start maximum of 10 the
// ends would swap and the plot would be marked.
TEST_F(setup_variables, OnlyAnActualPlotChangeMarksTheReplot) {
    plot_settings& p = calc.settings.plot;
    const struct {
        int index;
        double value;
        bool marks;
    } rows[] = {
        {SETTING_X_MAX, 10, false},
        {SETTING_X_MAX, 12, true},
        {SETTING_X_MIN, 12, false},  // would make the window empty
        {SETTING_Y_MIN, -10, false},
        {SETTING_Y_MIN, -1, true},
        {SETTING_T_STEP, TWO_PI / 1000, false},
        {SETTING_T_STEP, 0.1, true},
        {SETTING_T_MIN, 0, false},
        {SETTING_THETA_MAX, 3, true},
        {SETTING_Z_SCALE, 1, false},
        {SETTING_Z_SCALE, 2, true},
        {SETTING_DISPLAY_GRID, 2, false},
        {SETTING_DISPLAY_GRID, 1, true},
        {SETTING_CONNECT_DOTS, 2, false},
        {SETTING_ENABLE_PLOTS, 1, true},
        {SETTING_PLOT_TYPE, 1, false},
        {SETTING_PLOT_TYPE, 2, true},
        {SETTING_PLOT_CURSOR, 1, false},
        {SETTING_PLOT_CURSOR, 3, true},
        {SETTING_PLOT_TYPE_3D, 1, false},
        {SETTING_PLOT_TYPE_3D, 2, true},
        {SETTING_ANGLE_MODE, 2, false},  // not a plot setting
    };
    for (const auto& r : rows) {
        // Reset for each row, so a mark left by an earlier store cannot pass for one made by this
        // store.
        p.replot_needed = false;
        store_setting(calc, r.index, real_value(r.value));
        // A store that changes nothing is still a success, including the one that would have
        // emptied the window.
        EXPECT_FALSE(error_pending(calc)) << r.index;
        EXPECT_EQ(p.replot_needed, r.marks) << r.index << " <- " << r.value;
    }
}

// Both bounds are included and no rounding takes place: 3.0000000001 is refused although it is
// almost 3. 2.1e9 would fit a 32-bit int but lies above the row's limit, and -0.0 counts as 0.
TEST(SettingInteger, AcceptsWholeNumbersInRangeOnly) {
    const struct {
        double x;
        int lo;
        int hi;
        int value;
        bool accepted;
    } rows[] = {
        {3, 1, 3, 3, true},
        {-0.0, 0, 1, 0, true},
        {2e9, 0, 2000000000, 2000000000, true},
        {3.0000000001, 1, 3, 0, false},
        {2.99999999999, 1, 3, 0, false},
        {4, 1, 3, 0, false},
        {-2e9, -2000000000, 0, -2000000000, true},
        {2.1e9, 0, 2000000000, 0, false},
        {std::numeric_limits<double>::infinity(), 0, 1, 0, false},
    };
    for (const auto& r : rows) {
        test_calculator t;
        EXPECT_EQ(accept_setting_integer(t.calc, r.x, r.lo, r.hi), r.value) << r.x;
        // A refused value returns 0, which is also a valid result, so only the pending error tells
        // the two apart.
        EXPECT_EQ(error_pending(t.calc), !r.accepted) << r.x;
        if (!r.accepted) {
            EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN) << r.x;
        }
    }
}

}  // namespace
}  // namespace vexlor
