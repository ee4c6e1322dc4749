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
// its default); a file that cannot be read, or is larger than
// MAX_SETTINGS_FILE_BYTES, gives an empty store.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

class settings_file {
public:
    explicit settings_file(std::filesystem::path path) : path_(std::move(path)) {}

    // The text stored under `key`; nothing when none is.
    std::optional<std::string> read(std::string_view key);
    // Stores `text` under `key` and writes the file (creating its folder).
    // False when the key is not a keyword or the file could not be written;
    // the store and the file then keep their old contents.
    bool write(std::string_view key, std::string_view text);

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    void load_once();

    std::filesystem::path path_;
    bool loaded_ = false;
    setting_map entries_;
};

}  // namespace vexlor
