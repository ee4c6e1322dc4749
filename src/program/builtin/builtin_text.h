#pragma once
// The built-in programs in the program text format (generated from
// data/builtin_programs.src by buildtools/progtext; do not edit by hand).

#include <string_view>

namespace vexlor {

inline constexpr std::string_view BUILTIN_PROGRAM_TEXT =
    "N: Greatest Common Divisor\r\n"
    "V: 1.1\r\n";

}  // namespace vexlor
