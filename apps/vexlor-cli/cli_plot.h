#pragma once
// ":plot FILE.png": the current plot setup and functions drawn as the PLOT
// face draws them, the plot area written as a PNG file.

#include <iosfwd>
#include <string_view>

namespace vexlor::cli {

struct session;

void plot_command(session& s, std::string_view arguments, std::ostream& out);

}  // namespace vexlor::cli
