/*
 * Checks how values enter, leave and are addressed in the statistics data, and what the window
 * title and message boxes show meanwhile. In two-variable mode next_is_x tells whether a value
 * opens a point or completes it, and n counts only completed points, so a waiting x is stored at
 * index n, outside the count. Entry by key reports a refusal in a message box, while the functions
 * for expressions raise an error. Deleting and clearing also drop a waiting x.
 */
#include "stats/stats_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "stats/stats_title.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// calc and data are references into t, so t has to be declared before them. Tests that do not call
// two_variables() run in the one-variable mode of a new calculator.
struct stats_entry : ::testing::Test {
    testing::test_calculator t;
    calculator& calc = t.calc;
    stats_data& data = t.calc.stats;

    void two_variables() { calc.settings.stats_var = STATS_DOUBLE_VAR; }
    void add(double v) { stats_add_value(calc, real_value(v)); }
};

TEST_F(stats_entry, TwoVariableEntryCompletesAPointWithItsY) {
    two_variables();
    add(1);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=0, y)");
    add(2);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=1, x)");
    // The 3 goes to x[1] while n stays 1, because the second point still lacks its y.
    add(3);
    EXPECT_EQ(data.n, 1);
    EXPECT_EQ(data.x[0], 1.0);
    EXPECT_EQ(data.y[0], 2.0);
    EXPECT_EQ(data.x[1], 3.0);
    EXPECT_FALSE(data.next_is_x);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=1, y)");
}

// With one variable each value is a complete point, so n rises every time and next_is_x stays
// true.
TEST_F(stats_entry, OneVariableEntryCountsEveryValue) {
    add(4);
    add(-2.5);
    EXPECT_EQ(data.n, 2);
    EXPECT_EQ(data.x[1], -2.5);
    EXPECT_TRUE(data.next_is_x);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=2)");
}

TEST_F(stats_entry, TheThousandthValueIsRefused) {
    for (int i = 0; i < STATS_MAX_POINTS; ++i) {
        add(i);
    }
    ASSERT_EQ(data.n, STATS_MAX_POINTS);
    // No box may have appeared while filling, so the one counted below belongs to the refused
    // value.
    ASSERT_TRUE(t.sys.boxes.empty());
    add(1000);
    EXPECT_EQ(data.n, STATS_MAX_POINTS);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Limit");
    EXPECT_EQ(t.sys.boxes[0].text, "Reached statistics data limit");

    // From an expression the limit is an error instead.
    EXPECT_EQ(entStats(calc, 5), 0.0);
    EXPECT_EQ(calc.errors.message.view(), "Stats Size Error");
    EXPECT_EQ(data.n, STATS_MAX_POINTS);
}

// Both refusals give a box and store nothing: the first value has an imaginary part, the second is
// real but is flagged as not being a scalar.
TEST_F(stats_entry, OnlyRealScalarsAreStored) {
    stats_add_value(calc, {1, 2});
    stats_add_value(calc, real_value(7), false);  // a list or matrix result
    EXPECT_EQ(data.n, 0);
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    for (const auto& box : t.sys.boxes) {
        EXPECT_EQ(box.caption, "Stats");
        EXPECT_EQ(box.text, "Data type can't be inserted into a stats list.");
    }
}

// A pending error blocks both ways of entry silently: neither a box nor a title update may follow.
TEST_F(stats_entry, NothingHappensWhileAnErrorIsPending) {
    raise_error(calc, ERR_DOMAIN);
    add(1);
    EXPECT_EQ(entStats(calc, 2), 0.0);
    EXPECT_EQ(data.n, 0);
    EXPECT_TRUE(t.sys.boxes.empty());
    EXPECT_TRUE(t.sys.titles.empty());
}

// entStats returns 0 whatever it stores. The 8 becomes an x and the 9 its y, so two calls make one
// point.
TEST_F(stats_entry, EntStatsStoresLikeTheDataKey) {
    two_variables();
    EXPECT_EQ(entStats(calc, 8), 0.0);
    EXPECT_EQ(entStats(calc, 9), 0.0);
    EXPECT_EQ(data.n, 1);
    EXPECT_EQ(data.y[0], 9.0);
    EXPECT_FALSE(error_pending(calc));
}

TEST_F(stats_entry, DeletingMovesLaterPointsDown) {
    two_variables();
    for (const double v : {1, 10, 2, 20, 3, 30}) {
        add(v);
    }
    add(4);  // an x waiting for its y
    // Indices count from 0 here. Removing (1, 10) moves (2, 20) and (3, 30) down one place and
    // gives up the waiting 4, so the next value is an x again.
    stats_delete(calc, 0);
    EXPECT_EQ(data.n, 2);
    EXPECT_EQ(data.x[0], 2.0);
    EXPECT_EQ(data.y[0], 20.0);
    EXPECT_EQ(data.x[1], 3.0);
    EXPECT_EQ(data.y[1], 30.0);
    EXPECT_TRUE(data.next_is_x);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=2, x)");

    // With two points left the valid indices are 0 and 1, so 2 changes nothing.
    stats_delete(calc, 2);  // no such point
    EXPECT_EQ(data.n, 2);
    stats_delete_last(calc);
    EXPECT_EQ(data.n, 1);
    stats_delete_last(calc);
    // The set is already empty at this call, which must leave n at 0 and not take it below.
    stats_delete_last(calc);
    EXPECT_EQ(data.n, 0);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=0, x)");
}

TEST_F(stats_entry, ClearingZeroesEveryStoredValue) {
    two_variables();
    add(5);
    add(6);
    // The 7 waits in x[1] with n at 1. Clearing only the first n points would leave it behind,
    // which the check of x[1] below would show.
    add(7);
    stats_clear(calc);
    EXPECT_EQ(data.n, 0);
    EXPECT_TRUE(data.next_is_x);
    EXPECT_EQ(data.x[0], 0.0);
    EXPECT_EQ(data.y[0], 0.0);
    EXPECT_EQ(data.x[1], 0.0);
    EXPECT_EQ(getStatsX(calc, 2), 0.0);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=0, x)");
}

// Slots count from 1, so slot 5 is x[4] and 999 is the last one. Writing beyond n neither raises
// the count nor changes which value is awaited, and the title is not set again.
TEST_F(stats_entry, SlotsAreReadAndWrittenWhateverTheCount) {
    add(1);
    const std::size_t titles = t.sys.titles.size();
    EXPECT_EQ(putStatsX(calc, 5, {2.5, 7}), 0.0);  // the real part is stored
    EXPECT_EQ(putStatsY(calc, 999, real_value(-4)), 0.0);
    EXPECT_EQ(getStatsX(calc, 5), 2.5);
    EXPECT_EQ(getStatsY(calc, 999), -4.0);
    EXPECT_EQ(getStatsX(calc, 1), 1.0);
    EXPECT_EQ(data.n, 1);
    EXPECT_TRUE(data.next_is_x);
    EXPECT_EQ(t.sys.titles.size(), titles);
    EXPECT_FALSE(error_pending(calc));
}

TEST_F(stats_entry, SlotIndicesOutsideOneTo999AreDomainErrors) {
    for (const double i : {0.0, 1000.0, 2.5, -1.0}) {
        // Reading and writing use separate calculators, so that the error of the read cannot pass
        // for that of the write.
        testing::test_calculator u;
        EXPECT_EQ(getStatsX(u.calc, i), 0.0);
        EXPECT_EQ(u.calc.errors.last_kind, ERR_DOMAIN) << i;
        testing::test_calculator v;
        EXPECT_EQ(putStatsY(v.calc, i, real_value(3)), 0.0);
        EXPECT_EQ(v.calc.errors.last_kind, ERR_DOMAIN) << i;
        EXPECT_EQ(v.calc.stats.y[0], 0.0);
    }
}

}  // namespace
}  // namespace vexlor
