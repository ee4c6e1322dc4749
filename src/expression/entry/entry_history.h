#pragma once
// The history of earlier entries (20 at most, the oldest first) and the
// entry line stored as a plot function.

namespace vexlor {

struct calculator;

// Adds the entry line as the newest entry unless it equals the newest one;
// a full history drops its oldest entry first. An empty line is not added.
void add_entry_to_history(calculator& calc);

// The number of entries (0-20).
int history_count(const calculator& calc);

// Replaces the line by history entry `index` (0 the oldest): the cursor goes
// to its end and the line is in the done state. The pending error is
// cleared and the result line emptied, as by any edit of the line. Returns
// false for an index outside the history.
bool recall_history_entry(calculator& calc, int index);

// Inserts the keys of history entry `index` at the cursor, leaving the
// cursor after them and the done state clear. When the line would reach 100
// keys, "Reached expression size limit" is shown and nothing changes.
bool insert_history_entry(calculator& calc, int index);

// Empties the history (item 7 of clrMem and of "Select Items to Clear").
void clear_history(calculator& calc);

// Copies the entry line into the first empty plot function of the current
// plot type, marks the plot for redrawing and adds the line to the history.
// Returns the plot function number (6 * type + slot), or -1 when the line is
// empty or every function of the type is defined (nothing is stored).
int store_entry_as_plot_function(calculator& calc);

}  // namespace vexlor
