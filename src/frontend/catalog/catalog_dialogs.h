#pragma once
// The three catalog dialogs: "Select Function" (196), "Select Test" (220)
// and "Select Variable" (214). Each lists elements of the expression
// language by name with their help paragraph and answers the key code the
// user chose.

#include <string>

#include "expression/tables/key_codes.h"
#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int FUNCTION_CATALOG_DIALOG = 196;
inline constexpr int FUNCTION_TYPE_ID = 1110;         // the categories
inline constexpr int FUNCTION_LIST_ID = 1109;         // the signatures of the category
inline constexpr int FUNCTION_DESCRIPTION_ID = 1004;  // read-only help paragraph

inline constexpr int TEST_CATALOG_DIALOG = 220;
inline constexpr int TEST_LIST_ID = 1175;
inline constexpr int TEST_DESCRIPTION_ID = 1174;

inline constexpr int VARIABLE_CATALOG_DIALOG = 214;
inline constexpr int VARIABLE_TYPE_ID = 1150;          // the groups
inline constexpr int VARIABLE_CATALOG_LIST_ID = 1151;  // the variables of the group
inline constexpr int VARIABLE_DESCRIPTION_ID = 1152;   // read-only help paragraph
inline constexpr int VARIABLE_ACTION_ID = 1153;        // "Read from variable" / "Write to variable"

inline constexpr int CATALOG_CANCELLED = -1;

// The answer of the function catalog: a key code (or CATALOG_CANCELLED);
// for a custom function KEY_FUNC1 or KEY_FUNC2 with the function's name.
struct function_catalog_choice {
    int key = CATALOG_CANCELLED;
    std::string custom_name;
};

// Opens the function catalog on `start_category`, or on the category of the
// function chosen last. Cancel and "(Found no Custom Functions)" answer
// CATALOG_CANCELLED.
function_catalog_choice run_function_catalog(calculator& calc, int start_category);

// Opens the test catalog on the test chosen last; the chosen key code or
// CATALOG_CANCELLED.
int run_test_catalog(calculator& calc);

// The answer of the variable catalog: the recall key code (or
// CATALOG_CANCELLED) and whether the action is write.
struct variable_catalog_choice {
    int key = CATALOG_CANCELLED;
    bool write = false;
};

variable_catalog_choice run_variable_catalog(calculator& calc);

// The text a variable is listed by: its name, and for a plot or program
// function its current expression or "Undefined".
std::string variable_list_text(const calculator& calc, int entry_index);

const dialog_template& function_catalog_template();
const dialog_template& test_catalog_template();
const dialog_template& variable_catalog_template();

}  // namespace vexlor
