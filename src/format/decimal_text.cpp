/*
 * Prints a double into the caller's buffer, trying std::to_chars first and falling back to
 * snprintf when that route does not apply or fails; the returned view points into that buffer, so
 * it lasts only until the buffer is reused.
 */
#include "format/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace vexlor {

namespace {

// snprintf returns the length the full text would need, or a negative number on failure. The clamp
// turns that into what the buffer holds: 12 with a buffer of 8 gives 7.
std::string_view printed(std::span<char> buffer, int n) {
    return {buffer.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(buffer.size()) - 1))};
}

// The text of std::to_chars when it fits with room for the terminator.
bool converted(std::span<char> buffer, double x, std::chars_format form, int decimals, std::string_view& text) {
    if (!std::isfinite(x) || buffer.size() < 2) {
        return false;
    }
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, x, form, decimals);
    if (ec != std::errc{}) {
        return false;
    }
    *end = '\0';
    text = {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
    return true;
}

}  // namespace

std::string_view fixed_decimal_text(std::span<char> buffer, double x, int decimals) {
    std::string_view text;
    // printf takes a negative precision as omitted, which means six decimals, so that case goes
    // straight to it.
    if (decimals >= 0 && converted(buffer, x, std::chars_format::fixed, decimals, text)) {
        return text;
    }
    return printed(buffer, std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, x));
}

std::string_view exponent_decimal_text(std::span<char> buffer, double x, int decimals) {
    std::string_view text;
    if (decimals >= 0 && converted(buffer, x, std::chars_format::scientific, decimals, text)) {
        // The C library writes the exponent letter of "%E" in upper case.
        const std::size_t e = text.rfind('e');
        if (e != std::string_view::npos) {
            buffer[e] = 'E';
        }
        return text;
    }
    return printed(buffer, std::snprintf(buffer.data(), buffer.size(), "%.*E", decimals, x));
}

}  // namespace vexlor
