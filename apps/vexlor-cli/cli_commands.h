#pragma once
// The ":" commands of the batch front end. Each is one row of a table: its
// name, what it does (for the usage text) and its routine. A line
// ":name" or ":name arguments" runs the row of that name; a line naming no
// row is read as an expression (and so reports an input error).

#include <iosfwd>
#include <span>
#include <string_view>

namespace vexlor::cli {

struct session;

struct command {
    std::string_view name;       // without the ":"
    std::string_view arguments;  // how the arguments are written in the usage, or empty
    std::string_view summary;
    // Runs the command; prints its one output line on `out`.
    void (*run)(session& s, std::string_view arguments, std::ostream& out);
};

std::span<const command> commands();

// The row named by `line` (which starts with ":"), or nullptr; `arguments`
// receives the text after the name and its blanks.
const command* find_command(std::string_view line, std::string_view& arguments);

}  // namespace vexlor::cli
