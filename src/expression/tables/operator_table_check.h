#pragma once
// The start-up check of the built-in operator and argument tables. The tables
// are constant data, already in opcode order with their descriptor fields
// filled, and the build proves most of that; this check runs once at start-up
// and reports any inconsistency the way a faulty table has always been
// reported: with a warning box captioned "Opps". The boxes only warn; start-up
// goes on.

#include <span>

#include "expression/tables/argument_descriptors.h"
#include "expression/tables/operator_table.h"

namespace vexlor {

struct calculator;

// Checks `descriptors` against `rows` (rows held in opcode order) and returns
// the number of boxes shown. For each descriptor, in order:
// - "Function Argument Count is Incorrect" when the number of places other
//   than ARG_NONE differs from its count;
// - "Function argument for function op-code could not be found" when no row
//   has its opcode;
// - "A short function needs an argument count of 1 and a function needs an
//   argument count > 1" when a kind-4 row has a count other than 1 or a
//   kind-3 row a count below 2.
// Then, for the row order and the descriptor fields themselves, "Operator
// table is out of order" when row i does not hold opcode i, and "Operator
// argument descriptor is wrong" when a row's descriptor field is not the
// position of the last descriptor of its opcode (-1 when it has none).
int check_operator_tables(calculator& calc, std::span<const operator_entry> rows,
                          std::span<const argument_descriptor> descriptors);

// The start-up check of the built-in tables; returns the number of boxes
// shown (0 for the built-in data).
int prepare_operator_tables(calculator& calc);

}  // namespace vexlor
