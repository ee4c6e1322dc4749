#pragma once
// The start-up settings store of the desktop program: keyword -> text pairs
// in a small text file of the user's configuration folder. The file is read
// once, at the first question; every change writes the whole file again
// through the atomic replace of common/file_io.h, so a crash or a full disk
// never leaves a half-written store behind.
//
// The file holds one "keyword=text" pair a line; lines starting with '#' and
// empty lines are comments. The text is the UTF-8 form of the 8-bit
// calculator text with '\\', '\n', '\r', '\t' and the other control
// characters escaped ("\\\\", "\\n", "\\r", "\\t", "\\xHH"), so every 8-bit
// text comes back unchanged. Keywords are 1-64 ASCII letters, digits and
// underscores. A line that breaks these rules is ignored (the setting keeps
// its default) and written back as it was, like the comments and the
// keywords nobody asks for.
//
// A file that exists but cannot be read whole (no permission, a read error,
// larger than MAX_SETTINGS_FILE_BYTES) gives an empty store that refuses
// every write: replacing it would lose what it holds.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"

namespace vexlor {

inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 64 * 1024;
inline constexpr std::size_t MAX_SETTING_KEY_LENGTH = 64;

using setting_map = std::map<std::string, std::string, std::less<>>;

// True when `key` may name a setting.
bool is_setting_key(std::string_view key);

// The pairs of a settings file's text; malformed lines are left out, and of
// a keyword given twice the last line counts.
setting_map parse_settings(std::string_view file_text);

// The text of a settings file holding `settings`.
std::string format_settings(const setting_map& settings);

// The text of the settings file `old_text` with the texts of `changes`: a
// line of a changed keyword gets its new text (the first such line; later
// ones are dropped), every other line stays as it was, and the keywords the
// file lacks are added at its end. A new file (empty `old_text`) gets the
// header comment first.
std::string format_settings(std::string_view old_text, const setting_map& changes);

class settings_file {
public:
    explicit settings_file(std::filesystem::path path, const replace_steps& steps = SYSTEM_REPLACE_STEPS)
        : path_(std::move(path)), steps_(steps) {}

    // The text stored under `key`; nothing when none is.
    std::optional<std::string> read(std::string_view key);
    // Stores `text` under `key` and writes the file (creating its folder).
    // False when the key is not a keyword or the file could not be written;
    // the store and the file then keep their old contents.
    bool write(std::string_view key, std::string_view text);
    // Stores every pair of `changes` and writes the file once: all or none.
    bool write_all(const setting_map& changes);
    // Empty, or the path and why the existing file could not be read (UTF-8).
    std::string fault();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    void load_once();

    std::filesystem::path path_;
    const replace_steps& steps_;
    bool loaded_ = false;
    setting_map entries_;
    std::string file_text_;  // the file as read, written back around the changes
    std::string fault_;
};

}  // namespace vexlor
