/*
 * Turns the result line into text by one of two routes. A list or matrix answer is written out
 * from its stored elements, each formatted as a scalar, and anything else is taken from the result
 * line's own text. Both routes end in display_utf8, which replaces the display's special
 * characters.
 */
#include "frontend/text_syntax/plain_result_text.h"

#include "common/charset.h"
#include "core/calculator.h"
#include "expression/entry/result_line_text.h"
#include "format/format_value.h"

namespace vexlor {

namespace {

constexpr unsigned char GLYPH_EXPONENT = 27;
constexpr unsigned char GLYPH_IMAGINARY = 26;
constexpr unsigned char GLYPH_POLAR = 25;
constexpr unsigned char GLYPH_NARROW_BLANK = 29;
constexpr unsigned char GLYPH_NARROW_ZERO = 30;
constexpr unsigned char GLYPH_NARROW_ONE = 31;

// One element of a list or matrix answer, as the result line writes a
// scalar.
std::string element_text(calculator& calc, calc_value v) {
    return display_utf8(format_value(calc, v, true, true, answer_kind::SCALAR).view());
}

}  // namespace

std::string list_plain_text(calculator& calc, const list_var& list) {
    std::string out = "{";
    // An undefined list skips the loop and gives "{}"; the matrix below gives "[]" in the same
    // way.
    if (list.defined) {
        for (int i = 0; i < list.rows(); ++i) {
            if (i > 0) {
                out += ' ';
            }
            out += element_text(calc, list.elements[static_cast<std::size_t>(i)]);
        }
    }
    return out + "}";
}

std::string matrix_plain_text(calculator& calc, const matrix_var& m) {
    std::string out = "[";
    if (m.defined) {
        for (int i = 0; i < m.rows(); ++i) {
            out += '[';
            for (int j = 0; j < m.cols(); ++j) {
                if (j > 0) {
                    out += ' ';
                }
                // Matrix elements are single numbers, so the second part of the value is set to
                // zero.
                out += element_text(calc, {m.at(i, j), 0.0});
            }
            out += ']';
        }
    }
    return out + "]";
}

std::string display_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed; without the cast, a character above 127 could reach widen_char
        // as a negative number.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case GLYPH_EXPONENT:
                out += 'E';
                break;
            case GLYPH_IMAGINARY:
                out += 'i';
                break;
            case GLYPH_POLAR:
                out += "e^";
                break;
            case GLYPH_NARROW_BLANK:
                out += ' ';
                break;
            case GLYPH_NARROW_ZERO:
                out += '0';
                break;
            case GLYPH_NARROW_ONE:
                out += '1';
                break;
            default:
                append_utf8(out, widen_char(c));
                break;
        }
    }
    return out;
}

std::string plain_result_text(calculator& calc) {
    const result_line& r = calc.entry.result;
    // The memory flags tell what kind the answer is, not whether the line shows it now. An error
    // message or an empty line must be passed on as it stands, even while a list answer is stored.
    const bool answer_note = r.shows_answer && !r.shows_error && !r.text.view().empty();
    if (answer_note && (calc.memory.list_result() || calc.memory.matrix_result())) {
        // Writing the elements out must not leave an error behind that the
        // result line does not show.
        const error_state before = calc.errors;
        std::string out = calc.memory.list_result()
                              ? list_plain_text(calc, calc.listmatrix.lists.list_vars[LIST_ANSWER])
                              : matrix_plain_text(calc, calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER]);
        calc.errors = before;
        return out;
    }
    return display_utf8(result_text(calc));
}

}  // namespace vexlor
