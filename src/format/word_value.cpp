/*
 * Cuts doubles to signed integers of 8, 16 or 32 bits in two steps: clamp_to_int32 brings the
 * value into the 32-bit range, then narrow_to_word keeps the low bits and reads them as signed.
 * word_value chains the two, and base_n_cut applies that to both parts of a complex value.
 */
#include "format/word_value.h"

#include <cmath>
#include <limits>

namespace vexlor {

std::int32_t clamp_to_int32(double x) {
    constexpr double LOW = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(x)) {
        return 0;
    }
    if (x <= LOW) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (x >= HIGH) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(x);
}

std::int32_t narrow_to_word(std::int64_t n, word_size bits) {
    switch (bits) {
        case BITS_8:
            return static_cast<std::int8_t>(static_cast<std::uint8_t>(n & 0xFF));
        case BITS_16:
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(n & 0xFFFF));
        default:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(n & 0xFFFFFFFF));
    }
}

double word_value(double x, word_size bits) { return narrow_to_word(clamp_to_int32(x), bits); }

calc_value base_n_cut(calc_value v, word_size bits) { return {word_value(v.re, bits), word_value(v.im, bits)}; }

}  // namespace vexlor
