#pragma once
// The built-in programs: one text in the program text format holding all 31
// of them, each starting with its "N:" line, in alphabetical order of name.

#include <string_view>
#include <vector>

namespace vexlor {

// The text of all built-in programs ("\r\n" line ends).
std::string_view builtin_program_text();

// The names of the built-in programs: the "N:" values in order.
std::vector<std::string_view> builtin_program_names();

// The lines of built-in program `name` (exact match) after its "N:" line, up
// to the next "N:" line; empty when there is no such program.
std::vector<std::string_view> builtin_program_lines(std::string_view name);

}  // namespace vexlor
