// The TVM solver's dialog: showing and reading the boxes, the solve
// buttons, Defaults and the amortization schedule.

#include "frontend/tools/dialog_tvm.h"

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/value.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Google Test builds a fresh fixture for each test, so a test starts from an untouched calculator
// and may change its values freely.
class tvm_dialog : public ::testing::Test {
protected:
    testing::test_calculator t;
    // The stored values, not a copy: tests set them up before a dialog opens and look at what the
    // dialog left in them.
    tvm_set& set() { return t.calc.tools.tvm; }
    // The text a box showed when the dialog ended.
    std::string box(int id, std::size_t dialog_from_end = 1) {
        // Counts back from the newest dialog, which is 1; the argument must lie between 1 and the
        // number of recorded dialogs, or the index falls outside the list.
        return t.sys.dialogs[t.sys.dialogs.size() - dialog_from_end].control(id, true)->text;
    }
};

TEST_F(tvm_dialog, boxes_show_two_decimals_and_error) {
    struct shown {
        double value;
        const char* text;
    };
    // Besides plain rounding, these cover a value too large for plain digits, a small negative
    // that rounds to zero but keeps its sign, and the undefined marker, which becomes a word.
    const shown cases[] = {{1234.5, "1234.50"}, {2e9, "2.00e9"}, {-0.004, "-0.00"}, {UNDEFINED_VALUE, "Error"}};
    for (const shown& c : cases) {
        EXPECT_EQ(tvm_box_text(t.calc, c.value), c.text);
    }
    // The decimal mark is a setting that both directions follow, so a box written with a comma can
    // be read back.
    t.calc.settings.mark = COMMA_POINT;
    EXPECT_EQ(tvm_box_text(t.calc, 1234.5), "1234,50");
    EXPECT_EQ(read_tvm_box(t.calc, "12,5"), std::optional<double>(12.5));
}

TEST_F(tvm_dialog, boxes_read_numbers_only) {
    struct read_case {
        const char* text;
        std::optional<double> value;
    };
    // An empty box counts as 0, but one holding just blanks is no number. Leading blanks are
    // skipped while a trailing one refuses the text, and 1e999 is refused because it overflows a
    // double.
    const read_case cases[] = {
        {"", 0.0},     {"  -12.5", -12.5}, {"+3", 3.0}, {"1e3", 1000.0}, {"12abc", {}}, {"12 ", {}},
        {"Error", {}}, {"1e999", {}},      {"inf", {}}, {"nan", {}},     {"   ", {}},   {"--1", {}},
    };
    for (const read_case& c : cases) {
        EXPECT_EQ(read_tvm_box(t.calc, c.text), c.value) << c.text;
    }
}

TEST_F(tvm_dialog, solving_a_loan_uses_the_shown_rounded_payment) {
    // At 6 / 12 = 0.5 % a month over 360 months the exact payment is about -599.5505. The second
    // solve starts from the -599.55 in the box, and the rate it finds still rounds to 6.00.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG)
                           .type(TVM_N_ID, "360")
                           .type(TVM_I_PCT_ID, "6")
                           .type(TVM_PV_ID, "100000")
                           .type(TVM_FV_ID, "0")
                           .type(TVM_P_Y_ID, "12")
                           .type(TVM_C_Y_ID, "12")
                           .click(TVM_SOLVE_PMT_ID)
                           .type(TVM_I_PCT_ID, "")
                           .click(TVM_SOLVE_I_PCT_ID)
                           .ok());
    run_tvm_dialog(t.calc);
    EXPECT_EQ(box(TVM_PMT_ID), "-599.55");
    EXPECT_EQ(box(TVM_I_PCT_ID), "6.00");
    EXPECT_DOUBLE_EQ(set().pmt, -599.55);  // read back from its box before the rate was solved
    EXPECT_TRUE(t.sys.dialogs.back().control(TVM_SOLVE_I_PCT_ID, true)->enabled);
    EXPECT_FALSE(error_pending(t.calc));
}

TEST_F(tvm_dialog, a_failed_solve_shows_error_and_keeps_it_until_a_number_is_typed) {
    set().n = 10;
    set().pv = 1000;
    set().fv = 1000;
    // Both amounts have the same sign and the test sets no payment, so no rate can balance them.
    // The second click then has to work with that undefined rate.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG).click(TVM_SOLVE_I_PCT_ID).click(TVM_SOLVE_N_ID).ok());
    run_tvm_dialog(t.calc);
    EXPECT_EQ(box(TVM_I_PCT_ID), "Error");
    // The marker compares equal to itself, so it is not a NaN and a plain equality test finds it.
    EXPECT_EQ(set().i_pct, UNDEFINED_VALUE);
    EXPECT_EQ(box(TVM_N_ID), "Error");  // the rate is undefined too
    // The dialog opens on the stored values, with the rate still undefined. Text that is no number
    // leaves the old amount alone, while the typed 5 replaces the marker.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG).type(TVM_PV_ID, "12abc").type(TVM_I_PCT_ID, "5").ok());
    run_tvm_dialog(t.calc);
    EXPECT_EQ(box(TVM_PV_ID), "1000.00");
    EXPECT_DOUBLE_EQ(set().i_pct, 5.0);
}

TEST_F(tvm_dialog, defaults_and_cancel) {
    set().n = 5;
    set().pmt_at_begin = true;
    // Defaults reaches the stored values at once: they are checked below although the dialog is
    // never confirmed.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG).click(TVM_DEFAULTS_ID));  // then Escape
    run_tvm_dialog(t.calc);
    for (const int id : {TVM_N_ID, TVM_I_PCT_ID, TVM_PV_ID, TVM_PMT_ID, TVM_FV_ID}) {
        EXPECT_EQ(box(id), "0.00");
    }
    EXPECT_EQ(box(TVM_P_Y_ID), "1.00");
    EXPECT_EQ(box(TVM_C_Y_ID), "1.00");
    // Selection 0 goes with pmt_at_begin being false.
    EXPECT_EQ(t.sys.dialogs.back().control(TVM_TIMING_ID, true)->selection, 0);
    EXPECT_FALSE(set().pmt_at_begin);
    EXPECT_EQ(set().n, 0.0);
    // Escape reads nothing.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG).type(TVM_N_ID, "7"));
    run_tvm_dialog(t.calc);
    EXPECT_EQ(set().n, 0.0);
}

// A part period gets a row of its own, so 12.5 periods make 13 rows. In the first row 1000 at 12 /
// 12 = 1 % gives 10 interest; the other 90 of the payment of 100 lowers the balance to 910.
TEST_F(tvm_dialog, the_schedule_lists_one_row_per_period) {
    set().pv = 1000;
    set().pmt = -100;
    set().i_pct = 12;
    set().p_y = 12;
    set().n = 12.5;
    // The schedule opens from inside the first dialog, so its script is queued second. It also
    // ends first, which is why it is found at index 0 of the record below.
    t.sys.queue_dialog(dialog_script(TVM_DIALOG).click(TVM_SCHEDULE_ID).ok());
    t.sys.queue_dialog(dialog_script(AMORTIZATION_DIALOG).ok());
    run_tvm_dialog(t.calc);
    ASSERT_EQ(t.sys.dialogs.size(), 2U);
    const scripted_control* list = t.sys.dialogs[0].control(AMORTIZATION_LIST_ID);
    ASSERT_EQ(list->row_count(), 13);
    EXPECT_EQ(list->rows[0], (std::vector<std::string>{"1", "-90.00", "-10.00", "910.00"}));
    EXPECT_EQ(list->column_titles, (std::vector<std::string>{"#", "Principal", "Interest", "Balance"}));
    EXPECT_EQ(list->column_widths, (std::vector<int>{30, 56, 56, 90}));
    EXPECT_EQ(t.sys.dialogs[0].caption, "Amortization Schedule");
}

TEST_F(tvm_dialog, the_schedule_refuses_with_its_messages) {
    set().n = 12;
    set().p_y = 0;
    // P/Y stays 0 for both clicks, yet the second message is about N: the check on N comes before
    // the one on P/Y. 2001 is the first whole number over the limit.
    t.sys.queue_dialog(
        dialog_script(TVM_DIALOG).click(TVM_SCHEDULE_ID).type(TVM_N_ID, "2001").click(TVM_SCHEDULE_ID).ok());
    run_tvm_dialog(t.calc);
    ASSERT_EQ(t.sys.boxes.size(), 2U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Amortization Schedule");
    EXPECT_EQ(t.sys.boxes[0].text, "Can't create schedule due to the TVM P/Y value being equal to 0.");
    EXPECT_EQ(t.sys.boxes[1].text, "Can't create schedule due to the TVM N value being greater than 2000.");
    // Only the solver's own dialog is on record; neither refusal opened a schedule.
    EXPECT_EQ(t.sys.dialogs.size(), 1U);
}

}  // namespace
}  // namespace vexlor
