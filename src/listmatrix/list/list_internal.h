#pragma once
// Helpers shared by the list function files.

#include <cstddef>
#include <span>

#include "core/value.h"
#include "listmatrix/list/list_record.h"

namespace vexlor {
struct calculator;
}

namespace vexlor::list_detail {

inline std::size_t at(int row) { return static_cast<std::size_t>(row); }

// The ordering key of a row: its modulus in a complex list, else its real part.
double order_key(calc_value v, bool complex_list);

// The unstable selection sort of the calculator: for each position, the first
// row with a strictly smaller (ascending) or larger (descending) key than the
// best so far is exchanged into place. `carried` (empty, or one entry per row)
// goes through the same exchanges. The next row is found by a tournament
// over the unsorted rows in O(log n), leaving exactly the permutation of the
// row-by-row scan.
void selection_sort(list_var& list, bool descending, std::span<int> carried);

// A 1-based row argument as a 0-based row of `list`, or -1 after raising
// "List Index Range".
int list_row_arg(calculator& calc, const list_var& list, double row);

// Raises "Overflow" and gives 0 when an arithmetic result left the doubles.
calc_value finite_or_overflow(calculator& calc, calc_value v);

}  // namespace vexlor::list_detail
