/*
 * Turns keyword=text lines into a map and back, and keeps that map in step with one file on disk.
 * The first read, write or fault query loads the file; reads are then answered from the map, while
 * the raw file text is kept beside it. A write merges its changes into that raw text instead of
 * printing the map, so comments and lines the parser skipped survive. Map and raw text change only
 * after the file has been replaced, so a failed write leaves both as they were.
 */
#include "platform/qt/settings_file.h"

#include <set>
#include <system_error>
#include <utility>

#include "common/charset.h"
#include "common/file_io.h"

namespace vexlor {

namespace {

constexpr std::string_view FILE_HEADER = "# Vexlor start-up settings: one keyword=text a line\n";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Lower-case digits are folded to upper case before the lookup, so 'b' and 'B' both give 11; -1
// marks anything else, which unescape treats as a bad escape.
int hex_value(char c) {
    const std::size_t at = HEX_DIGITS.find(c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative: without the cast they would pass
        // the control test below and spoil the digit index.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Writes exactly two digits, as unescape expects: byte 0x1B becomes \x1B, from 0x1B >>
            // 4 = 1 and 0x1B & 0x0F = 11, digit 'B'.
            out += "\\x";
            out += HEX_DIGITS[byte >> 4U];
            out += HEX_DIGITS[byte & 0x0FU];
        } else {
            append_utf8(out, widen_char(byte));
        }
    }
}

// The 8-bit text of an escaped value; nothing when the value is malformed
// (a bad escape, a raw control character, or a character outside the set).
std::optional<std::string> unescape(std::string_view value) {
    std::string utf8;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return std::nullopt;
        }
        if (c != '\\') {
            utf8 += c;
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i]) {
            case '\\':
                utf8 += '\\';
                break;
            case 'n':
                utf8 += '\n';
                break;
            case 'r':
                utf8 += '\r';
                break;
            case 't':
                utf8 += '\t';
                break;
            case 'x': {
                // i stands on the 'x', so both digits must lie inside the value at i + 1 and i +
                // 2; a value ending in \x1 is refused before anything past it is read.
                if (i + 2 >= value.size()) {
                    return std::nullopt;
                }
                const int high = hex_value(value[i + 1]);
                const int low = hex_value(value[i + 2]);
                if (high < 0 || low < 0) {
                    return std::nullopt;
                }
                utf8 += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    bool lossless = true;
    std::string text = from_utf8(utf8, &lossless);
    if (!lossless) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool is_setting_key(std::string_view key) {
    if (key.empty() || key.size() > MAX_SETTING_KEY_LENGTH) {
        return false;
    }
    for (const char c : key) {
        if (!is_key_char(c)) {
            return false;
        }
    }
    return true;
}

setting_map parse_settings(std::string_view file_text) {
    setting_map settings;
    while (!file_text.empty()) {
        const std::size_t end = file_text.find('\n');
        std::string_view line = file_text.substr(0, end);
        file_text = end == std::string_view::npos ? std::string_view{} : file_text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Splits at the first '=', so a=b=c stores "b=c" under a. A space before the keyword or
        // before the '=' fails the key check and the line is skipped.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !is_setting_key(line.substr(0, equals))) {
            continue;
        }
        std::optional<std::string> text = unescape(line.substr(equals + 1));
        // A malformed later line leaves an earlier good one in force: a=1 followed by a=\q keeps
        // 1.
        if (text) {
            settings.insert_or_assign(std::string(line.substr(0, equals)), std::move(*text));
        }
    }
    return settings;
}

std::string format_settings(const setting_map& settings) {
    std::string out(FILE_HEADER);
    for (const auto& [key, text] : settings) {
        out += key;
        out += '=';
        append_escaped(out, text);
        out += '\n';
    }
    return out;
}

std::string format_settings(std::string_view old_text, const setting_map& changes) {
    if (old_text.empty()) {
        return format_settings(changes);
    }
    std::string out;
    std::set<std::string, std::less<>> written;
    while (!old_text.empty()) {
        const std::size_t end = old_text.find('\n');
        const std::string_view line = old_text.substr(0, end);
        old_text = end == std::string_view::npos ? std::string_view{} : old_text.substr(end + 1);
        const std::size_t equals = line.find('=');
        // A line without '=' gets the empty keyword, which write_all refuses as a key, so such a
        // line is copied as it stands.
        const std::string_view key = line.substr(0, equals == std::string_view::npos ? 0 : equals);
        const auto change = changes.find(key);
        if (line.empty() || line.front() == '#' || change == changes.end()) {
            out += line;
            out += '\n';
            continue;
        }
        // The insert reports false for a repeated keyword, and that line is dropped; if it were
        // kept, its old text would win at the next parse, where the last line counts.
        if (written.insert(change->first).second) {
            out += change->first;
            out += '=';
            append_escaped(out, change->second);
            out += '\n';
        }
    }
    for (const auto& [key, text] : changes) {
        if (!written.contains(key)) {
            out += key;
            out += '=';
            append_escaped(out, text);
            out += '\n';
        }
    }
    return out;
}

void settings_file::load_once() {
    if (loaded_) {
        return;
    }
    // Set before the read, so a failed read is not tried again and its fault lasts as long as the
    // object.
    loaded_ = true;
    const file_result r = read_whole_file(path_, file_text_, MAX_SETTINGS_FILE_BYTES);
    if (r == file_result::OK) {
        entries_ = parse_settings(file_text_);
    } else if (r != file_result::NOT_FOUND) {
        fault_ = path_.string() + ": " + std::string(describe(r));
        file_text_.clear();
    }
}

std::string settings_file::fault() {
    load_once();
    return fault_;
}

std::optional<std::string> settings_file::read(std::string_view key) {
    load_once();
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool settings_file::write(std::string_view key, std::string_view text) {
    return write_all(setting_map{{std::string(key), std::string(text)}});
}

bool settings_file::write_all(const setting_map& changes) {
    for (const auto& [key, text] : changes) {
        if (!is_setting_key(key)) {
            return false;
        }
    }
    load_once();
    if (!fault_.empty()) {
        return false;
    }
    std::string new_text = format_settings(file_text_, changes);
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the replacement below
    // cannot succeed, and its result decides.
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (replace_file(path_, new_text, steps_) != file_result::OK) {
        return false;
    }
    for (const auto& [key, text] : changes) {
        entries_.insert_or_assign(key, text);
    }
    file_text_ = std::move(new_text);
    return true;
}

}  // namespace vexlor
