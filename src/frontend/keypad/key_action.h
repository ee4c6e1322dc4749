#pragma once
// What a button means in a face and shift state: a key code to insert, or an
// action that the key dispatcher carries out. Actions that end in a key code
// chosen in a dialog carry that code (or the statement's editor key code) in
// `value`; the mode buttons carry their number k (0 COMP, 1 PROG, 2 PLOT,
// 3 dynamic mode, 4 MENU, 5 SETUP).

#include <cstdint>

namespace vexlor {

enum key_action : std::uint8_t {
    NO_ACTION,  // the button yields nothing (the key still clicks)
    KEY_CODE,   // value: the key code for the entry line, or in the PROG face the editor key code

    // Shared by every face that has them.
    BLUE_SHIFT_TOGGLE,
    ORANGE_SHIFT_TOGGLE,  // COMP
    HYP_TOGGLE,           // COMP
    MODE_BUTTON,          // value: k
    RUN_KEY,
    SCROLL_RESULT_BACK,     // left display arrow
    SCROLL_RESULT_FORWARD,  // right display arrow
    EXECUTE,                // equals

    // BASE-n, COMP and STATS.
    BASE_UNIT_KEY,         // cycle Bin, Dec, Hex, Oct
    BITS_KEY,              // cycle 8, 16, 32 bits
    STATS_VAR_KEY,         // toggle 1 var / 2 var
    STATS_LIST,            // the stats list dialog
    REGRESSION_KEY,        // cycle LinR, LogR, ExpR, PowR
    ANGLE_KEY,             // cycle RAD, GRD, DEG
    ANGLE_MARK,            // DRG: the mark of the current angle unit (button_meaning gives its key code)
    RECALL,                // RCL: choose a variable to recall
    STORE,                 // STO: choose a variable to store into
    CONSTANT_SELECTION,    // Cnst
    CONVERSION_SELECTION,  // Conv
    TEST_SELECTION,        // Test
    FUNCTION_CATALOG,      // Math
    VARIABLE_CATALOG,      // Vars
    DELETE_AT_CURSOR,      // Del
    ENTRY_HISTORY,         // Entry
    CURSOR_LEFT,
    CURSOR_RIGHT,
    CURSOR_LEFT_LONG,
    CURSOR_RIGHT_LONG,
    CLEAR_ENTRY,         // AC
    CLEAR_ITEMS,         // M Clr: choose the items to clear
    REMOVE_STATS_POINT,  // Σ−
    CLEAR_STATS,         // Clr Σ
    EXECUTE_ADD_STATS,   // Σ+ in BASE-n and STATS: execute, add the result to the data
    EXECUTE_APPEND,      // Σ+, []+ or {}+ in COMP: execute, append the result by dynamic mode
    PLOT_ENTRY,          // Plot: the entry line as a plot function
    PLOT_VARIABLE,       // x,t,θ: the plot variable of the plot type
    STATS_SUMMARY,       // Summary
    STATS_PLOT,          // Stats Plot

    // PROG (value: the statement's editor key code where it has one).
    PROG_RUN,        // save the program, then the run key
    STATEMENT_UP,    // previous statement
    STATEMENT_DOWN,  // next statement
    PAGE_UP,         // a page up; the blue shift stays on
    PAGE_DOWN,       // a page down; the blue shift stays on
    DELETE_STATEMENT,
    DESCRIPTION_STATEMENT,     // 535 after the description dialog
    CONDITIONAL_STATEMENT,     // the conditional dialog, then If 6 or While 8
    LOOP_STATEMENT,            // the loop variable dialog, then 7
    FUNCTION_STATEMENT,        // the custom function arguments dialog, then 107
    INPUT_STATEMENT,           // the input variable dialog, then 10 (or a prompt text)
    OUTPUT_STATEMENT,          // the output variable dialog, then 11 (or a label text)
    FILE_OUTPUT_STATEMENT,     // the file output variable dialog, then 111
    LABEL_STATEMENT,           // the label dialog, then 12, 13 or 113
    CALL_STATEMENT,            // the program to call, then 14
    INPUT_FUNCTION_STATEMENT,  // the input function dialog, then 15 (or a prompt text)
    FUNCTION_CALL_STATEMENT,   // the function dialog, then 115
    EXPRESSION_STATEMENT,      // 16 from the entry line when it is not empty
    COPY_EXPRESSION,           // the selected expression statement into the entry line
    MENU_STATEMENT,            // the menu function dialog: 117, 217, 317 or 417
    ALPHA_STATEMENT,           // value: the alpha keyboard purpose of the statement's text

    // PLOT.
    PLOT_SETUP,
    FUNCTION_LIST,
    ZOOM_IN,
    ZOOM_OUT,
    LOCK_X,
    LOCK_Y,
    CURSOR_PAD,  // value: 1 Home, 2 left, 3 right, 4 up, 5 down
    Z_ZOOM_IN,
    Z_ZOOM_OUT,
    TRACE_MODE,
    BOX_ZOOM_MODE,
    PAN_MODE,
    ROTATE_MODE,
    PLOT_CALCULATE,

    // MATRIX and LIST.
    EDITOR_MATH,
    EDITOR_SIZE,
    EDITOR_VARS,
    EDITOR_APPEND,
    SCROLL_PAGE_LEFT,
    SCROLL_PAGE_RIGHT,
    SCROLL_PAGE_UP,
    SCROLL_PAGE_DOWN,
    SCROLL_FIRST_COLUMN,
    SCROLL_LAST_COLUMN,
    SCROLL_FIRST_ROW,
    SCROLL_LAST_ROW,
    SELECT_TAB,   // value: 0-9 the variables A to J, 10 the answer
    SELECT_CELL,  // value: the cell number 0-39 (editor_cells)

    // The periodic table.
    PERIODIC_CANCEL,
    ELEMENT_TABLE,
    ELEMENT_INFO,  // value: the atomic number
};

struct key_meaning {
    key_action action = NO_ACTION;
    std::int32_t value = 0;
    friend constexpr bool operator==(const key_meaning&, const key_meaning&) = default;
};

// Builders for the meaning tables.
constexpr key_meaning key_yield(std::int32_t code) { return {KEY_CODE, code}; }
constexpr key_meaning key_act(key_action a, std::int32_t value = 0) { return {a, value}; }

}  // namespace vexlor
