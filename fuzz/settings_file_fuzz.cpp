// The desktop program's settings file on arbitrary contents: every pair read
// has a valid keyword, the pairs written alone read back the same, and the
// file written with changes reads back as the old pairs with the changes
// made. The first byte gives the length of a changed text (taken from the
// bytes after it); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/qt/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t changed_length = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]) % 64;
    const std::string_view rest = input.empty() ? input : input.substr(1);
    const std::string changed_text(rest.substr(0, changed_length));
    const std::string_view file = rest.substr(changed_text.size());

    const setting_map read = parse_settings(file);
    for (const auto& [key, text] : read) {
        if (!is_setting_key(key)) {
            std::abort();
        }
    }
    if (parse_settings(format_settings(read)) != read) {
        std::abort();
    }
    // One keyword of the file changed and one added.
    setting_map changes;
    changes["fuzz_added_key"] = changed_text;
    if (!read.empty()) {
        changes[read.begin()->first] = changed_text + "x";
    }
    setting_map expected = read;
    for (const auto& [key, text] : changes) {
        expected[key] = text;
    }
    const std::string written = format_settings(file, changes);
    if (parse_settings(written) != expected) {
        std::abort();
    }
    // Writing the same changes again changes nothing more.
    if (format_settings(written, changes) != written) {
        std::abort();
    }
    return 0;
}
