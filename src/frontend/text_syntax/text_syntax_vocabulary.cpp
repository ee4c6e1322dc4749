// The vocabulary of the text reader: the written form of every key that
// stands for itself in a text, the store targets, the conversion units and
// the conveniences people type.

#include <algorithm>
#include <string>
#include <string_view>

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
constexpr std::array<convenience, 7> conveniences{{
    {"\u03c0", KEY_PI},
    {"pi", KEY_PI},
    {"Ans", KEY_ANS},
    {"\u221a", KEY_SQUARE_ROOT},
    {"\u00d7", KEY_MULTIPLY},
    {"\u00b7", KEY_MULTIPLY},
    {"\u00f7", KEY_DIVIDE},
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

void add_key(text_vocabulary& v, key_code key) {
    add_name(v, to_utf8(key_text(key, text_context_of(v)).view()), key, ROLE_PLAIN);
}

void add_target(text_vocabulary& v, key_code store_key) {
    const std::string text = to_utf8(key_text(store_key, text_context_of(v)).view());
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

void add_units(text_vocabulary& v) {
    v.unit_property.fill(-1);
    if (v.context.units == nullptr) {
        return;
    }
    const unit_tables& units = *v.context.units;
    for (std::size_t i = 0; i < v.unit_names.size() && i < units.units.size(); ++i) {
        const unit_entry& u = units.units[i];
        if (u.is_free() || u.short_name.empty()) {
            continue;
        }
        v.unit_names[i] = u.short_name.view();
        v.unit_text[i] = to_utf8(u.short_name.view());
        v.unit_property[i] = u.property;
    }
    for (std::size_t i = 0; i < v.unit_names.size(); ++i) {
        if (v.unit_names[i].empty()) {
            v.free_unit = static_cast<int>(i);
            break;
        }
    }
}

void index_by_first_byte(text_vocabulary& v) {
    for (std::size_t i = 0; i < v.names.size(); ++i) {
        const text_name& n = v.names[i];
        v.by_text[static_cast<unsigned char>(n.text[0])].push_back(static_cast<std::uint16_t>(i));
        if (n.role != ROLE_WRITTEN_ONLY) {
            v.by_core[static_cast<unsigned char>(n.core[0])].push_back(static_cast<std::uint16_t>(i));
        }
    }
    for (std::size_t i = 0; i < v.targets.size(); ++i) {
        v.targets_by_text[static_cast<unsigned char>(v.targets[i].text[0])].push_back(static_cast<std::uint16_t>(i));
    }
    for (std::size_t i = 0; i < v.unit_text.size(); ++i) {
        if (!v.unit_text[i].empty()) {
            v.units_by_text[static_cast<unsigned char>(v.unit_text[i][0])].push_back(static_cast<std::uint8_t>(i));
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
    add_units(v);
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
        add_name(v, std::string(c.text), c.key, word ? ROLE_WORD : ROLE_CONVENIENCE);
    }
    index_by_first_byte(v);
    return v;
}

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
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out += to_utf8(key_text(keys, i, k).view());
    }
    return out;
}

}  // namespace vexlor
