#pragma once
// The constant tables of the three catalogs: the function catalog's
// categories and entries, the test catalog and the variable catalog, and the
// help text of every element they list. The help texts are the calculator's
// own description of its language; the catalogs show them and the help
// file's function reference is generated from them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "expression/tables/key_codes.h"

namespace vexlor {

// --- Help texts ---

// One paragraph of help: what the element does, its arguments, ranges and
// errors, and where it helps an example expression (in the text syntax of
// the batch front end) with the result line it gives in a fresh calculator
// with rectangular complex results.
struct help_text {
    key_code key = 0;
    std::string_view text;
    std::string_view example;  // empty: no example
    std::string_view result;
};

// The paragraph as the catalogs show it: the text, then "Example: <example>
// gives <result>." when there is an example.
std::string describe(const help_text& help);

// --- Function catalog ---

enum function_category : std::uint8_t {
    GENERAL_MATH_FUNCTION,
    COMPLEX_FUNCTION,
    PROBABILITY_FUNCTION,
    DISTRIBUTION_FUNCTION,
    VARIABLE_BASED_FUNCTION,
    LIST_MATH_FUNCTION,
    LIST_COMMAND_FUNCTION,
    MATRIX_MATH_FUNCTION,
    MATRIX_COMMAND_FUNCTION,
    DRAWING_COMMAND_FUNCTION,
    DATE_TIME_FUNCTION,
    MISCELLANEOUS_FUNCTION,
    CUSTOM_FUNCTION,
};
inline constexpr int FUNCTION_CATEGORY_COUNT = 13;
inline constexpr int FUNCTION_ENTRY_COUNT = 192;  // the fixed entries (Custom Function is listed at run time)

// The category names, in catalog order.
std::string_view function_category_name(int category);

// One entry of the function catalog: a function may stand in two
// categories, as two entries with the same key code.
struct function_entry {
    key_code key = 0;
    function_category category = GENERAL_MATH_FUNCTION;
    std::string_view signature;
};

// The 192 entries, category by category, in catalog order.
std::span<const function_entry> function_entries();

// The help of every function of the catalog (one per key code).
std::span<const help_text> function_helps();
// The help of function `key`; nullptr when the catalog has no such function.
const help_text* find_function_help(key_code key);

inline constexpr std::string_view NO_CUSTOM_FUNCTIONS = "(Found no Custom Functions)";
inline constexpr std::string_view NO_CUSTOM_FUNCTIONS_NOTE =
    "Note: Your custom function will appear here after creating it by means of a program.";
inline constexpr std::string_view NO_DESCRIPTION = "(No description)";

// --- Test catalog ---

inline constexpr int TEST_ENTRY_COUNT = 10;

struct test_entry {
    std::string_view text;  // "value1 = value2"
    help_text help;         // help.key: the key code inserted
};

std::span<const test_entry> test_entries();

// --- Variable catalog ---

inline constexpr int VARIABLE_GROUP_COUNT = 8;  // seven groups and the alphabetical catalog
inline constexpr int VARIABLE_ENTRY_COUNT = 57;
inline constexpr int ALPHABETICAL_GROUP = 7;

std::string_view variable_group_name(int group);

struct variable_entry {
    int group = 0;
    std::string_view name;
    help_text help;  // help.key: the recall key code
};

// The 57 variables, group by group.
std::span<const variable_entry> variable_entries();

// The entries of `group` in the order the catalog lists them (the eighth
// group: all 57, sorted by name without regard to case), as indexes into
// variable_entries().
std::span<const std::uint8_t> variable_group_order(int group);

// Whether the variable of recall key `key` holds an expression (the plot
// and program functions, 1600-1626).
constexpr bool is_function_variable(key_code key) {
    return key >= KEY_RECALL_FUNCTION && key <= KEY_RECALL_FUNCTION_LAST;
}

// The store key of a variable: recall + 100 for the setup variables, + 50
// for the function variables; 0 for the two that cannot be stored
// (tickCount and plotButton).
constexpr key_code variable_store_key(key_code recall) {
    if (recall == 1412 || recall == 1429) {
        return 0;
    }
    return static_cast<key_code>(is_function_variable(recall) ? recall + 50 : recall + 100);
}

}  // namespace vexlor
