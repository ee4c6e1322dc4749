// The rules of the text reader where one written text could stand for
// several keys, the conveniences people type, and its input errors.

#include "frontend/text_syntax/text_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/engine_start.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

struct reading_case {
    const char* text;
    std::vector<key_code> keys;
};

class TextSyntax : public ::testing::Test {
protected:
    void SetUp() override { start_engine(t.calc); }

    std::vector<key_code> keys_of(const char* text, calc_face face = COMP_MODE, decimal_mark mark = DECIMAL_POINT) {
        t.calc.settings.face = face;
        t.calc.settings.mark = mark;
        const text_reading r = read_text(t.calc, text);
        EXPECT_TRUE(r.ok) << text << ": " << input_error_text(r);
        return r.keys;
    }

    testing::test_calculator t;
};

TEST_F(TextSyntax, ReadsTheKeysAPersonMeansWhereTheWrittenFormIsAmbiguous) {
    const std::vector<reading_case> cases = {
        {"2+3", {34, 36, 35}},
        // "-": the minus after an operand, the negation elsewhere.
        {"-3", {17, 35}},
        {"5-3", {29, 37, 35}},
        {"2*-3", {34, 31, 17, 35}},
        {"(1)-x", {3, 33, 4, 37, 859}},
        {"3!-1", {35, 18, 37, 33}},
        // "e": the exponent mark inside a number before its digits, else
        // Euler's number; "E" the number character E; "$e" the variable.
        {"1e-5", {33, 40, 17, 29}},
        {"2e5", {34, 40, 29}},
        {"1.5E3", {33, 39, 29, 515, 35}},
        {"2e", {34, 217}},
        {"2e-x", {34, 217, 37, 859}},
        {"e5", {217, 29}},
        {"2$e", {34, 840}},
        {"(e)", {217}},
        {"e^(2)", {111, 3, 34, 4}},
        // "i" and "(i)" the imaginary unit, "$i" the variable.
        {"2i", {34, 120}},
        {"$i", {844}},
        {"2(i)", {34, 120}},
        // The longest name wins.
        {"x^(2)", {859, 9}},
        {"x^(-1)", {859, 8}},
        {"x^(23)", {859, 13, 3, 34, 35, 4}},
        {"(d)", {16}},
        {"R1", {801}},
        {"R1(θ)", {1606}},
        {"f1(x)", {1600}},
        {"(angleMode)", {1400}},
        {"(θMax)", {1420}},
        {"sin(x)", {5, 859, 4}},
        // " > " is a store, ">" the comparison.
        {"5 > x", {29, 959}},
        {"x>5", {859, 391, 29}},
        {"2 > calcMode", {34, 1503}},
        {"sin(x) > f1(x)", {5, 859, 4, 1650}},
        {"1 > {A}", {33, 3100}},
        // Statistics names stand between blanks.
        {"2 xMean ", {34, 1011}},
        {" a ", {1107}},
        // A conversion is written without blanks; units of one property only.
        {"5cm>m", {29, conversion_key(9, 19)}},
        {"s>m", {854, 391, 848}},
    };
    for (const reading_case& c : cases) {
        EXPECT_EQ(keys_of(c.text), c.keys) << c.text;
    }
}

TEST_F(TextSyntax, TakesWhatPeopleTypeButTheCalculatorNeverWrites) {
    const std::vector<reading_case> cases = {
        {"2pi", {34, 117}},
        {"π/2", {117, 32, 34}},
        {"Ans*2", {41, 31, 34}},
        {"5->x", {29, 959}},
        {"5 -> x", {29, 959}},
        {"5→θ", {29, 969}},
        {"√(4)", {14, 3, 28, 4}},
        {"2×3·4÷5", {34, 31, 35, 31, 28, 32, 29}},
        {"α+Ω", {862, 36, 889}},
        // Blanks separate; names written with blanks may be given without.
        {"2 + 3", {34, 36, 35}},
        {"a + b + c", {836, 36, 837, 36, 838}},
        {"7 mod3", {23, 605, 35}},
        {"sqRt(4)", {14, 3, 28, 4}},
        {"sqRt 4", {14, 28}},
        {"x or y", {859, 507, 860}},
    };
    for (const reading_case& c : cases) {
        EXPECT_EQ(keys_of(c.text), c.keys) << c.text;
    }
}

TEST_F(TextSyntax, FollowsTheBaseNFaceAndTheCommaMark) {
    EXPECT_EQ(keys_of("FFh", BASE_MODE), (std::vector<key_code>{516, 516, 518}));
    EXPECT_EQ(keys_of("-A", BASE_MODE), (std::vector<key_code>{540, 511}));
    EXPECT_EQ(keys_of("1b1", BASE_MODE), (std::vector<key_code>{33, 519, 33}));
    EXPECT_EQ(keys_of("Floor(x)", BASE_MODE), (std::vector<key_code>{167, 859, 4}));
    EXPECT_EQ(keys_of("fmod(1,5.2)", COMP_MODE, COMMA_POINT), (std::vector<key_code>{114, 33, 39, 29, 20, 34, 4}));
}

TEST_F(TextSyntax, SaysWhereAnUnreadableTextStops) {
    struct error_case {
        const char* text;
        std::size_t column;
        const char* unread;
    };
    const std::vector<error_case> cases = {
        {"2$3", 2, "$3"},
        {"sin(θ) + ¤ 1", 10, "¤"},
        {"\xff", 1, "\xff"},
        {"1+\xce", 3, "\xce"},
        // A run of letters is one name: "pi" only apart from other letters,
        // A-F digits only in the Base-n face.
        {"pix", 1, "pix"},
        {"FFh", 1, "FFh"},
        {"2+xy", 3, "xy"},
    };
    for (const error_case& c : cases) {
        const text_reading r = read_text(t.calc, c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error_column, c.column) << c.text;
        EXPECT_EQ(r.unread, c.unread) << c.text;
    }
    EXPECT_EQ(input_error_text(read_text(t.calc, "2$3")), "Input Error: \"$3\" at column 2");
    EXPECT_FALSE(read_text(t.calc, std::string(TEXT_SYNTAX_LIMIT + 1, '1')).ok);
}

// An error quotes a short excerpt of what it could not read, with control
// bytes and malformed UTF-8 shown as escapes, however long and hostile the
// text is.
TEST_F(TextSyntax, ErrorsQuoteAVisibleExcerpt) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1+\x1b[2J", R"(Input Error: "\x1B[2J" at column 3)"},
        {std::string("2\0", 2), R"(Input Error: "\x00" at column 2)"},
        {"1+\xc3(", R"(Input Error: "\xC3(" at column 3)"},
        {"$" + std::string(10000, 'x'), "Input Error: \"$xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" at column 1"},
        {std::string(10'000'000, '1'), "Input Error: \"1111111111111111111111111111111111111111…\" at column " +
                                           std::to_string(TEXT_SYNTAX_LIMIT + 1)},
    };
    for (const auto& c : cases) {
        const text_reading r = read_text(t.calc, c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_LE(r.unread.size(), 200U);
        EXPECT_EQ(input_error_text(r), c.message);
    }
}

}  // namespace
}  // namespace vexlor
