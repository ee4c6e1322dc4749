#pragma once
// Helpers of the entry line tests: typing keys, setting a line directly and
// reading it back.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_layout.h"
#include "expression_keys.h"

namespace vexlor::testing {

namespace keys {
inline constexpr key_code FUNC1 = KEY_FUNC1, FUNC2 = KEY_FUNC2, M_ANS = KEY_M_ANS, L_ANS = KEY_L_ANS;
inline constexpr key_code HIDDEN_OPEN = KEY_START_PAREN_HIDDEN, HIDDEN_CLOSE = KEY_END_PAREN_HIDDEN;
}  // namespace keys

inline std::vector<key_code> line_keys(const calculator& calc) {
    const auto v = calc.entry.line.view();
    return {v.begin(), v.end()};
}

inline void type_keys(calculator& calc, std::initializer_list<key_code> k) {
    for (const key_code code : k) {
        insert_key(calc, code);
    }
}

// A line in the editing state with the cursor at `cursor` (-1: the end).
inline void set_line(calculator& calc, const std::vector<key_code>& k, int cursor = -1) {
    entry_line& line = calc.entry.line;
    line = entry_line{};
    std::copy(k.begin(), k.end(), line.keys.begin());
    line.count = static_cast<int>(k.size());
    line.cursor = cursor < 0 ? line.count : cursor;
}

// The keys of a custom call of `name`.
inline std::vector<key_code> custom_call(key_code call_key, std::string_view name) {
    std::vector<key_code> k{call_key};
    for (const char c : name) {
        k.push_back(name_char_key(static_cast<unsigned char>(c)));
    }
    return k;
}

inline std::vector<key_code> join(std::vector<key_code> a, const std::vector<key_code>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every picture and glyph `width` pixels wide.
class fixed_measure final : public line_measure {
public:
    explicit fixed_measure(int width) : width_(width) {}
    [[nodiscard]] int picture_width(std::string_view) const override { return width_; }
    [[nodiscard]] int result_glyph_width(unsigned char) const override { return width_; }

private:
    int width_;
};

}  // namespace vexlor::testing
