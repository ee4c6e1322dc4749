#pragma once
// Inserting more than one key at once: a number text as keys (constants, the
// value of a variable, an element's weight), a custom function call with its
// name, and a unit conversion.

#include <string_view>

#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view UNKNOWN_CONSTANT_CAPTION = "insert_constant_string";
inline constexpr std::string_view UNKNOWN_CONSTANT_TEXT = "Unknown constant character";

// Inserts the number `text` in parentheses, one key per character: digits,
// "." and "," (the decimal point), "+", "-" (neg), "(" ")", "e"/"E" (the
// exponent mark; followed by "^", or as character 25, the e^ key), "i", and
// the base suffixes "b" "d" "h" "o"; blanks are skipped. In the BASE-n face
// "A"-"F" are the hexadecimal digits (an integer text never holds an
// exponent). Any other character shows "Unknown constant character"
// captioned "insert_constant_string" and is skipped. With `numbers_only`
// the text ends at the first character that is not a digit, "." or a
// leading "-". When the keys would not fit the line (a line in the done
// state counts as empty), "Reached expression size limit" is shown and
// nothing is inserted. Returns whether the keys went in.
bool insert_constant_string(calculator& calc, std::string_view text, bool numbers_only);

// Inserts the value of memory variable `index` (0-94) as typing would enter
// it: Float format with 10 digits, or the integer text of the current base
// in the BASE-n face.
bool insert_memory_value(calculator& calc, int index);

// Inserts a call of the custom function `name`: `call_key` (KEY_FUNC1 for a
// function with arguments, KEY_FUNC2 without) and one name-character key per
// character. A call that would bring the line to 100 keys or more is
// refused with the size-limit box.
bool insert_custom_call(calculator& calc, std::string_view name, key_code call_key);

// Inserts the conversion key from unit `from` to unit `to` (global unit
// indexes 0-127).
bool insert_conversion(calculator& calc, int from, int to);

}  // namespace vexlor
