/*
 * Runs the solver window and its payment table over one shared set of values, calc.tools.tvm. An
 * action button first carries the box texts into that set, then works on the set: it solves for
 * one unknown, opens the table or closes the window. A solved value goes back into the set and
 * into its box. Box, value, solve button and unknown are matched by index alone, so the orders of
 * box_ids, solve_ids, values_of and tvm_unknown must agree.
 */
#include "frontend/tools/dialog_tvm.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "core/calculator.h"
#include "core/value.h"
#include "format/format_number.h"
#include "tools/tvm/tvm.h"

namespace vexlor {

namespace {

// The boxes in reading order, with the values they hold.
inline constexpr std::array<int, 7> box_ids{TVM_N_ID,  TVM_I_PCT_ID, TVM_PV_ID, TVM_PMT_ID,
                                            TVM_FV_ID, TVM_P_Y_ID,   TVM_C_Y_ID};
// Entry i solves for the value in box i: TVM_SOLVE_PV_ID is entry 2, like TVM_PV_ID in box_ids and
// pv in values_of. Entries 5 and 6 of box_ids, P/Y and C/Y, have no solve button.
inline constexpr std::array<int, 5> solve_ids{TVM_SOLVE_N_ID, TVM_SOLVE_I_PCT_ID, TVM_SOLVE_PV_ID, TVM_SOLVE_PMT_ID,
                                              TVM_SOLVE_FV_ID};

// The 10-unit text starts 2 units below the top of the 12-unit box in its row, so both end at y +
// 12.
constexpr dialog_control label(int id, std::string_view text, int y) {
    return {control_kind::STATIC_TEXT, id, text, 4, y + 2, 22, 10, STYLE_NONE};
}
constexpr dialog_control equals(int id, int y) {
    return {control_kind::STATIC_TEXT, id, "=", 28, y + 2, 6, 10, STYLE_NONE};
}
constexpr dialog_control box(int id, int y) { return {control_kind::EDIT, id, "", 36, y, 60, 12, STYLE_NONE}; }
constexpr dialog_control button(int id, std::string_view text, int y) {
    return {control_kind::BUTTON, id, text, 100, y, 46, 13, STYLE_NONE};
}

inline constexpr std::array<dialog_control, 31> controls{{
    label(4001, "N", 4),
    equals(4011, 4),
    box(TVM_N_ID, 4),
    label(4002, "I%", 20),
    equals(4012, 20),
    box(TVM_I_PCT_ID, 20),
    label(4003, "PV", 36),
    equals(4013, 36),
    box(TVM_PV_ID, 36),
    label(4004, "PMT", 52),
    equals(4014, 52),
    box(TVM_PMT_ID, 52),
    label(4005, "FV", 68),
    equals(4015, 68),
    box(TVM_FV_ID, 68),
    label(4006, "P/Y", 84),
    equals(4016, 84),
    box(TVM_P_Y_ID, 84),
    label(4007, "C/Y", 100),
    equals(4017, 100),
    box(TVM_C_Y_ID, 100),
    {control_kind::STATIC_TEXT, 4008, "PMT @", 4, 118, 30, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, TVM_TIMING_ID, "", 36, 116, 60, 40, STYLE_NONE},
    button(TVM_SOLVE_N_ID, "Solve N", 4),
    button(TVM_SOLVE_I_PCT_ID, "Solve I%", 20),
    button(TVM_SOLVE_PV_ID, "Solve PV", 36),
    button(TVM_SOLVE_PMT_ID, "Solve PMT", 52),
    button(TVM_SOLVE_FV_ID, "Solve FV", 68),
    button(TVM_DEFAULTS_ID, "Defaults", 100),
    {control_kind::BUTTON, TVM_SCHEDULE_ID, "Amortization Schedule", 4, 136, 92, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "Exit", 100, 136, 46, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template layout{TVM_DIALOG, "Time Value of Money Solver", 150, 154, controls};

inline constexpr std::array<dialog_control, 2> schedule_controls{{
    {control_kind::LIST_VIEW, AMORTIZATION_LIST_ID, "", 4, 4, 142, 130, STYLE_FULL_ROW_SELECT},
    {control_kind::BUTTON, DIALOG_OK, "Back to TVM Solver", 35, 138, 80, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template schedule_layout{AMORTIZATION_DIALOG, "Amortization Schedule", 150, 156,
                                                 schedule_controls};

inline constexpr std::array<list_column, 4> schedule_columns{{
    {"#", 30},
    {"Principal", 56},
    {"Interest", 56},
    {"Balance", 90},
}};

// Pointers into s in the order of box_ids. Writing through one changes the set itself, and they
// are valid only while s lives.
std::array<double*, 7> values_of(tvm_set& s) { return {&s.n, &s.i_pct, &s.pv, &s.pmt, &s.fv, &s.p_y, &s.c_y}; }

class schedule_procedure final : public dialog_procedure {
public:
    explicit schedule_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        dialog.set_columns(AMORTIZATION_LIST_ID, schedule_columns);
        const tvm_set& s = calc_.tools.tvm;
        double balance = s.pv;
        // A term of 12 gives the rows numbered 1 to 12. show_schedule opens this dialog only after
        // tvm_schedule_check has raised no objection to the set.
        for (int k = 0; k < s.n; ++k) {
            const tvm_schedule_row row = tvm_schedule_step(calc_, s, k, balance);
            const std::string number = std::to_string(k + 1);
            const std::string principal = tvm_box_text(calc_, row.principal);
            const std::string interest = tvm_box_text(calc_, row.interest);
            const std::string shown_balance = tvm_box_text(calc_, row.balance);
            const std::array<std::string_view, 4> cells{number, principal, interest, shown_balance};
            dialog.add_row(AMORTIZATION_LIST_ID, cells);
        }
    }

private:
    calculator& calc_;
};

class tvm_procedure final : public dialog_procedure {
public:
    explicit tvm_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        dialog.add_item(TVM_TIMING_ID, "End");
        dialog.add_item(TVM_TIMING_ID, "Begin");
        dialog.select_item(TVM_TIMING_ID, calc_.tools.tvm.pmt_at_begin ? 1 : 0);
        show_all(dialog);
    }

    // Cancel leaves before the boxes are read, so text typed since the last action is dropped;
    // values stored by earlier actions stay in the set.
    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
            return;
        }
        // Only the window is reset here: End, five zeros, and 1 for P/Y and C/Y. The read_all
        // below then stores these texts in the set, so this block must come before it.
        if (id == TVM_DEFAULTS_ID) {
            dialog.select_item(TVM_TIMING_ID, 0);
            for (std::size_t i = 0; i < box_ids.size(); ++i) {
                dialog.set_text(box_ids[i], tvm_box_text(calc_, i < 5 ? 0.0 : 1.0));
            }
        }
        // Stays at end() for an id that is no solve button; otherwise its distance from begin() is
        // the index of the unknown.
        const auto solve = std::find(solve_ids.begin(), solve_ids.end(), id);
        const bool is_action =
            id == DIALOG_OK || id == TVM_DEFAULTS_ID || id == TVM_SCHEDULE_ID || solve != solve_ids.end();
        if (!is_action) {
            return;
        }
        // Must precede every action below, since solving, the schedule and the values kept after
        // Exit all rely on the set and not on the box texts.
        read_all(dialog);
        if (id == DIALOG_OK) {
            dialog.end_dialog(DIALOG_OK);
        } else if (id == TVM_SCHEDULE_ID) {
            show_schedule();
        } else if (solve != solve_ids.end()) {
            const auto unknown = static_cast<std::size_t>(solve - solve_ids.begin());
            // Only the I% solve disables its button and marks the system busy; both are undone
            // right after tvm_solve returns.
            if (id == TVM_SOLVE_I_PCT_ID) {
                dialog.set_enabled(TVM_SOLVE_I_PCT_ID, false);
                calc_.system().set_busy(true);
            }
            const double x = tvm_solve(calc_, static_cast<tvm_unknown>(unknown));
            if (id == TVM_SOLVE_I_PCT_ID) {
                calc_.system().set_busy(false);
                dialog.set_enabled(TVM_SOLVE_I_PCT_ID, true);
            }
            *values_of(calc_.tools.tvm)[unknown] = x;
            // The set holds x in full while the box shows 2 decimals. The next action reads the
            // box back, so a solved 12.3456 shown as 12.35 is then stored as 12.35.
            dialog.set_text(box_ids[unknown], tvm_box_text(calc_, x));
        }
    }

private:
    void show_all(dialog_context& dialog) {
        const std::array<double*, 7> values = values_of(calc_.tools.tvm);
        for (std::size_t i = 0; i < box_ids.size(); ++i) {
            dialog.set_text(box_ids[i], tvm_box_text(calc_, *values[i]));
        }
    }

    // Every box into the set (a text that is no number keeps the value),
    // the payment timing, and every box shown again.
    void read_all(dialog_context& dialog) {
        const std::array<double*, 7> values = values_of(calc_.tools.tvm);
        for (std::size_t i = 0; i < box_ids.size(); ++i) {
            // The text "Error" does not parse, so an undefined value survives being read back.
            if (const std::optional<double> x = read_tvm_box(calc_, dialog.text(box_ids[i]))) {
                *values[i] = *x;
            }
        }
        // Item 1 is "Begin", as added in on_init; every other result counts as payment at the end.
        calc_.tools.tvm.pmt_at_begin = dialog.selected_item(TVM_TIMING_ID) == 1;
        show_all(dialog);
    }

    // A refused set is explained in a message box and the schedule is not opened; the solver
    // window stays open either way.
    void show_schedule() {
        const tvm_schedule_refusal refusal = tvm_schedule_check(calc_.tools.tvm);
        if (refusal != tvm_schedule_refusal::NONE) {
            calc_.system().message_box("Amortization Schedule", tvm_schedule_message(refusal), box_icon::WARNING);
            return;
        }
        schedule_procedure schedule(calc_);
        calc_.system().run_dialog(schedule_layout, schedule);
    }

    calculator& calc_;
};

}  // namespace

std::string tvm_box_text(const calculator& calc, double value) {
    if (value == UNDEFINED_VALUE) {
        return "Error";
    }
    return std::string(format_number(calc.settings, value, FIX, 2, false).view());
}

// Normalises the decimal mark, skips leading blanks and one plus sign, then lets std::from_chars
// judge the rest. Callers treat an empty result as "keep the old value", which differs from the 0
// returned for an empty text.
std::optional<double> read_tvm_box(const calculator& calc, std::string_view text) {
    std::string s(text);
    // "1,5" becomes "1.5" here. With the other mark the comma stays and stops the parse, so "1,5"
    // is then no number.
    if (calc.settings.mark == COMMA_POINT) {
        std::replace(s.begin(), s.end(), ',', '.');
    }
    // Tested before blanks are skipped: a text of blanks alone is not empty, fails to parse and
    // yields nothing.
    if (s.empty()) {
        return 0.0;
    }
    std::size_t at = 0;
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])) != 0) {
        ++at;
    }
    // std::from_chars accepts a minus but no plus, so the plus is skipped here. In "+-5" it is
    // left in place, which makes the parse fail instead of reading -5.
    if (at < s.size() && s[at] == '+' && (at + 1 >= s.size() || s[at + 1] != '-')) {
        ++at;
    }
    double value = 0.0;
    const char* const end = s.data() + s.size();
    const auto [stop, status] = std::from_chars(s.data() + at, end, value, std::chars_format::general);
    // Rejects text with anything after the number, such as "12x" or a trailing blank, and values
    // out of range such as "1e400". The finite test is needed because std::from_chars also accepts
    // "inf" and "nan".
    if (status != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

const dialog_template& tvm_template() { return layout; }
const dialog_template& amortization_template() { return schedule_layout; }

void run_tvm_dialog(calculator& calc) {
    tvm_procedure procedure(calc);
    calc.system().run_dialog(layout, procedure);
}

}  // namespace vexlor
