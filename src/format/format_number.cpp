#include "format/format_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "format/decimal_text.h"
#include "format/text_builder.h"

namespace vexlor {

namespace {

constexpr int FLOAT_DECIMALS = 10;
constexpr int FLOAT_MAX_DIGITS = 11;
constexpr double FLOAT_FIXED_LOW = 0.001;
constexpr double FLOAT_FIXED_HIGH = 1e20;
constexpr int MAX_DIGITS = 10;

// The longest text printed here is "%.10f" of a value below 1e20 (about 33
// characters); exponent forms stay below 30.
using number_buffer = std::array<char, 64>;

// "%.*f" and "%.*E".
std::string_view print_fixed(number_buffer& buf, int decimals, double x) {
    return fixed_decimal_text(buf, x, decimals);
}

std::string_view print_exponent(number_buffer& buf, int decimals, double x) {
    return exponent_decimal_text(buf, x, decimals);
}

// Drops trailing zeros of the fraction and then a trailing point. A text
// without a point is left alone (its zeros are those of the integer part).
std::string_view strip_fraction_zeros(std::string_view t) {
    if (t.find('.') == std::string_view::npos) {
        return t;
    }
    while (!t.empty() && t.back() == '0') {
        t.remove_suffix(1);
    }
    if (!t.empty() && t.back() == '.') {
        t.remove_suffix(1);
    }
    return t;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int count_digits(std::string_view t) { return static_cast<int>(std::count_if(t.begin(), t.end(), is_digit)); }

bool has_nonzero_digit(std::string_view t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// An exponent form "[-]d.dddE+xx" split at its letter.
struct exponent_form {
    std::string_view mantissa;
    int exponent = 0;
};

exponent_form split_exponent(std::string_view t) {
    exponent_form f{t, 0};
    const auto e = t.find('E');
    if (e == std::string_view::npos) {
        return f;
    }
    f.mantissa = t.substr(0, e);
    std::string_view ex = t.substr(e + 1);
    if (!ex.empty() && ex.front() == '+') {
        ex.remove_prefix(1);
    }
    std::from_chars(ex.data(), ex.data() + ex.size(), f.exponent);
    return f;
}

void add_exponent(text_builder& b, std::string_view mantissa, int exponent) {
    std::array<char, 16> ex{};
    ex[0] = 'E';
    const auto end = std::to_chars(ex.data() + 1, ex.data() + ex.size(), exponent).ptr;  // "E%d"
    b.add(mantissa);
    b.add(std::string_view(ex.data(), static_cast<std::size_t>(end - ex.data())));
}

// "%.*E" with the mantissa as printed, joined "%sE%d".
void add_scientific(text_builder& b, double x, int decimals) {
    number_buffer buf;
    const exponent_form f = split_exponent(print_exponent(buf, decimals, x));
    add_exponent(b, f.mantissa, f.exponent);
}

// The decimals the search below starts with: every count above it that
// would be accepted gives the same text. A text with d decimals accepted
// (at most 11 digits after its trailing zeros went) holds a value y with at
// most 11 - w decimals, w the digits of the whole part of |x| (at most
// those of y); x lies within half a unit of the d-th decimal of y, so
// rounding it to fewer decimals, down to 11 - w, still gives y.
int first_decimals(double ax) {
    int whole_digits = 1;
    for (double p = 10.0; whole_digits < 20 && ax >= p; p *= 10.0) {
        ++whole_digits;  // the powers of ten up to 1e19 are exact
    }
    return std::clamp(FLOAT_MAX_DIGITS - whole_digits, 0, FLOAT_DECIMALS);
}

void add_float(text_builder& b, double x) {
    if (x == 0.0) {
        b.add('0');
        return;
    }
    number_buffer buf;
    const double ax = std::fabs(x);
    if (ax >= FLOAT_FIXED_LOW && ax < FLOAT_FIXED_HIGH) {
        std::string_view t;
        for (int decimals = first_decimals(ax); decimals >= 0; --decimals) {
            t = strip_fraction_zeros(print_fixed(buf, decimals, x));
            if (count_digits(t) <= FLOAT_MAX_DIGITS) {
                break;
            }
        }
        if (count_digits(t) <= FLOAT_MAX_DIGITS && has_nonzero_digit(t)) {
            b.add(t);
            return;
        }
    }
    const exponent_form f = split_exponent(print_exponent(buf, FLOAT_DECIMALS, x));
    add_exponent(b, strip_fraction_zeros(f.mantissa), f.exponent);
}

void add_fixed(text_builder& b, double x, int digits) {
    // The threshold 10^(11 - digits), built step by step exactly so, since
    // the texts of values right at the threshold depend on its last bit.
    double t = 100.0;
    for (int i = 0; i < 10; ++i) {
        t *= 10.0;
    }
    for (int i = 0; i < digits + 1; ++i) {
        t *= 0.1;
    }
    if (std::fabs(x) <= t) {
        number_buffer buf;
        b.add(print_fixed(buf, digits, x));
        return;
    }
    add_scientific(b, x, digits);
}

void add_engineering(text_builder& b, double x, int digits) {
    number_buffer buf;
    const exponent_form f = split_exponent(print_exponent(buf, std::max(digits, 2), x));
    // Shift the point so that the exponent becomes a multiple of three.
    const int shift = ((f.exponent % 3) + 3) % 3;
    std::string_view m = f.mantissa;
    if (!m.empty() && m.front() == '-') {
        b.add('-');
        m.remove_prefix(1);
    }
    std::array<char, 32> mantissa_digits{};
    std::size_t count = 0;
    for (const char c : m) {
        if (is_digit(c) && count < mantissa_digits.size()) {
            mantissa_digits[count++] = c;
        }
    }
    const std::string_view all(mantissa_digits.data(), count);
    const std::size_t whole = std::min(count, static_cast<std::size_t>(shift + 1));
    b.add(all.substr(0, whole));
    if (whole < count) {
        b.add('.');
        b.add(all.substr(whole));
    }
    add_exponent(b, "", f.exponent - shift);
}

// The decimal mark and the exponent letter.
short_text finish(const settings_state& s, const text_builder& b, bool glyph) {
    short_text t = b.done();
    bool mark_done = s.mark != COMMA_POINT;
    for (char& c : t.chars) {
        if (c == '\0') {
            break;
        }
        if (c == '.' && !mark_done) {
            c = ',';
            mark_done = true;
        } else if (c == 'E') {
            c = glyph ? CHAR_GLYPH_EXPONENT : 'e';
        }
    }
    return t;
}

}  // namespace

short_text format_number(const settings_state& s, double x, int format, int digits, bool glyph) {
    text_builder b;
    if (format < NORM || format > ENGINEERING) {
        b.add('?');
        return b.done();
    }
    if (!std::isfinite(x)) {
        number_buffer buf;
        b.add(print_exponent(buf, 0, x));
        return b.done();
    }
    // A negative zero is shown as zero.
    if (x == 0.0) {
        x = 0.0;
    }
    // Digits outside 0-10 cannot be set; should one arrive, it is held to
    // that range so that every text stays short.
    digits = std::clamp(digits, 0, MAX_DIGITS);
    switch (format) {
        case NORM:
            add_float(b, x);
            break;
        case FIX:
            add_fixed(b, x, digits);
            break;
        case SCIENTIFIC:
            add_scientific(b, x, digits);
            break;
        default:
            add_engineering(b, x, digits);
            break;
    }
    return finish(s, b, glyph);
}

}  // namespace vexlor
