#pragma once
// State files: the calculator's data and settings in one text file the user
// names. The user picks which items go in (1-8, numbered as the items of
// clrMem and "Select Items to Clear"); the settings always go in. Loading
// clears each saved item first and then applies the file line by line, so a
// loaded item replaces the current one and everything else stays.
//
// Each line is a letter, ": " and a payload, ended by CR LF. The revision
// line "V: 2.6A" comes first; a file of a later revision is refused.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_io.h"

namespace vexlor {

struct calculator;

inline constexpr int STATE_ITEM_COUNT = 8;                   // items that can be saved
inline constexpr std::size_t STATE_LINE_LIMIT = 1008;        // a longer line reads as empty
inline constexpr std::size_t STATE_FILE_LIMIT = 16U << 20U;  // bytes a load reads at most
inline constexpr std::string_view STATE_REVISION = "2.6A";
inline constexpr std::string_view STATE_EXTENSION = ".state";

// Which items a save writes: chosen[n - 1] for item n.
using state_items = std::array<bool, STATE_ITEM_COUNT>;

// The whole text of a state file for the chosen items, in the order the
// reader expects.
std::string build_state_text(calculator& calc, const state_items& chosen);

// The name a save uses: `path` unchanged when its text contains ".state"
// anywhere, else with ".state" appended.
std::filesystem::path state_file_name(const std::filesystem::path& path);

// Writes the state file through the atomic replace, and with a drawing the
// drawing file beside the user's data too. False, with a box captioned
// "Error", when the state file could not be written (the old file, if any,
// is intact); a drawing file that could not be written is told in a box of
// its own (the old one is intact) and the state file is written all the same.
bool write_state_file(calculator& calc, const std::filesystem::path& path, const state_items& chosen,
                      const replace_steps& steps = SYSTEM_REPLACE_STEPS);

struct state_load_result {
    bool read = false;              // the file was opened and read
    bool refused_revision = false;  // a later revision: nothing after the V line was applied
    bool complete = true;           // false when the load stopped short of the file's end
                                    // (a canvas image counts as taken)
    std::size_t lines_applied = 0;
    std::size_t stopped_at_byte = 0;  // where the load stopped (the file's size when complete)
    int face = -1;                    // the face the file names (O 19), -1 when none
    // Where the drawing canvas image of a "G:" line starts (0: no image);
    // the image runs to the end of the text.
    std::size_t image_offset = 0;
};

// Applies a state file's text. The load stops at the first empty line (or
// a line over 1008 characters, which reads as empty), after a refused
// revision line (with the message box), or at the end; whatever came before
// stays applied. `complete` tells whether the whole text was taken.
state_load_result load_state_text(calculator& calc, std::string_view text);

// Reads and applies a state file. A file that cannot be opened or is larger
// than STATE_FILE_LIMIT changes nothing (`read` false).
state_load_result load_state_file(calculator& calc, const std::filesystem::path& path);

}  // namespace vexlor
