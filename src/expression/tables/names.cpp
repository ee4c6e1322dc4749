/*
 * Turns indices and character codes into names by looking them up in constant tables. The memory
 * and glyph names follow a pattern and are generated at compile time through name_buffer, while
 * the others are written out in index order. Lookups that can be given an index outside their
 * table check it first and give an empty view, except get_stats_string, which shows a warning box
 * and returns a substitute text. Nothing here changes at run time, so the lookups may be called in
 * any order.
 */
#include "expression/tables/names.h"

#include <array>
#include <cstddef>

#include "common/charset.h"
#include "core/errors.h"

namespace vexlor {

namespace {

// A short name built at compile time.
struct name_buffer {
    // Twelve places hold the longest name built here, "U_ASCII_255" with 11 characters. The length
    // is kept in size, so no terminator is needed.
    std::array<char, 12> chars{};
    std::size_t size = 0;

    // Has no bounds check of its own. The tables are constant expressions, so a name that ran past
    // the buffer would stop compilation.
    constexpr void add(char c) { chars[size++] = c; }
    // Recursion writes the leading digits first: 151 calls itself with 15, then 1, and adds "1",
    // "5", "1" on the way back. Zero gives "0"; n must not be negative.
    constexpr void add_number(int n) {
        if (n >= 10) {
            add_number(n / 10);
        }
        add(static_cast<char>('0' + n % 10));
    }
    // The view points into this object, so it is valid only while the object lives. The static
    // tables meet that need.
    [[nodiscard]] constexpr std::string_view view() const { return {chars.data(), size}; }
};

// Each branch handles one block of indices and subtracts the block's first index. The tests run
// upwards, so each needs only its upper bound. Index 95, for example, is 5 past the first matrix
// and becomes "[F]".
constexpr std::array<name_buffer, MEMORY_NAME_COUNT> memory_names = [] {
    std::array<name_buffer, MEMORY_NAME_COUNT> names{};
    for (int i = 0; i < MEMORY_NAME_COUNT; ++i) {
        name_buffer& n = names[static_cast<std::size_t>(i)];
        if (i < 10) {
            n.add('R');
            n.add_number(i);
        } else if (i < 36) {
            n.add(static_cast<char>('A' + (i - 10)));
        } else if (i < MEMORY_INDEX_FIRST_GREEK) {
            n.add(static_cast<char>('a' + (i - 36)));
        } else if (i < MEMORY_INDEX_FIRST_MATRIX) {
            n.add(static_cast<char>(CHAR_FIRST_GREEK + (i - MEMORY_INDEX_FIRST_GREEK)));
        } else if (i < MEMORY_INDEX_FIRST_LIST) {
            n.add('[');
            n.add(static_cast<char>('A' + (i - MEMORY_INDEX_FIRST_MATRIX)));
            n.add(']');
        } else if (i < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION) {
            n.add('{');
            n.add(static_cast<char>('A' + (i - MEMORY_INDEX_FIRST_LIST)));
            n.add('}');
        } else {
            n.add('f');
            // Function numbers start at 1: index 110 gives "f1()" and index 118 gives "f9()".
            n.add_number(i - MEMORY_INDEX_FIRST_PROGRAM_FUNCTION + 1);
            n.add('(');
            n.add(')');
        }
    }
    return names;
}();
// Characters 144-171 and indices 62-89 are both 28 long. If the two differed, the Greek names
// would run past the last letter or leave one out.
static_assert(CHAR_LAST_GREEK - CHAR_FIRST_GREEK + 1 == MEMORY_INDEX_FIRST_MATRIX - MEMORY_INDEX_FIRST_GREEK,
              "one memory variable per Greek letter");

constexpr std::array<name_buffer, 256> glyph_names = [] {
    std::array<name_buffer, 256> names{};
    for (int c = 0; c < 256; ++c) {
        name_buffer& n = names[static_cast<std::size_t>(c)];
        for (const char ch : std::string_view("U_ASCII_")) {
            n.add(ch);
        }
        n.add_number(c);
    }
    return names;
}();
// Spot checks of a two-digit and a three-digit number, which also confirm the digit order.
static_assert(glyph_names[44].view() == "U_ASCII_44" && glyph_names[151].view() == "U_ASCII_151");

// Characters 144-171 spelled out.
constexpr std::array<std::string_view, 28> greek_names{
    "alpha", "beta",  "gamma", "delta",  "epsilon", "zeta",    "eta", "theta",   "kappa", "lambda",
    "mu",    "nu",    "xi",    "rho",    "sigma 0", "sigma 1", "tau", "upsilon", "phi",   "psi",
    "omega", "Gamma", "Delta", "Lambda", "Pi",      "Phi",     "Psi", "Omega"};
static_assert(greek_names.size() == greek_code_points.size());

// The order is fixed by the indices in the stats_keys table of key_codes.cpp and must match
// stats_texts row for row: index 20 is "stats_count" here and " n " there.
constexpr std::array<std::string_view, STATS_NAME_COUNT> stats_pictures{
    "sum_xy", "weighted_mean", "weighted_mean_y", "mean_x",    "sum_x",       "sum2_x", "std_dev_x", "std_dev-1_x",
    "mean_y", "sum_y",         "sum2_y",          "std_dev_y", "std_dev-1_y", "xmin",   "xmax",      "ymin",
    "ymax",   "slope",         "intercept",       "corr_coef", "stats_count"};

constexpr std::array<std::string_view, STATS_NAME_COUNT> stats_texts{
    " xySum ", " xMeanw ", " yMeanw ", " xMean ",  " xSum ", " xSumSq ", " xSD ",
    " xSD-1 ", " yMean ",  " ySum ",   " ySumSq ", " ySD ",  " ySD-1 ",  " xMin ",
    " xMax ",  " yMin ",   " yMax ",   " a ",      " b ",    " r ",      " n "};

// Setup variables by setting index; character 0x97 is theta.
// clang-format off
constexpr std::array<std::string_view, SETTING_NAME_COUNT> setting_names{
    "angleMode", "baseBits", "baseType", "calcMode", "complexFormat", "decimalDigits",  // 0-5
    "decimalMark", "keyClick", "numberFormat", "statsRegress", "statsVar", "enablePlots",  // 6-11
    "tickCount", "connectDots", "displayGrid", "plotCursor", "plotType", "tMax",  // 12-17
    "tMin", "tStep", "\x97Max", "\x97Min", "\x97Step", "xMax",  // 18-23
    "xMin", "yMax", "yMin", "zScale", "plotType3D", "plotButton",  // 24-29
};
// clang-format on
static_assert(CHAR_THETA == 0x97);

// Position 0 is function index 100, so "X1(t)" at position 12 is index 112. A hex escape takes in
// every hex digit that follows it; here a closing bracket ends each \x97.
constexpr std::array<std::string_view, STORED_FUNCTION_LAST - STORED_FUNCTION_FIRST + 1> stored_function_names{
    "f1(x)",    "f2(x)",    "f3(x)",    "f4(x)", "f5(x)", "f6(x)", "R1(\x97)", "R2(\x97)", "R3(\x97)",
    "R4(\x97)", "R5(\x97)", "R6(\x97)", "X1(t)", "Y1(t)", "X2(t)", "Y2(t)",    "X3(t)",    "Y3(t)",
    "f1()",     "f2()",     "f3()",     "f4()",  "f5()",  "f6()",  "f7()",     "f8()",     "f9()"};

// A template because the tables have different lengths; the upper bound comes from the table
// itself, so it follows the table's size.
template <typename Table>
std::string_view entry_or_empty(const Table& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return {};
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view memory_name(int index) {
    // Makes its own range check because this table holds name_buffer objects, which need view(),
    // and not ready string views.
    if (index < 0 || index >= MEMORY_NAME_COUNT) {
        return {};
    }
    return memory_names[static_cast<std::size_t>(index)].view();
}

std::string_view stats_picture_name(int index) { return entry_or_empty(stats_pictures, index); }

std::string_view stats_text(int index) { return entry_or_empty(stats_texts, index); }

// Takes the calculator only to show the warning. A caller that wants no box uses stats_text, which
// reads the same table and gives an empty view instead.
std::string_view get_stats_string(calculator& calc, int index) {
    if (index < 0 || index >= STATS_NAME_COUNT) {
        warning_box(calc, "get_stats_string", "Stats string not defined");
        return "Not Defined ";
    }
    return stats_texts[static_cast<std::size_t>(index)];
}

std::string_view setting_name(int index) { return entry_or_empty(setting_names, index); }

std::string_view stored_function_name(int index) {
    // Indices below 100 turn negative after the subtraction, so 99 becomes -1 and gives an empty
    // view.
    return entry_or_empty(stored_function_names, index - STORED_FUNCTION_FIRST);
}

// Needs no range check: the table has 256 entries, one for each value of an 8-bit character.
std::string_view glyph_name(unsigned char c) { return glyph_names[c].view(); }

std::string_view greek_letter_name(unsigned char c) {
    if (c < CHAR_FIRST_GREEK || c > CHAR_LAST_GREEK) {
        return {};
    }
    // Character 151 is 7 past the first Greek letter and gives "theta".
    return greek_names[static_cast<std::size_t>(c - CHAR_FIRST_GREEK)];
}

}  // namespace vexlor
