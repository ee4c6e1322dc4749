// Numbers, lists and matrices read from and written as plain text.

#include "frontend/text_syntax/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {
namespace {

// Literal texts go to the readers and the results are compared with expected values; then values
// go through the exact writers and back through the reader. A value_text_context gives the readers
// the decimal mark and the factor that turns the angle of a polar form into radians, while the
// writers and the cell splitter take just the mark. A number that cannot be read comes back as an
// empty optional, a list or matrix with ok false.
TEST(value_text, reads_numbers_as_results_print_them_and_the_text_syntax_writes_them) {
    struct number_case {
        const char* text;
        double re;
        double im;
    };
    const value_text_context point{};
    // The bytes E2 88 92 are the UTF-8 minus sign U+2212. That literal is split in two because a
    // hex escape would otherwise swallow the 4 as another digit. In "1E5-3E-2i" the first minus
    // starts the imaginary part and the second belongs to its exponent, giving 1e5 and -0.03.
    for (const number_case& c : std::vector<number_case>{{"12", 12, 0},
                                                         {" -2.5 ", -2.5, 0},
                                                         {".5", 0.5, 0},
                                                         {"1.5E-3", 1.5e-3, 0},
                                                         {"1e+3", 1e3, 0},
                                                         {"\xE2\x88\x92"
                                                          "4",
                                                          -4, 0},
                                                         {"3+i", 3, 1},
                                                         {"1-2.5i", 1, -2.5},
                                                         {"-i", 0, -1},
                                                         {"2i", 0, 2},
                                                         {"1+2(i)", 1, 2},
                                                         {"-(i)", 0, -1},
                                                         {"1E5-3E-2i", 1e5, -3e-2},
                                                         {"e^(i)", std::cos(1.0), std::sin(1.0)},
                                                         {"2e^(-0.5i)", 2 * std::cos(-0.5), 2 * std::sin(-0.5)}}) {
        const std::optional<calc_value> v = read_value_text(c.text, point);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(v->re, c.re) << c.text;
        EXPECT_DOUBLE_EQ(v->im, c.im) << c.text;
    }
    // Blanks around a number pass above, but one inside does not. "1+2" is a sum of two reals
    // rather than one value, "2e^(0.5)" lacks the imaginary unit in its exponent, and "1e999" is
    // beyond the range of a double.
    for (const char* bad :
         {"", "x", "1x", "1..2", "1e", "--1", "1+", "1+2", "i2", "1e999", "inf", "nan", "1 2", "2e^(0.5)", "1,5"}) {
        EXPECT_FALSE(read_value_text(bad, point).has_value()) << bad;
    }
    // The comma replaces the point instead of joining it, so "1.5" is refused here.
    const value_text_context comma{COMMA_POINT, 1.0};
    EXPECT_EQ(read_value_text("1,5", comma)->re, 1.5);
    EXPECT_FALSE(read_value_text("1.5", comma).has_value());
    // With pi/180 as the factor, 90 becomes pi/2, so the value is 2i.
    const value_text_context degrees{DECIMAL_POINT, std::acos(-1.0) / 180.0};
    EXPECT_NEAR(read_value_text("2e^(90i)", degrees)->im, 2.0, 1e-15);
}

TEST(value_text, lists_and_matrices_within_their_limits) {
    const value_text_context point{};
    const list_text_reading l = read_list_text("{1, 2.5 3-i}", point);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.rows, (std::vector<calc_value>{{1, 0}, {2.5, 0}, {3, -1}}));
    EXPECT_FALSE(read_list_text("{}", point).defined);
    std::string big = "{";
    // The blank after the last 1 adds no element, so this text holds exactly 999; the next 1 makes
    // 1000 and is refused.
    for (int i = 0; i < 999; ++i) {
        big += "1 ";
    }
    EXPECT_TRUE(read_list_text(big + "}", point).ok);
    EXPECT_FALSE(read_list_text(big + "1}", point).ok);

    const matrix_text_reading m = read_matrix_text("[[1 2][3,4]]", point);
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.row_count, 2);
    EXPECT_EQ(m.col_count, 2);
    // Elements lie row by row, and they are plain doubles, which is why "[[1 i]]" is among the
    // refused texts.
    EXPECT_EQ(m.elements, (std::vector<double>{1, 2, 3, 4}));
    for (const char* bad : {"[[1 2][3]]", "[[1 i]]", "[1 2]", "[[1 2]", "[[]]", "{1}"}) {
        EXPECT_FALSE(read_matrix_text(bad, point).ok) << bad;
    }
    std::string wide = "[[";
    for (int i = 0; i < 31; ++i) {
        wide += "1 ";
    }
    EXPECT_FALSE(read_matrix_text(wide + "]]", point).ok);
}

TEST(value_text, exact_texts_read_back_to_the_same_value) {
    const value_text_context point{};
    for (const calc_value v : std::vector<calc_value>{{0.1, 0},
                                                      {1.0 / 3.0, 0},
                                                      {-2.5e-300, 0},
                                                      {std::numeric_limits<double>::max(), 0},
                                                      {1, 2},
                                                      {0, -1},
                                                      {-0.5, 1e-20},
                                                      {0, 1}}) {
        const std::string text = exact_value_text(v, DECIMAL_POINT);
        const std::optional<calc_value> back = read_value_text(text, point);
        ASSERT_TRUE(back.has_value()) << text;
        // Exact equality, not the tolerance used for the reader above: a digit too few for 1/3, or
        // the largest double rounded up, would fail here.
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ(exact_value_text({1, 2}, DECIMAL_POINT), "1+2(i)");
    EXPECT_EQ(exact_number_text(2.5, COMMA_POINT), "2,5");
}

TEST(value_text, cells_split_at_tabs_or_else_at_commas_semicolons_and_blanks) {
    // Where a tab is present, two tabs in a row enclose an empty cell that is kept, so columns
    // stay aligned.
    EXPECT_EQ(split_cells("1\t 2 \t\t3", DECIMAL_POINT), (std::vector<std::string_view>{"1", "2", "", "3"}));
    // Without tabs a run of separators counts as one, so ", " and the double blank leave no empty
    // cells.
    EXPECT_EQ(split_cells(" 1, 2;3  4 ", DECIMAL_POINT), (std::vector<std::string_view>{"1", "2", "3", "4"}));
    EXPECT_EQ(split_cells("1,5 2", COMMA_POINT), (std::vector<std::string_view>{"1,5", "2"}));
    EXPECT_TRUE(split_cells("  ", DECIMAL_POINT).empty());
}

}  // namespace
}  // namespace vexlor
