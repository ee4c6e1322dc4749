#pragma once
// The variable commands of the batch front end: ":set NAME VALUE" stores a
// list or matrix written as the front end prints them, ":show NAME" prints a
// list or matrix variable.

#include <iosfwd>
#include <string_view>

namespace vexlor::cli {

struct session;

void set_variable_command(session& s, std::string_view arguments, std::ostream& out);
void show_variable_command(session& s, std::string_view arguments, std::ostream& out);

}  // namespace vexlor::cli
