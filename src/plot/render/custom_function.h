#pragma once
// The evaluation of one plot function at given argument values, used by
// every plot: begin compiles the function once and saves what evaluating
// it could change (the error state, Ans and the result kind, the 95 scalar
// variables, the list and matrix answers); evaluate stores the arguments into the function's variables
// and runs the compiled list through the evaluator, allocating nothing; end
// puts everything back, so plotting never changes Ans, the variables or the
// error state.

#include <cstdint>
#include <string_view>

namespace vexlor {

struct calculator;

inline constexpr std::string_view CUSTOM_FUNCTION_BUG_CAPTION = "Bug (custom_function)";
inline constexpr std::string_view UNDEFINED_PLOT_TYPE_TEXT = "Undefined Plot Type";
inline constexpr std::string_view UNDEFINED_PLOT_FUNCTION_TYPE_TEXT = "Undefined Plot Function Type";

enum class plot_phase : std::uint8_t { BEGIN, EVALUATE, END };

// Starts evaluating function `slot` of `kind` (0 Function, 1 Polar,
// 2 Parametric, 3 3D, 5 the calculate expression of plot calculate, whose
// variable is x; `slot` is then unused). False, with nothing saved, while
// another plot evaluation is in progress (a plot function that plots) or
// for another kind, which shows "Undefined Plot Type" captioned
// "Bug (custom_function)".
bool plot_evaluation_begin(calculator& calc, int kind, int slot);

// f(a) or f(a, b) (3D: u = a, v = b): the real part of the result, or
// UNDEFINED_VALUE when the evaluation raised an error (its kind is kept in
// plot_state::last_error; "Operation Canceled" also sets the plot-cancelled
// flag), when the result has a non-zero imaginary part or is not finite
// (last_error -1: undefined without error), or when it is a list or matrix
// (last_error "Data Type Error"). Without a begin it is undefined.
double plot_evaluate(calculator& calc, double a, double b = 0.0);

// Puts back what the begin saved; nothing without a begin.
void plot_evaluation_end(calculator& calc);

// The three phases behind one entry: begin and end give 0 (the begin
// UNDEFINED_VALUE when it refused), evaluate the value. An unknown phase
// shows "Undefined Plot Function Type" captioned "Bug (custom_function)".
double custom_function(calculator& calc, int kind, double a, double b, int slot, plot_phase phase);

// True when a value is the undefined value (or not a finite number).
bool is_undefined(double v);

}  // namespace vexlor
