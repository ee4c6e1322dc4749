#pragma once
// What the parts of the text reader share: the roles of the names in the
// vocabulary, the kinds of unit spellings, the letters that may not touch
// and the choice of the units a conversion names.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vexlor {
struct unit_tables;
struct text_vocabulary;
struct text_syntax_context;

// Fills the vocabulary's unit names, properties and spellings from its
// context's unit tables (text_syntax_units.cpp).
void add_unit_spellings(text_vocabulary& v);
// The written form of the conversion from unit `from` to unit `to`.
std::string conversion_text(int from, int to, const text_syntax_context& context);
}  // namespace vexlor

namespace vexlor::text_syntax_detail {

enum name_role : std::uint8_t {
    ROLE_PLAIN = 0,         // the key of the name
    ROLE_MINUS = 1,         // "-": minus, negation or Base-n negation by what stands before it
    ROLE_CONVENIENCE = 2,   // a name the calculator writes differently ("pi", "√", ...)
    ROLE_WRITTEN_ONLY = 3,  // read only as written, blanks and all (" a ", the regression a)
    ROLE_WORD = 4,          // a convenience read only apart from other letters ("pi", "Ans")
};

enum spelling_kind : std::uint8_t {
    SPELLING_SHORT = 0,   // the unit's short name, exactly
    SPELLING_LONG = 1,    // its long name, in any case
    SPELLING_ALIAS = 2,   // a usual abbreviation, exactly
    SPELLING_SHARED = 3,  // a short name several units share (never written: they are written by their long names)
};

// The letters of which two may not stand side by side in two names.
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The units that one spelling of a conversion may mean, the common reading
// first (at most a few: a name shared by several units).
struct unit_candidates {
    std::uint8_t unit[8] = {};
    int count = 0;
    void add(int u);
};

// The conversion two candidate sets name: a pair of units of one property if
// there is one (the common readings first), else the first of each.
struct unit_pair {
    int from = -1;
    int to = -1;
    bool same_property = false;
};
unit_pair choose_units(const unit_candidates& from, const unit_candidates& to, const text_vocabulary& v);

// Whether unit `u` of the tables is the common reading of a short name it
// shares with other units (temperature for C and F).
bool preferred_unit(const unit_tables& units, int u);

}  // namespace vexlor::text_syntax_detail

namespace vexlor::text_syntax_detail {

// The text with every matrix literal "[[1 2][3 4]]" (elements separated by
// blanks or by the argument separator) spelled as the keys that build the
// same matrix, "listToMatrix({1,2,3,4},2)". A literal of one row holding a
// single letter A-J, "[[A]]", is the bracketed matrix variable and stays.
struct matrix_rewrite {
    std::string text;
    bool rewritten = false;
    std::string problem;  // a malformed literal: what is wrong
    std::size_t problem_at = 0;
};
matrix_rewrite rewrite_matrix_literals(std::string_view text, char separator);

}  // namespace vexlor::text_syntax_detail

namespace vexlor {
// The name closest to an unknown word, as it would be typed ("sqRt(" for
// "sqrtx"), or empty when none is close.
std::string suggest_name(const text_vocabulary& v, std::string_view word);
}  // namespace vexlor
