#pragma once
// The decimal texts of a double that the number formats are made of: what
// the C library's "%.*f" and "%.*E" print into a buffer of the given size
// (cut to the buffer, its terminator included), at a fraction of its cost.
// Finite values are printed by std::to_chars, which rounds the binary value
// exactly as the C library does in the default rounding mode; the others,
// and a text too long for the buffer, by the C library itself.

#include <span>
#include <string_view>

namespace vexlor {

std::string_view fixed_decimal_text(std::span<char> buffer, double x, int decimals);
std::string_view exponent_decimal_text(std::span<char> buffer, double x, int decimals);

}  // namespace vexlor
