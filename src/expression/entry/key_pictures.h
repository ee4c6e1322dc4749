#pragma once
// The pictures of one key of the entry line, in drawing order. Laying them
// out belongs to the entry line and drawing them to the display; here each
// key only names its pictures.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "expression/tables/key_codes.h"
#include "expression/tables/key_text.h"

namespace vexlor {

// Enough for the longest key: a conversion between two 24-character unit
// names (49 glyphs) or a custom call (24 glyphs and two brackets).
inline constexpr int KEY_PICTURE_LIMIT = 64;

// Picture names, each pointing into constant tables (operator names, glyph
// names, fixed token names), so the list may outlive the key sequence.
struct key_pictures {
    std::array<std::string_view, KEY_PICTURE_LIMIT> names{};
    int count = 0;

    [[nodiscard]] std::span<const std::string_view> view() const {
        return {names.data(), static_cast<std::size_t>(count)};
    }
};

// The pictures of keys[position]:
// - functions of kinds 3-6: the row's name glyph by glyph when the row
//   draws its name as text, else the picture named by the row's name; then
//   the glyph "(" unless the function takes no argument (kind 6);
// - Func1 / Func2: the glyphs of the custom name that follows, "(", and for
//   Func2 also ")";
// - other operators: glyphs of the name for the text rows; "," with the
//   comma mark shows the picture "."; else the picture of the row's name;
// - conversions and recalls of setup variables and stored functions: the
//   glyphs of the token's name; stores into them: "save_m" and the glyphs of
//   the name;
// - memory recall: the glyphs of the memory name; memory store: "save_m"
//   and the glyphs of the memory name;
// - "." with the comma mark: the picture of "," ("U_ASCII_44");
// - the hidden parentheses, name characters and unknown keys: no picture;
// - everything else: the picture named by the token's name.
// A position past the end gives no picture.
key_pictures entry_pictures(std::span<const key_code> keys, std::size_t position, const key_text_context& ctx);

}  // namespace vexlor
