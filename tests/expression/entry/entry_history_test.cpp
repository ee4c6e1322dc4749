/*
 * Covers the list of executed lines: what is stored, how entries come back into the entry line,
 * and how the line becomes a plot function. Entries get in by running execute_entry on a line,
 * oldest at index 0, and are read back through recall, insertion or the history array itself.
 * Recall leaves the line done, while insertion leaves it in editing.
 */
#include "expression/entry/entry_history.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "entry_fixture.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/result_line_text.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::line_keys;
using testing::set_line;
using testing::test_calculator;

// Indexed by digit value, so numbered() does not depend on the digit key codes being consecutive.
constexpr key_code DIGITS[] = {K0, K1, K2, K3, K4, K5, K6, K7, K8, K9};

// The expression "n+1" for n = 0..99 (two digits from 10 on).
std::vector<key_code> numbered(int n) {
    std::vector<key_code> k;
    if (n >= 10) {
        k.push_back(DIGITS[n / 10]);
    }
    k.push_back(DIGITS[n % 10]);
    k.push_back(PLUS);
    k.push_back(K1);
    return k;
}

std::vector<key_code> history_keys(const calculator& calc, int index) {
    // The index is not checked here, so callers must stay below history_count.
    const auto v = calc.entry.history.entries[static_cast<std::size_t>(index)].view();
    return {v.begin(), v.end()};
}

void execute_line(calculator& calc, const std::vector<key_code>& k) {
    set_line(calc, k);
    execute_entry(calc);
}

TEST(EntryHistory, KeepsTheTwentyNewestDistinctEntries) {
    test_calculator t;
    // One line more than the limit: n runs from 0 to 20, so 0+1 falls out and each later entry
    // moves down one index, with 20+1 ending at 19.
    for (int n = 0; n < 21; ++n) {
        execute_line(t.calc, numbered(n));
    }
    ASSERT_EQ(history_count(t.calc), HISTORY_LIMIT);
    EXPECT_EQ(history_keys(t.calc, 0), numbered(1));  // the first entry was dropped
    EXPECT_EQ(history_keys(t.calc, 19), numbered(20));

    // The same entry again is stored once; a different one in between is not
    // a repetition.
    test_calculator r;
    // A new line is compared with the newest entry alone. Running 1+1 twice gives one entry, but
    // 1+1, 2+1, 1+1 gives three.
    execute_line(r.calc, numbered(1));
    execute_line(r.calc, numbered(1));
    EXPECT_EQ(history_count(r.calc), 1);
    execute_line(r.calc, numbered(2));
    execute_line(r.calc, numbered(1));
    EXPECT_EQ(history_count(r.calc), 3);
}

TEST(EntryHistory, AnEmptyLineOrAProgramInputIsNotKept) {
    test_calculator t;
    execute_line(t.calc, {});
    EXPECT_EQ(history_count(t.calc), 0);
    // While a program waits, the executed line is an answer to its prompt, not an expression to
    // recall later.
    t.calc.errors.program_waiting_for_input = true;
    execute_line(t.calc, numbered(3));
    EXPECT_EQ(history_count(t.calc), 0);
    // A line that compiles but does not parse is kept, so it can be mended.
    t.calc.errors.program_waiting_for_input = false;
    execute_line(t.calc, {K1, PLUS});
    EXPECT_EQ(history_count(t.calc), 1);
}

TEST(EntryHistory, RecallReplacesTheLineOrInsertsAtTheCursor) {
    test_calculator t;
    for (int n = 0; n < 3; ++n) {
        execute_line(t.calc, numbered(n));
    }
    // Entry 0 is the oldest.
    ASSERT_TRUE(recall_history_entry(t.calc, 0));
    EXPECT_EQ(line_keys(t.calc), numbered(0));
    EXPECT_EQ(t.calc.entry.line.cursor, 3);
    EXPECT_TRUE(t.calc.entry.line.entry_done);
    ASSERT_TRUE(recall_history_entry(t.calc, 2));
    EXPECT_EQ(line_keys(t.calc), numbered(2));
    EXPECT_FALSE(recall_history_entry(t.calc, 3));
    EXPECT_FALSE(recall_history_entry(t.calc, -1));

    // Cursor 2 lies between times and 9. Entry 1 is 1+1, three keys, so the cursor ends at 2 + 3 =
    // 5, just behind the inserted keys.
    set_line(t.calc, {K7, TIMES, K9}, 2);
    raise_error(t.calc, ERR_DOMAIN);
    ASSERT_TRUE(insert_history_entry(t.calc, 1));
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{K7, TIMES, K1, PLUS, K1, K9}));
    EXPECT_EQ(t.calc.entry.line.cursor, 5);
    EXPECT_FALSE(t.calc.entry.line.entry_done);
    EXPECT_FALSE(error_pending(t.calc));

    // Reaching 100 keys is refused and changes nothing.
    set_line(t.calc, std::vector<key_code>(97, K1), 5);
    // Here 97 + 3 would make 100 keys; the checks after it make sure that no part of the entry
    // went in.
    EXPECT_FALSE(insert_history_entry(t.calc, 1));
    EXPECT_EQ(t.calc.entry.line.count, 97);
    EXPECT_EQ(t.calc.entry.line.cursor, 5);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Limit");
    // Now 96 + 3 = 99 is accepted. That is one key short of the 100 that insert_key can fill.
    set_line(t.calc, std::vector<key_code>(96, K1), 5);
    EXPECT_TRUE(insert_history_entry(t.calc, 1));
    EXPECT_EQ(t.calc.entry.line.count, 99);

    clear_history(t.calc);
    EXPECT_EQ(history_count(t.calc), 0);
    EXPECT_FALSE(recall_history_entry(t.calc, 0));
}

TEST(EntryHistory, StoresTheLineAsTheFirstFreePlotFunctionOfTheType) {
    test_calculator t;
    t.calc.settings.plot.type = PLOT_POLAR;
    // Polar functions use slots 6 to 11 of the shared plot array, so with 6 taken the first free
    // one is 7.
    t.calc.functions.plot[6].count = 1;  // R1 is taken
    set_line(t.calc, {RECALL_X, TIMES, K2});
    // Cleared beforehand, so that the check below sees the flag set by the store.
    t.calc.settings.plot.replot_needed = false;
    EXPECT_EQ(store_entry_as_plot_function(t.calc), 7);
    const stored_function& f = t.calc.functions.plot[7];
    EXPECT_EQ(std::vector<key_code>(f.keys.begin(), f.keys.begin() + f.count), line_keys(t.calc));
    EXPECT_TRUE(t.calc.settings.plot.replot_needed);
    EXPECT_EQ(history_count(t.calc), 1);

    // With all six polar slots filled there is nowhere to store, and the call answers -1 instead
    // of overwriting one.
    for (int n = 6; n < 12; ++n) {
        t.calc.functions.plot[static_cast<std::size_t>(n)].count = 1;
    }
    EXPECT_EQ(store_entry_as_plot_function(t.calc), -1);
    // Slot 0 is free for the new type, so this refusal comes from the empty line, and the slot
    // must stay undefined.
    set_line(t.calc, {});
    t.calc.settings.plot.type = PLOT_FUNCTION;
    EXPECT_EQ(store_entry_as_plot_function(t.calc), -1);
    EXPECT_FALSE(t.calc.functions.plot[0].defined());
}

}  // namespace
}  // namespace vexlor
