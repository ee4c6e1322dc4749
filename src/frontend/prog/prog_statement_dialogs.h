#pragma once
// The dialogs the PROG keys open before a statement goes in. Each opens on
// the choice made last, and on OK leaves its choice in the editor's last
// values (calc.prog_editor) in the form the statement holds it; each
// returns false when it was cancelled.

#include <string_view>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SELECT_LABEL_DIALOG = 148;
inline constexpr int SELECT_CONDITIONAL_DIALOG = 149;
inline constexpr int SELECT_INPUT_VARIABLE_DIALOG = 150;
inline constexpr int SELECT_OUTPUT_VARIABLE_DIALOG = 151;
inline constexpr int SELECT_PROGRAM_TO_CALL_DIALOG = 161;
inline constexpr int SELECT_FUNCTION_DIALOG = 163;
inline constexpr int SELECT_INPUT_FUNCTION_DIALOG = 164;
inline constexpr int SELECT_FILE_OUTPUT_VARIABLE_DIALOG = 166;
inline constexpr int SELECT_LOOP_VARIABLE_DIALOG = 167;
inline constexpr int SELECT_MENU_FUNCTION_DIALOG = 175;
inline constexpr int PROGRAM_DESCRIPTION_DIALOG = 182;

// Control ids.
inline constexpr int CHOICE_LIST_ID = 1001;         // the list of every choice dialog
inline constexpr int CONDITION_FIRST_ID = 1001;     // "Memory Variable 1:"
inline constexpr int CONDITION_OPERATOR_ID = 1002;  // "Conditional:"
inline constexpr int CONDITION_SECOND_ID = 1003;    // "Memory Variable 2:"
inline constexpr int CUSTOM_PROMPT_ID = 1004;       // "Custom Prompt?"
inline constexpr int PAUSE_ID = 1005;               // "Pause?"
inline constexpr int TEXT_LABEL_ID = 1006;          // "Text Label?"
inline constexpr int DESCRIPTION_EDIT_ID = 1001;    // the description's text

inline constexpr int DESCRIPTION_LIMIT = 1000;  // characters the description dialog takes

// "Select Conditional": compare, operand_a (0 Ans, else variable + 1) and
// operand_b (0 ZERO, 1 Ans, else variable + 2).
bool run_conditional_dialog(calculator& calc);

// The variable dialogs. LOOP: the 90 variables (operand_a the variable);
// INPUT: the same with "Custom Prompt?"; OUTPUT: Ans and the variables
// (operand_a 0 Ans, else variable + 1) with "Pause?" and "Text Label?";
// FILE_OUTPUT: Ans and the variables.
enum class variable_choice : unsigned char { LOOP, INPUT, OUTPUT, FILE_OUTPUT };
bool run_statement_variable_dialog(calculator& calc, variable_choice kind);

// "Select Label": "A"-"Z" into label.
bool run_label_dialog(calculator& calc);

// "Select Program to Call": the custom programs that are no custom
// functions; the name becomes the text. False also when there is none.
bool run_program_to_call_dialog(calculator& calc);

// "Select Function": "Function 1"-"Function 9" into function_index; with
// `with_prompt` the "Custom Prompt?" box too.
bool run_function_dialog(calculator& calc, bool with_prompt);

// "Select Menu Function": 0 Menu Clear, 1 Menu Title, 2 Menu Item, 3 Menu
// Display, or -1 when cancelled.
int run_menu_function_dialog(calculator& calc);

// "Program Description": edits the current program's description (up to
// 1000 characters, line breaks kept); OK replaces it.
bool run_description_dialog(calculator& calc);

// The description statement of a running program: the same dialog with
// the description read-only (the hook installed with the key dispatcher).
void show_description_dialog(calculator& calc);

// The templates, for the platform tests.
const dialog_template& conditional_template();
const dialog_template& description_template();

}  // namespace vexlor
