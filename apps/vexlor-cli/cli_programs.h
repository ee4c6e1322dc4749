#pragma once
// The program commands of the batch front end: listing, showing, importing,
// exporting and running programs.

#include <iosfwd>
#include <string_view>

namespace vexlor::cli {

struct session;

void programs_command(session& s, std::string_view arguments, std::ostream& out);
void show_program_command(session& s, std::string_view arguments, std::ostream& out);
void import_command(session& s, std::string_view arguments, std::ostream& out);
void export_command(session& s, std::string_view arguments, std::ostream& out);
void run_command(session& s, std::string_view arguments, std::ostream& out);

}  // namespace vexlor::cli
