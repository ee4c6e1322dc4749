#pragma once
// One program: a numbered list of statements, its name, its description and
// whether it is one of the built-in programs. The interpreter and the editor
// work on the current program (`calc.program.current`).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/bounded_text.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

inline constexpr int PROGRAM_STATEMENT_LIMIT = 99;
inline constexpr int STATEMENT_KEY_LIMIT = 100;
inline constexpr int STATEMENT_TEXT_ROOM = 25;   // 24 characters and the terminator
inline constexpr int PROGRAM_NAME_ROOM = 120;    // 119 characters
inline constexpr int DESCRIPTION_ROOM = 1010;    // 1009 characters
inline constexpr int CHOSEN_NAME_LIMIT = 24;     // names chosen in the program dialogs
inline constexpr int STATEMENT_CODE_LIMIT = 67;  // the highest code a file may hold
inline constexpr int NO_STATEMENT_KIND = 68;     // the marker of table rows without a kind

enum statement_code : int {
    ST_IF = 0,
    ST_END = 1,
    ST_ELSE = 2,
    ST_WHILE = 3,
    ST_LOOP = 4,
    ST_CALL = 5,
    ST_RETURN_CALL = 6,
    ST_LABEL = 7,
    ST_GOTO = 8,
    ST_IN = 9,
    ST_OUT = 10,
    ST_EXPRESS = 11,
    ST_STOP = 12,
    ST_TEXT = 13,
    ST_FOUT = 14,
    ST_IN_F = 15,
    ST_F = 16,
    ST_FUNC = 17,
    ST_ERROR = 18,
    ST_BREAK = 40,
    ST_GOSUB = 41,
    ST_RETURN_SUB = 42,
    ST_MENU_ITEM = 51,
    ST_MENU_DISPLAY = 52,
    ST_MENU_TITLE = 53,
    ST_MENU_CLEAR = 54,
    ST_DESCRIPTION = 59,
};

// Comparison operators of "if" and "while".
enum compare_code : int { CMP_EQ = 0, CMP_NE = 1, CMP_LT = 2, CMP_GT = 3, CMP_GE = 4, CMP_LE = 5 };

using statement_text = bounded_text<STATEMENT_TEXT_ROOM>;
using program_name = bounded_text<PROGRAM_NAME_ROOM>;

struct program_statement {
    std::array<key_code, STATEMENT_KEY_LIMIT> keys{};  // "E:"
    int key_count = 0;
    statement_text text;              // "T:"
    int code = 0;                     // "I:"
    std::int16_t compare = 0;         // "C:"
    std::int16_t operand_a = 0;       // "0:"
    std::int16_t operand_b = 0;       // "1:"
    std::int16_t label = 0;           // "L:"
    std::int16_t function_index = 0;  // "F:"
    bool pause = false;               // "P:"
    // The compiled statement cache's entry this statement hit last (a hint
    // only, never saved; -1 none).
    std::int16_t compiled_hint = -1;
};

struct program_record {
    std::array<program_statement, PROGRAM_STATEMENT_LIMIT> statements{};
    int count = 0;
    program_name name;
    bounded_text<DESCRIPTION_ROOM> description;  // line breaks as "~~", a tilde as byte 7
    bool builtin = false;
};

// Where the editor stands: the selected statement (the insertion point,
// 0 ... count) and the first statement shown.
struct editor_position {
    int cursor = 0;
    int top = 0;
};

// The editor position recorded with a program name when the program is
// saved or an error stops its run; loading that program restores it.
struct saved_editor_position {
    bounded_text<40> name;
    editor_position position;
};

// A new statement: every field zero, the text empty.
inline program_statement empty_statement() { return {}; }

// Whether the text in `stored` equals `text`, without measuring `stored`.
template <std::size_t N>
bool same_text(const bounded_text<N>& stored, std::string_view text) {
    return text.size() < N && stored.chars[text.size()] == '\0' &&
           std::memcmp(stored.chars.data(), text.data(), text.size()) == 0;
}

// Copies the text of `from` into `to` as far as it is used, keeping every
// byte after the terminator zero (as assign and clear leave it).
template <std::size_t N>
void copy_text(bounded_text<N>& to, const bounded_text<N>& from) {
    const std::size_t old_size = to.view().size();
    const std::size_t size = from.view().size();
    std::memcpy(to.chars.data(), from.chars.data(), size + 1);
    if (old_size > size) {
        std::memset(to.chars.data() + size + 1, 0, old_size - size);
    }
}

// Empties a text, writing only the bytes it used.
template <std::size_t N>
void clear_used_text(bounded_text<N>& t) {
    std::memset(t.chars.data(), 0, t.view().size());
}

// Copies a statement, its keys as far as they are used; keys past the count
// stay zero in `to` when they were zero in both.
inline void copy_statement(program_statement& to, const program_statement& from) {
    const auto used = static_cast<std::size_t>(std::clamp(from.key_count, 0, STATEMENT_KEY_LIMIT));
    const auto old_used = static_cast<std::size_t>(std::clamp(to.key_count, 0, STATEMENT_KEY_LIMIT));
    std::memcpy(to.keys.data(), from.keys.data(), used * sizeof(key_code));
    if (old_used > used) {
        std::fill(to.keys.begin() + static_cast<std::ptrdiff_t>(used),
                  to.keys.begin() + static_cast<std::ptrdiff_t>(old_used), key_code{0});
    }
    to.key_count = from.key_count;
    to.text = from.text;
    to.code = from.code;
    to.compare = from.compare;
    to.operand_a = from.operand_a;
    to.operand_b = from.operand_b;
    to.label = from.label;
    to.function_index = from.function_index;
    to.pause = from.pause;
    to.compiled_hint = from.compiled_hint;
}

}  // namespace vexlor
