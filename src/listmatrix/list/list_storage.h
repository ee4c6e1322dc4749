#pragma once
// Storage routines of the lists and the hand-over of list results.
//
// A list reference is an int: negative = the operand is not a list; 0-9 =
// {A}-{J}; 10 = {List Ans}; 11-20 = the temporaries of stack levels 0-9.
// Routines that take a list index (not a reference) accept 0-10.

#include <span>

#include "common/bounded_text.h"
#include "core/value.h"
#include "listmatrix/list/list_record.h"

namespace vexlor {

struct calculator;

// The reference of the temporary list of stack level `slot`.
constexpr int list_temp_ref(int slot) { return LIST_TEMP_REF_BASE + slot; }

// The list a reference names. Raises "List Size Not Defined" for a list that
// is not defined, "Memory Limit Error" for a temporary of level 10 or above
// and "Data Type Error" for a negative reference (the operand is no list);
// returns nullptr after raising.
const list_var* get_list_ref(calculator& calc, int ref);

// Copies last_row, defined and rows 0 ... last_row; an undefined source
// copies only the flag (and a last_row of 0).
void copy_list(list_var& dst, const list_var& src);
// Raises "List Size Not Defined" for an undefined source (false); otherwise
// copies all 999 rows, zero past the source's last row.
bool copy_list_checked(calculator& calc, list_var& dst, const list_var& src);

// Makes list variable `index` (0-10) undefined with all rows 0 and puts the
// editor back on row 1.
void clear_list(calculator& calc, int index);
// Clears {A}-{J}; {List Ans} stays (clear_list_answer clears it).
void clear_all_lists(calculator& calc);
void clear_list_answer(calculator& calc);

// "%d rows" or "Undefined" for list variable `index` (0-10).
short_text list_size_text(const calculator& calc, int index);

// A list is complex when any of its rows has a non-zero imaginary part.
bool list_is_complex(const list_var& list);

// Storing a list into {A}-{J} (`list_index` 0-9; any other target is "Data
// Type Error"): calls the program's save-before-write hook, copies the list
// into the variable and leaves it in list_result as the step's result.
void store_list(calculator& calc, int list_index, int ref);

// Hands the list built in list_result to the temporary of stack level
// `slot`: a result whose last_row went negative (every row deleted) becomes
// an undefined list. A level of 10 or more is "Memory Limit Error". Returns
// the temporary's reference, or -1 after raising.
int finish_list_result(calculator& calc, int slot);

// Puts the rows of a list written in braces (in row order) into the temporary
// of `slot`: more than 999 rows are "List Size Error", a level of 10 or more
// "Memory Limit Error". Returns the temporary's reference, or -1.
int store_list_literal(calculator& calc, int slot, std::span<const calc_value> rows);

// Delivers the list result of an evaluation (the temporary of `slot`) to
// {List Ans}. An undefined result leaves {List Ans} undefined.
void set_list_answer(calculator& calc, int slot);

}  // namespace vexlor
