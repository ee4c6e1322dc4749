#pragma once
// The constant dialogs: "Select Constant" (dialog 147, the Cnst key and the
// mode menu) inserts a constant's value into the entry line; "Edit Constant"
// (dialog 181, after the setup dialog) adds or deletes user constants.

#include <string>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;
struct constant_entry;

inline constexpr int SELECT_CONSTANT_DIALOG = 147;
inline constexpr int CONSTANT_LIST_ID = 1013;      // drop-down list of the names
inline constexpr int CONSTANT_VALUE_ID = 1014;     // read-only box: the value and unit
inline constexpr int CONSTANT_ELEMENTS_ID = 1062;  // button "Elements": the periodic table

inline constexpr int EDIT_CONSTANT_DIALOG = 181;
inline constexpr int EDIT_CONSTANT_LIST_ID = 1065;    // drop-down list of the names
inline constexpr int EDIT_CONSTANT_VALUE_ID = 1066;   // read-only box: the value and unit
inline constexpr int EDIT_CONSTANT_ACTION_ID = 1015;  // "Action:" Add Constant, Delete Constant

// A constant as the dialogs show it: "%s (%s)" with the value text and the
// unit, or "%s %s" for a constant without a unit; the decimal point is shown
// as a comma when that is the decimal mark.
std::string constant_description(const calculator& calc, const constant_entry& c);

enum class constant_choice : unsigned char {
    NONE,            // cancelled
    INSERTED,        // the value went into the entry line
    PERIODIC_TABLE,  // "Elements": the caller shows the periodic table
};

// Runs dialog 147, opened on the constant chosen last time. OK inserts the
// chosen value in parentheses (insert_constant_string) and remembers the
// choice.
constant_choice run_select_constant_dialog(calculator& calc);

// What "Edit Constant" answered.
struct edit_constant_answer {
    int action = -1;   // 0 add, 1 delete, -1 cancelled
    std::string name;  // the constant chosen in the list
};

edit_constant_answer run_edit_constant_dialog(calculator& calc);

// The setup dialog's "Edit Constants": dialog 181, then "Add Constant"
// opens the alpha keyboard for the new constant's name (its unit follows,
// then add_constant) and "Delete Constant" deletes the chosen constant
// after asking. The window is repainted.
void edit_constants(calculator& calc);

const dialog_template& select_constant_template();
const dialog_template& edit_constant_template();

}  // namespace vexlor
