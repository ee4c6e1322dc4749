/*
 * Pins the title texts for lists and matrices and checks when new statistics data changes the
 * window title. The text tests call the formatting functions directly; the others add a value to a
 * test calculator and read the titles its scripted platform recorded.
 */
#include "stats/stats_title.h"

#include <gtest/gtest.h>

#include "stats/stats_entry.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Indices go in zero-based and show one-based: (1, 2) reads [2,3] and 998 reads {999}.
TEST(StatsTitle, ListAndMatrixViewForms) {
    EXPECT_EQ(matrix_title_text(0, true, 1, 2).view(), "Vexlor (A[2,3])");
    EXPECT_EQ(matrix_title_text(9, false, 0, 0).view(), "Vexlor (J[Undefined])");
    EXPECT_EQ(matrix_title_text(TITLE_ANSWER_VARIABLE, true, 0, 4).view(), "Vexlor (M Ans[1,5])");
    EXPECT_EQ(matrix_title_text(TITLE_ANSWER_VARIABLE, false, 0, 0).view(), "Vexlor (M Ans[Undefined])");
    EXPECT_EQ(list_title_text(2, true, 998).view(), "Vexlor (C{999})");
    EXPECT_EQ(list_title_text(1, false, 0).view(), "Vexlor (B{Undefined})");
    EXPECT_EQ(list_title_text(TITLE_ANSWER_VARIABLE, true, 0).view(), "Vexlor (L Ans{1})");
    EXPECT_EQ(list_title_text(TITLE_ANSWER_VARIABLE, false, 0).view(), "Vexlor (L Ans{Undefined})");
}

void record_refresh(calculator& calc) { calc.system().set_title("from the front end"); }

TEST(StatsTitle, AnInstalledRefreshChoosesTheView) {
    testing::test_calculator t;
    // Set before the value is added, because the add is what calls it.
    t.calc.stats.refresh_title = record_refresh;
    stats_add_value(t.calc, real_value(1));
    EXPECT_EQ(t.sys.last_title(), "from the front end");
}

TEST(StatsTitle, UnchangedWhileAProgramRuns) {
    testing::test_calculator t;
    t.calc.errors.program_running = true;
    stats_add_value(t.calc, real_value(1));
    // The flag holds back the title, not the data: the value still counts.
    EXPECT_EQ(t.calc.stats.n, 1);
    EXPECT_TRUE(t.sys.titles.empty());
    t.calc.errors.program_running = false;
    update_window_title(t.calc);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=1)");
}

}  // namespace
}  // namespace vexlor
