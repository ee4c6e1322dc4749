#pragma once
// The keys that open the catalogs: Test, Math and Vars in the COMP face and
// Math in the LIST and MATRIX faces. Each answers as the key dispatcher
// does: a key code to insert, or KEY_DONE.

#include <cstdint>

namespace vexlor {

struct calculator;

// Test: the chosen test's key code; KEY_DONE on Cancel.
std::int32_t test_catalog_key(calculator& calc, bool& repaint);

// Math: the function catalog opened on `start_category` (or where it was
// left). A custom function goes in at once as its call key and name.
// Refused (KEY_DONE) while an error is shown.
std::int32_t function_catalog_key(calculator& calc, bool& repaint, int start_category);

// Vars: the variable catalog. Read gives the recall code, write the store
// code; writing to tickCount or plotButton inserts nothing. Refused while
// an error is shown.
std::int32_t variable_catalog_key(calculator& calc, bool& repaint);

}  // namespace vexlor
