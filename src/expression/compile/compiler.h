#pragma once
// The expression compiler: key codes become the items of the current item
// list, one key at a time, and every key gives its text form, so the same
// routine compiles an expression and writes it out as text.

#include <span>

#include "common/bounded_text.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;

// The pseudo-key that ends a pending number after the last key.
inline constexpr int END_OF_KEYS = -1;

// Empties the item list and the number being typed: the caller does this
// before the first key of an expression.
void reset_compiler(calculator& calc);

// Compiles key `key` standing at `position` of `keys`, or finishes a pending
// number for END_OF_KEYS. Returns the key's text form: empty while a number
// is being typed (its text comes with the key that ends it). In text mode no
// stored function is expanded and nothing is stored into one; the items are
// built all the same. Errors go through raise_error.
short_text compile_key(calculator& calc, int key, std::span<const key_code> keys, int position, bool text_mode);

// Key groups as the compiler sees them: a key that opens a bracket group
// ("(", "{", a hidden "(", or a function key that carries its own "("), one
// that closes it, and the argument separator ",".
bool opens_key_group(int key);
bool closes_key_group(int key);
bool is_separator_key(int key);

// Compiles a whole key sequence (reset, every key, the end) in compile mode.
void compile_keys(calculator& calc, std::span<const key_code> keys);

}  // namespace vexlor
