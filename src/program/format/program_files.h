#pragma once
// Loading a program by name (from its file, through the program cache while
// a program runs, or from the built-in programs), saving it, deleting it,
// listing the programs folder, and reading a custom function's header.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "program/format/program_statement.h"

namespace vexlor {

struct calculator;

inline constexpr int PROGRAM_LINE_LIMIT = 1008;  // a longer physical line reads as an empty one
inline constexpr int CUSTOM_ARGUMENT_LIMIT = 6;

// Makes program `name` current: clears the statements and the description,
// then loads the built-in program of that name when the current program is
// built-in, else the file. Returns the statement count, or a value below 1
// when nothing was loaded (-1: the file does not open or does not parse).
// Loading the program whose editor position was saved last restores it.
int load_program(calculator& calc, std::string_view name);

// Loads program `name` as load_program does (the editor position included),
// but into `into` instead of the current program: the program of a custom
// function called from a running program. `from_cache` tells whether it is
// the program cache's copy.
int load_custom_function(calculator& calc, program_record& into, std::string_view name, bool& from_cache);

// Writes the current program to its file (atomically). Does nothing when the
// name is empty or the program is built-in. Records the name and the editor
// position either way. Returns whether the file was written.
bool save_program(calculator& calc, const replace_steps& steps = SYSTEM_REPLACE_STEPS);

// The lines of a program file as the loader reads them: separated by CR, LF
// dropped, up to the first empty line (a line over 1008 characters counts as
// empty). `consume` returns false to stop.
file_result read_program_lines(const std::filesystem::path& path, const std::function<bool(std::string_view)>& consume);

// Whether a file for program `name` exists.
bool program_exists(calculator& calc, std::string_view name);

// The custom programs of the programs folder, sorted by name.
std::vector<std::string> custom_program_names(calculator& calc);

// Deletes program `name` after the user confirms ("Delete Program?"). A
// built-in program is refused with a note. Returns whether it was deleted.
bool delete_program(calculator& calc, std::string_view name, bool builtin);

// The header of a custom function: its argument count (0-6) with the
// variable number of each argument in `kinds_out` and its description in
// `description_out` (if given), or -1 when the program is none. An empty
// name inspects the current program.
int read_custom_function_header(calculator& calc, std::string_view name,
                                std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds_out, std::string* description_out);

// The header of the custom function `program` as read_custom_function_header
// gives it (without its description).
int custom_function_header(const program_record& program, std::array<int, CUSTOM_ARGUMENT_LIMIT>& kinds_out);

// Empties every slot of the program cache.
void clear_program_cache(calculator& calc);

// Whether the current program is a custom function (statement 0 "func(").
bool is_custom_function(const program_record& program);

}  // namespace vexlor
