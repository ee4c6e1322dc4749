#pragma once
// Parsing: the finished item list becomes an operation list.

#include "expression/compile/item_list.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

// Finishes `items` (implied parentheses, list separators, implicit
// multiplications) and binds it into `out`. Nothing runs while an error is
// pending; the error of the compilation or of this parse (if any) is
// recorded in the list, so that running it reports the same error. Returns
// the error kind, or 0.
int parse_item_list(calculator& calc, item_list& items, operation_list& out);

}  // namespace vexlor
