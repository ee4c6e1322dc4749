/*
 * Turns the typed text into a double through one of two readers, chosen by the calculator's face.
 * Both use std::from_chars and check its end pointer as well as its error code, so a text read
 * only in part is refused. Since 0 is also a valid result, a caller has to look at the pending
 * error to notice a failure.
 */
#include "expression/compile/number_reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/settings.h"

namespace vexlor {

namespace {

// A decimal text that std::from_chars found out of range: too large when
// its decimal order is positive, else too small (read as 0).
bool order_is_positive(std::string_view text) {
    int order = 0;  // digits before the point, or minus the zeros after it
    std::size_t i = 0;
    while (i < text.size() && text[i] == '0') {
        ++i;
    }
    bool significant = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        ++order;
        significant = true;
    }
    if (!significant && i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] == '0'; ++i) {
            --order;
        }
    }
    const std::size_t e = text.find('e');
    long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        for (const char c : negative ? digits.substr(1) : digits) {
            // Stops the growth before a long exponent can overflow. The sign of the sum is settled
            // by then, as the text has fewer than 130 characters to shift the order.
            if (exponent < 100000) {
                exponent = exponent * 10 + (c - '0');
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    // 0.001e400 gives -2 + 400, so it is too large; 123e-400 gives 3 - 400, so it is too small.
    return order + exponent > 0;
}

double read_decimal(calculator& calc, std::string_view text) {
    // Read with from_chars: the decimal point is "." whatever the locale.
    std::array<char, 130> buffer{};
    std::size_t n = 0;
    // from_chars needs a digit before the exponent.
    if (!text.empty() && text[0] == 'e') {
        buffer[n++] = '1';
    }
    for (const char c : text) {
        // At most 129 characters fit, an added "1" included.
        if (n + 1 >= buffer.size()) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return 0.0;
        }
        buffer[n++] = c;
    }
    const char* first = buffer.data();
    const char* last = first + n;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::invalid_argument || end != last) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return 0.0;
    }
    // from_chars reports too large and too small with the same code and leaves the value unset, so
    // the text itself has to decide.
    if (ec == std::errc::result_out_of_range) {
        if (order_is_positive(std::string_view(first, n))) {
            raise_error(calc, ERR_OVERFLOW);
        }
        return 0.0;
    }
    if (std::isinf(value)) {
        raise_error(calc, ERR_OVERFLOW);
        return 0.0;
    }
    return value;
}

int suffix_base(char c) {
    switch (c) {
        case 'b':
            return 2;
        case 'o':
            return 8;
        case 'd':
            return 10;
        case 'h':
            return 16;
        default:
            return 0;
    }
}

int setting_base(number_base b) {
    switch (b) {
        case U_BIN:
            return 2;
        case U_OCT:
            return 8;
        case U_HEX:
            return 16;
        case U_DEC:
            break;
    }
    return 10;
}

double read_base_n(calculator& calc, std::string_view text) {
    // To from_chars a lower-case "b" or "d" is a hex digit: without this check 1b0 in base 16
    // would be read as 432.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (suffix_base(text[i]) != 0) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return 0.0;
        }
    }
    int base = setting_base(calc.settings.base);
    // The suffix has to come off before the reading for the same reason. 1b is binary 1, while 1B
    // under the hex setting is 27.
    if (!text.empty() && suffix_base(text.back()) != 0) {
        base = suffix_base(text.back());
        text.remove_suffix(1);
    }
    if (text.empty()) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return 0.0;
    }
    // An unsigned target makes from_chars refuse a minus sign. Negative values come from the top
    // bit instead: 80000000h gives -2147483648.
    std::uint32_t pattern = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pattern, base);
    if (ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return 0.0;
    }
    if (ec == std::errc::result_out_of_range) {
        raise_error(calc, ERR_OVERFLOW);
        return 0.0;
    }
    return static_cast<double>(static_cast<std::int32_t>(pattern));
}

}  // namespace

double read_number_text(calculator& calc, std::string_view text) {
    return calc.settings.face == BASE_MODE ? read_base_n(calc, text) : read_decimal(calc, text);
}

}  // namespace vexlor
