#pragma once
// The opcodes of the calculus functions.

namespace vexlor {

inline constexpr int OP_FN_INT = 149;
inline constexpr int OP_FN_DERIV = 150;
inline constexpr int OP_FN_MIN = 151;
inline constexpr int OP_FN_MAX = 152;
inline constexpr int OP_FN_EVAL = 153;
inline constexpr int OP_SEQ = 154;
inline constexpr int OP_FN_ROOT = 155;
inline constexpr int OP_SUMM = 156;
inline constexpr int OP_PROD = 157;
// The one-argument forms a plot calculation evaluates over the plot's range.
inline constexpr int OP_PLOT_FN_MIN = 180;
inline constexpr int OP_PLOT_FN_MAX = 181;
inline constexpr int OP_PLOT_FN_ROOT = 182;
inline constexpr int OP_PLOT_FN_DERIV = 183;

inline constexpr bool is_plot_form(int opcode) { return opcode >= OP_PLOT_FN_MIN && opcode <= OP_PLOT_FN_DERIV; }

}  // namespace vexlor
