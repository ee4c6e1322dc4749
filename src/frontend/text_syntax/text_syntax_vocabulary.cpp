// The vocabulary of the text reader: the written form of every key that
// stands for itself in a text, the store targets, the conversion units, the
// conveniences people type, the names matched without regard to case and
// the aliases; and the writer.

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/charset.h"
#include "core/calculator.h"
#include "core/unit_table.h"
#include "expression/tables/key_text.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_table.h"
#include "frontend/text_syntax/text_syntax.h"
#include "frontend/text_syntax/text_syntax_internal.h"

namespace vexlor {

using namespace text_syntax_detail;

namespace {

constexpr key_code KEY_MINUS = 37;
constexpr key_code KEY_BASE_NEG = 540;
constexpr key_code KEY_SQUARE_ROOT = 14;
constexpr key_code KEY_MULTIPLY = 31;
constexpr key_code KEY_DIVIDE = 32;

// Texts people type that the calculator writes otherwise.
struct convenience {
    std::string_view text;
    key_code key;
};
constexpr std::array<convenience, 10> conveniences{{
    {"\u03c0", KEY_PI},
    {"pi", KEY_PI},
    {"Ans", KEY_ANS},
    {"\u221a", KEY_SQUARE_ROOT},
    {"\u00d7", KEY_MULTIPLY},
    {"\u00b7", KEY_MULTIPLY},
    {"\u00f7", KEY_DIVIDE},
    // A lone e and a lone i (two letters of two names never touch).
    {"e", KEY_E_CONSTANT},
    {"i", KEY_IMAGINARY},
    {"rand", KEY_RAND_NUM},
}};

// The variables e and i, written so that a lone e and i can be the
// constants.
constexpr int MEMORY_E = 40;
constexpr int MEMORY_I = 44;
constexpr std::string_view VARIABLE_E_TEXT = "$e";
constexpr std::string_view VARIABLE_I_TEXT = "$i";

// Names people use for functions the calculator names otherwise: the alias
// and the written text of the key it stands for. Matched without regard to
// case, like every name of two or more letters.
struct alias {
    std::string_view text;
    std::string_view written;
};
constexpr std::array<alias, 31> aliases{{
    {"sqrt", "sqRt "},      {"cbrt", "cubeRt "},     {"arcsin(", "asin("},
    {"arccos(", "acos("},   {"arctan(", "atan("},    {"arsinh(", "asinh("},
    {"arcosh(", "acosh("},  {"artanh(", "atanh("},   {"arcsinh(", "asinh("},
    {"arccosh(", "acosh("}, {"arctanh(", "atanh("},  {"exp", "e^"},
    {"log10(", "log("},     {"int(", "iPart("},      {"frac(", "fPart("},
    {"sgn(", "Sign("},      {"ceiling(", "Ceil("},   {"re(", "Real("},
    {"im(", "Imag("},       {"arg(", "Angle("},      {"identity(", "Iden("},
    {"sum(", "listSum("},   {"mean(", "listMean("},  {"median(", "listMedian("},
    {"product(", "Prod("},  {"summation(", "Summ("}, {"matrixToList(", "matixToList("},
    {"transpose(", "^T"},   {"tr(", "Trace("},       {"\u00b2", "^(2)"},
    {"\u00b3", "^(3)"},
}};

// The operand keys and brackets of fixed text (the number characters are
// read as numbers, the hidden parentheses have no text).
constexpr std::array<key_code, 13> fixed_text_keys{
    KEY_START_PAREN, KEY_END_PAREN, KEY_START_BRACK_1, KEY_END_BRACK_1, KEY_START_BRACK_2, KEY_END_BRACK_2, KEY_ANS,
    KEY_PI,          KEY_RAND_NUM,  KEY_IMAGINARY,     KEY_E_CONSTANT,  KEY_M_ANS,         KEY_L_ANS};

// The statistics result keys, in the order of their indexes' keys.
constexpr std::array<key_code, 21> stats_result_keys{1005, 1006, 1011, 1012, 1013, 1014, 1015, 1016, 1106, 1107, 1108,
                                                     1109, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119};

std::string_view strip_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

key_text_context text_context_of(const text_vocabulary& v) {
    key_text_context k;
    k.mark = v.context.mark;
    k.unit_names = v.unit_names;
    return k;
}

void add_name(text_vocabulary& v, std::string text, key_code key, name_role role) {
    if (text.empty()) {
        return;
    }
    text_name n;
    n.core = std::string(strip_blanks(text));
    // A one-letter name written between blanks (the regression a, b, r and
    // the count n) is that letter's variable when typed without them.
    if (role == ROLE_PLAIN && n.core.size() == 1 && n.core.size() < text.size()) {
        role = ROLE_WRITTEN_ONLY;
    }
    n.text = std::move(text);
    n.key = key;
    n.role = role;
    v.names.push_back(std::move(n));
}

// The memory index a key recalls, or -1.
int recalled_memory(key_code key) {
    if (key >= KEY_RECALL_MEMORY && key < KEY_RECALL_MEMORY + MEMORY_INDEX_FIRST_LIST) {
        return key - KEY_RECALL_MEMORY;
    }
    if (key >= KEY_RECALL_MEMORY_WIDE && key < KEY_RECALL_MEMORY_WIDE + MEMORY_INDEX_FIRST_PROGRAM_FUNCTION) {
        return key - KEY_RECALL_MEMORY_WIDE;
    }
    return -1;
}

std::string written_key_text(key_code key, const key_text_context& context) {
    const int memory = recalled_memory(key);
    if (memory == MEMORY_E) {
        return std::string(VARIABLE_E_TEXT);
    }
    if (memory == MEMORY_I) {
        return std::string(VARIABLE_I_TEXT);
    }
    return to_utf8(key_text(key, context).view());
}

void add_key(text_vocabulary& v, key_code key) {
    add_name(v, written_key_text(key, text_context_of(v)), key, ROLE_PLAIN);
}

int letter_count(std::string_view s) { return static_cast<int>(std::count_if(s.begin(), s.end(), is_ascii_letter)); }

std::string lower_text(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lower_ascii);
    return out;
}

// The names of two or more letters in lower case, then the aliases.
void add_folded_names(text_vocabulary& v) {
    for (const text_name& n : v.names) {
        if (n.role != ROLE_WRITTEN_ONLY && n.role != ROLE_MINUS && letter_count(n.core) >= 2) {
            text_name f = n;
            f.core = lower_text(n.core);
            v.folded.push_back(std::move(f));
        }
    }
    for (const alias& a : aliases) {
        const auto target =
            std::find_if(v.names.begin(), v.names.end(), [&](const text_name& n) { return n.text == a.written; });
        if (target == v.names.end()) {
            continue;
        }
        text_name f;
        f.text = std::string(a.text);
        f.core = lower_text(a.text);
        f.key = target->key;
        f.role = ROLE_CONVENIENCE;
        v.folded.push_back(std::move(f));
    }
}

// The memory index a key stores into, or -1.
int stored_memory(key_code key) {
    if (key >= KEY_STORE_MEMORY && key < KEY_STORE_MEMORY + MEMORY_INDEX_FIRST_LIST) {
        return key - KEY_STORE_MEMORY;
    }
    if (key >= KEY_STORE_MEMORY_WIDE && key < KEY_STORE_MEMORY_WIDE + MEMORY_INDEX_FIRST_PROGRAM_FUNCTION) {
        return key - KEY_STORE_MEMORY_WIDE;
    }
    return -1;
}

std::string written_store_text(key_code key, const key_text_context& context) {
    const int memory = stored_memory(key);
    if (memory == MEMORY_E || memory == MEMORY_I) {
        return " > " + std::string(memory == MEMORY_E ? VARIABLE_E_TEXT : VARIABLE_I_TEXT);
    }
    return to_utf8(key_text(key, context).view());
}

void add_target(text_vocabulary& v, key_code store_key) {
    const std::string text = written_store_text(store_key, text_context_of(v));
    constexpr std::string_view marker = " > ";
    if (text.size() <= marker.size() || text.substr(0, marker.size()) != marker) {
        return;
    }
    text_name n;
    n.text = text.substr(marker.size());
    n.core = n.text;
    n.key = store_key;
    v.targets.push_back(std::move(n));
}

void add_operator_keys(text_vocabulary& v) {
    bool minus_added = false;
    for (const operator_key& k : operator_keys()) {
        const operator_entry& row = operator_row(k.opcode);
        // Custom calls are written with their own names, which the reader
        // does not guess; "(" and "()" read as brackets.
        if (row.kind == OPK_CUSTOM || row.kind == OPK_CUSTOM_NO_ARG) {
            continue;
        }
        if (k.code == KEY_NEG || k.code == KEY_MINUS || k.code == KEY_BASE_NEG) {
            if (!minus_added) {
                add_name(v, "-", KEY_MINUS, ROLE_MINUS);
                minus_added = true;
            }
            continue;
        }
        add_key(v, k.code);
    }
}

void index_by_first_byte(text_vocabulary& v) {
    for (std::size_t i = 0; i < v.names.size(); ++i) {
        const text_name& n = v.names[i];
        const auto probe = [i](const std::string& s) {
            return text_name_probe{static_cast<std::uint16_t>(i), s.size() > 1 ? s[1] : '\0', s.size() <= 1};
        };
        v.by_text[static_cast<unsigned char>(n.text[0])].push_back(probe(n.text));
        if (n.role != ROLE_WRITTEN_ONLY) {
            v.by_core[static_cast<unsigned char>(n.core[0])].push_back(probe(n.core));
        }
    }
    // The names of one byte first, then the others by their second byte,
    // so that the reader finds those of its next byte by a binary search.
    for (auto* index : {&v.by_text, &v.by_core}) {
        for (std::vector<text_name_probe>& bucket : *index) {
            std::stable_sort(bucket.begin(), bucket.end(), [](const text_name_probe& a, const text_name_probe& b) {
                if (a.single != b.single) {
                    return a.single;
                }
                return !a.single && static_cast<unsigned char>(a.second) < static_cast<unsigned char>(b.second);
            });
        }
    }
    for (std::size_t i = 0; i < v.folded.size(); ++i) {
        v.by_folded[static_cast<unsigned char>(v.folded[i].core[0])].push_back(static_cast<std::uint16_t>(i));
    }
    for (std::size_t i = 0; i < v.targets.size(); ++i) {
        v.targets_by_text[static_cast<unsigned char>(v.targets[i].text[0])].push_back(static_cast<std::uint16_t>(i));
    }
    for (std::size_t i = 0; i < v.spellings.size(); ++i) {
        const unit_spelling& s = v.spellings[i];
        const auto first = static_cast<unsigned char>(s.text[0]);
        v.spellings_by_text[first].push_back(static_cast<std::uint16_t>(i));
        if (s.kind == SPELLING_LONG && is_ascii_letter(s.text[0])) {
            const auto other = static_cast<unsigned char>(first ^ 0x20);
            v.spellings_by_text[other].push_back(static_cast<std::uint16_t>(i));
        }
    }
}

}  // namespace

text_syntax_context text_syntax_context_of(const calculator& calc) {
    text_syntax_context c;
    c.base_n = calc.settings.face == BASE_MODE;
    c.mark = calc.settings.mark;
    c.units = &calc.units;
    return c;
}

text_vocabulary build_text_vocabulary(const text_syntax_context& context) {
    text_vocabulary v;
    v.context = context;
    add_unit_spellings(v);
    // Operators first, so that among equal texts the operator key of the
    // keypad comes before a plot form of the same function (fnMin( is 475
    // before 1999).
    add_operator_keys(v);
    for (const key_code k : fixed_text_keys) {
        add_key(v, k);
    }
    for (int i = 0; i < MEMORY_INDEX_FIRST_LIST; ++i) {
        add_key(v, static_cast<key_code>(KEY_RECALL_MEMORY + i));
    }
    for (int i = MEMORY_INDEX_FIRST_LIST; i < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION; ++i) {
        add_key(v, static_cast<key_code>(KEY_RECALL_MEMORY_WIDE + i));
    }
    for (const key_code k : stats_result_keys) {
        add_key(v, k);
    }
    for (int i = 0; i < SETTING_NAME_COUNT; ++i) {
        add_key(v, static_cast<key_code>(KEY_RECALL_SETTING + i));
        add_target(v, static_cast<key_code>(KEY_STORE_SETTING + i));
    }
    for (int k = KEY_RECALL_FUNCTION; k <= KEY_RECALL_FUNCTION_LAST; ++k) {
        add_key(v, static_cast<key_code>(k));
    }
    for (int k = KEY_STORE_FUNCTION; k <= KEY_STORE_FUNCTION_LAST; ++k) {
        add_target(v, static_cast<key_code>(k));
    }
    for (int i = 0; i < MEMORY_INDEX_FIRST_LIST; ++i) {
        add_target(v, static_cast<key_code>(KEY_STORE_MEMORY + i));
    }
    for (int i = MEMORY_INDEX_FIRST_LIST; i < MEMORY_INDEX_FIRST_PROGRAM_FUNCTION; ++i) {
        add_target(v, static_cast<key_code>(KEY_STORE_MEMORY_WIDE + i));
    }
    for (const convenience& c : conveniences) {
        const bool word = c.text.front() >= 'A' && c.text.front() <= 'z';
        add_name(v, std::string(c.text), c.key, word && c.text.size() > 1 ? ROLE_WORD : ROLE_CONVENIENCE);
    }
    add_folded_names(v);
    index_by_first_byte(v);
    if (context.units != nullptr) {
        v.units_revision = context.units->revision;
    }
    return v;
}

bool vocabulary_fits(const text_vocabulary& v, const text_syntax_context& context) {
    if (v.context.base_n != context.base_n || v.context.mark != context.mark || v.context.units != context.units) {
        return false;
    }
    return context.units == nullptr || v.units_revision == context.units->revision;
}

const text_vocabulary& cached_vocabulary(text_vocabulary_cache& cache, const text_syntax_context& context) {
    if (!cache.vocabulary || !vocabulary_fits(*cache.vocabulary, context)) {
        cache.vocabulary = std::make_unique<text_vocabulary>(build_text_vocabulary(context));
    }
    return *cache.vocabulary;
}

namespace {

bool is_digit_key(key_code k) {
    const token_info t = decode_key_code(k);
    return t.kind == TOK_CHAR && t.name.view().size() == 1 && t.name.view()[0] >= '0' && t.name.view()[0] <= '9';
}

bool hex_or_suffix_char(char c) { return (c >= 'A' && c <= 'F') || c == 'd' || c == 'h' || c == 'b' || c == 'o'; }

bool is_written_only_letter(std::string_view text) {
    return text.size() == 3 && text[0] == ' ' && is_ascii_letter(text[1]) && text[2] == ' ';
}

}  // namespace

std::string write_text(std::span<const key_code> keys, const text_syntax_context& context) {
    std::array<std::string_view, TEXT_UNIT_COUNT> unit_names{};
    if (context.units != nullptr) {
        for (std::size_t i = 0; i < unit_names.size() && i < context.units->units.size(); ++i) {
            if (!context.units->units[i].is_free()) {
                unit_names[i] = context.units->units[i].short_name.view();
            }
        }
    }
    key_text_context k;
    k.mark = context.mark;
    k.unit_names = unit_names;
    const char point = context.mark == COMMA_POINT ? ',' : '.';
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const key_code key = keys[i];
        std::string text;
        const token_info t = decode_key_code(key);
        if (t.kind == TOK_CONVERSION) {
            text = conversion_text(t.from_unit, t.to_unit, context);
        } else if (key == KEY_EXPONENT) {
            // The exponent mark reads as one only inside a number, before
            // its digits.
            const bool after_mantissa =
                !context.base_n && !out.empty() && ((out.back() >= '0' && out.back() <= '9') || out.back() == point);
            const bool digits_follow = (i + 1 < keys.size() && is_digit_key(keys[i + 1])) ||
                                       (i + 2 < keys.size() && keys[i + 1] == KEY_NEG && is_digit_key(keys[i + 2]));
            text = after_mantissa && digits_follow ? "e" : std::string(VARIABLE_E_TEXT);
        } else {
            text = to_utf8(key_text(keys, i, k).view());
            if (const int m = recalled_memory(key); m == MEMORY_E || m == MEMORY_I) {
                text = written_key_text(key, k);
            } else if (const int st = stored_memory(key); st == MEMORY_E || st == MEMORY_I) {
                text = written_store_text(key, k);
            } else if (key == KEY_FUNC1 || key == KEY_FUNC2) {
                text.insert(0, "$");  // a name of the user's own
            }
        }
        if (text.empty()) {
            continue;
        }
        // Two letters of two keys never touch, except in the Base-n face
        // the digits A-F and the base suffixes (read there as numbers
        // whatever keys wrote them).
        if (!out.empty() && is_ascii_letter(out.back())) {
            const bool hex = context.base_n && hex_or_suffix_char(out.back()) && hex_or_suffix_char(text.front());
            if ((is_ascii_letter(text.front()) && !hex) || is_written_only_letter(text)) {
                out += ' ';
            }
        }
        out += text;
    }
    return out;
}

}  // namespace vexlor
