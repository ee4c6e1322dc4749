/*
 * Translates program names to file names and back, and builds paths in the programs folder. Both
 * directions share stands_for_itself: the encoder escapes whatever it rejects, and the decoder
 * refuses spellings the encoder would not write. Changing its set of characters would therefore
 * make existing files unreadable under their names.
 */
#include "program/format/program_names.h"

#include <system_error>

#include "core/calculator.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

bool stands_for_itself(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view(" '()+,-_=!&#@[]{}^~;$").find(static_cast<char>(c)) != std::string_view::npos;
}

int hex_value(char c) {
    // Lower-case digits are not found, so "%2e" is refused where "%2E" is accepted.
    const auto at = HEX_DIGITS.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string program_file_name(std::string_view name, std::string_view extension) {
    std::string out;
    for (const char ch : name) {
        // A plain char may be negative; the unsigned value keeps the index `c >> 4U` between 0 and
        // 15.
        const auto c = static_cast<unsigned char>(ch);
        if (stands_for_itself(c)) {
            out += ch;
        } else {
            // The dot is byte 46, or 2 * 16 + 14, so "a.b" becomes "a%2Eb" before the extension is
            // added.
            out += '%';
            out += HEX_DIGITS[c >> 4U];
            out += HEX_DIGITS[c & 15U];
        }
    }
    out += '.';
    out += extension;
    return out;
}

std::optional<std::string> program_name_of_file(std::string_view file_name, std::string_view extension) {
    // The stem needs at least one character, so a file called just ".prgm" is no program.
    if (file_name.size() <= extension.size() + 1 || !file_name.ends_with(extension) ||
        file_name[file_name.size() - extension.size() - 1] != '.') {
        return std::nullopt;
    }
    const std::string_view stem = file_name.substr(0, file_name.size() - extension.size() - 1);
    std::string name;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const auto c = static_cast<unsigned char>(stem[i]);
        if (stands_for_itself(c)) {
            name += stem[i];
            continue;
        }
        // Both digits must lie within the stem: in "a%2" the index 1 + 2 reaches the size 3, and
        // the name is refused.
        if (stem[i] != '%' || i + 2 >= stem.size()) {
            return std::nullopt;
        }
        const int high = hex_value(stem[i + 1]);
        const int low = hex_value(stem[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        const auto decoded = static_cast<unsigned char>(high * 16 + low);
        // For example, "%41" decodes to "A", which the encoder writes plainly.
        if (stands_for_itself(decoded)) {
            return std::nullopt;  // never written so: one name, one file
        }
        name += static_cast<char>(decoded);
        i += 2;
    }
    return name;
}

std::filesystem::path programs_folder(calculator& calc) {
    std::filesystem::path folder = calc.system().user_data_folder() / PROGRAMS_FOLDER;
    std::error_code ec;
    // The error is not reported; the path is returned whether or not the folder could be created.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path program_path(calculator& calc, std::string_view name, std::string_view extension) {
    return programs_folder(calc) / program_file_name(name, extension);
}

}  // namespace vexlor
