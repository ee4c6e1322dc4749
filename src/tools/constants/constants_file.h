#pragma once
// The user constants file "constants.const" in the per-user data folder:
// created from the built-in constants at the first start, read in place of
// them at every later start, and rewritten (replaced atomically) whenever a
// constant is added or deleted. One line per constant,
// "Cons: <name>, <unit>, <value>" ended by CR LF, in list order; the file is
// read by the same reader as the built-in text, so it may carry "Prop:" and
// "Unit:" lines too.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "common/file_io.h"

namespace vexlor {

struct calculator;

inline constexpr std::string_view CONSTANTS_FILE_NAME = "constants.const";
// A file of 101 constants of the longest lines is about 12 KB; anything far
// larger is not a constants file.
inline constexpr std::size_t CONSTANTS_FILE_LIMIT = 64 * 1024;

std::filesystem::path constants_file_path(calculator& calc);

// Reads the built-in text (properties, units, constants). Then, when
// `rewrite` is set or the file does not exist, writes the constant list to
// the file; otherwise the file's constants replace the list. Finally the
// constants are sorted by name, ignoring case (equal names keep their
// order).
//
// A file that cannot be opened is not read. A file that is too large, or
// that holds no constant at all, is reported in a box captioned "Error" and
// the built-in constants are used; the file itself is left as it is, so
// nothing of it is lost. Lines the reader cannot use are reported by the
// reader (see core/unit_text_parser.h) and left out.
void load_constants(calculator& calc, bool rewrite, const replace_steps& steps = SYSTEM_REPLACE_STEPS);

// Writes the constant list to the file, replacing it. False, with a box
// captioned "Error", when it could not be written (the old file is kept).
bool save_constants(calculator& calc, const replace_steps& steps = SYSTEM_REPLACE_STEPS);

// Adds a user constant `name` with unit text `unit` whose value is Ans, in
// the Float format with 10 digits and a decimal point:
//   - 101 constants already: "Reached maximum number of constants" ("Limit");
//   - the name is in use, ignoring case: "Constant name in use" ("Error");
//   - a name or unit too long for its field: "A text is too long for its
//     field: %s" ("Error").
// Otherwise the constant is appended, the file written and everything read
// again (which sorts). Returns whether the constant was added.
bool add_constant(calculator& calc, std::string_view name, std::string_view unit);

// Asks "Delete Constant: %s?" ("Delete Constant?", Yes and No); on Yes
// removes the first constant of that name (ignoring case). When constants
// remain the file is written and read again; when none remains the built-in
// constants come back and are written to the file. Returns whether a
// constant was deleted.
bool delete_constant(calculator& calc, std::string_view name);

// The index of the first constant named `name` (ignoring case), or -1.
int find_constant(const calculator& calc, std::string_view name);

}  // namespace vexlor
