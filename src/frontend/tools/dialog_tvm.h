#pragma once
// "Time Value of Money Solver" (dialog 206) and its "Amortization Schedule"
// (dialog 209). The seven boxes show the TVM set (calc.tools.tvm) in the
// Fixed format with 2 decimals, "Error" for the undefined value; every
// button but Cancel first reads them back, keeping a value whose text is no
// number.

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int TVM_DIALOG = 206;
inline constexpr int TVM_N_ID = 1129;
inline constexpr int TVM_I_PCT_ID = 1132;
inline constexpr int TVM_PV_ID = 1078;
inline constexpr int TVM_PMT_ID = 1016;
inline constexpr int TVM_FV_ID = 1079;
inline constexpr int TVM_P_Y_ID = 1017;
inline constexpr int TVM_C_Y_ID = 1080;
inline constexpr int TVM_TIMING_ID = 1133;   // "PMT @": 0 End, 1 Begin
inline constexpr int TVM_SOLVE_N_ID = 1124;  // ... 1128 "Solve FV", in the order N, I%, PV, PMT, FV
inline constexpr int TVM_SOLVE_I_PCT_ID = 1125;
inline constexpr int TVM_SOLVE_PV_ID = 1126;
inline constexpr int TVM_SOLVE_PMT_ID = 1127;
inline constexpr int TVM_SOLVE_FV_ID = 1128;
inline constexpr int TVM_SCHEDULE_ID = 1107;
inline constexpr int TVM_DEFAULTS_ID = 1140;

inline constexpr int AMORTIZATION_DIALOG = 209;
inline constexpr int AMORTIZATION_LIST_ID = 1138;

// A value as its box shows it: Fixed with 2 decimals (with the calculator's
// decimal mark), "Error" for the undefined value.
std::string tvm_box_text(const calculator& calc, double value);

// A box's text as a number: with the comma decimal mark "," reads as ".";
// leading blanks and a sign are allowed, nothing may follow the number and
// it must be finite. The empty text reads as 0. Nothing when the text is no
// number.
std::optional<double> read_tvm_box(const calculator& calc, std::string_view text);

// Runs dialog 206 (and 209 from it) until "Exit" or Cancel.
void run_tvm_dialog(calculator& calc);

const dialog_template& tvm_template();
const dialog_template& amortization_template();

}  // namespace vexlor
