#pragma once
// Text in the pixel fonts, written as UTF-8 in the picture descriptions.
//
// Besides the fonts' own characters a text may hold:
// - superscripts ⁻ ¹ ² ³ ˣ ʳ ᵍ ᵀ ⁿ and subscripts ₀ ₁ ₋ ₙ, drawn in the
//   tiny font above or below the line;
// - the combining macron (U+0304) and circumflex (U+0302), and ȳ, which
//   put a bar or a hat over the glyph before them.
// Digits keep their full cell width so that numbers line up; every other
// glyph takes its ink width plus one column of spacing.

#include <string_view>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace vexlor::picturegen {

enum class text_style { LABEL, BOLD, TINY };

// The width in pixels the text takes (its trailing spacing column left out).
int text_width(std::string_view utf8, text_style style);

// Draws the text with the top of its capitals at row `top`; returns the x
// after the text.
int draw_text(surface& s, int x, int top, std::string_view utf8, colour ink, text_style style);

// The same, centred horizontally on `centre_x`.
void draw_text_centred(surface& s, int centre_x, int top, std::string_view utf8, colour ink, text_style style);

// The height of the capitals of a style (7 for the label fonts, 5 tiny).
int cap_height(text_style style);

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::u32string decode_utf8(std::string_view utf8);

}  // namespace vexlor::picturegen
