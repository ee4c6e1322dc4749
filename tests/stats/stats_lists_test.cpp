/*
 * Checks the exchange between list variables and the x and y columns of the statistics data. Going
 * in, a list overwrites one column from the start and its length becomes the new point count; the
 * other column keeps its values, with 0 for points that are new. Coming back, the first n values
 * of a column are built as a list result, which the fixture takes over through the temporary list
 * of stack level 0. Refused transfers must raise their error and leave the data as it was.
 */
#include "stats/stats_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "listmatrix/list/list_storage.h"
#include "stats/stats_entry.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

constexpr int A = 0;  // {A}
constexpr int J = 9;  // {J}, left undefined

// The helpers fill list variables directly and read columns back as vectors, so that whole columns
// can be compared at once. calc and data refer into t, which must therefore come first.
struct stats_lists : ::testing::Test {
    testing::test_calculator t;
    calculator& calc = t.calc;
    stats_data& data = t.calc.stats;

    void two_variables() { calc.settings.stats_var = STATS_DOUBLE_VAR; }
    void add(double v) { stats_add_value(calc, real_value(v)); }

    // Writes straight into the list storage with no bounds check, so rows must fit the element
    // array. Elements after the new last row keep their old contents.
    void set_list(int index, const std::vector<calc_value>& rows) {
        list_var& l = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            l.elements[i] = rows[i];
        }
        // last_row is the index of the last element and not a count: three rows give 2, and an
        // empty vector gives -1.
        l.last_row = static_cast<int>(rows.size()) - 1;
        l.defined = true;
    }
    void set_real_list(int index, const std::vector<double>& rows) {
        std::vector<calc_value> values;
        for (const double r : rows) {
            values.push_back(real_value(r));
        }
        set_list(index, values);
    }

    // The list built in list_result, through the hand-over of stack level 0.
    std::vector<calc_value> list_result() {
        // An error from the conversion is reported here, before the hand-over could hide where it
        // came from.
        EXPECT_FALSE(error_pending(calc)) << error_message(calc.errors.last_kind);
        // Call this straight after XtoList or YtoList: it completes the list they have built and
        // expects a reference to temporary list 0, which is read next.
        EXPECT_EQ(finish_list_result(calc, 0), list_temp_ref(0));
        const list_var& l = calc.listmatrix.lists.temp_lists[0];
        if (!l.defined) {
            return {};
        }
        // last_row is inclusive, hence the + 1 for the end of the range.
        return {l.elements.begin(), l.elements.begin() + l.last_row + 1};
    }

    // Both columns are cut at n, so a waiting x does not appear in them.
    std::vector<double> xs() const { return {data.x.begin(), data.x.begin() + data.n}; }
    std::vector<double> ys() const { return {data.y.begin(), data.y.begin() + data.n}; }

    // Returns the pending kind, or -1 for none, and clears it so that the next table row starts
    // without an error.
    int take_error() {
        const int kind = error_pending(calc) ? calc.errors.last_kind : -1;
        clear_error(calc);
        return kind;
    }
};

TEST_F(stats_lists, ListsBecomeColumnsAndComeBack) {
    two_variables();
    set_real_list(A, {1.0, 2.0, 3.0});
    EXPECT_EQ(listToX(calc, A), 0.0);
    EXPECT_EQ(xs(), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(ys(), (std::vector<double>{0.0, 0.0, 0.0}));  // new points get y = 0
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=3, x)");

    // One element more than there are points: n grows from 3 to 4 through the y column this time.
    set_real_list(A, {10.0, 20.0, 30.0, 40.0});
    EXPECT_EQ(listToY(calc, A), 0.0);
    EXPECT_EQ(xs(), (std::vector<double>{1.0, 2.0, 3.0, 0.0}));  // the fourth point's x is 0
    EXPECT_EQ(ys(), (std::vector<double>{10.0, 20.0, 30.0, 40.0}));

    XtoList(calc);
    EXPECT_EQ(list_result(), (std::vector<calc_value>{real_value(1), real_value(2), real_value(3), real_value(0)}));
    YtoList(calc);
    EXPECT_EQ(list_result(), (std::vector<calc_value>{real_value(10), real_value(20), real_value(30), real_value(40)}));

    // A shorter list shrinks the count and leaves the other column's values.
    set_real_list(A, {-5.0});
    listToX(calc, A);
    EXPECT_EQ(xs(), (std::vector<double>{-5.0}));
    EXPECT_EQ(ys(), (std::vector<double>{10.0}));
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=1, x)");
}

TEST_F(stats_lists, AHalfEnteredPointIsGivenUp) {
    two_variables();
    add(1);
    add(2);
    add(3);  // x of the second point, its y still awaited
    ASSERT_FALSE(data.next_is_x);
    set_real_list(A, {7.0, 8.0});
    listToX(calc, A);
    // Before the transfer the data held the point (1, 2) and a waiting 3 in x[1]. The list
    // replaces both x values and sets n to 2; y[0] stays 2, and y[1] is filled with 0 because the
    // second point never got its y.
    EXPECT_EQ(xs(), (std::vector<double>{7.0, 8.0}));
    EXPECT_EQ(ys(), (std::vector<double>{2.0, 0.0}));
    EXPECT_TRUE(data.next_is_x);
    add(9);  // the x of a third point, not the y of the second
    EXPECT_EQ(data.x[2], 9.0);
    EXPECT_EQ(data.y[1], 0.0);
    EXPECT_EQ(t.sys.last_title(), "Vexlor (n=2, y)");
}

// A list of 999 elements takes up the whole data set, so one more value is an error, and the way
// back must return the full length.
TEST_F(stats_lists, AFullListFillsTheDataSet) {
    set_real_list(A, std::vector<double>(999, 1.5));
    listToX(calc, A);
    EXPECT_EQ(data.n, STATS_MAX_POINTS);
    entStats(calc, 2.0);
    EXPECT_EQ(take_error(), ERR_STATS_SIZE);
    XtoList(calc);
    EXPECT_EQ(list_result().size(), 999U);
}

TEST_F(stats_lists, RefusalsLeaveTheDataAlone) {
    add(4);
    add(5);
    const std::vector<double> before = xs();
    // The second element is 2 + i, so this list is refused although its first element is real.
    set_list(A, {{1.0, 0.0}, {2.0, 1.0}});
    struct row {
        double (*fn)(calculator&, int);
        int ref;
        bool two_var;
        int error;
    };
    const row cases[] = {
        {listToX, A, false, ERR_DATA_TYPE},
        {listToY, A, true, ERR_DATA_TYPE},
        {listToX, J, false, ERR_LIST_SIZE_NOT_DEFINED},
        {listToY, J, true, ERR_LIST_SIZE_NOT_DEFINED},
    };
    for (const row& c : cases) {
        // The listToY rows need two-variable mode, since otherwise the mode error tested further
        // down would come instead of the error of the list.
        calc.settings.stats_var = c.two_var ? STATS_DOUBLE_VAR : STATS_SINGLE_VAR;
        c.fn(calc, c.ref);
        EXPECT_EQ(take_error(), c.error);
        EXPECT_EQ(xs(), before);
    }
    calc.settings.stats_var = STATS_SINGLE_VAR;
    // The list is now valid and real, which leaves the one-variable mode as the only reason for
    // the refusal.
    set_real_list(A, {1.0});
    listToY(calc, A);
    EXPECT_EQ(take_error(), ERR_NOT_2_VARIABLE_STATS);
    EXPECT_EQ(xs(), before);
    EXPECT_EQ(data.y[0], 0.0);
}

// An empty set gives a different error for each column. The y column also counts as missing in
// one-variable mode, even when a point is stored.
TEST_F(stats_lists, ReadingNeedsData) {
    const struct {
        bool two_var;
        bool with_point;
        void (*fn)(calculator&);
        int error;
    } cases[] = {
        {false, false, XtoList, ERR_NO_STATS_DATA},
        {true, false, XtoList, ERR_NO_STATS_DATA},
        {true, false, YtoList, ERR_NO_STATS_Y_DATA},
        {false, true, YtoList, ERR_NO_STATS_Y_DATA},
    };
    for (const auto& c : cases) {
        stats_clear(calc);
        calc.settings.stats_var = c.two_var ? STATS_DOUBLE_VAR : STATS_SINGLE_VAR;
        if (c.with_point) {
            // This runs only for the one-variable row, where a single value makes a complete
            // point. With two variables it would leave just a waiting x and n at 0.
            add(1);
        }
        c.fn(calc);
        EXPECT_EQ(take_error(), c.error);
    }
}

}  // namespace
}  // namespace vexlor
