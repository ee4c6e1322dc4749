#pragma once
// Program names and the files they live in. Every name the alpha keyboard
// can type is a valid program name, "/", "\" and ".." included, so a name is
// never used as a file name directly: it is mapped to one reversibly. Letters,
// digits, the blank and a few harmless marks stand for themselves; every
// other byte, "%" itself and the dot among them, becomes "%" and two
// upper-case hexadecimal digits. The mapped name therefore holds no folder
// separator and no dot, and cannot leave the programs folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexlor {

struct calculator;

inline constexpr std::string_view PROGRAM_EXTENSION = "prgm";
inline constexpr std::string_view OUTPUT_EXTENSION = "txt";
inline constexpr std::string_view PROGRAMS_FOLDER = "programs";

// The file name of `name` with `extension` ("Heron%27s" ... ".prgm").
std::string program_file_name(std::string_view name, std::string_view extension);
// The program name of a file name made by program_file_name, or nothing
// for any other file name (a different extension, a byte that would have
// been escaped, a malformed escape).
std::optional<std::string> program_name_of_file(std::string_view file_name, std::string_view extension);

// The programs folder in the per-user data folder, created when missing.
std::filesystem::path programs_folder(calculator& calc);
// The path of program `name`'s file (or its output file with OUTPUT_EXTENSION).
std::filesystem::path program_path(calculator& calc, std::string_view name,
                                   std::string_view extension = PROGRAM_EXTENSION);

}  // namespace vexlor
