// The display glyphs: a bitmap per character of the set ("U_ASCII_<code>"),
// the entry line's own digit and sign pictures, and the token pictures of
// the operator table, the fixed keys and the statistics results. All are 18
// rows high (one display row), black on white, in the bold label font.

#include <array>
#include <string>

#include "common/charset.h"
#include "draw_text.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

constexpr int GLYPH_HEIGHT = 18;
constexpr int GLYPH_TOP = 5;  // the capitals' top row

// A text as one display bitmap: one column of white before it and the
// spacing column after its last glyph, `pad` more columns on each side.
surface display_bitmap(std::string_view utf8, text_style style = text_style::BOLD, int pad = 0) {
    const int w = text_width(utf8, style) + 2 + (style == text_style::BOLD ? 1 : 0) + 2 * pad;
    surface s = filled(w, GLYPH_HEIGHT, WHITE);
    draw_text(s, 1 + pad, GLYPH_TOP, utf8, BLACK, style);
    return s;
}

surface blank_bitmap(int width) { return filled(width, GLYPH_HEIGHT, WHITE); }

std::string utf8_of(char32_t cp) {
    std::string out;
    append_utf8(out, cp);
    return out;
}

struct token_picture {
    std::string_view name;
    std::string_view text;
    int pad = 0;
};

// clang-format off
constexpr std::array token_pictures{
    // The entry line's characters with pictures of their own.
    token_picture{"0_dig", "0"}, token_picture{"1_dig", "1"}, token_picture{"2_dig", "2"},
    token_picture{"3_dig", "3"}, token_picture{"4_dig", "4"}, token_picture{"5_dig", "5"},
    token_picture{"6_dig", "6"}, token_picture{"7_dig", "7"}, token_picture{"8_dig", "8"},
    token_picture{"9_dig", "9"}, token_picture{"decimal", "."}, token_picture{"neg", "˗"},
    token_picture{"Exp", "\x1b"}, token_picture{"hex_A", "A"}, token_picture{"hex_B", "B"},
    token_picture{"hex_C", "C"}, token_picture{"hex_D", "D"}, token_picture{"hex_E", "E"},
    token_picture{"hex_F", "F"}, token_picture{"base_bin", "b"}, token_picture{"base_dec", "d"},
    token_picture{"base_hex", "h"}, token_picture{"base_oct", "o"},
    // Operators and functions.
    token_picture{"multiply", "×"}, token_picture{"divide", "÷"}, token_picture{"pluss", "+"},
    token_picture{"minus", "−"}, token_picture{"sin", "sin"}, token_picture{"cos", "cos"},
    token_picture{"tan", "tan"}, token_picture{"invert", "⁻¹"}, token_picture{"power", "^"},
    token_picture{"squared", "²"}, token_picture{"square_root", "√"}, token_picture{"factorial", "!"},
    token_picture{"asin", "sin⁻¹"}, token_picture{"acos", "cos⁻¹"}, token_picture{"atan", "tan⁻¹"},
    token_picture{"inv_ln", "e^"}, token_picture{"inv_log", "10^"}, token_picture{"inv_power", "ˣ√"},
    token_picture{"cube_root", "³√"}, token_picture{"cube", "³"}, token_picture{"sinh", "sinh"},
    token_picture{"cosh", "cosh"}, token_picture{"tanh", "tanh"}, token_picture{"asinh", "sinh⁻¹"},
    token_picture{"acosh", "cosh⁻¹"}, token_picture{"atanh", "tanh⁻¹"}, token_picture{"angle_deg", "°"},
    token_picture{"angle_rad", "ʳ"}, token_picture{"angle_grad", "ᵍ"}, token_picture{"save_m", "→"},
    token_picture{"and", "and", 2}, token_picture{"or", "or", 2}, token_picture{"xor", "xor", 2},
    token_picture{"xnor", "xnor", 2}, token_picture{"mod", "mod", 2}, token_picture{"not", "not", 1},
    token_picture{"base_neg", "˗"}, token_picture{"shl", "<<"}, token_picture{"shr", ">>"},
    token_picture{"percent", "%"}, token_picture{"percent_chg", "△%"}, token_picture{"regress_x", "x̂"},
    token_picture{"regress_y", "ŷ"}, token_picture{"transpose", "ᵀ"}, token_picture{"INTEGRAL", "∫"},
    token_picture{"DERIVATIVE", "d/dx"}, token_picture{"SUMMATION", "Σ"},
    // Keys of one fixed meaning.
    token_picture{"start_paren", "("}, token_picture{"end_paren", ")"}, token_picture{"start_brack_1", "["},
    token_picture{"end_brack_1", "]"}, token_picture{"start_brack_2", "{"}, token_picture{"end_brack_2", "}"},
    token_picture{"ans", "Ans"}, token_picture{"pi", "π"}, token_picture{"rand_num", "Ran#"},
    token_picture{"imaginary", "\x1a"}, token_picture{"e_constant", "e"}, token_picture{"m_ans", "MAns"},
    token_picture{"l_ans", "LAns"},
    // Statistics results.
    token_picture{"sum_xy", "Σxy"}, token_picture{"weighted_mean", "x̄w"},
    token_picture{"weighted_mean_y", "ȳw"}, token_picture{"mean_x", "x̄"}, token_picture{"sum_x", "Σx"},
    token_picture{"sum2_x", "Σx²"}, token_picture{"std_dev_x", "xσₙ"}, token_picture{"std_dev-1_x", "xσₙ₋₁"},
    token_picture{"mean_y", "ȳ"}, token_picture{"sum_y", "Σy"}, token_picture{"sum2_y", "Σy²"},
    token_picture{"std_dev_y", "yσₙ"}, token_picture{"std_dev-1_y", "yσₙ₋₁"}, token_picture{"xmin", "xMin"},
    token_picture{"xmax", "xMax"}, token_picture{"ymin", "yMin"}, token_picture{"ymax", "yMax"},
    token_picture{"slope", "a"}, token_picture{"intercept", "b"}, token_picture{"corr_coef", "r"},
    token_picture{"stats_count", "n"},
};
// clang-format on

surface glyph_bitmap(int code) {
    const auto c = static_cast<unsigned char>(code);
    if (code == 29) {
        return blank_bitmap(3);  // the narrow blank of wide binary texts
    }
    if (code == 30 || code == 31) {
        // The narrow binary digits stay thin: 32 of them and their blanks
        // fit the 202-pixel line.
        return display_bitmap(utf8_of(widen_char(c)), text_style::LABEL);
    }
    return display_bitmap(utf8_of(widen_char(c)));
}

}  // namespace

void draw_glyph_pictures(picture_book& book) {
    for (int code = 1; code < 256; ++code) {
        if (has_glyph(code)) {
            book.add("U_ASCII_" + std::to_string(code), picture_kind::BITMAP, glyph_bitmap(code));
        }
    }
    for (const token_picture& t : token_pictures) {
        book.add(t.name, picture_kind::BITMAP, display_bitmap(t.text, text_style::BOLD, t.pad));
    }
    // The cursor at the end of the entry: an underscore as wide as a digit.
    surface underline = blank_bitmap(8);
    fill_block(underline, 1, GLYPH_TOP + 8, 6, 2, BLACK);
    book.add("underline", picture_kind::BITMAP, std::move(underline));
}

}  // namespace vexlor::picturegen
