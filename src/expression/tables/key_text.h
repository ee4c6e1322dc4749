#pragma once
// The text form of key codes: what is written when an expression is written
// out as text (the program editor, the plot function list, the compiler's
// text mode). Also the two names a key sequence carries beyond single keys:
// the name of a custom function call and the name of a unit conversion.

#include <cstddef>
#include <span>
#include <string_view>

#include "common/bounded_text.h"
#include "core/settings.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

// What the text and the pictures of a key depend on besides the key.
struct key_text_context {
    decimal_mark mark = DECIMAL_POINT;
    // The short names of the units by global unit index (0-127), for the
    // names of conversion keys. A unit beyond the span gives an empty part.
    std::span<const std::string_view> unit_names{};
};

// A custom function's name: at most 24 characters.
inline constexpr std::size_t CUSTOM_NAME_LIMIT = 24;
using custom_function_name = bounded_text<CUSTOM_NAME_LIMIT + 1>;

// The name spelled by the name-character keys (5000-5999, character =
// code - 5000) that follow keys[call_position], up to the first other key or
// the end of the sequence; characters beyond the 24th are dropped, and so is
// a character code above 255. Empty when call_position is past the end.
custom_function_name custom_name_at(std::span<const key_code> keys, std::size_t call_position);

// The name of the conversion from unit `from` to unit `to`: the from-unit's
// short name, character 128 (the right arrow), the to-unit's short name.
// Each short name is cut to 24 characters.
short_text conversion_name(int from, int to, std::span<const std::string_view> unit_names);

// The text form of the key at keys[position] (empty past the end):
// - number characters: the character ("." written "," with the comma mark);
// - operators: the row's display text ("," written "." with the comma mark);
//   Func1 and Func2 give the custom name that follows plus "(" or "()";
// - "(" "[" "{" ")" "]" "}" for the brackets, nothing for the hidden ones;
//   "(Ans)", "(M_Ans)", "(L_Ans)", "(pi)", "(e)", "(Rand)", "(i)";
// - memory recall: the memory name; memory store: " > " and the name;
// - statistics results: their text form (" xMean " ...);
// - conversions: the conversion name with the arrow written ">";
// - setup variables: "(" name ")"; a store into one: " > " name;
// - stored functions: the function's name; a store into one: " > " name
//   (as the compiler writes them);
// - name characters and unknown keys: nothing.
short_text key_text(std::span<const key_code> keys, std::size_t position, const key_text_context& ctx);

// The same for a key on its own (a Func1/Func2 key then has an empty name).
short_text key_text(key_code code, const key_text_context& ctx);

}  // namespace vexlor
