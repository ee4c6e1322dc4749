// decode_key_code at every range boundary, and the rules that hold across
// the whole 16-bit code space.

#include "expression/tables/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vexlor {
namespace {

// One expected token. The defaults are the "none" values, so a row names the fields up to the last
// one that matters and the test still checks the rest.
struct decode_case {
    int code;
    token_class kind;
    std::string_view name;
    int opcode = TOKEN_NO_OPCODE;
    int stats = TOKEN_NO_STATS_INDEX;
    // 0 serves both as "no index" and as the first index, so it has to be read together with the
    // kind.
    int index = 0;
    // Units of a conversion; 0 is also a valid unit, as the row for code 16384 shows.
    int from = 0;
    int to = 0;
};

// Rows sit at the first and last code of a range and often just outside it, so a bound that is off
// by one fails. Memory has two ranges for recall, from 800 and from 2000, and two for store, from
// 900 and from 3000; each pair starts again at index 0, so 859 and 2059 would both mean index 59.
// Setup variables count from index 0, but stored functions start at 100, so 1600 gives 100 and
// 1626 gives 126. A conversion holds one unit in its low seven bits and the other in the next
// seven: 16384 + 3 + 5*128 gives 3 and 5.
const std::vector<decode_case> cases{
    // brackets
    {3, TOK_ITEM, "start_paren"},
    {4, TOK_ITEM, "end_paren"},
    {42, TOK_ITEM, "start_paren_hidden"},
    {43, TOK_ITEM, "end_paren_hidden"},
    {103, TOK_ITEM, "start_brack_1"},
    {104, TOK_ITEM, "end_brack_1"},
    {203, TOK_ITEM, "start_brack_2"},
    {204, TOK_ITEM, "end_brack_2"},
    // number characters
    {23, TOK_CHAR, "7"},
    {25, TOK_CHAR, "9"},
    {28, TOK_CHAR, "4"},
    {30, TOK_CHAR, "6"},
    {33, TOK_CHAR, "1"},
    {35, TOK_CHAR, "3"},
    {38, TOK_CHAR, "0"},
    {39, TOK_CHAR, "."},
    {40, TOK_CHAR, "e"},
    {510, TOK_UNKNOWN, ""},
    {511, TOK_CHAR, "A"},
    {514, TOK_CHAR, "D"},
    {516, TOK_CHAR, "F"},
    {517, TOK_CHAR, "d"},
    {518, TOK_CHAR, "h"},
    {519, TOK_CHAR, "b"},
    {619, TOK_CHAR, "o"},
    // operands
    {41, TOK_ITEM, "ans"},
    {117, TOK_ITEM, "pi"},
    {118, TOK_ITEM, "rand_num"},
    {120, TOK_ITEM, "imaginary"},
    {217, TOK_ITEM, "e_constant"},
    {1299, TOK_ITEM, "m_ans"},
    {1300, TOK_ITEM, "l_ans"},
    // memory recall and store
    {799, TOK_UNKNOWN, ""},
    {800, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {859, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 59},
    {899, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 99},
    {900, TOK_ITEM, "save_m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {959, TOK_ITEM, "save_m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 59},
    {999, TOK_ITEM, "save_m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 99},
    {1000, TOK_UNKNOWN, ""},
    {1999, TOK_OPERATOR, "", 180},
    {2000, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {2105, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 105},
    {2109, TOK_ITEM, "m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 109},
    {2110, TOK_UNKNOWN, ""},
    {2999, TOK_UNKNOWN, ""},
    {3000, TOK_ITEM, "save_m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {3109, TOK_ITEM, "save_m", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 109},
    {3110, TOK_UNKNOWN, ""},
    // statistics results
    {1004, TOK_UNKNOWN, ""},
    {1005, TOK_STATS, "sum_xy", TOKEN_NO_OPCODE, 0},
    {1006, TOK_STATS, "weighted_mean", TOKEN_NO_OPCODE, 1},
    {1007, TOK_OPERATOR, "", 58},
    {1008, TOK_OPERATOR, "", 59},
    {1010, TOK_UNKNOWN, ""},
    {1011, TOK_STATS, "mean_x", TOKEN_NO_OPCODE, 3},
    {1015, TOK_STATS, "std_dev-1_x", TOKEN_NO_OPCODE, 7},
    {1016, TOK_STATS, "stats_count", TOKEN_NO_OPCODE, 20},
    {1017, TOK_UNKNOWN, ""},
    {1105, TOK_UNKNOWN, ""},
    {1106, TOK_STATS, "weighted_mean_y", TOKEN_NO_OPCODE, 2},
    {1107, TOK_STATS, "slope", TOKEN_NO_OPCODE, 17},
    {1108, TOK_STATS, "intercept", TOKEN_NO_OPCODE, 18},
    {1109, TOK_STATS, "corr_coef", TOKEN_NO_OPCODE, 19},
    {1110, TOK_UNKNOWN, ""},
    {1111, TOK_STATS, "mean_y", TOKEN_NO_OPCODE, 8},
    {1115, TOK_STATS, "std_dev-1_y", TOKEN_NO_OPCODE, 12},
    {1116, TOK_STATS, "xmin", TOKEN_NO_OPCODE, 13},
    {1119, TOK_STATS, "ymax", TOKEN_NO_OPCODE, 16},
    {1120, TOK_UNKNOWN, ""},
    // setup variables
    {1399, TOK_UNKNOWN, ""},
    {1400, TOK_RECALL_SETTING, "angleMode", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {1403, TOK_RECALL_SETTING, "calcMode", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 3},
    {1429, TOK_RECALL_SETTING, "plotButton", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 29},
    {1430, TOK_UNKNOWN, ""},
    {1499, TOK_UNKNOWN, ""},
    {1500, TOK_STORE_SETTING, "angleMode", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0},
    {1503, TOK_STORE_SETTING, "calcMode", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 3},
    {1529, TOK_STORE_SETTING, "plotButton", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 29},
    {1530, TOK_UNKNOWN, ""},
    // stored functions
    {1599, TOK_UNKNOWN, ""},
    {1600, TOK_RECALL_SETTING, "f1(x)", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 100},
    {1606, TOK_RECALL_SETTING, "R1(\x97)", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 106},
    {1612, TOK_RECALL_SETTING, "X1(t)", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 112},
    {1618, TOK_RECALL_SETTING, "f1()", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 118},
    {1626, TOK_RECALL_SETTING, "f9()", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 126},
    {1627, TOK_UNKNOWN, ""},
    {1649, TOK_UNKNOWN, ""},
    {1650, TOK_STORE_SETTING, "f1(x)", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 100},
    {1668, TOK_STORE_SETTING, "f1()", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 118},
    {1676, TOK_STORE_SETTING, "f9()", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 126},
    {1677, TOK_UNKNOWN, ""},
    // name characters are read by the compiler, not decoded
    {5000, TOK_UNKNOWN, ""},
    {5065, TOK_UNKNOWN, ""},
    {5999, TOK_UNKNOWN, ""},
    // conversions
    {16383, TOK_UNKNOWN, ""},
    {16384, TOK_CONVERSION, "", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0, 0, 0},
    {16384 + 3 + 5 * 128, TOK_CONVERSION, "", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0, 3, 5},
    {16384 + 127 + 127 * 128, TOK_CONVERSION, "", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0, 127, 127},
    {65535, TOK_CONVERSION, "", TOKEN_NO_OPCODE, TOKEN_NO_STATS_INDEX, 0, 127, 127},
    // operators at the edges of the key list, and unlisted codes
    {5, TOK_OPERATOR, "", 7},
    {20, TOK_OPERATOR, "", 252},
    {350, TOK_OPERATOR, "", 216},
    {369, TOK_OPERATOR, "", 235},
    {370, TOK_UNKNOWN, ""},
    {1996, TOK_OPERATOR, "", 183},
    {0, TOK_UNKNOWN, ""},
    {1, TOK_UNKNOWN, ""},
    {2, TOK_UNKNOWN, ""},
    {10, TOK_UNKNOWN, ""},
    {21, TOK_UNKNOWN, ""},
    {1298, TOK_UNKNOWN, ""},
    {1301, TOK_UNKNOWN, ""},
};

TEST(DecodeKeyCode, RangeBoundaries) {
    for (const decode_case& c : cases) {
        // Adds the code to each failure message, since the comparisons below do not say which row
        // they belong to.
        SCOPED_TRACE(c.code);
        const token_info t = decode_key_code(static_cast<key_code>(c.code));
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.name.view(), c.name);
        EXPECT_EQ(t.opcode, c.opcode);
        EXPECT_EQ(t.stats_index, c.stats);
        EXPECT_EQ(t.index, c.index);
        EXPECT_EQ(t.from_unit, c.from);
        EXPECT_EQ(t.to_unit, c.to);
    }
}

// Over the whole code space: the fields that do not belong to a class keep
// their "none" values, and decoding the same code twice gives the same token.
TEST(DecodeKeyCode, TotalAndConsistentOverEveryCode) {
    // The counter is an int because a 16-bit one would wrap from 65535 to 0 and the loop would not
    // end.
    for (int code = 0; code <= 65535; ++code) {
        const token_info t = decode_key_code(static_cast<key_code>(code));
        SCOPED_TRACE(code);
        // Comparing the two conditions tests both directions: an operator must have an opcode, and
        // a token of another kind must not. Stores and conversions therefore decode without one,
        // and key_opcode supplies it.
        EXPECT_EQ(t.opcode != TOKEN_NO_OPCODE, t.kind == TOK_OPERATOR);
        if (t.kind == TOK_OPERATOR) {
            EXPECT_GE(t.opcode, 0);
            EXPECT_LE(t.opcode, 255);
        }
        EXPECT_EQ(t.stats_index != TOKEN_NO_STATS_INDEX, t.kind == TOK_STATS);
        // Checked in one direction only, because a conversion may itself have 0 for both units.
        if (t.kind != TOK_CONVERSION) {
            EXPECT_EQ(t.from_unit, 0);
            EXPECT_EQ(t.to_unit, 0);
        }
        // The remaining kinds, operators, conversions and unknown codes, must have an empty name.
        const bool named = t.kind == TOK_CHAR || t.kind == TOK_ITEM || t.kind == TOK_STATS ||
                           t.kind == TOK_RECALL_SETTING || t.kind == TOK_STORE_SETTING;
        EXPECT_EQ(!t.name.empty(), named);
        // fixed_token_name covers names that belong to a single code. "m" and "save_m" are shared
        // by whole ranges and told apart by the index, so for them, as for statistics and
        // settings, it must return an empty name.
        if (t.kind == TOK_CHAR || (t.kind == TOK_ITEM && t.name.view() != "m" && t.name.view() != "save_m")) {
            EXPECT_EQ(fixed_token_name(static_cast<key_code>(code)), t.name.view());
        } else {
            EXPECT_TRUE(fixed_token_name(static_cast<key_code>(code)).empty());
        }
        if (code >= KEY_CONVERSION) {
            EXPECT_EQ(t.kind, TOK_CONVERSION);
            // Only 14 bits carry the units, so the upper codes repeat the lower ones and the round
            // trip leads to the lowest equivalent code. For 65535 both units are 127, and the key
            // built from them is 32767.
            EXPECT_EQ(conversion_key(t.from_unit, t.to_unit), KEY_CONVERSION + ((code - KEY_CONVERSION) & 0x3FFF));
        }
    }
}

// key_opcode answers for keys whose decoded token has no opcode of its own: 38 for a store to
// memory, 39 for a store to a setting or stored function, 40 for a conversion. Both ends of the
// ranges are tried, so that the two memory store ranges and the two setting ranges are known to
// agree.
TEST(DecodeKeyCode, StoreAndConversionKeysNameTheirOpcodes) {
    EXPECT_EQ(key_opcode(900), 38);
    EXPECT_EQ(key_opcode(3109), 38);
    EXPECT_EQ(key_opcode(1500), 39);
    EXPECT_EQ(key_opcode(1529), 39);
    EXPECT_EQ(key_opcode(1650), 39);
    EXPECT_EQ(key_opcode(1676), 39);
    EXPECT_EQ(key_opcode(conversion_key(3, 5)), 40);
    // A key outside the conversion range that leads to the same opcode as one inside it.
    EXPECT_EQ(key_opcode(109), 40);
    // Recalls are operands and not operations, so they give no opcode, just like an unknown code.
    EXPECT_EQ(key_opcode(859), TOKEN_NO_OPCODE);
    EXPECT_EQ(key_opcode(1600), TOKEN_NO_OPCODE);
    EXPECT_EQ(key_opcode(1), TOKEN_NO_OPCODE);
    EXPECT_EQ(conversion_key(3, 5), 16384 + 3 + 5 * 128);
    // Units are cut to seven bits, 130 to 2 and 129 to 1, so a unit that is too large cannot spill
    // into the neighbouring field.
    EXPECT_EQ(conversion_key(130, 129), conversion_key(2, 1));
    // A name character is 5000 plus its character code, here 5000 + 65.
    EXPECT_EQ(name_char_key('A'), 5065);
    // Both ends, 5000 and 5999, belong to the range. decode_key_code reports these same codes as
    // unknown, so code that reads names has to ask this function.
    EXPECT_TRUE(is_name_char_key(5000));
    EXPECT_TRUE(is_name_char_key(5999));
    EXPECT_FALSE(is_name_char_key(4999));
    EXPECT_FALSE(is_name_char_key(6000));
}

}  // namespace
}  // namespace vexlor
