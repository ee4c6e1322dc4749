/*
 * Turns plain text into numbers, lists and matrices, and writes numbers back as text. One number
 * is read through a scanner, a cursor that read_value and its helpers move forward;
 * read_value_text accepts the value only if the cursor reached the end. The list and matrix
 * readers cut their text into cells with elements_of and pass the cells to read_value_text,
 * stopping at the first error. Cells are views into the caller's text, which must outlive them,
 * while the finished readings hold their own numbers and messages.
 */
#include "frontend/text_syntax/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/calculator.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"

namespace vexlor {

namespace {

constexpr std::string_view UNICODE_MINUS = "\xE2\x88\x92";  // U+2212

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Strips line ends as well as blanks. is_blank leaves line ends out, so elements_of does not split
// at them: "{1\n2}" is one cell and fails, while a line end between two matrix rows is dropped
// here.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (is_blank(t.front()) || t.front() == '\r' || t.front() == '\n')) {
        t.remove_prefix(1);
    }
    while (!t.empty() && (is_blank(t.back()) || t.back() == '\r' || t.back() == '\n')) {
        t.remove_suffix(1);
    }
    return t;
}

// A cursor over the text of one number.
struct scanner {
    std::string_view text;
    std::size_t at = 0;

    [[nodiscard]] bool done() const { return at >= text.size(); }
    // The '\0' at the end matches no digit, mark or letter, so callers can test the next character
    // without asking done() first.
    [[nodiscard]] char peek() const { return done() ? '\0' : text[at]; }
    // Moves the cursor only on a full match. `at` must not exceed text.size(), or substr throws;
    // callers keep to this by stepping only over characters they have seen.
    bool take(std::string_view s) {
        if (text.substr(at, s.size()) == s) {
            at += s.size();
            return true;
        }
        return false;
    }
    // "-", "+" or the Unicode minus: -1, +1, or 0 for none.
    int sign() {
        if (take("-") || take(UNICODE_MINUS)) {
            return -1;
        }
        return take("+") ? 1 : 0;
    }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An unsigned decimal number: digits with one decimal mark, then an optional
// exponent "e" or "E" with its sign and digits. Nothing when there is none
// here or it is not finite.
std::optional<double> unsigned_number(scanner& s, char mark) {
    // The number is rebuilt here in the form from_chars reads: '.' for either mark and '-' for the
    // Unicode minus, so "1,5" under the comma mark becomes "1.5".
    std::string digits;
    const std::size_t start = s.at;
    bool any_digit = false;
    bool seen_mark = false;
    while (!s.done()) {
        const char c = s.peek();
        if (is_digit(c)) {
            any_digit = true;
            digits += c;
        } else if (c == mark && !seen_mark) {
            seen_mark = true;
            digits += '.';
        } else {
            break;
        }
        ++s.at;
    }
    // A lone mark is no number; the cursor goes back so that the caller can try another form at
    // the same place.
    if (!any_digit) {
        s.at = start;
        return std::nullopt;
    }
    // An 'e' may also begin a polar part. In "2e^(0.5i)" no digit follows it, so the cursor
    // returns to the 'e' and the number is 2, which leaves "e^(" for polar_rest.
    if (s.peek() == 'e' || s.peek() == 'E') {
        const std::size_t before = s.at;
        ++s.at;
        std::string exponent = "e";
        if (s.peek() == '-' || s.peek() == '+') {
            exponent += s.peek();
            ++s.at;
        } else if (s.take(UNICODE_MINUS)) {
            exponent += '-';
        }
        if (is_digit(s.peek())) {
            while (is_digit(s.peek())) {
                exponent += s.peek();
                ++s.at;
            }
            digits += exponent;
        } else {
            s.at = before;  // an "e" without digits is not ours to read
        }
    }
    double x = 0.0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), x);
    if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

// The imaginary unit: "i" or "(i)".
bool imaginary_unit(scanner& s) { return s.take("(i)") || s.take("i"); }

// The polar form after its modulus: "e^(" angle "i)" or "e^(i)", "e^(-i)".
std::optional<calc_value> polar_rest(scanner& s, double modulus, const value_text_context& context) {
    if (!s.take("e^(")) {
        return std::nullopt;
    }
    const int sign = s.sign();
    // The angle is 1 when only "i" is written: "e^(-i)" has sign -1 and angle 1, so -1 in the
    // current unit.
    double angle = 1.0;
    if (const std::optional<double> a = unsigned_number(s, context.mark == COMMA_POINT ? ',' : '.')) {
        angle = *a;
    }
    if (!s.take("i)")) {
        return std::nullopt;
    }
    // The context's factor brings the angle to radians for cos and sin. With degrees "2e^(90i)"
    // gives about 0+2i; the real part is a tiny rest, not exactly zero, because pi/2 is rounded.
    const double radians = (sign < 0 ? -angle : angle) * context.radians_per_unit;
    return calc_value{modulus * std::cos(radians), modulus * std::sin(radians)};
}

// Tries the forms in turn, by what follows the first number: nothing is a real, "i" an imaginary,
// "e^(" a polar value, a sign the second part of a sum. It may stop before the end of the text;
// read_value_text checks for that.
std::optional<calc_value> read_value(scanner& s, const value_text_context& context) {
    const char mark = context.mark == COMMA_POINT ? ',' : '.';
    const int first_sign = s.sign();
    const double sign = first_sign < 0 ? -1.0 : 1.0;
    const std::optional<double> first = unsigned_number(s, mark);
    if (!first.has_value()) {
        // "i", "-i", "(i)", or a polar value of modulus 1.
        if (imaginary_unit(s)) {
            return calc_value{0.0, sign};
        }
        // With no modulus written the sign serves as one, so "-e^(i)" has modulus -1.
        return polar_rest(s, sign, context);
    }
    const double re = sign * *first;
    if (s.done()) {
        return calc_value{re, 0.0};
    }
    if (imaginary_unit(s)) {
        return calc_value{0.0, re};
    }
    if (s.text.substr(s.at, 3) == "e^(") {
        return polar_rest(s, re, context);
    }
    const int second_sign = s.sign();
    if (second_sign == 0) {
        return std::nullopt;
    }
    // As in "3+i", a missing factor before the unit counts as 1.
    double im = 1.0;
    if (const std::optional<double> second = unsigned_number(s, mark)) {
        im = *second;
    }
    // The second part must be imaginary: "1+2" is refused, not added up.
    if (!imaginary_unit(s)) {
        return std::nullopt;
    }
    return calc_value{re, second_sign < 0 ? -im : im};
}

// The elements between the brackets of a list or a matrix row.
std::vector<std::string_view> elements_of(std::string_view inside, decimal_mark mark) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    // A comma separates only under the decimal point. Under the comma mark "1,5 2" gives the cells
    // "1,5" and "2"; under the decimal point it gives "1", "5" and "2".
    const auto separator = [mark](char c) { return is_blank(c) || c == ';' || (c == ',' && mark == DECIMAL_POINT); };
    while (i < inside.size()) {
        while (i < inside.size() && separator(inside[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < inside.size() && !separator(inside[i])) {
            ++i;
        }
        // A run of separators counts as one and makes no empty cell, so "1;;2" has two cells.
        // Blanks also split inside a value: "1 + i" becomes three cells, and "+" is then no
        // number.
        if (i > start) {
            out.push_back(inside.substr(start, i - start));
        }
    }
    return out;
}

std::string error_text(std::string_view what, std::string_view cell) {
    return std::string(what) + " '" + std::string(cell) + "'";
}

}  // namespace

value_text_context value_text_context_of(const calculator& calc) {
    value_text_context c;
    c.mark = calc.settings.mark;
    switch (calc.settings.angle) {
        // 180 degrees or 200 gradians make pi radians.
        case DEGREE:
            c.radians_per_unit = std::numbers::pi / 180.0;
            break;
        case GRADIAN:
            c.radians_per_unit = std::numbers::pi / 200.0;
            break;
        case RADIAN:
            c.radians_per_unit = 1.0;
            break;
    }
    return c;
}

std::optional<calc_value> read_value_text(std::string_view text, const value_text_context& context) {
    scanner s{trimmed(text)};
    if (s.text.empty()) {
        return std::nullopt;
    }
    const std::optional<calc_value> v = read_value(s, context);
    // Text left after the value, as in "12x", makes the whole reading fail. The finite check is
    // needed on the result too, since the parts are computed after unsigned_number checked its
    // own.
    if (!v.has_value() || !s.done() || !std::isfinite(v->re) || !std::isfinite(v->im)) {
        return std::nullopt;
    }
    return v;
}

list_text_reading read_list_text(std::string_view text, const value_text_context& context) {
    list_text_reading r;
    const std::string_view t = trimmed(text);
    if (t.size() < 2 || t.front() != '{' || t.back() != '}') {
        r.error = "a list is written in braces, as {1 2 3}";
        return r;
    }
    for (const std::string_view cell : elements_of(t.substr(1, t.size() - 2), context.mark)) {
        // Checked before the element is read and added, so `rows` never grows past the limit.
        // After an error `rows` may still hold the earlier elements; only `ok` tells that the
        // reading is whole.
        if (r.rows.size() >= static_cast<std::size_t>(LIST_MAX_ROWS)) {
            r.error = "a list holds at most 999 elements";
            return r;
        }
        const std::optional<calc_value> v = read_value_text(cell, context);
        if (!v.has_value()) {
            r.error = error_text("not a number:", cell);
            return r;
        }
        r.rows.push_back(*v);
    }
    r.defined = !r.rows.empty();
    r.ok = true;
    return r;
}

matrix_text_reading read_matrix_text(std::string_view text, const value_text_context& context) {
    matrix_text_reading r;
    std::string_view t = trimmed(text);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') {
        r.error = "a matrix is written in brackets, as [[1 2][3 4]]";
        return r;
    }
    // Takes off the outer brackets, so "[[1 2][3 4]]" leaves "[1 2][3 4]" for the loop. A bare "[1
    // 2]" leaves "1 2" and fails at the first test for a row bracket.
    t = trimmed(t.substr(1, t.size() - 2));
    while (!t.empty()) {
        if (t.front() != '[') {
            r.error = "each row of a matrix is written in brackets";
            return r;
        }
        const std::size_t close = t.find(']');
        if (close == std::string_view::npos) {
            r.error = "a row of the matrix has no closing bracket";
            return r;
        }
        const std::vector<std::string_view> cells = elements_of(t.substr(1, close - 1), context.mark);
        if (r.row_count >= MATRIX_MAX_SIZE || cells.size() > static_cast<std::size_t>(MATRIX_MAX_SIZE)) {
            r.error = "a matrix is at most 30 by 30";
            return r;
        }
        // The first row fixes the width and later rows must match: "[[1 2][3]]" fails as 1 differs
        // from 2. An empty row fails too, so only "[]" gives a matrix without rows.
        if (cells.empty() || (r.row_count > 0 && static_cast<int>(cells.size()) != r.col_count)) {
            r.error = "the rows of a matrix have one length";
            return r;
        }
        r.col_count = static_cast<int>(cells.size());
        for (const std::string_view cell : cells) {
            const std::optional<calc_value> v = read_value_text(cell, context);
            if (!v.has_value()) {
                r.error = error_text("not a number:", cell);
                return r;
            }
            // Tests the computed value, not its spelling: "3+0i" passes as 3.
            if (v->im != 0.0) {
                r.error = error_text("a matrix holds real numbers only:", cell);
                return r;
            }
            r.elements.push_back(v->re);
        }
        ++r.row_count;
        t = trimmed(t.substr(close + 1));
        // Rows may touch or be set apart by commas and semicolons, under either decimal mark,
        // since no number stands between rows.
        while (!t.empty() && (t.front() == ',' || t.front() == ';')) {
            t = trimmed(t.substr(1));
        }
    }
    r.defined = r.row_count > 0;
    r.ok = true;
    return r;
}

std::string exact_number_text(double x, decimal_mark mark) {
    // The shortest form of a double takes at most 24 characters, as in "-1.7976931348623157e+308",
    // so the buffer always suffices.
    std::array<char, 40> b{};
    const auto r = std::to_chars(b.data(), b.data() + b.size(), x);
    std::string out(b.data(), r.ptr);
    if (mark == COMMA_POINT) {
        for (char& c : out) {
            if (c == '.') {
                c = ',';
            }
        }
    }
    return out;
}

std::string exact_value_text(calc_value v, decimal_mark mark) {
    if (v.im == 0.0) {
        return exact_number_text(v.re, mark);
    }
    std::string out;
    if (v.re != 0.0) {
        out = exact_number_text(v.re, mark);
        // A negative imaginary part brings its own '-', so only the others need a '+' here: 1 and
        // 2 give "1+2(i)", 1 and -2 give "1-2(i)".
        if (!std::signbit(v.im)) {
            out += '+';
        }
    }
    // A factor of 1 or -1 is left out, which read_value reads back as 1: 0 and -1 give "-(i)".
    if (v.im == -1.0) {
        out += '-';
    } else if (v.im != 1.0) {
        out += exact_number_text(v.im, mark);
    }
    return out + "(i)";
}

std::vector<std::string_view> split_cells(std::string_view line, decimal_mark mark) {
    line = trimmed(line);
    // One tab in the line makes tabs the only separators: "1 2\t3" gives "1 2" and "3", where the
    // same line without a tab would be split at its blanks.
    if (line.find('\t') == std::string_view::npos) {
        return elements_of(line, mark);
    }
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Every piece is kept, even an empty one, so that later cells stay in their columns:
        // "1\t\t3" gives "1", "" and "3".
        out.push_back(
            trimmed(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return out;
}

}  // namespace vexlor
