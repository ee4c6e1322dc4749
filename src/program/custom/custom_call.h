#pragma once
// Custom functions: a program that starts with "func(" called by name from
// an expression (Func1 with arguments, Func2 without), and the listing of
// the custom functions for the function catalog.

#include <string>
#include <vector>

#include "expression/parse/operation_list.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct calculator;

// Runs custom function `op` (its name is the operation's) with the call's
// arguments (the argument vector of its call, or `operand` alone) and puts
// its last answer into the operation's result slot. Raises "Program Nesting
// Limit" at the sixth nested evaluation, "Program Not Found", "Function
// Argument Count" and "Function Argument Type".
void run_custom_function(calculator& calc, const operation& op, const argument_record& operand);

// The catalog texts of the custom functions in the programs folder, as
// "name(val1, val2)"; "(Found no Custom Functions)" alone when there are none.
std::vector<std::string> custom_function_listing(calculator& calc);

}  // namespace vexlor
