#pragma once
// What the catalogs chose last, so that each opens where the user left it.

#include "common/bounded_text.h"

namespace vexlor {

inline constexpr int CATALOG_NONE = -1;

struct catalog_state {
    // The function catalog: the entry chosen last (its category and key
    // code), or a custom function by its catalog text.
    int function_category = CATALOG_NONE;
    int function_key = CATALOG_NONE;
    bounded_text<200> custom_signature;  // non-empty: a custom function was chosen last
    // The test catalog: the key code chosen last.
    int test_key = CATALOG_NONE;
    // The variable catalog: the group and recall key chosen last, and
    // whether the action was "Write to variable".
    int variable_group = CATALOG_NONE;
    int variable_key = CATALOG_NONE;
    bool variable_write = false;
};

}  // namespace vexlor
