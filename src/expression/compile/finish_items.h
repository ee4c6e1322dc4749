#pragma once
// The final pass over a compiled item list, run before parsing.

#include "expression/compile/item_list.h"

namespace vexlor {

struct calculator;

// Three passes, in order:
// 1. two numbers in a row are "Invalid Syntax"; every function gets the "("
//    that is part of its key, and a function without arguments also gets
//    the operand 0 and a ")", so that every call has an argument;
// 2. the "," inside braces become list separators: 255 directly after the
//    "{" (a one-element list; later commas of those braces stay argument
//    separators), 253 for the first one, 254 for the others;
// 3. implicit multiplications go between neighbours such as 2π, 2(3),
//    (1)(2), 3!x, 2sin(x) and a b: opcode 2 before a prefix operator or a
//    function, else opcode 1.
// The finished list holds at most FINISHED_ITEM_LIMIT items; an insertion
// beyond that is "Memory Limit Error".
void finish_item_list(calculator& calc, item_list& items);

}  // namespace vexlor
