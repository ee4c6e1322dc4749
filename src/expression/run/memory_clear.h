#pragma once
// clrMem(n): clearing one kind of stored data, or all of them.

namespace vexlor {

struct calculator;

// The kinds clrMem clears, by its argument.
enum memory_clear_item : int {
    CLEAR_VARIABLES = 1,          // the real and complex variables
    CLEAR_STATS_DATA = 2,         // the statistics data
    CLEAR_LISTS = 3,              // {A}-{J}
    CLEAR_MATRICES = 4,           // [A]-[J]
    CLEAR_PLOT_FUNCTIONS = 5,     // the plot functions (the plot is redrawn)
    CLEAR_DRAWING = 6,            // the drawing canvas (redrawn)
    CLEAR_ENTRIES = 7,            // the history of past expression entries
    CLEAR_PROGRAM_FUNCTIONS = 8,  // f1()..f9()
    CLEAR_PROGRAM_INPUT = 9,      // the program input buffer
    CLEAR_ALL = 10,               // 1 to 9 in that order
};

// clrMem(n): n must be an integer 1-10, else "Domain Error". Result 0.
double clear_memory_item(calculator& calc, double n);

// The call points of the clrMem items whose data other parts of the engine
// keep. Each clears its data; the ones whose record does not exist yet have
// nothing to clear.
void clear_expression_history(calculator& calc);    // item 7
void clear_program_input_buffer(calculator& calc);  // item 9

}  // namespace vexlor
