#pragma once
// "Select Program" (dialog 152), opened on the way into the PROG face, and
// "Select Program to Run" (dialog 156) of the run key: the custom programs
// of the programs folder or the built-in programs by "Program Type:", and in
// the first the action to take with the chosen program.

#include <string>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SELECT_PROGRAM_DIALOG = 152;
inline constexpr int SELECT_PROGRAM_TO_RUN_DIALOG = 156;
inline constexpr int PROGRAM_NAME_ID = 1001;    // "Program Name:"
inline constexpr int PROGRAM_ACTION_ID = 1002;  // "Action:"
inline constexpr int PROGRAM_TYPE_ID = 1003;    // "Program Type:"

inline constexpr std::string_view NO_CUSTOM_PROGRAMS_TEXT = "(Found no Custom Programs)";

enum program_action : int { EDIT_PROGRAM = 0, NEW_PROGRAM = 1, COPY_PROGRAM = 2, DELETE_PROGRAM = 3 };

struct program_choice {
    bool chosen = false;  // OK, not Cancel
    program_action action = EDIT_PROGRAM;
    std::string name;  // empty when no program was chosen
    bool builtin = false;
};

// Runs dialog 152 (`with_action`) or 156. The choice is remembered for the
// next opening.
program_choice run_select_program_dialog(calculator& calc, bool with_action);

const dialog_template& select_program_template();
const dialog_template& select_program_to_run_template();

}  // namespace vexlor
