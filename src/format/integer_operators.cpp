/*
 * Carries out the bitwise, remainder, negation and shift operators on doubles that stand for
 * word-size integers. Each operator lets take_operands turn its arguments into signed integers,
 * works on them in 32 or 64 bits, and passes the outcome through result_of, which narrows it to
 * the word size again. A false from take_operands means the error is already raised, so the
 * operator just returns 0.
 */
#include "format/integer_operators.h"

#include <cstdint>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/word_value.h"

namespace vexlor {

namespace {

// Keeps the low eight bits of the count, so 256 shifts by 0 and -1 counts as 255.
constexpr std::uint32_t SHIFT_COUNT_MASK = 255;
constexpr std::uint32_t WORD_BITS = 32;

// The operands as integers of the word size; false (with "Domain Error")
// when one of them is complex.
bool take_operands(calculator& calc, calc_value a, calc_value b, std::int32_t& x, std::int32_t& y) {
    if (!a.is_real() || !b.is_real()) {
        raise_error(calc, ERR_DOMAIN);
        return false;
    }
    const word_size bits = calc.settings.bits;
    // The clamp must come first, because the narrowing takes an integer: in 8 bits 200 stays 200
    // there and then becomes -56.
    x = narrow_to_word(clamp_to_int32(a.re), bits);
    y = narrow_to_word(clamp_to_int32(b.re), bits);
    return true;
}

double result_of(const calculator& calc, std::int64_t r) { return narrow_to_word(r, calc.settings.bits); }

std::uint32_t shift_count(std::int32_t b) { return static_cast<std::uint32_t>(b) & SHIFT_COUNT_MASK; }

}  // namespace

double base_not(calculator& calc, calc_value a) {
    std::int32_t x = 0;
    std::int32_t unused = 0;
    // The real zero only fills the second place, so the outcome of the check depends on a alone.
    if (!take_operands(calc, a, real_value(0.0), x, unused)) {
        return 0.0;
    }
    return result_of(calc, ~x);
}

double base_and(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    return result_of(calc, x & y);
}

double base_or(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    return result_of(calc, x | y);
}

double base_xor(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    return result_of(calc, x ^ y);
}

double base_xnor(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    return result_of(calc, (~x) ^ y);
}

double base_mod(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    // x mod 0 is a division by zero, as it is for the division operator.
    if (y == 0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return 0.0;
    }
    // Computed in 64 bits: -2147483648 mod -1 is 0, not a machine fault.
    return result_of(calc, static_cast<std::int64_t>(x) % static_cast<std::int64_t>(y));
}

double base_neg(calculator& calc, calc_value a) {
    std::int32_t x = 0;
    std::int32_t unused = 0;
    if (!take_operands(calc, a, real_value(0.0), x, unused)) {
        return 0.0;
    }
    // -(-2147483648) wraps back to itself, as in every word size.
    return result_of(calc, -static_cast<std::int64_t>(x));
}

double base_shl(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    const std::uint32_t s = shift_count(y);
    // Shifting a 32-bit value by 32 or more is undefined in C++, so these counts must be answered
    // before the shift.
    if (s >= WORD_BITS) {
        return 0.0;
    }
    // Shifted as unsigned so that bits leaving at the top are dropped; in 8 bits 1 shifted by 7 is
    // 128, which narrows to -128.
    return result_of(calc, static_cast<std::int64_t>(static_cast<std::uint32_t>(x) << s));
}

double base_shr(calculator& calc, calc_value a, calc_value b) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!take_operands(calc, a, b, x, y)) {
        return 0.0;
    }
    const std::uint32_t s = shift_count(y);
    // A shift by 31 leaves copies of the sign bit, so larger counts give 0 or -1: -8 shifted by 40
    // is -1.
    return result_of(calc, x >> (s < WORD_BITS ? s : WORD_BITS - 1));
}

}  // namespace vexlor
