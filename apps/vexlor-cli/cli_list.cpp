/*
 * Builds the listings of names and prints them in two columns. list_rows makes one
 * text_syntax_context from the calculator and hands an empty row vector to the add routine of the
 * requested kind, which walks the calculator's tables or a range of key codes and appends rows.
 * Where a row stands for a key, its text comes from written(). print_list then pads the form, or
 * the name where there is no form, and puts the detail after it. Argument names and setting
 * meanings come from constant tables here, tied to key codes and setting indexes.
 */
#include "cli_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <span>

#include "common/charset.h"
#include "core/calculator.h"
#include "core/setup_variables.h"
#include "core/unit_table.h"
#include "expression/tables/argument_descriptors.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_table.h"
#include "frontend/text_syntax/text_syntax.h"

namespace vexlor::cli {

namespace {

// The arguments of the functions, by key code.
struct signature {
    key_code key;
    // The text between the parentheses, without them; add_functions appends the closing one.
    std::string_view arguments;
};
// Searched from the front by arguments_of, so the rows need no order, but of two rows with the
// same key only the first would count. An empty text has the same effect as no row: for a key
// listed with parentheses, add_functions then makes up the names from the argument count.
constexpr std::array signatures{
    signature{19, "z"},
    signature{108, "z, n"},
    signature{114, "x,y"},
    signature{119, "z, n"},
    signature{124, "z"},
    signature{125, "n, r"},
    signature{167, "z"},
    signature{168, "z"},
    signature{169, "z"},
    signature{170, "z"},
    signature{171, "z"},
    signature{172, "z"},
    signature{174, "z"},
    signature{175, "n, r"},
    signature{176, "z"},
    signature{177, "x"},
    signature{178, "modulus, phase angle"},
    signature{179, "modulus, phase angle"},
    signature{180, "modulus, phase angle"},
    signature{197, "x, y"},
    signature{198, "x, y"},
    signature{199, ""},
    signature{200, "n"},
    signature{208, "n"},
    signature{209, "value"},
    signature{210, "index"},
    signature{211, "index"},
    signature{212, "index, value"},
    signature{213, "index, value"},
    signature{214, ""},
    signature{215, ""},
    signature{350, "x, u, sigma"},
    signature{351, "lower, upper, u, sigma"},
    signature{352, "x, df"},
    signature{353, "lower, upper, df"},
    signature{354, "x, df"},
    signature{355, "lower, upper, df"},
    signature{356, "x, n, d"},
    signature{357, "lower, upper, n, d"},
    signature{358, "x, n, p"},
    signature{359, "lower, upper, n, p"},
    signature{360, "x, u"},
    signature{361, "x, u"},
    signature{362, "x, p"},
    signature{363, "x, p"},
    signature{364, "x, alpha, beta"},
    signature{365, "lower, upper, alpha, beta"},
    signature{366, "x, alpha, lambda"},
    signature{367, "lower, upper, alpha, lambda"},
    signature{368, "x, lambda"},
    signature{369, "lower, upper, x, lambda"},
    signature{382, "date1, date2"},
    signature{383, "date"},
    signature{384, "date, days"},
    signature{385, "date1, date2"},
    signature{386, ""},
    signature{387, ""},
    signature{398, "list, row1, row2"},
    signature{399, "list, row"},
    signature{400, "z1, z2"},
    signature{401, "z1, z2"},
    signature{402, "mean, std dev"},
    signature{403, "z, base"},
    signature{404, "y, x"},
    signature{405, "n1, n2"},
    signature{406, "n1, n2"},
    signature{407, "z1, z2"},
    signature{408, "matrix, row1, row2"},
    signature{409, "matrix, col1, col2"},
    signature{410, "matrix, row, scale"},
    signature{411, "matrix, col, scale"},
    signature{412, "matrix, row, col, value"},
    signature{413, "matrix, row, col"},
    signature{414, "matrix"},
    signature{415, "matrix"},
    signature{416, "rows, cols, value"},
    signature{417, "matrix1, matrix2"},
    signature{418, "matrix, row1, row2, scale"},
    signature{419, "matrix, col1, col2, scale"},
    signature{420, "matrix, row1, col1, row2, col2"},
    signature{421, "p, n"},
    signature{422, "x"},
    signature{423, "lower, upper"},
    signature{424, "matrix1, matrix2"},
    signature{425, "matrix, row"},
    signature{426, "matrix, col"},
    signature{427, "matrix, rows, cols"},
    signature{428, "rows, cols"},
    signature{429, "matrix1, matrix2, row, col"},
    signature{430, "order, x"},
    signature{431, "order, x"},
    signature{432, "matrix"},
    signature{433, "matrix"},
    signature{434, "matrix, row, col, value"},
    signature{435, "list"},
    signature{436, "list, row1, row2"},
    signature{437, "list, row, value"},
    signature{438, "list, row, value"},
    signature{439, "list, row"},
    signature{440, "list"},
    signature{441, "key list, list"},
    signature{442, "list"},
    signature{443, "list, row1, row2"},
    signature{444, "list"},
    signature{445, "list"},
    signature{446, "x"},
    signature{447, "list [, fit y?]"},
    signature{448, "list1, list2 [, x & y fitting?]"},
    signature{449, "clear drawing?, init plot?, show plots?, show grid?"},
    signature{450, "list"},
    signature{451, "list"},
    signature{452, "list"},
    signature{453, "list"},
    signature{454, "list"},
    signature{455, "list"},
    signature{456, "list"},
    signature{457, "list"},
    signature{458, "list"},
    signature{459, "list"},
    signature{460, "list"},
    signature{461, "list, rows"},
    signature{462, "matrix"},
    signature{463, "list1, list2"},
    signature{464, "rows, value"},
    signature{465, "list"},
    signature{466, "list"},
    signature{467, "list, size"},
    signature{468, "expression, variable, lower, upper [, tolerance]"},
    signature{469, "list"},
    signature{470, "list, x"},
    signature{471, "list"},
    signature{472, "list"},
    signature{473, ""},
    signature{474, ""},
    signature{475, "expression, variable, lower, upper"},
    signature{476, "expression, variable, lower, upper"},
    signature{477, "expression, variable, value"},
    signature{478, "expression, variable, value"},
    signature{479, "expression, variable, start, end"},
    signature{480, "expression, variable, start, end"},
    signature{481, "expression, variable, begin, end"},
    signature{482, "n"},
    signature{483, "expression, variable, lower, upper"},
    signature{484, "z"},
    signature{485, "z"},
    signature{486, "z"},
    signature{487, "z"},
    signature{488, "z"},
    signature{489, "z"},
    signature{490, ""},
    signature{491, "red, green, blue"},
    signature{492, "x, y"},
    signature{493, "x1, y1, x2, y2"},
    signature{494, "x1, y1, x2, y2"},
    signature{495, "x1, y1, x2, y2"},
    signature{496, "x, y, radius"},
    signature{497, "x, y, radius"},
    signature{498, "x, y, x radius, y radius"},
    signature{499, "x, y, x radius, y radius"},
    signature{1200, "matrix"},
    signature{1201, "size"},
    signature{1202, "matrix"},
    signature{1203, "matrix"},
    signature{1205, "matrix"},
    signature{1206, "matrix"},
    signature{1207, "matrix"},
    signature{1208, "matrix"},
    signature{1209, "matrix"},
    signature{1210, "matrix"},
    signature{1211, "matrix"},
    signature{1212, "matrix"},
    signature{1213, "matrix"},
    signature{1214, "matrix"},
    signature{1215, "matrix"},
    signature{1216, "matrix"},
    signature{1217, "matrix"},
    signature{1218, "matrix"},
    signature{1219, "matrix"},
    signature{1220, "matrix"},
    signature{1221, "matrix"},
    signature{1222, "matrix"},
    signature{1223, "matrix"},
    signature{1224, "matrix"},
    signature{1225, "matrix"},
    signature{1226, "matrix"},
};

// The returned view points at the literal text of the table, so it stays valid for the whole run.
std::string_view arguments_of(key_code key) {
    for (const signature& s : signatures) {
        if (s.key == key) {
            return s.arguments;
        }
    }
    return {};
}

// What each setup variable means, by setting index.
constexpr std::array<std::string_view, SETTING_NAME_COUNT> setting_meanings{
    "angle unit: 1 radians, 2 degrees, 3 grads",
    "Base-n word size: 1 8 bits, 2 16 bits, 3 32 bits",
    "Base-n base: 1 binary, 2 octal, 3 decimal, 4 hexadecimal",
    "face: 1 COMP, 2 plot, 3 STATS, 4 matrix, 5 BASE-n, 6 list",
    "complex results: 1 real only, 2 rectangular, 3 polar",
    "digits of the Fixed, Scientific and Engineering formats (0-10)",
    "decimal mark: 1 point, 2 comma",
    "key click: 1 off, 2 on",
    "number format: 1 Float, 2 Fixed, 3 Scientific, 4 Engineering",
    "regression: 1 linear, 2 logarithmic, 3 exponential, 4 power",
    "statistics: 1 one variable, 2 two variables",
    "plots shown: 1 off, 2 on",
    "milliseconds of the system clock (read only)",
    "plot points joined: 1 off, 2 on",
    "plot grid: 1 off, 2 on",
    "plot cursor: 1 trace, 2 box zoom, 3 pan, 4 rotate",
    "plot type: 1 function, 2 polar, 3 parametric, 4 3D",
    "largest parameter t",
    "smallest parameter t",
    "step of the parameter t",
    "largest angle of polar plots",
    "smallest angle of polar plots",
    "angle step of polar plots",
    "right edge of the plot window",
    "left edge of the plot window",
    "top edge of the plot window",
    "bottom edge of the plot window",
    "z scale of 3D plots",
    "3D coordinates: 1 cartesian, 2 cylindrical, 3 spherical",
    "the last plot cursor-pad button (read only, 0 after reading)",
};

// Positions of the clock and the cursor-pad button in setting_meanings, counted from 0.
// add_settings lists these two without a value, so the numbers have to follow if the settings are
// ever reordered.
constexpr int SETTING_TICK_COUNT = 12;
constexpr int SETTING_PLOT_BUTTON = 29;

// write_text takes a sequence of keys, so the single key goes in as an array of one. The result
// can carry blanks around the name, as operators do; callers that need the bare name use strip().
std::string written(key_code key, const text_syntax_context& context) {
    const key_code k[1] = {key};
    return write_text(k, context);
}

// Removes blanks only, not tabs. The result is a view into the caller's text, so it must not
// outlive that text.
std::string_view strip(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string generic_arguments(int count) {
    constexpr std::array<std::string_view, 6> names{"x", "y", "z", "a", "b", "c"};
    std::string s;
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) {
        s += i == 0 ? "" : ", ";
        s += names[static_cast<std::size_t>(i)];
    }
    return s;
}

void add_functions(std::vector<list_row>& rows, const text_syntax_context& context) {
    for (const operator_key& k : operator_keys()) {
        const operator_entry& row = operator_row(k.opcode);
        // Custom entries are left out of the listing whatever their key is written as.
        if (row.kind == OPK_CUSTOM || row.kind == OPK_CUSTOM_NO_ARG) {
            continue;
        }
        const std::string text = written(k.code, context);
        const std::string name(strip(text));
        // Several keys can be written alike, and then only the first one met gets a row. Blanks
        // are ignored in the comparison, although the stored names keep them. The search covers
        // all rows so far, which relies on `rows` holding nothing but functions.
        if (name.empty() || name == "," || name == "-" ||
            std::any_of(rows.begin(), rows.end(), [&](const list_row& r) { return strip(r.name) == name; })) {
            continue;
        }
        list_row r;
        r.name = text;  // with its blanks: " d% " reads as the operator
        r.keys = {k.code};
        switch (row.kind) {
            case OPK_MULTI_ARG:
            case OPK_ONE_ARG:
            case OPK_EXPR_ARG: {
                const std::string_view args = arguments_of(k.code);
                // The descriptor supplies the argument count for the made-up names; without a
                // descriptor one argument is assumed, which lists as "x".
                const argument_descriptor* d = descriptor_of(k.opcode);
                const std::string fallback = generic_arguments(d != nullptr ? d->count : 1);
                // The written name already ends in its opening parenthesis, so "binomPdf(" with
                // "x, n, p" becomes "binomPdf(x, n, p)".
                r.form = name + (args.empty() ? fallback : std::string(args)) + ")";
                r.detail = "function";
                break;
            }
            case OPK_NO_ARG:
                // The form stays empty here, so print_list shows the stripped name instead.
                r.detail = "function without arguments";
                break;
            case OPK_PREFIX:
                // The operand is shown as "x" on the side where it is typed: after a prefix
                // operator, before a postfix one.
                r.form = text + "x";
                r.detail = "prefix operator";
                break;
            case OPK_POSTFIX:
                r.form = "x" + text;
                r.detail = "postfix operator";
                break;
            // Each remaining kind is shown with an operand on both sides. The blanks in the text
            // are kept, so " d% " gives "x d% y".
            default:
                r.form = "x" + text + "y";
                r.detail = "operator";
                break;
        }
        rows.push_back(std::move(r));
    }
}

void add_units(std::vector<list_row>& rows, const calculator& calc, const text_syntax_context& context) {
    const unit_tables& units = calc.units;
    // Bounded by both the number of units the text syntax covers and the size of the table, so
    // neither can be overrun if the other grows.
    for (int i = 0; i < TEXT_UNIT_COUNT && i < static_cast<int>(units.units.size()); ++i) {
        const unit_entry& u = units.units[static_cast<std::size_t>(i)];
        // Free slots and units without a short name have nothing a person could type, so they get
        // no row.
        if (u.is_free() || u.short_name.empty()) {
            continue;
        }
        // The name as a conversion writes it (the long name where the short
        // name is shared).
        const std::string conversion = written(conversion_key(i, i), context);
        // The key converts the unit to itself, which makes the text syntax write the unit's name
        // on both sides of a ">". The row keeps the whole conversion as its name, because that is
        // what reads back as the key.
        list_row r;
        r.name = conversion;
        // Keeps the part before the ">", so a text of "m>m" is listed as "m". Should there be no
        // ">", find returns npos and the whole text is kept.
        r.form = conversion.substr(0, conversion.find('>'));
        // The property index is checked against both ends before it is used; a unit outside the
        // range shows empty parentheses.
        const std::string property = u.property >= 0 && u.property < units.property_count
                                         ? to_utf8(units.properties[static_cast<std::size_t>(u.property)].view())
                                         : std::string();
        r.detail = to_utf8(u.long_name.view()) + " (" + property + ")";
        // The form differs from the short name where the conversion had to use the long one. The
        // short name is then added to the detail, so that the listing still shows it.
        if (r.form != to_utf8(u.short_name.view())) {
            r.detail += ", also " + to_utf8(u.short_name.view());
        }
        r.keys = {conversion_key(i, i)};
        rows.push_back(std::move(r));
    }
}

void add_constants(std::vector<list_row>& rows, const calculator& calc) {
    const unit_tables& units = calc.units;
    for (int i = 0; i < units.constant_count; ++i) {
        const constant_entry& c = units.constants[static_cast<std::size_t>(i)];
        list_row r;
        // A constant is entered by its value, so the value's text is the name, while the form
        // carries the constant's own name for the listing. No key stands for a constant, and
        // `keys` stays empty.
        r.name = to_utf8(c.value.view());
        r.form = to_utf8(c.name.view());
        r.detail = to_utf8(c.value.view());
        if (!c.unit.empty()) {
            r.detail += " " + to_utf8(c.unit.view());
        }
        rows.push_back(std::move(r));
    }
}

void add_variables(std::vector<list_row>& rows, const text_syntax_context& context) {
    // Takes each name exactly as written, with no form, so print_list falls back to the name. One
    // key gives one row, and nothing is checked for duplicates.
    const auto add = [&](key_code key, std::string_view detail) {
        list_row r;
        r.name = written(key, context);
        r.detail = std::string(detail);
        r.keys = {key};
        rows.push_back(std::move(r));
    };
    // Covers the memories below the first list. Indexes from 90 up to that limit are the matrices,
    // the ones before are plain variables.
    for (int i = 0; i < MEMORY_INDEX_FIRST_LIST; ++i) {
        add(static_cast<key_code>(KEY_RECALL_MEMORY + i), i >= 90 ? "matrix variable" : "variable");
    }
    // The lists use another key base, but `i` is still the full memory index and does not restart
    // at 0. The loop ends before the memories that belong to program functions.
    for (int i = MEMORY_INDEX_FIRST_LIST; i < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION; ++i) {
        add(static_cast<key_code>(KEY_RECALL_MEMORY_WIDE + i), "list variable");
    }
    // Both kinds of function share this key range, and only the written text tells them apart: one
    // with "()" in it is a program function, the others are plot functions. The upper limit is
    // included.
    for (int k = KEY_RECALL_FUNCTION; k <= KEY_RECALL_FUNCTION_LAST; ++k) {
        const std::string text = written(static_cast<key_code>(k), context);
        add(static_cast<key_code>(k), text.find("()") != std::string::npos ? "program function" : "plot function");
    }
    add(KEY_ANS, "the last result");
    add(KEY_M_ANS, "the last matrix result");
    add(KEY_L_ANS, "the last list result");
    // Listed one by one because the codes are not contiguous; a loop from the first to the last
    // would add keys that are not in this set.
    constexpr std::array<key_code, 21> stats_results{1005, 1006, 1011, 1012, 1013, 1014, 1015, 1016, 1106, 1107, 1108,
                                                     1109, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119};
    for (const key_code k : stats_results) {
        add(k, "statistics result");
    }
}

std::string number_text(double v) {
    std::array<char, 32> buffer{};
    // Up to ten significant digits without trailing zeros: 0.5 gives "0.5" and 10000000000 gives
    // "1e+10". The longest result, with sign, point and a three-digit exponent, has 17 characters
    // and fits the buffer with its end mark.
    std::snprintf(buffer.data(), buffer.size(), "%.10g", v);
    return buffer.data();
}

void add_settings(std::vector<list_row>& rows, calculator& calc, const text_syntax_context& context) {
    for (int i = 0; i < SETTING_NAME_COUNT; ++i) {
        list_row r;
        // The setting index is the distance from the first recall key, the index into
        // setting_meanings and the argument of read_setting, all at once. The three orders must
        // stay the same.
        const auto key = static_cast<key_code>(KEY_RECALL_SETTING + i);
        r.name = written(key, context);
        r.keys = {key};
        // These two are shown by meaning alone. The button goes back to 0 when it is read, so
        // printing its value would use up a press, and a clock value would be out of date at once.
        const bool read_only = i == SETTING_TICK_COUNT || i == SETTING_PLOT_BUTTON;
        // Only the real part is printed. A setting with the value 2 starts its detail with "= 2"
        // and two blanks, followed by the meaning.
        r.detail = (read_only ? std::string() : "= " + number_text(read_setting(calc, i).re) + "  ") +
                   std::string(setting_meanings[static_cast<std::size_t>(i)]);
        rows.push_back(std::move(r));
    }
}

}  // namespace

bool list_kind_named(std::string_view word, list_kind& kind) {
    constexpr std::array<std::pair<std::string_view, list_kind>, 5> kinds{{
        {"functions", list_kind::FUNCTIONS},
        {"units", list_kind::UNITS},
        {"constants", list_kind::CONSTANTS},
        {"variables", list_kind::VARIABLES},
        {"settings", list_kind::SETTINGS},
    }};
    // The word must match exactly, including its case. When none does, `kind` is left as it was.
    for (const auto& [name, k] : kinds) {
        if (name == word) {
            kind = k;
            return true;
        }
    }
    return false;
}

std::vector<list_row> list_rows(list_kind kind, calculator& calc) {
    // Made once and shared by all rows, so that every name in a listing is written under the same
    // calculator state.
    const text_syntax_context context = text_syntax_context_of(calc);
    std::vector<list_row> rows;
    switch (kind) {
        case list_kind::FUNCTIONS:
            add_functions(rows, context);
            break;
        case list_kind::UNITS:
            add_units(rows, calc, context);
            break;
        case list_kind::CONSTANTS:
            add_constants(rows, calc);
            break;
        case list_kind::VARIABLES:
            add_variables(rows, context);
            break;
        case list_kind::SETTINGS:
            add_settings(rows, calc, context);
            break;
    }
    return rows;
}

void print_list(list_kind kind, calculator& calc, std::ostream& out) {
    for (const list_row& r : list_rows(kind, calc)) {
        // Copied into a string of its own because the padding is appended to it.
        std::string left(r.form.empty() ? strip(r.name) : std::string_view(r.form));
        // Columns by characters, not bytes (Greek letters).
        std::size_t width = 0;
        for (const char c : left) {
            // UTF-8 continuation bytes have the top bits 10 and are not counted. A sigma is the
            // bytes CF 83: the first adds 1 and the second 0, so it takes one column.
            width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        // A form of 10 characters gets 14 blanks, which starts the detail in column 25. From 24
        // characters on a single blank keeps the two apart, and that row's detail moves right.
        left.append(width < 24 ? 24 - width : 1, ' ');
        out << left << r.detail << '\n';
    }
}

}  // namespace vexlor::cli
