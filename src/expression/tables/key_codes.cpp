// decode_key_code: the meaning of each key code, by range.

#include "expression/tables/key_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "expression/tables/names.h"

namespace vexlor {

namespace {

// Opcodes that key_opcode returns for keys that decode_key_code puts in classes other than
// TOK_OPERATOR. The tokens of those keys keep opcode TOKEN_NO_OPCODE, so a caller that needs 38,
// 39 or 40 must ask key_opcode.
constexpr std::int32_t OPCODE_STORE_MEMORY = 38;
constexpr std::int32_t OPCODE_STORE_SETTING = 39;
constexpr std::int32_t OPCODE_CONVERSION = 40;

// Key code -> statistics index of the statistics result keys.
struct stats_key {
    key_code code;
    std::int32_t index;
};
// The statistics codes have gaps and their indices do not follow code order, so no subtraction can
// replace this table. The indices select rows of the two statistics name tables in names.cpp: 1011
// gives 3, which is "mean_x" there.
constexpr std::array<stats_key, STATS_NAME_COUNT> stats_keys{{
    {1005, 0},  {1006, 1},  {1011, 3},  {1012, 4},  {1013, 5},  {1014, 6},  {1015, 7},
    {1016, 20}, {1106, 2},  {1107, 17}, {1108, 18}, {1109, 19}, {1111, 8},  {1112, 9},
    {1113, 10}, {1114, 11}, {1115, 12}, {1116, 13}, {1117, 14}, {1118, 15}, {1119, 16},
}};

// Puts a short constant name into a token (every name here fits).
void set_name(token_info& t, std::string_view name) {
    // The copy stops at capacity so that chars[n] still has room for the terminating zero.
    const std::size_t n = std::min(name.size(), short_text::capacity);
    std::copy_n(name.begin(), n, t.name.chars.begin());
    t.name.chars[n] = '\0';
}

// Starts from a default token, so the opcode, statistics index, memory index and units keep their
// "not applicable" values unless the caller sets them afterwards.
token_info named(token_class kind, std::string_view name) {
    token_info t;
    t.kind = kind;
    set_name(t, name);
    return t;
}

token_info indexed(token_class kind, std::string_view name, int index) {
    token_info t = named(kind, name);
    t.index = index;
    return t;
}

// The keys of one fixed meaning that are not operators, with their token
// names (which are also their picture names).
struct fixed_key {
    key_code code;
    token_class kind;
    std::string_view name;
};
// Rows may stand in any order, because fixed_key_rows is built from their codes. The count 37 must
// follow the list: a surplus row does not compile, and a missing one is caught by
// fixed_tables_filled.
constexpr std::array<fixed_key, 37> fixed_keys{{
    {KEY_START_PAREN, TOK_ITEM, "start_paren"},
    {KEY_END_PAREN, TOK_ITEM, "end_paren"},
    {KEY_START_PAREN_HIDDEN, TOK_ITEM, "start_paren_hidden"},
    {KEY_END_PAREN_HIDDEN, TOK_ITEM, "end_paren_hidden"},
    {KEY_START_BRACK_1, TOK_ITEM, "start_brack_1"},
    {KEY_END_BRACK_1, TOK_ITEM, "end_brack_1"},
    {KEY_START_BRACK_2, TOK_ITEM, "start_brack_2"},
    {KEY_END_BRACK_2, TOK_ITEM, "end_brack_2"},
    {KEY_DIGIT_0, TOK_CHAR, "0"},
    {KEY_DIGIT_1, TOK_CHAR, "1"},
    {KEY_DIGIT_2, TOK_CHAR, "2"},
    {KEY_DIGIT_3, TOK_CHAR, "3"},
    {KEY_DIGIT_4, TOK_CHAR, "4"},
    {KEY_DIGIT_5, TOK_CHAR, "5"},
    {KEY_DIGIT_6, TOK_CHAR, "6"},
    {KEY_DIGIT_7, TOK_CHAR, "7"},
    {KEY_DIGIT_8, TOK_CHAR, "8"},
    {KEY_DIGIT_9, TOK_CHAR, "9"},
    {KEY_DECIMAL_POINT, TOK_CHAR, "."},
    {KEY_EXPONENT, TOK_CHAR, "e"},
    {KEY_HEX_A, TOK_CHAR, "A"},
    {KEY_HEX_A + 1, TOK_CHAR, "B"},
    {KEY_HEX_A + 2, TOK_CHAR, "C"},
    {KEY_HEX_A + 3, TOK_CHAR, "D"},
    {KEY_HEX_A + 4, TOK_CHAR, "E"},
    {KEY_HEX_F, TOK_CHAR, "F"},
    {KEY_SUFFIX_D, TOK_CHAR, "d"},
    {KEY_SUFFIX_H, TOK_CHAR, "h"},
    {KEY_SUFFIX_B, TOK_CHAR, "b"},
    {KEY_SUFFIX_O, TOK_CHAR, "o"},
    {KEY_ANS, TOK_ITEM, "ans"},
    {KEY_PI, TOK_ITEM, "pi"},
    {KEY_RAND_NUM, TOK_ITEM, "rand_num"},
    {KEY_IMAGINARY, TOK_ITEM, "imaginary"},
    {KEY_E_CONSTANT, TOK_ITEM, "e_constant"},
    {KEY_M_ANS, TOK_ITEM, "m_ans"},
    {KEY_L_ANS, TOK_ITEM, "l_ans"},
}};

// Every place of the fixed tables is filled: a missing row would leave a
// zero entry that decodes key 0.
constexpr bool fixed_tables_filled() {
    for (const fixed_key& k : fixed_keys) {
        if (k.code == 0 || k.name.empty()) {
            return false;
        }
    }
    // As many rows as indices, each index in range and none repeated, means that every statistics
    // index 0-20 has exactly one key.
    std::array<bool, STATS_NAME_COUNT> index_seen{};
    for (const stats_key& k : stats_keys) {
        if (k.code == 0 || k.index < 0 || k.index >= STATS_NAME_COUNT ||
            index_seen[static_cast<std::size_t>(k.index)]) {
            return false;
        }
        index_seen[static_cast<std::size_t>(k.index)] = true;
    }
    return true;
}
static_assert(fixed_tables_filled());

// Every key is decoded once per compile and once per typed key: the fixed
// keys are found by a table over their codes, not by a search.
constexpr key_code FIXED_KEY_CODE_LIMIT = 1301;
// Maps a key code to its row in fixed_keys, or to -1. The size is one more than the highest fixed
// code, KEY_L_ANS (1300); a fixed key with a higher code needs a higher limit, or building the
// table fails to compile. Row numbers must stay within the 127 that an int8_t can hold.
constexpr std::array<std::int8_t, FIXED_KEY_CODE_LIMIT> fixed_key_rows = [] {
    std::array<std::int8_t, FIXED_KEY_CODE_LIMIT> rows{};
    // Zero cannot mark an unused code, since row 0 is a real entry, the opening parenthesis.
    rows.fill(-1);
    for (std::size_t i = 0; i < fixed_keys.size(); ++i) {
        rows[fixed_keys[i].code] = static_cast<std::int8_t>(i);
    }
    return rows;
}();

// key_code is unsigned, so the upper limit is the only bound to check before indexing.
const fixed_key* find_fixed_key(key_code code) {
    if (code >= FIXED_KEY_CODE_LIMIT) {
        return nullptr;
    }
    const int row = fixed_key_rows[code];
    return row >= 0 ? &fixed_keys[static_cast<std::size_t>(row)] : nullptr;
}

// The binary search relies on operator_keys() being in increasing code order; an entry out of
// order could be missed.
const operator_key* find_operator_key(key_code code) {
    const std::span<const operator_key> table = operator_keys();
    const auto it = std::lower_bound(table.begin(), table.end(), code,
                                     [](const operator_key& k, key_code c) { return k.code < c; });
    // lower_bound stops at the first code not below the wanted one, which may be a different key,
    // so equality is tested as well.
    return it != table.end() && it->code == code ? &*it : nullptr;
}

const stats_key* find_stats_key(key_code code) {
    const auto* it =
        std::find_if(stats_keys.begin(), stats_keys.end(), [code](const stats_key& k) { return k.code == code; });
    return it != stats_keys.end() ? it : nullptr;
}

bool in(key_code code, int first, int last) { return code >= first && code <= last; }

}  // namespace

// Tries the fixed keys first, then the numeric ranges and the statistics keys, and the operator
// list last. The ranges do not overlap each other or the fixed and statistics codes, so a new
// range must keep clear of all of them.
token_info decode_key_code(key_code code) {
    if (const fixed_key* f = find_fixed_key(code)) {
        return named(f->kind, f->name);
    }
    if (in(code, 800, 899)) {
        // The narrow and wide forms give the same token: 812 and 2012 both become "m" with index
        // 12, the variable "C". Only the wide form reaches the lists, for example 2105 for index
        // 105, "{F}".
        return indexed(TOK_ITEM, "m", code - KEY_RECALL_MEMORY);
    }
    if (in(code, 2000, 2109)) {
        return indexed(TOK_ITEM, "m", code - KEY_RECALL_MEMORY_WIDE);
    }
    if (in(code, 900, 999)) {
        return indexed(TOK_ITEM, "save_m", code - KEY_STORE_MEMORY);
    }
    if (in(code, 3000, 3109)) {
        return indexed(TOK_ITEM, "save_m", code - KEY_STORE_MEMORY_WIDE);
    }
    if (const stats_key* s = find_stats_key(code)) {
        token_info t = named(TOK_STATS, stats_picture_name(s->index));
        // The statistics index has its own field; the general index field stays 0.
        t.stats_index = s->index;
        return t;
    }
    if (in(code, 1400, 1400 + SETTING_NAME_COUNT - 1)) {
        const int index = code - KEY_RECALL_SETTING;
        return indexed(TOK_RECALL_SETTING, setting_name(index), index);
    }
    if (in(code, 1500, 1500 + SETTING_NAME_COUNT - 1)) {
        const int index = code - KEY_STORE_SETTING;
        return indexed(TOK_STORE_SETTING, setting_name(index), index);
    }
    if (in(code, KEY_RECALL_FUNCTION, KEY_RECALL_FUNCTION_LAST)) {
        // The offset is 1500 and not 1600 so that function indices start at 100: 1612 gives 112,
        // "X1(t)". That keeps them apart from setting indices 0-29, which share this token class.
        const int index = code - 1500;  // function indices 100-126
        return indexed(TOK_RECALL_SETTING, stored_function_name(index), index);
    }
    if (in(code, KEY_STORE_FUNCTION, KEY_STORE_FUNCTION_LAST)) {
        // Stores use offset 1550 to reach the same indices: 1650 gives 100 and 1676 gives 126.
        const int index = code - 1550;
        return indexed(TOK_STORE_SETTING, stored_function_name(index), index);
    }
    if (code >= KEY_CONVERSION) {
        token_info t;
        t.kind = TOK_CONVERSION;
        // The low seven bits are the from-unit and the next seven the to-unit. Code 16773 leaves
        // 389, which is 5 + 128 * 3, so it converts from unit 5 to unit 3. Bits above those are
        // masked off.
        const int units = code - KEY_CONVERSION;
        t.from_unit = static_cast<std::uint8_t>(units & 127);
        t.to_unit = static_cast<std::uint8_t>((units >> 7) & 127);
        return t;
    }
    // The name stays empty here; the operator's text comes from its row, found by opcode.
    if (const operator_key* k = find_operator_key(code)) {
        token_info t;
        t.kind = TOK_OPERATOR;
        t.opcode = k->opcode;
        return t;
    }
    return {};
}

// Works from the code alone, without building a token. The store ranges tested here must stay
// equal to those in decode_key_code. Recall, statistics and fixed keys have no case of their own
// and depend on the operator list for their answer.
std::int32_t key_opcode(key_code code) {
    if (in(code, 900, 999) || in(code, 3000, 3109)) {
        return OPCODE_STORE_MEMORY;
    }
    if (in(code, 1500, 1500 + SETTING_NAME_COUNT - 1) || in(code, KEY_STORE_FUNCTION, KEY_STORE_FUNCTION_LAST)) {
        return OPCODE_STORE_SETTING;
    }
    if (code >= KEY_CONVERSION) {
        return OPCODE_CONVERSION;
    }
    const operator_key* k = find_operator_key(code);
    return k != nullptr ? k->opcode : TOKEN_NO_OPCODE;
}

std::string_view fixed_token_name(key_code code) {
    const fixed_key* f = find_fixed_key(code);
    return f != nullptr ? f->name : std::string_view{};
}

}  // namespace vexlor
