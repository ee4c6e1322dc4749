/*
 * Checks the texts shown for a result: one real number, a complex value in rectangular or polar
 * form, and the text of a value as an entry. The functions read format, decimal mark, mode, angle
 * unit and complex form from one calculator, so within a test each step builds on the settings
 * left by the steps before it. In result texts a pending error replaces the value, and making a
 * text can itself raise one, so the order of raising, checking and clearing matters.
 */
#include "format/format_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/errors.h"
#include "format/format_number.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// GoogleTest builds a new fixture object for each test, so settings and errors left in t do not
// reach the next one.
class FormatValue : public ::testing::Test {
protected:
    testing::test_calculator t;

    // always_number asks for the number even where shown names a matrix or list answer.
    std::string part(double x, bool always_number = false, answer_kind shown = answer_kind::SCALAR) {
        return std::string(format_part(t.calc, x, false, always_number, shown).view());
    }
    std::string value(calc_value v, bool glyph = false) {
        return std::string(format_value(t.calc, v, glyph, false, answer_kind::SCALAR).view());
    }
    // Format and digit count are arguments here, while the mark, complex form and mode still come
    // from the settings.
    std::string entry(calc_value v, int format = NORM, int digits = 10) {
        return std::string(format_entry_text(t.calc, v, format, digits).view());
    }
};

TEST_F(FormatValue, PartUsesTheCurrentFormatOrAnIntegerText) {
    EXPECT_EQ(part(1.0 / 3.0), "0.3333333333");
    t.calc.settings.format = FIX;
    t.calc.settings.decimal_digits = 2;
    t.calc.settings.mark = COMMA_POINT;
    EXPECT_EQ(part(1234.5678), "1234,57");

    // From here on the fixed format and the comma set above have no effect: BASE_MODE cuts the
    // value to the word size and writes it in the current base.
    t.calc.settings.face = BASE_MODE;
    t.calc.settings.bits = BITS_8;
    t.calc.settings.base = U_BIN;
    EXPECT_EQ(part(128.0), "1000 0000b");  // 127+1
    EXPECT_EQ(part(255.0), "1111 1111b");
    t.calc.settings.base = U_DEC;
    EXPECT_EQ(part(255.0), "-1d");
    t.calc.settings.bits = BITS_16;
    t.calc.settings.base = U_HEX;
    EXPECT_EQ(part(-1.0), "FFFFh");
    t.calc.settings.bits = BITS_32;
    t.calc.settings.base = U_DEC;
    EXPECT_EQ(part(1e10), "2147483647d");
    EXPECT_EQ(part(-1e10), "-2147483648d");
}

// A pending error ranks first, then the note about a matrix or list answer, then the number.
// always_number lifts the note but not the error.
TEST_F(FormatValue, PartShowsErrorsAndAnswerNotes) {
    EXPECT_EQ(part(1.0, false, answer_kind::MATRIX), "Result in Matrix Answer");
    EXPECT_EQ(part(1.0, false, answer_kind::LIST), "Result in List Answer");
    EXPECT_EQ(part(1.5, true, answer_kind::LIST), "1.5");

    raise_error(t.calc, ERR_DOMAIN);
    EXPECT_EQ(part(1.0), "Domain Error");
    EXPECT_EQ(part(1.0, true, answer_kind::MATRIX), "Domain Error");
    t.calc.settings.face = BASE_MODE;
    EXPECT_EQ(part(1.0), "Domain Error");

    clear_error(t.calc);
    t.calc.settings.face = COMP_MODE;
    t.calc.errors.program_running = true;
    t.calc.errors.program_current_line = 2;
    raise_error(t.calc, ERR_DOMAIN);
    EXPECT_EQ(part(1.0), "Domain Error (line 3)");
}

// No error is pending before the call; formatting the NaN raises it, and the text is then its
// message.
TEST_F(FormatValue, ANanIsReportedAsAnInvalidOperation) {
    EXPECT_EQ(part(std::numeric_limits<double>::quiet_NaN()), "Domain Error");
    EXPECT_TRUE(error_pending(t.calc));
}

// A zero part is left out and a coefficient of 1 or -1 shrinks to its sign, so {1, -1} is "1-i".
// Zero itself still needs its "0".
TEST_F(FormatValue, RectangularForms) {
    const struct {
        calc_value v;
        const char* text;
    } cases[] = {
        {{5, 0}, "5"},    {{0, 1}, "i"},        {{0, -1}, "-i"},
        {{0, 3}, "3i"},   {{0, -2.5}, "-2.5i"}, {{1, 2}, "1+2i"},
        {{1, -1}, "1-i"}, {{2, -1}, "2-i"},     {{-1.5, 0.25}, "-1.5+0.25i"},
        {{0, 0}, "0"},
    };
    // ST_REAL does not drop the imaginary part: both settings give the same texts.
    for (const complex_format format : {ST_REAL, ST_COMPLEX_R}) {
        t.calc.settings.complex = format;
        for (const auto& c : cases) {
            EXPECT_EQ(value(c.v), c.text) << c.v.re << " " << c.v.im;
        }
    }
    EXPECT_EQ(value({1, 2}, true), std::string("1+2") + CHAR_GLYPH_I);
    EXPECT_EQ(value({0, -1}, true), std::string("-") + CHAR_GLYPH_I);
    EXPECT_EQ(std::string(format_value(t.calc, {1, 2}, false, false, answer_kind::MATRIX).view()),
              "Result in Matrix Answer");
    EXPECT_EQ(std::string(format_value(t.calc, {1, 2}, false, true, answer_kind::MATRIX).view()), "1+2i");
    raise_error(t.calc, ERR_OVERFLOW);
    EXPECT_EQ(value({1, 2}), "Overflow");
}

// A modulus of 1 is left out before the e, and a zero angle leaves the modulus alone. {-1, -1} has
// the angle -135 rather than 225, since angles stay within half a turn of zero.
TEST_F(FormatValue, PolarForms) {
    t.calc.settings.complex = ST_COMPLEX_P;
    t.calc.settings.angle = DEGREE;
    EXPECT_EQ(value({0, 1}), "e^(90i)");
    EXPECT_EQ(value({0, -1}), "e^(-90i)");
    EXPECT_EQ(value({-2, 0}), "2e^(180i)");
    EXPECT_EQ(value({1, 0}), "1");
    EXPECT_EQ(value({-1, -1}), "1.4142135624e^(-135i)");
    EXPECT_EQ(value({0, 2}, true), std::string("2") + CHAR_GLYPH_POLAR + "(90" + CHAR_GLYPH_I + ")");

    // An angle of exactly one unit is left out.
    t.calc.settings.angle = RADIAN;
    // The point (cos 1, sin 1) has modulus 1 and an angle of one radian, so both numbers drop out.
    // Doubling both parts brings the modulus back and keeps the angle.
    const double c = std::cos(1.0);
    const double s = std::sin(1.0);
    EXPECT_EQ(value({c, s}), "e^(i)");
    EXPECT_EQ(value({c, -s}), "e^(-i)");
    EXPECT_EQ(value({2 * c, -2 * s}), "2e^(-i)");
    EXPECT_EQ(value({2 * std::cos(0.5), 2 * std::sin(0.5)}), "2e^(0.5i)");
    EXPECT_EQ(value({0, -1}, true), std::string(1, CHAR_GLYPH_POLAR) + "(-1.5707963268" + CHAR_GLYPH_I + ")");

    EXPECT_EQ(std::string(format_value(t.calc, {0, 1}, false, false, answer_kind::LIST).view()),
              "Result in List Answer");
}

// Both parts are finite, but the modulus is 1.5e308 times the square root of 2, about 2.12e308,
// above the largest double of about 1.80e308.
TEST_F(FormatValue, PolarFaultShowsItsError) {
    t.calc.settings.complex = ST_COMPLEX_P;
    EXPECT_EQ(value({1.5e308, 1.5e308}), "Overflow");
    EXPECT_EQ(t.calc.errors.last_kind, ERR_OVERFLOW);
}

// Unlike result texts, entries keep a coefficient of 1 and join the parts with a plus even before
// a negative one: {3, -2} gives "3+-2i".
TEST_F(FormatValue, EntryTexts) {
    EXPECT_EQ(entry({3, -2}), "3+-2i");
    EXPECT_EQ(entry({3, 2}), "3+2i");
    EXPECT_EQ(entry({0, 2}), "2i");
    EXPECT_EQ(entry({0, -1}), "-1i");
    EXPECT_EQ(entry({1, 1}), "1+1i");
    EXPECT_EQ(entry({2.5, 0}), "2.5");
    EXPECT_EQ(entry({0.0001, 0}), "1e-4");
    EXPECT_EQ(entry({1.5, 0}, FIX, 2), "1.50");
    t.calc.settings.mark = COMMA_POINT;
    EXPECT_EQ(entry({2.5, 0}), "2,5");
    t.calc.settings.mark = DECIMAL_POINT;

    t.calc.settings.complex = ST_COMPLEX_P;
    t.calc.settings.angle = DEGREE;
    EXPECT_EQ(entry({0, 2}), "2e^(90i)");
    EXPECT_EQ(entry({0, 1}), "1e^(90i)");
    // With a zero imaginary part the entry stays a plain real number, even in the polar setting.
    EXPECT_EQ(entry({-1, 0}), "-1");
    EXPECT_EQ(entry({1.5e308, 1.5e308}), "1.5e308");  // the polar form overflowed
    EXPECT_TRUE(error_pending(t.calc));
    // The failed polar step leaves its error pending, and it would carry over into the checks
    // below.
    clear_error(t.calc);

    t.calc.settings.complex = ST_COMPLEX_R;
    t.calc.settings.face = BASE_MODE;
    t.calc.settings.bits = BITS_16;
    t.calc.settings.base = U_HEX;
    EXPECT_EQ(entry({255, 0}), "00FFh");
    EXPECT_EQ(entry({-1, 0}), "FFFFh");

    // With an error pending, an entry shows its real part instead of the message.
    raise_error(t.calc, ERR_DOMAIN);
    t.calc.settings.face = COMP_MODE;
    EXPECT_EQ(entry({3, -2}), "3");
}

}  // namespace
}  // namespace vexlor
