#pragma once
// The calculator's 8-bit character set and its widening to Unicode.
//
// 0-127 are ASCII; 128 is the right arrow of conversion names; 144-171 are the
// Greek letters α β γ δ ε ζ η θ κ λ μ ν ξ ρ ς σ τ υ φ ψ ω Γ Δ Λ Π Φ Ψ Ω (151
// is θ). The remaining bytes, which the calculator never shows, widen to the
// Latin-1 code point of the same number, so every byte has one code point and
// narrowing gives the byte back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexlor {

inline constexpr unsigned char CHAR_RIGHT_ARROW = 128;
inline constexpr unsigned char CHAR_FIRST_GREEK = 144;
inline constexpr unsigned char CHAR_LAST_GREEK = 171;
inline constexpr unsigned char CHAR_THETA = 151;

// The code points of characters 144-171, in order.
inline constexpr std::array<char32_t, 28> greek_code_points{
    0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BE, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C8,
    0x03C9, 0x0393, 0x0394, 0x039B, 0x03A0, 0x03A6, 0x03A8, 0x03A9};

// The code point of one character of the set.
constexpr char32_t widen_char(unsigned char c) {
    if (c == CHAR_RIGHT_ARROW) {
        return 0x2192;
    }
    if (c >= CHAR_FIRST_GREEK && c <= CHAR_LAST_GREEK) {
        return greek_code_points[static_cast<std::size_t>(c - CHAR_FIRST_GREEK)];
    }
    return c;
}

// The character of a code point; nothing when the set has no such character.
constexpr std::optional<unsigned char> narrow_char(char32_t cp) {
    if (cp == 0x2192) {
        return CHAR_RIGHT_ARROW;
    }
    for (std::size_t i = 0; i < greek_code_points.size(); ++i) {
        if (greek_code_points[i] == cp) {
            return static_cast<unsigned char>(CHAR_FIRST_GREEK + i);
        }
    }
    if (cp < 0x100 && cp != CHAR_RIGHT_ARROW && !(cp >= CHAR_FIRST_GREEK && cp <= CHAR_LAST_GREEK)) {
        return static_cast<unsigned char>(cp);
    }
    return std::nullopt;
}

// Widening of a whole text.
std::u16string to_utf16(std::string_view text);
std::string to_utf8(std::string_view text);

// Narrowing of a whole text. A code point the set lacks becomes '?', and so
// does a malformed UTF-8 sequence or an unpaired surrogate; `lossless`, when
// given, tells whether that happened.
std::string from_utf16(std::u16string_view text, bool* lossless = nullptr);
std::string from_utf8(std::string_view text, bool* lossless = nullptr);

// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, char32_t cp);

}  // namespace vexlor
