/*
 * Copying and appending both measure the whole result before writing, so a text is stored complete
 * with its zero or not at all. Both refuse through one shared report.
 */
#include "common/bounded_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace vexlor {

namespace {

void report_overflow(platform& sys, std::string_view caption, std::size_t dest_size, std::size_t needed) {
    std::array<char, 96> text{};
    // The sizes are clamped because %d takes an int. Even with two ten-digit numbers the message
    // has 68 characters, so it fits the 96.
    std::snprintf(text.data(), text.size(), "Dest length is shorter than source length (%d <= %d)",
                  static_cast<int>(std::min<std::size_t>(dest_size, 2147483647U)),
                  static_cast<int>(std::min<std::size_t>(needed, 2147483647U)));
    sys.message_box(caption, text_of(text), box_icon::WARNING);
}

}  // namespace

std::string_view text_of(std::span<const char> buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return {buffer.data(), static_cast<std::size_t>(end - buffer.begin())};
}

bool bounded_copy(platform& sys, std::span<char> dest, std::string_view source) {
    // Equal sizes are refused too, since the zero needs a place: 8 characters need a buffer of 9.
    if (source.size() >= dest.size()) {
        if (!dest.empty()) {
            dest[0] = '\0';
        }
        report_overflow(sys, "strcpy problem", dest.size(), source.size());
        return false;
    }
    std::copy(source.begin(), source.end(), dest.begin());
    dest[source.size()] = '\0';
    return true;
}

bool bounded_append(platform& sys, std::span<char> dest, std::string_view source) {
    // In a buffer without a zero, used equals dest.size(), so even an empty source is refused
    // below.
    const std::size_t used = text_of(dest).size();
    const std::size_t needed = used + source.size();
    if (needed >= dest.size()) {
        if (!dest.empty()) {
            dest[0] = '\0';
        }
        report_overflow(sys, "strcat problem", dest.size(), needed);
        return false;
    }
    std::copy(source.begin(), source.end(), dest.begin() + static_cast<std::ptrdiff_t>(used));
    dest[needed] = '\0';
    return true;
}

}  // namespace vexlor
