#pragma once
// The program text format: one line per field, "X: value\r\n". Writing a
// program and applying one line of text to a program being loaded.

#include <string>
#include <string_view>

#include "program/format/program_statement.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view PROGRAM_FORMAT_VERSION = "2.6A";
inline constexpr std::string_view BUILTIN_FORMAT_VERSION = "1.1";

// The program in the text format, as save_program writes it.
std::string program_text(const program_record& program);

// How a line is applied.
struct line_options {
    bool builtin = false;  // no revision check
    bool quiet = false;    // no boxes (a silent run)
};

// Applies one line (without its line end) to `program`. Returns true to go
// on; false when the line is not valid or asks for a newer revision (the
// revision and statement-code boxes are shown unless quiet); the caller
// then empties the program.
bool parse_program_line(calculator& calc, program_record& program, std::string_view line, line_options options);

// Empties a program's statements and description (the name and the
// built-in flag stay).
void clear_program(program_record& program);

// The description as shown or edited: "~~" becomes a line break (CR LF) and
// byte 7 a tilde. And back: every CR or LF becomes "~", every "~" byte 7.
std::string description_for_display(std::string_view stored);
std::string description_for_storage(std::string_view shown);

}  // namespace vexlor
