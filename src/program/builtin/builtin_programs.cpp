/*
 * Answers each query by scanning the one embedded text line by line; nothing is cached or copied.
 * A line starting with "N: " opens a program, which runs to the next such line. The views handed
 * out point into the constexpr text, so they stay valid for the whole run.
 */
#include "program/builtin/builtin_programs.h"

#include "program/builtin/builtin_text.h"

namespace vexlor {

namespace {

// Calls `visit` with each line of the text (without its line end).
template <typename F>
void for_each_line(std::string_view text, F&& visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!visit(line)) {
            return;
        }
        // For a last line without '\n', end is text.size(), so at lands one past it and the loop
        // ends.
        at = end + 1;
    }
}

}  // namespace

std::string_view builtin_program_text() { return BUILTIN_PROGRAM_TEXT; }

std::vector<std::string_view> builtin_program_names() {
    std::vector<std::string_view> names;
    for_each_line(BUILTIN_PROGRAM_TEXT, [&](std::string_view line) {
        if (line.starts_with("N: ")) {
            names.push_back(line.substr(3));
        }
        return true;
    });
    return names;
}

std::vector<std::string_view> builtin_program_lines(std::string_view name) {
    std::vector<std::string_view> lines;
    bool collecting = false;
    for_each_line(BUILTIN_PROGRAM_TEXT, [&](std::string_view line) {
        if (line.starts_with("N: ")) {
            // The next "N: " line ends the wanted program; giving false stops the scan, so a later
            // program of the same name is not read.
            if (collecting) {
                return false;
            }
            collecting = line.substr(3) == name;
            return true;
        }
        if (collecting && !line.empty()) {
            lines.push_back(line);
        }
        return true;
    });
    return lines;
}

}  // namespace vexlor
