// Plot calculate, the plot table and the sample plots driven through the
// PLOT face and the mode menu; the marked results and the loaded samples
// were looked at once (VEXLOR_PLOT_PICTURES) and are kept as checksums.

#include <cstdlib>
#include <string_view>

#include "frontend/dispatch/key_dispatch_menu.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/plot/dialog_plot_calculate.h"
#include "frontend/plot/dialog_plot_samples.h"
#include "frontend/plot/dialog_plot_table.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/text_syntax/text_syntax.h"
#include "plot/calculate/calculate_state.h"
#include "plot/samples/plot_samples.h"
#include "plot/store/plot_functions.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

// The tests put functions into the plot slots, then reach the dialogs by a tap on the calculate
// key, through the mode menu or by a direct call. Scripts for the dialogs are queued first,
// because the tap or call that opens a dialog also runs it to its end. Afterwards the tests read
// the recorded dialogs, the calculator state and, where the picture matters, a checksum of the
// plot area, which needs a frame drawn after the last change. A fresh shell for each scenario
// keeps functions and settings from leaking into the next.
constexpr int PLOT_X = 7, PLOT_Y = 6, PLOT_W = 226, PLOT_H = 180;
constexpr int CALC_BUTTON = 23;

// Stores a function directly in its slot, past the face and its keys. A failed ASSERT_TRUE returns
// from this helper only, so the calling test goes on with the slot unchanged. Clearing the slot
// first leaves no keys of a longer earlier function behind the new count. The text must be short
// enough for its keys to fit the slot's array.
void define(calculator& calc, plot_type type, int slot, std::string_view text) {
    const text_reading r = read_text(calc, text);
    ASSERT_TRUE(r.ok) << text;
    stored_function& f = plot_function(calc, type, slot);
    f = {};
    for (std::size_t i = 0; i < r.keys.size(); ++i) {
        f.keys[i] = r.keys[i];
    }
    f.count = static_cast<int>(r.keys.size());
}

// Does nothing when the variable is unset or empty, so a normal run writes no pictures and the
// test results never depend on them.
void keep_pictures(const shell_scenario& s, std::string_view name) {
    const char* folder = std::getenv("VEXLOR_PLOT_PICTURES");
    if (folder != nullptr && *folder != '\0') {
        s.write_frames(std::filesystem::path(folder) / name);
    }
}

// A button missing from the table gives the corner point instead of an error here; the check on
// the number of dialogs after the tap is what would reveal it.
face_point calc_key() { return button_centre(PLOT_TABLE, CALC_BUTTON).value_or(face_point{0, 0}); }

TEST(scenario_plot_calculate, a_root_is_marked_with_its_labels) {
    shell_scenario s;
    calculator& calc = s.calc();
    // The roots are at about -1.414 and 1.414, so the calculation has something to find and mark.
    define(calc, PLOT_FUNCTION, 0, "x^(2)-2");
    set_face(calc, PLOT_MODE, true);
    s.frame();
    s.sys().queue_dialog(std::move(dialog_script(PLOT_CALCULATE_DIALOG).select(CALCULATE_CHOICE, CALCULATE_ROOT).ok()));
    s.tap(calc_key());
    s.frame();
    keep_pictures(s, "calculate_root");
    ASSERT_EQ(s.sys().dialogs.size(), 1U);
    const recorded_dialog& d = s.sys().dialogs[0];
    EXPECT_EQ(d.caption, "Plot Calculate");
    EXPECT_EQ(d.control(CALCULATE_CHOICE)->row_count(), 7);
    // With true the control is read as the dialog left it, without it as first shown. The last
    // state is needed here because the script chooses Root only after the dialog has opened.
    EXPECT_FALSE(d.control(CALCULATE_X, true)->enabled);  // a root needs no x value
    EXPECT_TRUE(calc.plot.cursor_shown);
    EXPECT_EQ(calc.plot.calculate.calculation, CALCULATE_ROOT);
    EXPECT_TRUE(s.region_checksum_is(PLOT_X, PLOT_Y, PLOT_W, PLOT_H, 0xF05FA9ABU));
}

TEST(scenario_plot_calculate, the_dialog_follows_the_calculation) {
    shell_scenario s;
    calculator& calc = s.calc();
    // The type and the angle unit are set before the dialog opens, since its list of calculations,
    // its label and its function names depend on them.
    calc.settings.plot.type = PLOT_POLAR;
    calc.settings.angle = DEGREE;
    define(calc, PLOT_POLAR, 0, "5");
    set_face(calc, PLOT_MODE, true);
    s.sys().queue_dialog(std::move(dialog_script(PLOT_CALCULATE_DIALOG).type(CALCULATE_X, "abc").ok()));
    s.tap(calc_key());
    ASSERT_EQ(s.sys().dialogs.size(), 1U);
    const recorded_dialog& d = s.sys().dialogs[0];
    EXPECT_EQ(d.control(CALCULATE_CHOICE)->row_count(), 2);  // Value and Table
    // A hex escape takes in every hex digit that follows it, so the space here and the bracket
    // below also end the escape; a letter from a to f put there would change the character.
    EXPECT_EQ(d.control(CALCULATE_X_LABEL)->text, "\x97 Value: (Deg)");
    EXPECT_EQ(d.control(CALCULATE_FUNCTION)->cell(0), "R1(\x97)");
    EXPECT_EQ(calc.plot.calculate.x_value, 0.0);  // unreadable: 0

    // Intersection lists the 30 pairs; Cancel keeps the choices.
    calc.settings.plot.type = PLOT_FUNCTION;
    // A value that is neither the default 0 nor the 7 chosen by the script, so the check after
    // Cancel can tell "kept" from both "reset" and "stored".
    calc.plot.calculate.function = 2;
    s.sys().queue_dialog(std::move(dialog_script(PLOT_CALCULATE_DIALOG)
                                       .select(CALCULATE_CHOICE, CALCULATE_INTERSECTION)
                                       .select(CALCULATE_FUNCTION, 7)
                                       .cancel()));
    EXPECT_FALSE(run_plot_calculate_dialog(calc));
    const recorded_dialog& e = s.sys().dialogs.back();
    // Six function slots give 6 * 5 = 30 pairs when both orders count; without regard to order
    // there would be 15.
    EXPECT_EQ(e.control(CALCULATE_FUNCTION, true)->row_count(), 30);
    EXPECT_EQ(e.control(CALCULATE_FUNCTION_LABEL, true)->text, "Functions:");
    EXPECT_EQ(calc.plot.calculate.function, 2);
    EXPECT_EQ(calc.plot.calculate.pair, 0);
}

TEST(scenario_plot_calculate, the_table_scrolls_by_lines_and_pages) {
    shell_scenario s;
    calculator& calc = s.calc();
    define(calc, PLOT_FUNCTION, 0, "x^(2)");
    // Slot 3 is used to leave a gap: the table has columns for the defined functions only, yet
    // titles them by slot number, so f4 stands next to f1.
    define(calc, PLOT_FUNCTION, 3, "1/x");
    set_face(calc, PLOT_MODE, true);
    s.sys().queue_dialog(
        std::move(dialog_script(PLOT_CALCULATE_DIALOG).select(CALCULATE_CHOICE, CALCULATE_TABLE).ok()));
    // Choosing Table and OK in the first dialog opens this second one within the same tap, so both
    // scripts must be waiting before it.
    s.sys().queue_dialog(std::move(dialog_script(PLOT_TABLE_DIALOG)
                                       .click(TABLE_LINE_DOWN)
                                       .click(TABLE_PAGE_DOWN)
                                       .type(TABLE_START, "0")
                                       .type(TABLE_DELTA, "1")
                                       .click(TABLE_RECALC)
                                       .ok()));
    s.tap(calc_key());
    ASSERT_EQ(s.sys().dialogs.size(), 2U);
    const recorded_dialog& t = s.sys().dialogs[1];
    EXPECT_EQ(t.caption, "Plot Table");
    const scripted_control* shown = t.control(TABLE_LIST);
    ASSERT_EQ(shown->row_count(), 10);
    EXPECT_EQ(shown->column_titles, (std::vector<std::string>{"x", "f1(x)", "f4(x)"}));
    EXPECT_EQ(shown->cell(0, 0), "-10");
    EXPECT_EQ(shown->cell(0, 1), "100");
    EXPECT_EQ(shown->cell(0, 2), "-0.1");
    // After the scrolling, Recalc starts again at 0 in steps of 1: row 0 has 1/0, and row 3 has x
    // = 3 with 3 * 3 = 9.
    const scripted_control* end = t.control(TABLE_LIST, true);
    EXPECT_EQ(end->cell(0, 0), "0");
    EXPECT_EQ(end->cell(0, 2), "Div by Zero");
    EXPECT_EQ(end->cell(3, 1), "9");
    // 20 cells at the start, 2 for the line, 20 for the page, 20 for Recalc.
    EXPECT_EQ(calc.plot.calculate.table.evaluations, 62);
}

struct sample_case {
    int index;
    face_point release;
    std::uint32_t checksum;
};

TEST(scenario_plot_calculate, samples_load_from_the_mode_menu) {
    // The cells lie in two columns and three rows, counted row by row: (150, 120) is in the second
    // column of the second row, so its index is 1 * 2 + 1 = 3.
    const sample_case cases[] = {
        {0, {50, 40}, 0xE904284BU},   {1, {150, 40}, 0xA7AE2219U}, {2, {50, 120}, 0x3A548973U},
        {3, {150, 120}, 0xD34B16E5U}, {4, {50, 200}, 0x067B4EE0U}, {5, {150, 200}, 0x6FB80580U},
    };
    for (const sample_case& c : cases) {
        shell_scenario s;
        calculator& calc = s.calc();
        define(calc, PLOT_POLAR, 5, "7");  // cleared by the sample
        s.sys().queue_dialog(std::move(dialog_script(MODE_MENU_DIALOG).select(MODE_MENU_LIST_ID, 11).ok()));
        // The release picks the sample, but the dialog stays open until its timer ticks, so a
        // script without the tick would leave it unfinished.
        s.sys().queue_dialog(std::move(dialog_script(PLOT_SAMPLES_DIALOG)
                                           .release(SAMPLES_PICTURE, c.release.x, c.release.y)
                                           .tick(SAMPLES_CLOSE_TIMER)));
        run_mode_menu(calc);
        s.frame();
        const std::string name(PLOT_SAMPLE_NAMES[static_cast<std::size_t>(c.index)]);
        keep_pictures(s, "sample_" + std::to_string(c.index));
        EXPECT_TRUE(s.face_is(PLOT_MODE)) << name;
        EXPECT_EQ(plot_type_name(calc.settings.plot.type, calc.settings.plot.type_3d), name);
        EXPECT_FALSE(plot_function(calc, PLOT_POLAR, 5).defined()) << name;
        EXPECT_TRUE(s.no_boxes()) << name;
        EXPECT_TRUE(s.region_checksum_is(PLOT_X, PLOT_Y, PLOT_W, PLOT_H, c.checksum)) << name;
    }
}

TEST(scenario_plot_calculate, loading_function_leaves_the_other_types_empty) {
    shell_scenario s;
    calculator& calc = s.calc();
    // Leftovers in two other types, in different slots, which loading the sample has to clear.
    define(calc, PLOT_PARAMETRIC, 0, "t");
    define(calc, PLOT_3D, 2, "u");
    ASSERT_TRUE(load_plot_sample(calc, 0));
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_TRUE(plot_function(calc, PLOT_FUNCTION, slot).defined()) << slot;
        EXPECT_FALSE(plot_function(calc, PLOT_POLAR, slot).defined()) << slot;
        EXPECT_FALSE(plot_function(calc, PLOT_PARAMETRIC, slot).defined()) << slot;
        EXPECT_FALSE(plot_function(calc, PLOT_3D, slot).defined()) << slot;
    }
    const plot_settings& p = calc.settings.plot;
    EXPECT_EQ(p.x_min, -5.0);
    EXPECT_EQ(p.y_max, 3.25);
    EXPECT_TRUE(calc.plot.lock_y);
    EXPECT_FALSE(calc.plot.lock_x);
    EXPECT_EQ(calc.settings.angle, RADIAN);
    EXPECT_EQ(plot_function(calc, PLOT_FUNCTION, 0).count, 3);
    EXPECT_EQ(plot_function(calc, PLOT_FUNCTION, 0).keys[1], 859);
}

TEST(scenario_plot_calculate, a_release_between_cells_loads_nothing) {
    shell_scenario s;
    calculator& calc = s.calc();
    define(calc, PLOT_POLAR, 5, "7");
    // 101 falls in the gap between the columns and 83 in the gap between the first two rows, while
    // the last point is still inside the sixth cell.
    EXPECT_EQ(plot_sample_at(101, 40), -1);
    EXPECT_EQ(plot_sample_at(50, 83), -1);
    EXPECT_EQ(plot_sample_at(198, 242), 5);
    s.sys().queue_dialog(
        std::move(dialog_script(PLOT_SAMPLES_DIALOG).release(SAMPLES_PICTURE, 101, 40).tick(SAMPLES_CLOSE_TIMER)));
    EXPECT_EQ(run_plot_samples_dialog(calc), -1);
    EXPECT_TRUE(s.sys().dialogs.back().answered);  // closed by its timer
    // Loading a sample would have cleared this slot, so its survival shows that the timer closed
    // the dialog without a load.
    EXPECT_TRUE(plot_function(calc, PLOT_POLAR, 5).defined());
    EXPECT_TRUE(s.face_is(COMP_MODE));
}

}  // namespace
}  // namespace vexlor::testing
