// The statistics dialogs and charts, driven through scripted dialogs on
// small data sets.

#include "frontend/stats/stats_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/stats/stats_charts.h"
#include "graphics/colour.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs the statistics dialogs on a test calculator. A test fills the data with one_variable or
// two_variable, queues the user's answers through run, then checks the recorded dialog and the
// calculator. GoogleTest builds a new fixture for each test, so settings and remembered choices
// carry over only between the runs inside one test.
class stats_dialogs_test : public ::testing::Test {
protected:
    testing::test_calculator t;

    // Sets the mode, the x values and n together. y and any x beyond the new n keep what an
    // earlier call left there.
    void one_variable(std::initializer_list<double> xs) {
        t.calc.settings.stats_var = STATS_SINGLE_VAR;
        int i = 0;
        for (const double x : xs) {
            t.calc.stats.x[static_cast<std::size_t>(i++)] = x;
        }
        t.calc.stats.n = i;
    }
    // The index advances only after y is stored, so both halves of a pair land at the same place.
    void two_variable(std::initializer_list<std::pair<double, double>> points) {
        t.calc.settings.stats_var = STATS_DOUBLE_VAR;
        int i = 0;
        for (const auto& [x, y] : points) {
            t.calc.stats.x[static_cast<std::size_t>(i)] = x;
            t.calc.stats.y[static_cast<std::size_t>(i++)] = y;
        }
        t.calc.stats.n = i;
    }
    // The script must be queued before the dialog opens, since nobody answers it afterwards. The
    // returned reference points into the platform's record of dialogs, so read what you need
    // before the next run, as the tests here do.
    const recorded_dialog& run(void (*open)(calculator&), dialog_script script) {
        t.sys.queue_dialog(std::move(script));
        open(t.calc);
        return t.sys.dialogs.back();
    }
    // A control that is not in the dialog gives an empty vector, so the comparison in the test
    // fails instead of the program crashing.
    static std::vector<std::string> items(const recorded_dialog& d, int id) {
        std::vector<std::string> out;
        const scripted_control* c = d.control(id);
        for (int i = 0; c != nullptr && i < c->row_count(); ++i) {
            out.push_back(c->cell(i));
        }
        return out;
    }
    // Counts exact matches only; a shade that is slightly off is not counted.
    static int count_colour(const surface& s, colour c) {
        int n = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                n += pixel_at(s, x, y) == c ? 1 : 0;
            }
        }
        return n;
    }
};

TEST(histogram_bins, counts_with_the_inclusive_last_bin) {
    struct row {
        std::vector<double> values;
        int bins;
        std::vector<int> counts;
    };
    // For 1, 2, 3, 4 in 3 bins the width is 1: 1 falls in the first bin, 2 in the second, and both
    // 3 and 4 in the last, because only that one includes its upper edge.
    const std::vector<row> rows{
        {{1, 2, 3, 4}, 3, {1, 1, 2}},
        {{5, 5, 5}, 4, {0, 0, 0, 3}},  // all equal: everything in the last bin
        {{7}, 20, std::vector<int>(19, 0)},
        // Edges that do not add up exactly to the range still keep the
        // largest value.
        {{0, 0.1, 0.7}, 7, {1, 1, 0, 0, 0, 0, 1}},
    };
    for (const row& r : rows) {
        const histogram_counts h = count_bins(r.values, r.bins, 0);
        int total = 0;
        for (int j = 0; j < r.bins; ++j) {
            total += h.counts[static_cast<std::size_t>(j)];
            // The expected counts may stop short of the last bin. The value 7 in 20 bins lists 19
            // zeros, and the total of 1 below then proves that the last bin holds it.
            if (static_cast<std::size_t>(j) < r.counts.size()) {
                EXPECT_EQ(h.counts[static_cast<std::size_t>(j)], r.counts[static_cast<std::size_t>(j)])
                    << "bin " << j << " of " << r.bins;
            }
        }
        EXPECT_EQ(total, static_cast<int>(r.values.size()));
    }
    // The third argument picks the bin whose count and edges are reported: bin 2 runs from 3 to 4
    // and holds two values.
    const histogram_counts last = count_bins(std::vector<double>{1, 2, 3, 4}, 3, 2);
    EXPECT_EQ(last.selected_count, 2);
    EXPECT_DOUBLE_EQ(last.selected_lower, 3);
    EXPECT_DOUBLE_EQ(last.selected_upper, 4);
}

TEST_F(stats_dialogs_test, stats_list_rows_columns_and_delete) {
    // With no data the list still has one row, a placeholder, and only two columns.
    const recorded_dialog& empty = run(open_stats_list, dialog_script(STATS_LIST_DIALOG).ok());
    EXPECT_EQ(empty.caption, "Stats List");
    const scripted_control* view = empty.control(STATS_LIST_VIEW_ID);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->column_widths, (std::vector<int>{30, 120}));
    ASSERT_EQ(view->row_count(), 1);
    EXPECT_EQ(view->cell(0, 0), "----");
    EXPECT_EQ(view->cell(0, 1), "No Stats Data");

    two_variable({{1, 10}, {2.5, 20}, {3, 30}});
    const recorded_dialog& d = run(open_stats_list, dialog_script(STATS_LIST_DIALOG)
                                                        .select(STATS_LIST_VIEW_ID, 1)
                                                        .click(STATS_DELETE_ID)
                                                        .click(STATS_DELETE_ID)  // nothing selected after refill
                                                        .ok());
    // The plain lookup shows the list before the script deleted anything; passing true gives it as
    // the dialog closed.
    const scripted_control* shown = d.control(STATS_LIST_VIEW_ID);
    EXPECT_EQ(shown->column_titles, (std::vector<std::string>{"n", "x Data", "y Data"}));
    EXPECT_EQ(shown->column_widths, (std::vector<int>{30, 94, 94}));
    EXPECT_EQ(shown->cell(1, 0), "2");
    EXPECT_EQ(shown->cell(1, 1), "2.5");
    EXPECT_EQ(shown->cell(1, 2), "20");
    const scripted_control* closed = d.control(STATS_LIST_VIEW_ID, true);
    ASSERT_EQ(closed->row_count(), 2);
    EXPECT_EQ(closed->cell(1, 1), "3");
    // Deleting the middle point moves the third one down, and its y must move with its x: 30 is
    // now at index 1.
    EXPECT_EQ(t.calc.stats.n, 2);
    EXPECT_EQ(t.calc.stats.y[1], 30);
}

TEST_F(stats_dialogs_test, summary_lines_of_both_modes_with_error_values) {
    EXPECT_EQ(items(run(open_stats_summary, dialog_script(STATS_SUMMARY_DIALOG).ok()), SUMMARY_LIST_ID),
              (std::vector<std::string>{"No Stats Data"}));
    one_variable({4});
    // One value leaves n - 1 = 0 as the divisor of the sample deviation, so that line alone reads
    // Error while the others keep their values.
    EXPECT_EQ(items(run(open_stats_summary, dialog_script(STATS_SUMMARY_DIALOG).ok()), SUMMARY_LIST_ID),
              (std::vector<std::string>{"n = 1", "x mean = 4", "x min = 4", "x max = 4", "x sum = 4",
                                        "x sum of squares = 16", "x std dev = 0", "x std dev(n-1) = Error"}));
    two_variable({{1, 2}, {3, 4}});
    const std::vector<std::string> lines =
        items(run(open_stats_summary, dialog_script(STATS_SUMMARY_DIALOG).ok()), SUMMARY_LIST_ID);
    // An assertion that stops the test, since the checks below index up to 17.
    ASSERT_EQ(lines.size(), 18U);
    EXPECT_EQ(lines[0], "n = 2");
    EXPECT_EQ(lines[2], "x weighted mean = 2.3333333333");  // S(xy) / S(y) = 14 / 6
    EXPECT_EQ(lines[9], "y mean = 3");
    EXPECT_EQ(lines[17], "xy sum = 14");
    // An Error in the summary text is not a calculator error, so none may be left pending once the
    // dialogs are closed.
    EXPECT_FALSE(error_pending(t.calc));
}

TEST_F(stats_dialogs_test, line_chart_of_one_point_marks_column_24_on_the_bottom_row) {
    one_variable({3});
    const recorded_dialog& d = run(open_line_chart, dialog_script(LINE_CHART_DIALOG).ok());
    // Stops the test here if nothing was painted, since at() would throw.
    ASSERT_TRUE(d.paintings.contains(0));
    const surface& s = d.paintings.at(0);
    // The mark is a plus of five pixels: the centre at (24, 210) and its four neighbours.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{24, 210}, {23, 210}, {25, 210}, {24, 209}, {24, 211}}) {
        EXPECT_EQ(pixel_at(s, x, y), BLACK) << x << "," << y;
    }
    EXPECT_EQ(count_colour(s, rgb(0, 0, 255)), 0);  // no line with one point
}

TEST_F(stats_dialogs_test, histogram_selection_wraps_and_follows_fewer_bins) {
    one_variable({1, 2, 3, 4});
    const recorded_dialog& d = run(open_histogram, dialog_script(HISTOGRAM_DIALOG)
                                                       .select(HISTOGRAM_BINS_ID, 2)  // 3 bins
                                                       .click(HISTOGRAM_PREVIOUS_ID)  // bin 0 wraps to the last
                                                       .ok());
    EXPECT_EQ(d.control(HISTOGRAM_BINS_ID)->row_count(), 100);
    EXPECT_EQ(d.control(HISTOGRAM_BINS_ID)->cell(0), "1 bins");
    // The list offers 1 to 100 bins, so index 19 means that it opened on 20, before the script
    // chose index 2.
    EXPECT_EQ(d.control(HISTOGRAM_BINS_ID)->selection, 19);
    // With one variable the text goes into the second field and the first stays empty. The last
    // bin reads max<= because it includes its upper edge.
    EXPECT_EQ(d.control(BIN_INFO_1_ID, true)->text, "min>=3.0000e0, max<=4.0000e0, n=2");
    EXPECT_EQ(d.control(BIN_INFO_0_ID, true)->text, "");
    EXPECT_EQ(t.calc.stats_charts.bin_choice, 2);
    // The light bar is the last of three: its left column is trunc(2/3*197)+24.
    const surface& s = d.paintings.at(0);
    EXPECT_EQ(pixel_at(s, 160, 190), rgb(192, 192, 255));
    // By the same formula the last bar starts at 131 + 24 = 155 and the middle one at 65 + 24 =
    // 89, so column 160 lies in the selected bar and column 100 in an unselected one.
    EXPECT_EQ(pixel_at(s, 100, 190), rgb(0, 0, 255));

    // Five bins, the fourth selected, then three bins: the new last bin.
    const recorded_dialog& e = run(open_histogram, dialog_script(HISTOGRAM_DIALOG)
                                                       .select(HISTOGRAM_BINS_ID, 4)
                                                       .click(HISTOGRAM_NEXT_ID)
                                                       .click(HISTOGRAM_NEXT_ID)
                                                       .click(HISTOGRAM_NEXT_ID)
                                                       .select(HISTOGRAM_BINS_ID, 2)
                                                       .ok());
    // Three steps lead to the fourth bin only from bin 0, so the bin 2 selected in the first run
    // was not the starting point here, although the number of bins was remembered.
    EXPECT_EQ(t.calc.stats_charts.selected_bin, 2);
    EXPECT_EQ(e.control(BIN_INFO_1_ID, true)->text, "min>=3.0000e0, max<=4.0000e0, n=2");
    EXPECT_EQ(e.control(HISTOGRAM_BINS_ID)->selection, 2);  // the remembered choice
}

TEST_F(stats_dialogs_test, histogram_two_variable_texts_go_under_each_panel) {
    two_variable({{1, 10}, {2, 20}});
    const recorded_dialog& d = run(open_histogram, dialog_script(HISTOGRAM_DIALOG).select(HISTOGRAM_BINS_ID, 1).ok());
    // Index 1 means two bins per variable: x from 1 to 2 splits at 1.5 and y from 10 to 20 at 15.
    // The first bin excludes its upper edge, hence max<.
    EXPECT_EQ(d.control(BIN_INFO_0_ID, true)->text, "min>=1.0000e0, max<1.5000e0, n=1");
    EXPECT_EQ(d.control(BIN_INFO_1_ID, true)->text, "min>=1.0000e1, max<1.5000e1, n=1");
}

TEST_F(stats_dialogs_test, scatter_fit_texts_and_curve_by_model) {
    two_variable({{1, 2}, {2, 4}, {3, 6}});
    const recorded_dialog& linear = run(open_scatter_chart, dialog_script(SCATTER_DIALOG).ok());
    // No model is set before this run, so it also relies on a new calculator starting with the
    // linear one. The points lie on y = 2x, which gives a = 2, b = 0 and r = 1.
    EXPECT_EQ(linear.control(FIT_EQUATION_ID)->text, "y=(a*x)+b, r=1.0000e0");
    EXPECT_EQ(linear.control(FIT_VALUES_ID)->text, "a=2.0000e0, b=0.0000e0");
    const surface& s = linear.paintings.at(0);
    EXPECT_GT(count_colour(s, rgb(255, 0, 0)), 150);  // the line across the panel
    EXPECT_EQ(pixel_at(s, 8, 180), rgb(0, 0, 255));   // the first point, bottom left (its left arm)

    two_variable({{1, -2}, {2, 4}, {3, 6}});
    t.calc.settings.regression = R_EXPON;  // y <= 0 cannot be fitted
    const recorded_dialog& failed = run(open_scatter_chart, dialog_script(SCATTER_DIALOG).ok());
    // A fit that fails still names its model, but r, a and b read error, no red curve is drawn and
    // no calculator error stays pending.
    EXPECT_EQ(failed.control(FIT_EQUATION_ID)->text, "y=(e^(a*x))*b, r=error");
    EXPECT_EQ(failed.control(FIT_VALUES_ID)->text, "a=error, b=error");
    EXPECT_EQ(count_colour(failed.paintings.at(0), rgb(255, 0, 0)), 0);
    EXPECT_FALSE(error_pending(t.calc));

    two_variable({{2, 1}, {2, 5}});
    // The exponential model from the case above is still set, so it must be put back. Both points
    // have x = 2, which leaves no spread to take a slope from, so no red line may appear.
    t.calc.settings.regression = R_LINEAR;
    const recorded_dialog& same_x = run(open_scatter_chart, dialog_script(SCATTER_DIALOG).ok());
    EXPECT_EQ(pixel_at(same_x.paintings.at(0), 9, 180), rgb(0, 0, 255));  // all x equal: column 9
    EXPECT_EQ(count_colour(same_x.paintings.at(0), rgb(255, 0, 0)), 0);
}

TEST_F(stats_dialogs_test, stats_plot_key_chooses_and_refuses_scatter_without_y) {
    open_stats_plot(t.calc);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes.back().text, "No Stats Data");
    // Without data the box comes instead of the plot chooser, not after it.
    EXPECT_TRUE(t.sys.dialogs.empty());

    one_variable({1, 2});
    t.sys.queue_dialog(dialog_script(SELECT_PLOT_DIALOG).click(SELECT_SCATTER_ID));
    open_stats_plot(t.calc);
    // One-variable data passes the first check but has no y values, so choosing scatter ends in a
    // box.
    EXPECT_EQ(t.sys.boxes.back().caption, "Stats");
    EXPECT_EQ(t.sys.boxes.back().text, "No Stats y Data");

    // The scripts are taken in the order they are queued: the first answers the chooser, the
    // second the line chart that it opens.
    t.sys.queue_dialog(dialog_script(SELECT_PLOT_DIALOG).click(SELECT_LINE_PLOT_ID));
    t.sys.queue_dialog(dialog_script(LINE_CHART_DIALOG).ok());
    open_stats_plot(t.calc);
    EXPECT_EQ(t.sys.dialogs.back().caption, "Line Chart");
    t.sys.queue_dialog(dialog_script(SELECT_PLOT_DIALOG).cancel());
    // A cancelled chooser returns -1, which stands for no plot chosen.
    EXPECT_EQ(select_stats_plot(t.calc), -1);
}

}  // namespace
}  // namespace vexlor
