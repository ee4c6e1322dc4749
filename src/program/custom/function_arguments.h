#pragma once
// Function arguments of a custom function: a parameter f1()..f9() takes the
// argument's own key codes, as written in the call between its separators,
// with every program function it recalls spelled out in parentheses.

#include <array>

#include "expression/parse/operation_list.h"
#include "expression/run/function_store.h"

namespace vexlor {

struct calculator;

// The expanded expression of a function argument is at most this long.
inline constexpr int FUNCTION_ARGUMENT_KEY_LIMIT = 99;

// Makes argument `argument` (from 0) of the Func1 call `op` of `list` the
// expression of program function `function_number` (0-8). References to
// program functions are expanded from `before`, the program functions as
// they were before the call. "Memory Limit Error" when the call's keys were
// not kept or the expansion passes FUNCTION_ARGUMENT_KEY_LIMIT keys.
bool bind_function_argument(calculator& calc, const operation_list* list, const operation& op, int argument,
                            int function_number, const std::array<stored_function, PROGRAM_FUNCTION_COUNT>& before);

}  // namespace vexlor
