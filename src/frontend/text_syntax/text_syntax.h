#pragma once
// The text syntax of expressions: reading a line of UTF-8 text into the key
// codes the keys would have produced, and writing key codes out as that text.
// The batch front end reads its input lines with it, and the desktop program
// its clipboard text.
//
// The reader reads back what the calculator writes (write_text): for every
// key sequence, writing it, reading the text and writing the keys read gives
// the same text again. Where one written text stands for several keys it
// takes the keys a person most likely meant (docs/text-syntax.md lists the
// rules):
//   - the longest name wins ("(pi)" is π, "sin(" the sine, "^(2)" squared);
//   - two letters of two names never touch: a run of letters is one name,
//     and a run no name covers is an unknown name (an input error, with a
//     suggestion when a name is close); "x y" is the product of x and y;
//   - names of two or more letters are matched without regard to case, the
//     exact spelling first, and the usual aliases are read (sqrt, arcsin...);
//   - "-" is the minus after an operand and the negation sign elsewhere;
//   - "e" is the exponent mark only inside a number followed by its digits
//     ("2e5", "1e-3"); a lone "e" is Euler's number and a lone "i" the
//     imaginary unit; the variables e and i are written "$e" and "$i";
//   - " > " (blanks on both sides) followed by a variable, setting or stored
//     function is a store, ">" alone the comparison;
//   - a unit, ">" and a unit is a conversion; a name shared by two units
//     takes the property both sides share (temperature first);
//   - "[[1 2][3 4]]" is a matrix, read as the keys of listToMatrix(...);
//   - in the Base-n face A-F are hexadecimal digits inside a number and "-"
//     the Base-n negation.
// It also takes what people type but the calculator never writes: "->" and
// "→" for a store, "π" and "pi", "Ans", "√", "×", "·" and "÷", the Greek
// letters in UTF-8, and blanks between the keys (a line that is not exactly
// in the written form is read with blanks as separators, and the names
// written with blanks around them, " mod " or " xMean ", are then also read
// without those blanks).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bounded_text.h"
#include "core/settings.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

struct calculator;
struct unit_tables;

// The most keys a text is read into; a text that gives more is an input
// error. It is well above what an entry line holds, so that a line one key
// too long still reaches the entry line and gets its limit box.
inline constexpr std::size_t TEXT_SYNTAX_KEY_LIMIT = 1000;
// The longest written form of one key: its 8-bit text (a short_text), each
// character at most three bytes of UTF-8.
inline constexpr std::size_t TEXT_KEY_BYTES = 3 * short_text::capacity;
// The longest text read (in bytes); a longer line is an input error. Every
// text the writer makes of at most TEXT_SYNTAX_KEY_LIMIT keys is shorter.
inline constexpr std::size_t TEXT_SYNTAX_LIMIT = TEXT_SYNTAX_KEY_LIMIT * TEXT_KEY_BYTES;

// What the reading of a text depends on.
struct text_syntax_context {
    bool base_n = false;  // the BASE-n face: hexadecimal digits, base suffixes, Base-n negation
    decimal_mark mark = DECIMAL_POINT;
    // The unit tables for the names of conversions; none means no conversion
    // is read or named.
    const unit_tables* units = nullptr;
};

// The context of the calculator's current face, decimal mark and units.
text_syntax_context text_syntax_context_of(const calculator& calc);

// One written name the reader knows: its UTF-8 text, the same text without
// leading and trailing blanks (the form a person may type), the key it
// stands for and how it is read (text_syntax_vocabulary.cpp).
struct text_name {
    std::string text;
    std::string core;
    key_code key = 0;
    std::uint8_t role = 0;
};

inline constexpr int TEXT_UNIT_COUNT = 128;  // the units a conversion key can name

// One way of naming a unit in a conversion: its short name, its long name
// (matched without regard to case) or a usual abbreviation.
struct unit_spelling {
    std::string text;  // UTF-8
    std::uint8_t unit = 0;
    std::uint8_t kind = 0;  // text_syntax_detail::spelling_kind
};

// One entry of the index of the names by their first byte: the name and its
// second byte, by which the reader finds the names to compare.
struct text_name_probe {
    std::uint16_t index = 0;
    char second = 0;
    bool single = false;  // a name of at most one byte (no second byte)
};

// Everything the reader matches, built once per context (cached_vocabulary
// keeps it while the context is unchanged).
struct text_vocabulary {
    text_syntax_context context;
    // Names in order of preference among equal texts.
    std::vector<text_name> names;
    // Names matched without regard to case (their core in lower case) and
    // the aliases, read only in a text that is not in the written form.
    std::vector<text_name> folded;
    // Store targets: the name written after " > " and its store key.
    std::vector<text_name> targets;
    // The 8-bit short name of each unit (empty for a free slot), as the
    // calculator's own key texts use them, and its property (-1 for a free
    // slot); unit_short and unit_long copies of the 8-bit names.
    std::array<std::string_view, TEXT_UNIT_COUNT> unit_names{};
    std::array<std::string, TEXT_UNIT_COUNT> unit_short{};
    std::array<std::string, TEXT_UNIT_COUNT> unit_long{};
    std::array<int, TEXT_UNIT_COUNT> unit_property{};
    std::array<bool, TEXT_UNIT_COUNT> unit_preferred{};  // the common reading of a shared name
    int free_unit = -1;                                  // a unit index without a unit (its name is empty), or -1
    std::vector<unit_spelling> spellings;
    // The revision of the unit tables the vocabulary was built from.
    std::uint32_t units_revision = 0;
    // Indexes of the names whose text (or core) begins with each byte (the
    // names of one byte first, then by their second byte), of
    // the folded names by their lower-case first byte, of the targets and of
    // the unit spellings (a long name under both cases of its first byte).
    std::array<std::vector<text_name_probe>, 256> by_text{};
    std::array<std::vector<text_name_probe>, 256> by_core{};
    std::array<std::vector<std::uint16_t>, 256> by_folded{};
    std::array<std::vector<std::uint16_t>, 256> targets_by_text{};
    std::array<std::vector<std::uint16_t>, 256> spellings_by_text{};
};

text_vocabulary build_text_vocabulary(const text_syntax_context& context);

// Whether a vocabulary still reads as one built for `context` would: the
// same face, decimal mark and unit tables holding the same units.
bool vocabulary_fits(const text_vocabulary& vocabulary, const text_syntax_context& context);

// A vocabulary kept between readings (the batch front end reads every line
// with one).
struct text_vocabulary_cache {
    std::unique_ptr<text_vocabulary> vocabulary;
};

// The cached vocabulary, built again only when it does not fit `context`.
const text_vocabulary& cached_vocabulary(text_vocabulary_cache& cache, const text_syntax_context& context);

// The outcome of reading a text.
struct text_reading {
    bool ok = false;
    std::vector<key_code> keys;
    // The text was exactly in the written form (every character, blanks
    // included, part of a written name).
    bool written_form = false;
    // Something the calculator writes otherwise was read ("pi", "Ans", "->",
    // "√", a blank between keys, "mod" without its blanks): writing the keys
    // gives a different text.
    bool convenience = false;
    // When not ok: the 1-based column (in characters) where reading stopped
    // and the text from there to the next blank (at most the bytes of a
    // little more than an excerpt, see common/visible_text.h).
    std::size_t error_column = 0;
    std::string unread;
    // Set instead when the text holds a run of letters that no name covers
    // (`unread` is that run), with the closest name when one is close; or
    // when a matrix does not fit (`problem` says why, `unread` is empty).
    bool unknown_name = false;
    std::string suggestion;
    std::string problem;
};

text_reading read_text(const text_vocabulary& vocabulary, std::string_view utf8);
text_reading read_text(const calculator& calc, std::string_view utf8);
text_reading read_text(text_vocabulary_cache& cache, const calculator& calc, std::string_view utf8);

// "Input Error: " and what was not understood with its column, for a
// reading that failed. The text quoted is an excerpt with its control bytes
// and malformed UTF-8 shown as "\xNN" (visible_utf8).
std::string input_error_text(const text_reading& reading);

// The written form of a key sequence as UTF-8: the text forms of its keys
// one after the other (key_text), with the Greek letters as their Unicode
// letters, except that the variables e and i are "$e" and "$i", a blank
// stands between two keys whose letters would touch ("x y"), an exponent
// mark not followed by its digits is "$e" (as typed it is the variable
// e's), and a conversion names a unit by its long name where the short
// name would read as another unit ("Coulomb>F").
std::string write_text(std::span<const key_code> keys, const text_syntax_context& context);

}  // namespace vexlor
