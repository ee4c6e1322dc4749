/*
 * Makes outside text fit to quote in a message by replacing control characters and malformed bytes
 * with hexadecimal escapes. The UTF-8 version decodes one sequence at a time and stops at a
 * character limit; the 8-bit version judges each byte by the code point it widens to and keeps the
 * whole text.
 */
#include "common/visible_text.h"

#include "common/charset.h"

namespace vexlor {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr std::string_view ELLIPSIS = "\u2026";

void append_escaped_byte(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HEX_DIGITS[byte >> 4U];
    out += HEX_DIGITS[byte & 0x0FU];
}

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The length of the well-formed UTF-8 sequence at `at` and its code point,
// or 0 when the bytes there are not one (overlong forms, surrogates and code
// points past U+10FFFF included).
std::size_t sequence_at(std::string_view text, std::size_t at, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // C0 and C1 could only start overlong forms, and leads above F4 only code points past
    // U+10FFFF, so neither is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        cp = lead & 0x1FU;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        cp = lead & 0x0FU;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        cp = lead & 0x07U;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < n) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0U) != 0x80U) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026.
        cp = (cp << 6U) | (b & 0x3FU);
    }
    // Catches overlong forms the lead byte lets through: E0 80 AF decodes to 0x2F, below the
    // minimum of 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

}  // namespace

std::string visible_utf8(std::string_view utf8, std::size_t max_characters) {
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // Tested only while text remains, so a text of exactly the limit gets no ellipsis.
        if (characters == max_characters) {
            out += ELLIPSIS;
            return out;
        }
        char32_t cp = 0;
        const std::size_t n = sequence_at(utf8, at, cp);
        if (n == 0) {
            append_escaped_byte(out, static_cast<unsigned char>(utf8[at]));
            // Skips a single byte, so a valid character right after a broken lead byte is still
            // shown.
            ++at;
        } else if (is_control(cp)) {  // a C1 control shows both its bytes
            for (std::size_t k = at; k < at + n; ++k) {
                append_escaped_byte(out, static_cast<unsigned char>(utf8[k]));
            }
            at += n;
        } else {
            out.append(utf8.substr(at, n));
            at += n;
        }
        ++characters;
    }
    return out;
}

std::string visible_8bit(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c != '\n' && is_control(widen_char(byte))) {
            append_escaped_byte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vexlor
