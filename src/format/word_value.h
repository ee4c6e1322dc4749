#pragma once
// The word values of Base-n mode. Values stay doubles; they are cut to
// signed integers of the word size (8, 16 or 32 bits) around every scalar
// operation in Base-n mode, by the integer operators in every mode, and for
// display.

#include <cstdint>

#include "core/settings.h"
#include "core/value.h"

namespace vexlor {

// x clamped to -2147483648 ... 2147483647 and truncated toward zero. NaN
// gives 0.
std::int32_t clamp_to_int32(double x);

// The low 8 or 16 bits of n as a signed number of that size; with BITS_32
// the low 32 bits (so 2^31 wraps to -2^31).
std::int32_t narrow_to_word(std::int64_t n, word_size bits);

// The word value of x: clamped to the 32-bit range, truncated toward zero,
// narrowed to the word size. Around operations, on display and in the
// integer operators alike a value outside the 32-bit range is clamped
// first, so 1e10 counts as 2147483647 (then narrowed: -1 in 8 and 16 bits).
double word_value(double x, word_size bits);

// Both parts of v cut to word values: what the dispatcher applies to each
// operand and to the result of a scalar operation in Base-n mode
// (7/2 gives 3; 200+100 in 8 bits gives 44).
calc_value base_n_cut(calc_value v, word_size bits);

}  // namespace vexlor
