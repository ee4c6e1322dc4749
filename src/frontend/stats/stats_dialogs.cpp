/*
 * Runs the statistics dialogs from constant templates, each paired with a procedure class that
 * answers the dialog's events. An opener builds its procedure on the stack, passes it with the
 * template to run_dialog and goes on when the dialog has closed. Except for the plot chooser, the
 * procedures hold a reference to the calculator and read its data set directly. The histogram and
 * scatter texts come from the calculator's chart state, so a call that records the figures has to
 * run before the texts are made. The list and the summary put the calculator's error state back
 * after formatting their values.
 */
#include "frontend/stats/stats_dialogs.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/format_number.h"
#include "format/format_value.h"
#include "frontend/stats/stats_charts.h"
#include "platform/platform.h"
#include "stats/stats_entry.h"
#include "stats/stats_values.h"

namespace vexlor {

namespace {

// --- Templates ---

inline constexpr std::array<dialog_control, 3> list_controls{{
    {control_kind::LIST_VIEW, STATS_LIST_VIEW_ID, "", 4, 3, 146, 133, STYLE_FULL_ROW_SELECT | STYLE_MOVABLE_COLUMNS},
    {control_kind::BUTTON, DIALOG_OK, "OK", 13, 143, 58, 15, STYLE_DEFAULT},
    {control_kind::BUTTON, STATS_DELETE_ID, "Delete", 83, 143, 58, 15, STYLE_NONE},
}};
inline constexpr dialog_template list_layout{STATS_LIST_DIALOG, "Stats List", 156, 161, list_controls};

inline constexpr std::array<dialog_control, 2> summary_controls{{
    {control_kind::LIST_BOX, SUMMARY_LIST_ID, "", 7, 8, 137, 115, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 23, 127, 105, 15, STYLE_DEFAULT},
}};
inline constexpr dialog_template summary_layout{STATS_SUMMARY_DIALOG, "Stats Summary", 151, 146, summary_controls};

inline constexpr std::array<dialog_control, 4> select_controls{{
    {control_kind::BUTTON, SELECT_LINE_PLOT_ID, "Line Plot", 11, 7, 78, 14, STYLE_NONE},
    {control_kind::BUTTON, SELECT_HISTOGRAM_ID, "Histogram Plot", 11, 27, 78, 14, STYLE_NONE},
    {control_kind::BUTTON, SELECT_SCATTER_ID, "Scatter Plot", 11, 47, 78, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 12, 72, 76, 15, STYLE_NONE},
}};
inline constexpr dialog_template select_layout{SELECT_PLOT_DIALOG, "Select Plot", 100, 95, select_controls};

inline constexpr std::array<dialog_control, 1> line_controls{{
    {control_kind::BUTTON, DIALOG_OK, "OK", 14, 138, 123, 14, STYLE_DEFAULT},
}};
// The final true is passed for the three chart templates, whose procedures are the ones that
// implement on_paint.
inline constexpr dialog_template line_layout{LINE_CHART_DIALOG, "Line Chart", 152, 157, line_controls, true};

// The two info texts are placeholders: show_info replaces them in on_init. They sit at heights 59
// and 125, one line for each of the two panels.
inline constexpr std::array<dialog_control, 6> histogram_controls{{
    {control_kind::BUTTON, HISTOGRAM_PREVIOUS_ID, "<", 2, 137, 16, 14, STYLE_NONE},
    {control_kind::BUTTON, HISTOGRAM_NEXT_ID, ">", 18, 137, 16, 14, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, HISTOGRAM_BINS_ID, "", 36, 138, 43, 122, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 91, 137, 50, 14, STYLE_DEFAULT},
    {control_kind::STATIC_TEXT, BIN_INFO_0_ID, "bin_info_0", 3, 59, 147, 8, STYLE_NONE},
    {control_kind::STATIC_TEXT, BIN_INFO_1_ID, "bin_info_1", 3, 125, 147, 8, STYLE_NONE},
}};
inline constexpr dialog_template histogram_layout{
    HISTOGRAM_DIALOG, "Histogram Plot", 152, 157, histogram_controls, true};

// Both texts are placeholders that show_fit overwrites in on_init, once a first fit has been
// computed.
inline constexpr std::array<dialog_control, 3> scatter_controls{{
    {control_kind::STATIC_TEXT, FIT_EQUATION_ID, "fit_equation", 4, 115, 147, 8, STYLE_NONE},
    {control_kind::STATIC_TEXT, FIT_VALUES_ID, "fit_values", 4, 124, 147, 8, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 17, 138, 116, 14, STYLE_DEFAULT},
}};
inline constexpr dialog_template scatter_layout{SCATTER_DIALOG, "Scatter Plot", 152, 157, scatter_controls, true};

bool two_variables(const calculator& calc) { return calc.settings.stats_var == STATS_DOUBLE_VAR; }

// A value as the dialogs write it: the current number format, no glyphs.
std::string value_text(calculator& calc, double v) {
    return std::string(format_part(calc, v, false, true, answer_kind::SCALAR).view());
}

// --- Stats List ---

class stats_list_procedure final : public dialog_procedure {
public:
    explicit stats_list_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        const bool two = two_variables(calc_);
        // All three columns are described, but the span passes just the first two in one-variable
        // mode. The x column then takes 120 instead of 94 to use some of the room y leaves.
        const std::array<list_column, 3> columns{{{"n", 30}, {"x Data", two ? 94 : 120}, {"y Data", 94}}};
        dialog.set_columns(STATS_LIST_VIEW_ID, std::span(columns.data(), two ? 3 : 2));
        fill(dialog);
    }

    // Handles Delete itself and leaves every other id, OK included, to the base class.
    void on_command(dialog_context& dialog, int id) override {
        if (id == STATS_DELETE_ID) {
            const int row = dialog.selected_item(STATS_LIST_VIEW_ID);
            // The row is checked against the data set and not against the list: without points the
            // list still holds its "No Stats Data" row, and selecting that one must not delete
            // anything. A negative row is refused too.
            if (row >= 0 && calc_.stats.n > 0 && row < calc_.stats.n) {
                stats_delete(calc_, row);
                // The whole list is rebuilt because the row numbers come from the position in the
                // data set. Deleting the second of five points must renumber the rows after it,
                // and deleting the last remaining one brings back the "No Stats Data" row.
                dialog.clear_items(STATS_LIST_VIEW_ID);
                fill(dialog);
            }
            return;
        }
        dialog_procedure::on_command(dialog, id);
    }

private:
    // Appends rows without clearing the list, so a caller that refills it has to clear the items
    // first.
    void fill(dialog_context& dialog) {
        const bool two = two_variables(calc_);
        const int n = calc_.stats.n;
        if (n == 0) {
            const std::array<std::string_view, 3> cells{"----", "No Stats Data", "No Stats Data"};
            dialog.add_row(STATS_LIST_VIEW_ID, std::span(cells.data(), two ? 3 : 2));
            return;
        }
        // Formatting runs outside any evaluation: an error shown on the
        // result line stays.
        const error_state saved = calc_.errors;
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Cleared before each value, so that a fault in formatting one number cannot carry
            // over into the next.
            clear_error(calc_);
            const std::string number = std::to_string(i + 1);
            const std::string x = value_text(calc_, calc_.stats.x[k]);
            clear_error(calc_);
            const std::string y = two ? value_text(calc_, calc_.stats.y[k]) : std::string{};
            // The cells are views into number, x and y, so these strings have to stay alive until
            // the row has been added.
            const std::array<std::string_view, 3> cells{number, x, y};
            dialog.add_row(STATS_LIST_VIEW_ID, std::span(cells.data(), two ? 3 : 2));
        }
        calc_.errors = saved;
    }

    calculator& calc_;
};

// --- Stats Summary ---

struct summary_line {
    std::string_view label;
    int type;
};
// The order here is the order of the rows in the dialog. Each type is the selector handed to
// stats_value.
inline constexpr std::array<summary_line, 7> one_variable_lines{{
    {"x mean", STAT_X_MEAN},
    {"x min", STAT_X_MIN},
    {"x max", STAT_X_MAX},
    {"x sum", STAT_X_SUM},
    {"x sum of squares", STAT_X_SUM_SQ},
    {"x std dev", STAT_X_SD},
    {"x std dev(n-1)", STAT_X_SD_1},
}};
inline constexpr std::array<summary_line, 17> two_variable_lines{{
    {"x mean", STAT_X_MEAN},
    {"x weighted mean", STAT_X_MEAN_W},
    {"x min", STAT_X_MIN},
    {"x max", STAT_X_MAX},
    {"x sum", STAT_X_SUM},
    {"x sum of squares", STAT_X_SUM_SQ},
    {"x std dev", STAT_X_SD},
    {"x std dev(n-1)", STAT_X_SD_1},
    {"y mean", STAT_Y_MEAN},
    {"y weighted mean", STAT_Y_MEAN_W},
    {"y min", STAT_Y_MIN},
    {"y max", STAT_Y_MAX},
    {"y sum", STAT_Y_SUM},
    {"y sum of squares", STAT_Y_SUM_SQ},
    {"y std dev", STAT_Y_SD},
    {"y std dev(n-1)", STAT_Y_SD_1},
    {"xy sum", STAT_XY_SUM},
}};

// Fills the list once in on_init. The dialog has no control that changes the data, so nothing is
// refreshed later.
class stats_summary_procedure final : public dialog_procedure {
public:
    explicit stats_summary_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        if (calc_.stats.n == 0) {
            dialog.add_item(SUMMARY_LIST_ID, "No Stats Data");
            return;
        }
        dialog.add_item(SUMMARY_LIST_ID,
                        "n = " + std::string(format_number(calc_.settings, calc_.stats.n, NORM, 0, false).view()));
        const error_state saved = calc_.errors;
        // The two tables are arrays of different lengths and so of different types; the explicit
        // span gives both branches of the conditional a common type.
        const std::span<const summary_line> lines =
            two_variables(calc_) ? std::span<const summary_line>(two_variable_lines) : one_variable_lines;
        for (const summary_line& l : lines) {
            // Each line starts without an error, so one failing statistic reads "Error" while the
            // lines after it still show their values.
            clear_error(calc_);
            const double v = stats_value(calc_, l.type);
            // The pending error is tested before formatting, so the result of a failed calculation
            // is not formatted at all.
            std::string shown = error_pending(calc_) ? std::string("Error") : value_text(calc_, v);
            // A value whose formatting faults (it writes the error message)
            // has failed too.
            if (error_pending(calc_)) {
                shown = "Error";
            }
            dialog.add_item(SUMMARY_LIST_ID, std::string(l.label) + " = " + shown);
        }
        calc_.errors = saved;
        dialog.select_item(SUMMARY_LIST_ID, -1);
    }

private:
    calculator& calc_;
};

// --- Select Plot ---

class select_plot_procedure final : public dialog_procedure {
public:
    void on_init(dialog_context& dialog) override { (void)dialog; }

    // Turns each button into the dialog's result: 0, 1 or 2 for a chart and -1 for Cancel.
    // open_stats_plot switches on the same numbers, so both places must change together. Other ids
    // are ignored and leave the dialog open.
    void on_command(dialog_context& dialog, int id) override {
        switch (id) {
            case SELECT_LINE_PLOT_ID:
                dialog.end_dialog(0);
                return;
            case SELECT_HISTOGRAM_ID:
                dialog.end_dialog(1);
                return;
            case SELECT_SCATTER_ID:
                dialog.end_dialog(2);
                return;
            case DIALOG_CANCEL:
                dialog.end_dialog(-1);
                return;
            default:
                return;
        }
    }
};

// --- The charts ---

class line_chart_procedure final : public dialog_procedure {
public:
    explicit line_chart_procedure(calculator& calc) : calc_(calc) {}
    void on_init(dialog_context& dialog) override { (void)dialog; }
    void on_paint(dialog_context& dialog, int id, surface& area) override {
        (void)dialog;
        // Id 0 is the area the chart is drawn in; the histogram passes the same 0 to repaint.
        if (id == 0) {
            draw_line_chart(calc_, area);
        }
    }

private:
    calculator& calc_;
};

// Keeps the number of bins as choice_, the zero-based list entry. That makes choice_ + 1 the bin
// count and choice_ itself the index of the last bin. The selected bin lives in the calculator's
// chart state and has to stay within 0 to choice_.
class histogram_procedure final : public dialog_procedure {
public:
    explicit histogram_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        stats_chart_state& state = calc_.stats_charts;
        // The selected bin starts at the first one on each opening, while the bin count is taken
        // from the last one confirmed with OK.
        state.selected_bin = 0;
        choice_ = state.bin_choice;
        // Entry i reads i + 1 bins, which the conversion between choice_ and the bin count relies
        // on.
        for (int bins = 1; bins <= HISTOGRAM_MAX_BINS; ++bins) {
            dialog.add_item(HISTOGRAM_BINS_ID, std::to_string(bins) + " bins");
        }
        dialog.select_item(HISTOGRAM_BINS_ID, choice_);
        show_info(dialog);
    }

    void on_command(dialog_context& dialog, int id) override {
        stats_chart_state& state = calc_.stats_charts;
        const int last = choice_;
        if (id == HISTOGRAM_PREVIOUS_ID) {
            // Steps around the ends: with 5 bins, last is 4, so going back from bin 0 selects bin
            // 4 and going on from bin 4 selects bin 0.
            state.selected_bin = state.selected_bin == 0 ? last : state.selected_bin - 1;
        } else if (id == HISTOGRAM_NEXT_ID) {
            state.selected_bin = state.selected_bin >= last ? 0 : state.selected_bin + 1;
        } else if (id == DIALOG_OK) {
            // The bin count is stored here and nowhere else in this class, so a changed list entry
            // does not outlast the dialog unless OK is pressed.
            state.bin_choice = choice_;
            dialog.end_dialog(DIALOG_OK);
            return;
        } else {
            return;
        }
        show_info(dialog);
        dialog.repaint(0);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id != HISTOGRAM_BINS_ID) {
            return;
        }
        const int chosen = dialog.selected_item(HISTOGRAM_BINS_ID);
        // Leaves the current choice alone when the list reports no valid entry.
        if (chosen < 0 || chosen >= HISTOGRAM_MAX_BINS) {
            return;
        }
        choice_ = chosen;
        stats_chart_state& state = calc_.stats_charts;
        // Fewer bins can leave the selection past the end. Going from 10 bins with bin 8 selected
        // to 5 bins makes choice_ 4, and the selection moves to bin 4.
        if (state.selected_bin > choice_) {
            state.selected_bin = choice_;
        }
        show_info(dialog);
        dialog.repaint(0);
    }

    void on_paint(dialog_context& dialog, int id, surface& area) override {
        (void)dialog;
        if (id == 0) {
            draw_histogram(calc_, area, choice_ + 1, calc_.stats_charts.selected_bin, true);
        }
    }

private:
    // Refreshes the info lines without drawing, so they are right before the first paint and after
    // each change of bin or bin count.
    void show_info(dialog_context& dialog) {
        const stats_chart_state& state = calc_.stats_charts;
        // Has to come before the texts, which are made from the count and edges recorded here.
        find_selected_bins(calc_, choice_ + 1, state.selected_bin);
        // The last bin includes its upper edge, so its text needs "max<=" where the others have
        // "max<".
        const bool last = state.selected_bin == choice_;
        if (two_variables(calc_)) {
            dialog.set_text(BIN_INFO_0_ID, histogram_info_text(calc_, 0, last).view());
            dialog.set_text(BIN_INFO_1_ID, histogram_info_text(calc_, 1, last).view());
        } else {
            // One panel: its text goes under it, the upper line stays empty.
            dialog.set_text(BIN_INFO_0_ID, "");
            dialog.set_text(BIN_INFO_1_ID, histogram_info_text(calc_, 0, last).view());
        }
    }

    calculator& calc_;
    int choice_ = HISTOGRAM_INITIAL_CHOICE;  // the list's current entry: bins - 1
};

// Drawing the chart also computes the fit, so show_fit follows draw_scatter both in on_init and in
// on_paint.
class scatter_procedure final : public dialog_procedure {
public:
    explicit scatter_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        // The fit is computed with the drawing; draw once on a scratch
        // surface so the texts are right before the first paint.
        surface scratch = make_surface(dialog_pixels_x(scatter_layout.width), dialog_pixels_y(scatter_layout.height));
        draw_scatter(calc_, scratch);
        show_fit(dialog);
    }

    void on_paint(dialog_context& dialog, int id, surface& area) override {
        if (id == 0) {
            draw_scatter(calc_, area);
            show_fit(dialog);
        }
    }

private:
    void show_fit(dialog_context& dialog) {
        dialog.set_text(FIT_EQUATION_ID, scatter_equation_text(calc_).view());
        dialog.set_text(FIT_VALUES_ID, scatter_values_text(calc_).view());
    }

    calculator& calc_;
};

}  // namespace

// The procedure is a local variable, which is enough because the dialog is modal: run_dialog
// returns after it has closed. The other openers work the same way.
void open_stats_list(calculator& calc) {
    stats_list_procedure procedure(calc);
    calc.system().run_dialog(list_layout, procedure);
}

void open_stats_summary(calculator& calc) {
    stats_summary_procedure procedure(calc);
    calc.system().run_dialog(summary_layout, procedure);
}

int select_stats_plot(calculator& calc) {
    select_plot_procedure procedure;
    const int result = calc.system().run_dialog(select_layout, procedure);
    // Any result outside 0 to 2 counts as Cancel, so callers have one value to test.
    return result >= 0 && result <= 2 ? result : -1;
}

void open_line_chart(calculator& calc) {
    line_chart_procedure procedure(calc);
    calc.system().run_dialog(line_layout, procedure);
}

void open_histogram(calculator& calc) {
    histogram_procedure procedure(calc);
    calc.system().run_dialog(histogram_layout, procedure);
}

void open_scatter_chart(calculator& calc) {
    scatter_procedure procedure(calc);
    calc.system().run_dialog(scatter_layout, procedure);
}

// Checks for points before offering the choice of chart. The chart openers called from here make
// no such check themselves.
void open_stats_plot(calculator& calc) {
    if (calc.stats.n <= 0) {
        calc.system().message_box("Stats", "No Stats Data", box_icon::WARNING);
        return;
    }
    switch (select_stats_plot(calc)) {
        case 0:
            open_line_chart(calc);
            return;
        case 1:
            open_histogram(calc);
            return;
        case 2:
            // The chooser offers the scatter plot in both modes, so the missing y data is reported
            // after the choice.
            if (!two_variables(calc)) {
                calc.system().message_box("Stats", "No Stats y Data", box_icon::WARNING);
                return;
            }
            open_scatter_chart(calc);
            return;
        default:
            return;
    }
}

// These return references to constants that last as long as the program, so a caller may keep
// them.
const dialog_template& stats_list_template() { return list_layout; }
const dialog_template& stats_summary_template() { return summary_layout; }
const dialog_template& select_plot_template() { return select_layout; }
const dialog_template& line_chart_template() { return line_layout; }
const dialog_template& histogram_template() { return histogram_layout; }
const dialog_template& scatter_template() { return scatter_layout; }

}  // namespace vexlor
