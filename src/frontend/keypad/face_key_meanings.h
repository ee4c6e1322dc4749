#pragma once
// What each button of the PROG, PLOT, MATRIX, LIST and periodic table faces
// yields. Row i is button i of the face's table.

#include <array>

#include "frontend/keypad/editor_buttons.h"
#include "frontend/keypad/key_action.h"
#include "frontend/keypad/periodic_buttons.h"
#include "frontend/keypad/plot_buttons.h"
#include "frontend/keypad/prog_buttons.h"

namespace vexlor {

// PROG: plain and with blue_shift on. KEY_CODE values here are editor key
// codes for the program editor. An ALPHA_STATEMENT carries the alpha
// keyboard purpose that types the statement's text.
struct prog_key_row {
    key_meaning plain;
    key_meaning blue;
};

namespace detail {
constexpr prog_key_row prog_same(key_meaning m) { return {m, m}; }
}  // namespace detail

inline constexpr std::array<prog_key_row, PROG_BUTTON_COUNT> prog_keys{{
    detail::prog_same(key_act(PROG_RUN)),                                            // 0 Run
    detail::prog_same(key_act(BLUE_SHIFT_TOGGLE)),                                   // 1
    {key_act(STATEMENT_UP), key_act(PAGE_UP)},                                       // 2 up arrow
    {key_act(STATEMENT_DOWN), key_act(PAGE_DOWN)},                                   // 3 down arrow
    detail::prog_same(key_act(DELETE_STATEMENT)),                                    // 4 Del
    detail::prog_same(key_act(DESCRIPTION_STATEMENT, 535)),                          // 5 Dscrp
    {key_act(CONDITIONAL_STATEMENT, 6), key_yield(106)},                             // 6 If / Else
    {key_act(LOOP_STATEMENT, 7), key_act(FUNCTION_STATEMENT, 107)},                  // 7 Loop / Func()
    {key_act(CONDITIONAL_STATEMENT, 8), key_act(ALPHA_STATEMENT, 10)},               // 8 While / Error
    {key_yield(9), key_yield(109)},                                                  // 9 End / Break
    {key_act(INPUT_STATEMENT, 10), key_act(ALPHA_STATEMENT, 4)},                     // 10 In / Text
    {key_act(OUTPUT_STATEMENT, 11), key_act(FILE_OUTPUT_STATEMENT, 111)},            // 11 Out / F out
    {key_act(LABEL_STATEMENT, 12), key_yield(112)},                                  // 12 Label / Rtn sub
    {key_act(LABEL_STATEMENT, 13), key_act(LABEL_STATEMENT, 113)},                   // 13 Goto / Gosub
    {key_act(CALL_STATEMENT, 14), key_yield(114)},                                   // 14 Call / Rtn call
    {key_act(INPUT_FUNCTION_STATEMENT, 15), key_act(FUNCTION_CALL_STATEMENT, 115)},  // 15 In f() / f()
    {key_act(EXPRESSION_STATEMENT, 16), key_act(COPY_EXPRESSION)},                   // 16 Expn / Copy
    {key_yield(17), key_act(MENU_STATEMENT)},                                        // 17 Stop / Menu
    detail::prog_same(key_act(MODE_BUTTON, 0)),                                      // 18 COMP
    detail::prog_same(key_act(MODE_BUTTON, 1)),                                      // 19 PROG
    detail::prog_same(key_act(MODE_BUTTON, 2)),                                      // 20 PLOT
    detail::prog_same(key_act(MODE_BUTTON, 3)),                                      // 21 dynamic mode
    detail::prog_same(key_act(MODE_BUTTON, 4)),                                      // 22 MENU
    detail::prog_same(key_act(MODE_BUTTON, 5)),                                      // 23 SETUP
}};

namespace detail {

constexpr std::array<key_meaning, PLOT_BUTTON_COUNT> make_plot_keys(bool three_d) {
    std::array<key_meaning, PLOT_BUTTON_COUNT> t{};
    t[PLOT_PLACEHOLDER_BUTTON] = key_act(NO_ACTION);
    t[1] = key_act(PLOT_SETUP);
    t[2] = key_act(FUNCTION_LIST);
    t[3] = key_act(ZOOM_IN);
    t[4] = key_act(ZOOM_OUT);
    t[5] = key_act(LOCK_X);
    t[6] = key_act(LOCK_Y);
    for (int i = PLOT_FIRST_PAD_BUTTON; i <= PLOT_LAST_PAD_BUTTON; ++i) {
        // 1 Home, 2 left, 3 right, 4 up, 5 down.
        t[static_cast<std::size_t>(i)] = key_act(CURSOR_PAD, i - PLOT_FIRST_PAD_BUTTON + 1);
    }
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(PLOT_FIRST_MODE_BUTTON + k)] = key_act(MODE_BUTTON, k);
    }
    t[18] = three_d ? key_act(Z_ZOOM_IN) : key_act(NO_ACTION);
    t[19] = three_d ? key_act(Z_ZOOM_OUT) : key_act(NO_ACTION);
    t[20] = key_act(TRACE_MODE);
    t[21] = key_act(BOX_ZOOM_MODE);
    t[22] = key_act(PAN_MODE);
    t[23] = three_d ? key_act(ROTATE_MODE) : key_act(PLOT_CALCULATE);
    return t;
}

}  // namespace detail

inline constexpr std::array<key_meaning, PLOT_BUTTON_COUNT> plot_keys = detail::make_plot_keys(false);
inline constexpr std::array<key_meaning, PLOT_BUTTON_COUNT> plot_3d_keys = detail::make_plot_keys(true);

// MATRIX and LIST; they differ only in the horizontal scroll buttons, which
// a list (one column) does not have.
struct editor_key_row {
    key_meaning matrix;
    key_meaning list;
};

namespace detail {

constexpr std::array<editor_key_row, EDITOR_BUTTON_COUNT> make_editor_keys() {
    std::array<editor_key_row, EDITOR_BUTTON_COUNT> t{};
    const auto both = [](key_meaning m) { return editor_key_row{m, m}; };
    const auto matrix_only = [](key_meaning m) { return editor_key_row{m, key_act(NO_ACTION)}; };
    for (int k = 0; k < MODE_BUTTON_COUNT; ++k) {
        t[static_cast<std::size_t>(k)] = both(key_act(MODE_BUTTON, k));
    }
    t[6] = both(key_act(EDITOR_MATH));
    t[7] = both(key_act(EXECUTE));
    t[8] = both(key_act(EDITOR_SIZE));
    t[9] = both(key_act(EDITOR_VARS));
    t[10] = both(key_act(EDITOR_APPEND));
    t[11] = matrix_only(key_act(SCROLL_PAGE_LEFT));
    t[12] = matrix_only(key_act(SCROLL_PAGE_RIGHT));
    t[13] = both(key_act(SCROLL_PAGE_UP));
    t[14] = both(key_act(SCROLL_PAGE_DOWN));
    t[15] = matrix_only(key_act(SCROLL_FIRST_COLUMN));
    t[16] = matrix_only(key_act(SCROLL_LAST_COLUMN));
    t[17] = both(key_act(SCROLL_FIRST_ROW));
    t[18] = both(key_act(SCROLL_LAST_ROW));
    t[19] = both(key_act(SCROLL_RESULT_BACK));
    t[20] = both(key_act(SCROLL_RESULT_FORWARD));
    for (int i = EDITOR_FIRST_TAB; i <= EDITOR_ANSWER_TAB; ++i) {
        t[static_cast<std::size_t>(i)] = both(key_act(SELECT_TAB, i - EDITOR_FIRST_TAB));
    }
    for (int i = 0; i < EDITOR_CELL_COUNT; ++i) {
        t[static_cast<std::size_t>(EDITOR_FIRST_CELL + i)] = both(key_act(SELECT_CELL, i));
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<editor_key_row, EDITOR_BUTTON_COUNT> editor_keys = detail::make_editor_keys();

// The element text holds elements 1 to 109; the table picture also shows a
// cell for 110, which has no data and so does nothing.
inline constexpr int ELEMENTS_WITH_DATA = 109;

namespace detail {

constexpr std::array<key_meaning, PERIODIC_BUTTON_COUNT> make_periodic_keys() {
    std::array<key_meaning, PERIODIC_BUTTON_COUNT> t{};
    t[PERIODIC_CANCEL_BUTTON] = key_act(PERIODIC_CANCEL);
    t[PERIODIC_DATA_TABLE_BUTTON] = key_act(ELEMENT_TABLE);
    for (int z = 1; z <= PERIODIC_LAST_ATOMIC_NUMBER; ++z) {
        t[static_cast<std::size_t>(PERIODIC_FIRST_ELEMENT + z - 1)] =
            z <= ELEMENTS_WITH_DATA ? key_act(ELEMENT_INFO, z) : key_act(NO_ACTION);
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<key_meaning, PERIODIC_BUTTON_COUNT> periodic_keys = detail::make_periodic_keys();

}  // namespace vexlor
