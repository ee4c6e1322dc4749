#include "format/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace vexlor {
namespace {

struct number_case {
    double x;
    int format;
    int digits;
    const char* text;  // glyph flag clear: the exponent letter is "e"
};

std::string formatted(double x, int format, int digits, bool glyph = false, decimal_mark mark = DECIMAL_POINT) {
    settings_state s;
    s.mark = mark;
    return std::string(format_number(s, x, format, digits, glyph).view());
}

TEST(FormatNumber, TextsOfEveryFormat) {
    const number_case cases[] = {
        // Float: up to 11 digits in fixed form, else the exponent form.
        {1.0 / 3.0, NORM, 4, "0.3333333333"},
        {2.0 / 3.0, NORM, 4, "0.6666666667"},
        {123456789012.0, NORM, 4, "1.2345678901e11"},
        {-123456789012.0, NORM, 4, "-1.2345678901e11"},
        {99999999999.0, NORM, 4, "99999999999"},
        {999999999999.0, NORM, 4, "1e12"},
        {0.0001, NORM, 4, "1e-4"},
        {0.00001, NORM, 4, "1e-5"},
        {0.001, NORM, 4, "0.001"},
        {0.0012, NORM, 4, "0.0012"},
        {0.00099999999999, NORM, 4, "9.9999999999e-4"},
        {0.0012345678901234, NORM, 4, "0.0012345679"},  // the leading zeros count
        {12.345678901234, NORM, 4, "12.345678901"},
        {1e20, NORM, 4, "1e20"},
        {1.5e20, NORM, 4, "1.5e20"},
        {1e19, NORM, 4, "1e19"},
        {1e14, NORM, 4, "1e14"},
        {100.0, NORM, 4, "100"},  // only zeros of a fraction are dropped
        {-2.5, NORM, 4, "-2.5"},
        {0.0, NORM, 4, "0"},
        {-0.0, NORM, 4, "0"},
        {1e-300, NORM, 4, "1e-300"},
        // Fixed: "%.*f" up to 10^(11 - digits), beyond it the exponent form.
        {1234.5678, FIX, 2, "1234.57"},
        {5e9, FIX, 2, "5.00e9"},
        {1e9, FIX, 2, "1000000000.00"},
        {1000000000.5, FIX, 2, "1.00e9"},
        {-1e9, FIX, 2, "-1000000000.00"},
        {10.0, FIX, 10, "10.0000000000"},
        {10.5, FIX, 10, "1.0500000000e1"},
        {1e11, FIX, 0, "100000000000"},
        {0.0, FIX, 3, "0.000"},
        {-0.0, FIX, 1, "0.0"},
        {1234.75, FIX, -3, "1235"},  // digits are held to 0-10
        // Scientific: the mantissa keeps its zeros.
        {-0.00123, SCIENTIFIC, 3, "-1.230e-3"},
        {1500.0, SCIENTIFIC, 2, "1.50e3"},
        {0.0, SCIENTIFIC, 0, "0e0"},
        {9.9999, SCIENTIFIC, 2, "1.00e1"},
        // Engineering: exponents in steps of three, at least 2 decimals.
        {12345.0, ENGINEERING, 0, "12.3e3"},
        {12345.0, ENGINEERING, 2, "12.3e3"},
        {0.000123, ENGINEERING, 2, "123e-6"},
        {123456.0, ENGINEERING, 2, "123e3"},
        {1500.0, ENGINEERING, 4, "1.5000e3"},
        {-0.0123, ENGINEERING, 3, "-12.30e-3"},
        {1.0, ENGINEERING, 2, "1.00e0"},
        {999.9, ENGINEERING, 2, "1.00e3"},
        // Unknown formats.
        {1.0, 4, 2, "?"},
        {1.0, -1, 2, "?"},
        // Values that never come from a trapped operation.
        {std::numeric_limits<double>::infinity(), NORM, 2, "INF"},
        {-std::numeric_limits<double>::infinity(), FIX, 2, "-INF"},
        {std::numeric_limits<double>::infinity(), ENGINEERING, 2, "INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatted(c.x, c.format, c.digits), c.text)
            << c.x << " format " << c.format << " digits " << c.digits;
    }
}

// The Float form searches its decimals from the count the whole part
// leaves; a search from 10 decimals down, kept here as it was written
// first, gives the same texts for values of every size, also those that
// round up to a new whole digit (9.99999999996, 99999999999.5).
std::string float_by_full_search(double x) {
    char buf[64];
    std::string t;
    for (int decimals = 10; decimals >= 0; --decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
        t = buf;
        if (t.find('.') != std::string::npos) {
            while (t.back() == '0') {
                t.pop_back();
            }
            if (t.back() == '.') {
                t.pop_back();
            }
        }
        int digits = 0;
        for (const char c : t) {
            digits += c >= '0' && c <= '9' ? 1 : 0;
        }
        if (digits <= 11) {
            break;
        }
    }
    return t;
}

TEST(FormatNumber, FloatDecimalsSearchStartsWhereTheWholePartLeavesRoom) {
    std::mt19937_64 rng(41);
    std::uniform_real_distribution<double> exponent(-3.0, 20.0);
    std::uniform_int_distribution<int> nines(1, 12);
    for (int i = 0; i < 100000; ++i) {
        double x = std::pow(10.0, exponent(rng));
        if (i % 3 == 0) {
            x = std::pow(10.0, nines(rng)) - std::pow(10.0, -nines(rng));  // 99.999...: rounds up
        }
        if (x < 0.001 || x >= 1e20) {
            continue;
        }
        x = i % 2 == 0 ? x : -x;
        const std::string shown = formatted(x, NORM, 4);
        if (shown.find('e') == std::string::npos) {
            ASSERT_EQ(shown, float_by_full_search(x)) << x;
        }
    }
}

TEST(FormatNumber, CommaMarkAndGlyphs) {
    EXPECT_EQ(formatted(2.5, NORM, 0, false, COMMA_POINT), "2,5");
    EXPECT_EQ(formatted(1234.5, FIX, 2, false, COMMA_POINT), "1234,50");
    EXPECT_EQ(formatted(-0.00123, SCIENTIFIC, 3, false, COMMA_POINT), "-1,230e-3");
    EXPECT_EQ(formatted(12345.0, ENGINEERING, 0, false, COMMA_POINT), "12,3e3");

    const std::string glyph_e(1, CHAR_GLYPH_EXPONENT);
    EXPECT_EQ(formatted(1.5e20, NORM, 0, true), "1.5" + glyph_e + "20");
    EXPECT_EQ(formatted(-0.00123, SCIENTIFIC, 3, true, COMMA_POINT), "-1,230" + glyph_e + "-3");
    EXPECT_EQ(formatted(0.5, NORM, 0, true), "0.5");
}

// Values exactly halfway between two shown texts round to the even digit;
// values that only look halfway round by their binary value.
TEST(FormatNumber, HalfwayCasesRoundLikeThePrintfFormatter) {
    const number_case cases[] = {
        {0.125, FIX, 2, "0.12"},
        {0.375, FIX, 2, "0.38"},
        {2.5, FIX, 0, "2"},
        {3.5, FIX, 0, "4"},
        {-2.5, FIX, 0, "-2"},
        {2.675, FIX, 2, "2.67"},  // 2.67499999... in binary
        {1.005, FIX, 2, "1.00"},  // 1.00499999...
        {1234567890.25, NORM, 0, "1234567890.2"},
        {1234567890.75, NORM, 0, "1234567890.8"},
        {12500.0, SCIENTIFIC, 1, "1.2e4"},
        {13500.0, SCIENTIFIC, 1, "1.4e4"},
        {0.000125, ENGINEERING, 0, "125e-6"},
        {1.0625, SCIENTIFIC, 3, "1.062e0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatted(c.x, c.format, c.digits), c.text) << c.x;
    }
}

// Digits of a Float text's mantissa, without leading zeros.
int significant_digits(const std::string& mantissa) {
    int count = 0;
    bool started = false;
    for (const char c : mantissa) {
        if (c >= '1' && c <= '9') {
            started = true;
        }
        if (started && c >= '0' && c <= '9') {
            ++count;
        }
    }
    return count;
}

int decimals_of(const std::string& mantissa) {
    const auto point = mantissa.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
}

// Random doubles of every exponent (random bit patterns, and as many spread
// evenly over the exponents around the fixed-text range): each Float text
// reads back within half a unit of its last shown digit and has at most 11
// significant digits.
TEST(FormatNumber, FloatTextsReadBackWithinTheirShownDigits) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> decade(-6.0, 22.0);
    int checked = 0;
    while (checked < 100000) {
        double x = 0.0;
        if (checked % 2 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } else {
            x = std::pow(10.0, decade(random)) * ((random() & 1U) != 0 ? -1.0 : 1.0);
        }
        if (!std::isfinite(x)) {
            continue;
        }
        ++checked;
        const std::string text = formatted(x, NORM, 0);
        const auto e = text.find('e');
        const std::string mantissa = text.substr(0, e);
        const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
        ASSERT_LE(significant_digits(mantissa), 11) << text;
        if (e == std::string::npos) {
            int digits = 0;
            for (const char c : text) {
                digits += (c >= '0' && c <= '9') ? 1 : 0;
            }
            ASSERT_LE(digits, 11) << text;
        }
        // Long double reads texts rounded past the largest double, too.
        const long double back = std::strtold(text.c_str(), nullptr);
        const long double unit = std::pow(10.0L, static_cast<long double>(exponent - decimals_of(mantissa)));
        const long double error = std::fabs(back - static_cast<long double>(x));
        ASSERT_LE(error, unit * 0.5000001L) << text << " for " << x;
    }
}

}  // namespace
}  // namespace vexlor
