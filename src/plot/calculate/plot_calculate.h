#pragma once
// Plot calculate: a value, root, minimum, maximum, intersection or slope of
// a plotted function, marked on the plot with its labels. The numeric work
// is the evaluator's: the function's key codes are wrapped into one of the
// plot forms of fnDeriv, fnRoot, fnMax or fnMin (keys 1996-1999), which
// search the x range of the view or take the derivative at the x value.

#include <string_view>

#include "common/bounded_text.h"
#include "core/plot_settings.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view CALCULATE_LIMIT_CAPTION = "Limit";
inline constexpr std::string_view CALCULATE_LIMIT_TEXT = "Reached expression size limit";
inline constexpr std::string_view CALCULATE_BUG_CAPTION = "Bug (print_calculate_small_numbers_low_level)";

// The functions the calculation can choose from: six for Function and
// Polar plots, the three pairs of a parametric plot.
int calculate_function_count(plot_type type);
// Entry `index` of that list: "f1(x)", "R1(θ)" or "X1(t), Y1(t)".
short_text calculate_function_entry(plot_type type, int index);
// The two functions (slots) of intersection pair `pair` (0-29): every
// ordered pair i, j of different functions, i running slowest.
void intersection_pair(int pair, int& first, int& second);
// Its entry: "f1(x) & f2(x)".
short_text intersection_pair_entry(int pair);

// Wraps function `function` (or for an intersection the functions of pair
// `pair`) of the Function plot into the calculate expression for
// `calculation`. When the result would pass 99 keys it shows "Reached
// expression size limit" captioned "Limit" and gives false. Value and
// Table need no expression (true, nothing changed).
bool build_calculate_expression(calculator& calc, int calculation, int function, int pair);

// What a calculation found. `first` and `second` are the two coordinates
// of the marked point as the labels show them (x and y; θ and r; t with
// the point's x and y in `second` and `third`), `slope` the slope.
// Undefined values carry the error that made them so (-1 none).
struct calculate_outcome {
    bool performed = false;  // false: refused by the expression size limit
    bool marked = false;     // the point was marked on the plot
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
    double slope = 0.0;
    int first_error = -1;
    int second_error = -1;
    int third_error = -1;
    int slope_error = -1;
};

// Performs the calculation chosen in the calculate settings (not Table)
// with the busy cursor, and shows the result on the cursor picture of the
// plot area: the point with two black squares around it and black lines
// through it when both coordinates are defined, and the labels at column
// 2, rows 150-170. Ans, the variables and the error state are unchanged.
calculate_outcome perform_calculation(calculator& calc);

}  // namespace vexlor
