#pragma once
// The state-file commands of the batch front end: ":save FILE [ITEMS]" and
// ":load FILE".

#include <iosfwd>
#include <string_view>

namespace vexlor::cli {

struct session;

// Writes a state file. ITEMS are item numbers 1-8 separated by commas
// ("1,3,5"), or "all"; without them, the items that hold data. Prints "ok"
// or the reason it could not.
void save_state_command(session& s, std::string_view arguments, std::ostream& out);

// Loads a state file and prints "ok"; a file that stops short loads what
// precedes the fault, says what was skipped on standard error and prints
// "partly loaded".
void load_state_command(session& s, std::string_view arguments, std::ostream& out);

}  // namespace vexlor::cli
