#pragma once
// What the PROG face scenarios share: the PROG buttons by name, taps on
// them, and the way into the editor through "Select Program".

#include <string_view>

#include "frontend/prog/dialog_select_program.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "scenario_shell.h"

namespace vexlor::testing {

namespace prog_key {
inline constexpr int RUN = 0, BLUE = 1, UP = 2, DOWN = 3, DEL = 4, DSCRP = 5;
inline constexpr int IF = 6, LOOP = 7, WHILE = 8, END = 9, IN = 10, OUT = 11;
inline constexpr int LABEL = 12, GOTO = 13, CALL = 14, IN_F = 15, EXPN = 16, STOP = 17;
inline constexpr int MODE_COMP = 18, MODE_PROG = 19;
}  // namespace prog_key

inline void prog_tap(shell_scenario& s, int index) {
    const auto p = button_centre(PROG_TABLE, index);
    ASSERT_TRUE(p.has_value());
    s.tap(*p);
}

// A new custom program `name`, typed on the alpha keyboard, from the COMP face.
inline void new_program(shell_scenario& s, std::string_view name) {
    s.sys().queue_dialog(dialog_script(SELECT_PROGRAM_DIALOG).select(PROGRAM_ACTION_ID, NEW_PROGRAM).ok());
    s.press(calc_key::MODE_PROG);
    s.type(name);
    s.key(named_key::ENTER);
}

// Custom program `row` of the list opened for editing, from any face with
// the mode buttons (PROG: its own PROG button).
inline void edit_program(shell_scenario& s, int row, bool builtin = false) {
    dialog_script script(SELECT_PROGRAM_DIALOG);
    script.select(PROGRAM_TYPE_ID, builtin ? 1 : 0)
        .select(PROGRAM_NAME_ID, row)
        .select(PROGRAM_ACTION_ID, EDIT_PROGRAM);
    s.sys().queue_dialog(script.ok());
    if (s.calc().settings.face == PROG_MODE) {
        prog_tap(s, prog_key::MODE_PROG);
    } else {
        s.press(calc_key::MODE_PROG);
    }
}

}  // namespace vexlor::testing
