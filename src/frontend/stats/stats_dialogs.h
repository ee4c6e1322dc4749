#pragma once
// The statistics dialogs: "Stats List" (169, the points with Delete),
// "Stats Summary" (188), "Select Plot" (193) and the three charts "Line
// Chart" (191), "Histogram Plot" (190) and "Scatter Plot" (189). All modal;
// the charts are painted from the data set at every paint.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int STATS_LIST_DIALOG = 169;
inline constexpr int STATS_SUMMARY_DIALOG = 188;
inline constexpr int SELECT_PLOT_DIALOG = 193;
inline constexpr int LINE_CHART_DIALOG = 191;
inline constexpr int HISTOGRAM_DIALOG = 190;
inline constexpr int SCATTER_DIALOG = 189;

inline constexpr int STATS_LIST_VIEW_ID = 1027;
inline constexpr int STATS_DELETE_ID = 1044;
inline constexpr int SUMMARY_LIST_ID = 1026;
inline constexpr int SELECT_LINE_PLOT_ID = 1101;
inline constexpr int SELECT_HISTOGRAM_ID = 1102;
inline constexpr int SELECT_SCATTER_ID = 1103;
inline constexpr int HISTOGRAM_PREVIOUS_ID = 2;  // "<" (the cancel number; it never closes)
inline constexpr int HISTOGRAM_NEXT_ID = 3;      // ">"
inline constexpr int HISTOGRAM_BINS_ID = 1095;
inline constexpr int BIN_INFO_0_ID = 1100;  // under the x panel in two-variable mode
inline constexpr int BIN_INFO_1_ID = 1099;
inline constexpr int FIT_EQUATION_ID = 1100;
inline constexpr int FIT_VALUES_ID = 1099;

// The points of the data set, one row each, with Delete.
void open_stats_list(calculator& calc);

// n and the summary values of the current mode ("Error" where one fails).
void open_stats_summary(calculator& calc);

// 0 line, 1 histogram, 2 scatter, -1 Cancel.
int select_stats_plot(calculator& calc);

// The blue Stats Plot key: "No Stats Data" without points, else the choice
// of chart and the chart ("No Stats y Data" for a scatter chart in
// one-variable mode).
void open_stats_plot(calculator& calc);

void open_line_chart(calculator& calc);
void open_histogram(calculator& calc);
void open_scatter_chart(calculator& calc);

const dialog_template& stats_list_template();
const dialog_template& stats_summary_template();
const dialog_template& select_plot_template();
const dialog_template& line_chart_template();
const dialog_template& histogram_template();
const dialog_template& scatter_template();

}  // namespace vexlor
