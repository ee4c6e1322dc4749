/*
 * Turns a 32-bit integer into its text in one of four bases. integer_text first limits the word
 * size and narrows the value, then lets one helper add digits, blanks and the base letter to a
 * text_builder. The binary, octal and hexadecimal helpers work on the unsigned bit pattern, the
 * decimal one on the signed value. format_integer takes the word size from the calculator's
 * settings.
 */
#include "format/format_integer.h"

#include <array>
#include <cstdio>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/text_builder.h"
#include "format/word_value.h"

namespace vexlor {

namespace {

// These three tables are indexed by word_size, so their order must follow 8, 16 and 32 bits.
constexpr std::array<int, 3> word_bits{8, 16, 32};
constexpr std::array<int, 3> octal_digits{3, 6, 11};
constexpr std::array<int, 3> hex_digits{2, 4, 8};

std::uint32_t pattern_of(std::int32_t n) { return static_cast<std::uint32_t>(n); }

// Without the mask, the top octal digit of -1 in 8 bits would pick up a sign bit from above the
// word and give 777o instead of 377o.
std::uint32_t word_mask(word_size bits) { return bits == BITS_8 ? 0xFFU : bits == BITS_16 ? 0xFFFFU : 0xFFFFFFFFU; }

void add_binary(text_builder& b, std::int32_t n, word_size bits, bool glyph) {
    const int width = word_bits[bits];
    const bool narrow_digits = glyph && bits == BITS_32;
    const bool narrow_blanks = glyph && bits != BITS_8;
    const std::uint32_t p = pattern_of(n);
    // No mask is needed here, since the loop starts at the word's highest bit.
    for (int i = width - 1; i >= 0; --i) {
        const bool one = ((p >> i) & 1U) != 0;
        if (narrow_digits) {
            b.add(one ? CHAR_NARROW_ONE : CHAR_NARROW_ZERO);
        } else {
            b.add(one ? '1' : '0');
        }
        if (i != 0 && i % 4 == 0) {
            b.add(narrow_blanks ? CHAR_NARROW_BLANK : ' ');
        }
    }
    if (narrow_digits) {
        b.add(CHAR_NARROW_BLANK);
    }
    b.add('b');
}

void add_octal(text_builder& b, std::int32_t n, word_size bits) {
    const std::uint32_t p = pattern_of(n) & word_mask(bits);
    const int count = octal_digits[bits];
    for (int k = count - 1; k >= 0; --k) {
        b.add(static_cast<char>('0' + ((p >> (3 * k)) & 7U)));
        if (k != 0 && k % 3 == 0) {
            b.add(' ');
        }
    }
    b.add('o');
}

void add_decimal(text_builder& b, std::int32_t n) {
    std::array<char, 16> t{};
    const int len = std::snprintf(t.data(), t.size(), "%d", static_cast<int>(n));
    b.add(std::string_view(t.data(), static_cast<std::size_t>(len > 0 ? len : 0)));
    b.add('d');
}

void add_hex(text_builder& b, std::int32_t n, word_size bits) {
    const std::uint32_t p = pattern_of(n) & word_mask(bits);
    const int count = hex_digits[bits];
    std::array<char, 16> t{};
    // Zero padding and the masked value together give exactly count characters, which the loop
    // below relies on: 10 in 16 bits gives 000A.
    std::snprintf(t.data(), t.size(), "%0*X", count, static_cast<unsigned>(p));
    for (int i = 0; i < count; ++i) {
        b.add(t[static_cast<std::size_t>(i)]);
        if (count == 8 && i == 3) {
            b.add(' ');
        }
    }
    b.add('h');
}

}  // namespace

short_text integer_text(std::int32_t n, word_size bits, int base, bool glyph) {
    // The size indexes the digit tables, so a larger value is held to their last entry.
    if (bits > BITS_32) {
        bits = BITS_32;
    }
    // add_decimal gets no word size, so its range rests on this step.
    n = narrow_to_word(n, bits);
    text_builder b;
    switch (base) {
        case U_BIN:
            add_binary(b, n, bits, glyph);
            break;
        case U_OCT:
            add_octal(b, n, bits);
            break;
        case U_DEC:
            add_decimal(b, n);
            break;
        case U_HEX:
            add_hex(b, n, bits);
            break;
        default:
            b.add('?');
            break;
    }
    return b.done();
}

short_text format_integer(const calculator& calc, std::int32_t n, int base, bool glyph) {
    if (error_pending(calc)) {
        return {};
    }
    return integer_text(n, calc.settings.bits, base, glyph);
}

}  // namespace vexlor
