// decode_key_code: the meaning of each key code, by range.

#include "expression/tables/key_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "expression/tables/names.h"

namespace vexlor {

namespace {

// Key code -> opcode of every operator key, in key code order.
// clang-format off
constexpr std::array<operator_key, 249> operator_key_table{{
    {5, 7},  // sin
    {6, 8},  // cos
    {7, 9},  // tan
    {8, 10},  // invert
    {9, 14},  // squared
    {11, 11},  // ln
    {12, 12},  // log
    {13, 13},  // power
    {14, 15},  // square_root
    {15, 27},  // cube_root
    {16, 35},  // angle_deg
    {17, 16},  // neg
    {18, 17},  // factorial
    {19, 18},  // abs
    {20, 252},  // U_ASCII_44
    {31, 0},  // multiply
    {32, 3},  // divide
    {36, 5},  // pluss
    {37, 6},  // minus
    {105, 21},  // asin
    {106, 22},  // acos
    {107, 23},  // atan
    {108, 20},  // Trunc
    {109, 40},  // 
    {111, 24},  // inv_ln
    {112, 25},  // inv_log
    {113, 26},  // inv_power
    {114, 4},  // fmod
    {115, 28},  // cube
    {116, 36},  // angle_rad
    {119, 19},  // Round
    {123, 56},  // percent
    {124, 48},  // iPart
    {125, 52},  // nPr
    {167, 50},  // Floor
    {168, 51},  // Ceil
    {169, 135},  // Conj
    {170, 136},  // Real
    {171, 137},  // Imag
    {172, 138},  // Angle
    {173, 57},  // percent_chg
    {174, 49},  // fPart
    {175, 53},  // nCr
    {176, 144},  // Gamma
    {177, 145},  // Sign
    {178, 139},  // zDeg
    {179, 140},  // zRad
    {180, 141},  // zPhase
    {181, 142},  // Func1
    {182, 143},  // Func2
    {197, 248},  // lineTo
    {198, 247},  // moveTo
    {199, 246},  // updateDraw()
    {200, 165},  // delay
    {205, 29},  // sinh
    {206, 30},  // cosh
    {207, 31},  // tanh
    {208, 172},  // clrMem
    {209, 173},  // entStats
    {210, 174},  // getStatsX
    {211, 175},  // getStatsY
    {212, 176},  // putStatsX
    {213, 177},  // putStatsY
    {214, 178},  // dispStatsList()
    {215, 179},  // initPlot()
    {216, 37},  // angle_grad
    {305, 32},  // asinh
    {306, 33},  // acosh
    {307, 34},  // atanh
    {350, 216},  // normalPdf
    {351, 217},  // normalCdf
    {352, 218},  // tPdf
    {353, 219},  // tCdf
    {354, 220},  // chiSqPdf
    {355, 221},  // chiSqCdf
    {356, 222},  // FPdf
    {357, 223},  // FCdf
    {358, 224},  // binomPdf
    {359, 225},  // binomCdf
    {360, 226},  // poissonPdf
    {361, 227},  // poissonCdf
    {362, 228},  // geometPdf
    {363, 229},  // geometCdf
    {364, 230},  // weibullPdf
    {365, 231},  // weibullCdf
    {366, 232},  // gammaPdf
    {367, 233},  // gammaCdf
    {368, 234},  // exponPdf
    {369, 235},  // exponCdf
    {382, 169},  // deltaDAYS30
    {383, 171},  // dayOfWeek
    {384, 170},  // DATE+
    {385, 168},  // deltaDAYS
    {386, 167},  // DATE()
    {387, 166},  // TIME()
    {388, 69},  // <=
    {389, 68},  // <
    {390, 67},  // >=
    {391, 66},  // >
    {392, 65},  // <>
    {393, 64},  // =
    {394, 63},  // NOT
    {395, 62},  // AND
    {396, 61},  // XOR
    {397, 60},  // OR
    {398, 132},  // swapListElem
    {399, 131},  // setListTopRow
    {400, 184},  // Max
    {401, 185},  // Min
    {402, 187},  // randNorm
    {403, 191},  // logb
    {404, 194},  // atan2
    {405, 192},  // lcm
    {406, 193},  // gcd
    {407, 146},  // Beta
    {408, 195},  // rowSwap
    {409, 196},  // colSwap
    {410, 197},  // rowScale
    {411, 198},  // colScale
    {412, 199},  // putElem
    {413, 201},  // getElem
    {414, 202},  // rowSize
    {415, 203},  // colSize
    {416, 204},  // initMatrix
    {417, 206},  // Augment
    {418, 208},  // rowScaleAdd
    {419, 209},  // colScaleAdd
    {420, 210},  // subMatrix
    {421, 188},  // randBin
    {422, 189},  // randPois
    {423, 190},  // randInt
    {424, 207},  // Stack
    {425, 211},  // rowDel
    {426, 212},  // colDel
    {427, 213},  // Resize
    {428, 205},  // randMatrix
    {429, 214},  // Replace
    {430, 147},  // Jn
    {431, 148},  // Yn
    {432, 78},  // Diag
    {433, 215},  // outMatrix
    {434, 200},  // putElemDirect
    {435, 118},  // outList
    {436, 119},  // subList
    {437, 120},  // putListElem
    {438, 121},  // putListElemDir
    {439, 122},  // getListElem
    {440, 125},  // listType
    {441, 126},  // sortKey
    {442, 127},  // sortKeyInit
    {443, 128},  // delSubList
    {444, 129},  // DFT
    {445, 130},  // IDFT
    {446, 186},  // randSeed
    {447, 249},  // drawListY
    {448, 250},  // drawListXY
    {449, 251},  // initDraw
    {450, 98},  // listMax
    {451, 99},  // listMean
    {452, 100},  // listMedian
    {453, 101},  // listMin
    {454, 102},  // listProd
    {455, 103},  // listStdDev
    {456, 104},  // listSum
    {457, 105},  // listVariance
    {458, 106},  // cumSum
    {459, 107},  // sortA
    {460, 108},  // sortD
    {461, 134},  // listToMatrix
    {462, 133},  // matixToList
    {463, 109},  // augList
    {464, 110},  // initList
    {465, 111},  // deltaList
    {466, 112},  // listSize
    {467, 113},  // listResize
    {468, 149},  // INTEGRAL
    {469, 114},  // reverse
    {470, 115},  // listPos
    {471, 116},  // listToX
    {472, 117},  // listToY
    {473, 123},  // XtoList()
    {474, 124},  // YtoList()
    {475, 151},  // fnMin
    {476, 152},  // fnMax
    {477, 150},  // DERIVATIVE
    {478, 153},  // fnEval
    {479, 156},  // SUMMATION
    {480, 157},  // U_ASCII_168
    {481, 154},  // Seq
    {482, 158},  // Error
    {483, 155},  // fnRoot
    {484, 159},  // toHMS
    {485, 160},  // fromHMS
    {486, 161},  // Mant
    {487, 162},  // Xpon
    {488, 163},  // degToRad
    {489, 164},  // radToDeg
    {490, 245},  // clrDraw()
    {491, 238},  // Color
    {492, 237},  // Point
    {493, 236},  // Line
    {494, 239},  // Rect
    {495, 240},  // fillRect
    {496, 241},  // Circle
    {497, 242},  // fillCirc
    {498, 243},  // Ellipse
    {499, 244},  // fillEllip
    {505, 41},  // not
    {506, 42},  // and
    {507, 43},  // or
    {508, 44},  // xor
    {509, 45},  // xnor
    {540, 47},  // base_neg
    {605, 46},  // mod
    {606, 54},  // shl
    {607, 55},  // shr
    {1007, 58},  // regress_x
    {1008, 59},  // regress_y
    {1200, 70},  // Det
    {1201, 77},  // Iden
    {1202, 72},  // rref
    {1203, 73},  // solveLU
    {1204, 71},  // transpose
    {1205, 79},  // Trace
    {1206, 80},  // Rank
    {1207, 81},  // SLV
    {1208, 82},  // LU_L
    {1209, 83},  // LU_U
    {1210, 84},  // LU_P
    {1211, 85},  // Cholesky
    {1212, 86},  // QR_Q
    {1213, 87},  // QR_R
    {1214, 88},  // SVD_U
    {1215, 89},  // SVD_V
    {1216, 92},  // rowNorm
    {1217, 93},  // colNorm
    {1218, 94},  // dotP
    {1219, 95},  // crossP
    {1220, 74},  // solveQR
    {1221, 75},  // solveCH
    {1222, 76},  // solveSV
    {1223, 91},  // Norm
    {1224, 90},  // Cond
    {1225, 96},  // eigenVal
    {1226, 97},  // eigenVec
    {1996, 183},  // DERIVATIVE
    {1997, 182},  // fnRoot
    {1998, 181},  // fnMax
    {1999, 180},  // fnMin
}};
// clang-format on

constexpr bool keys_ascending() {
    for (std::size_t i = 1; i < operator_key_table.size(); ++i) {
        if (operator_key_table[i - 1].code >= operator_key_table[i].code) {
            return false;
        }
    }
    return true;
}
static_assert(keys_ascending(), "the operator keys are looked up by binary search");

// Every opcode but the seven without a key of their own (1 and 2, the
// implicit multiplications; 38 and 39, the stores; 253-255, the list
// separators) has exactly one key.
constexpr bool each_opcode_once() {
    std::array<int, 256> seen{};
    for (const operator_key& k : operator_key_table) {
        ++seen[k.opcode];
    }
    for (std::size_t op = 0; op < seen.size(); ++op) {
        const bool keyless = op == 1 || op == 2 || op == 38 || op == 39 || op >= 253;
        if (seen[op] != (keyless ? 0 : 1)) {
            return false;
        }
    }
    return true;
}
static_assert(each_opcode_once());

constexpr std::int32_t OPCODE_STORE_MEMORY = 38;
constexpr std::int32_t OPCODE_STORE_SETTING = 39;
constexpr std::int32_t OPCODE_CONVERSION = 40;

// Key code -> statistics index of the statistics result keys.
struct stats_key {
    key_code code;
    std::int32_t index;
};
constexpr std::array<stats_key, STATS_NAME_COUNT> stats_keys{{
    {1005, 0},  {1006, 1},  {1011, 3},  {1012, 4},  {1013, 5},  {1014, 6},  {1015, 7},
    {1016, 20}, {1106, 2},  {1107, 17}, {1108, 18}, {1109, 19}, {1111, 8},  {1112, 9},
    {1113, 10}, {1114, 11}, {1115, 12}, {1116, 13}, {1117, 14}, {1118, 15}, {1119, 16},
}};

// Puts a short constant name into a token (every name here fits).
void set_name(token_info& t, std::string_view name) {
    const std::size_t n = std::min(name.size(), short_text::capacity);
    std::copy_n(name.begin(), n, t.name.chars.begin());
    t.name.chars[n] = '\0';
}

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

const fixed_key* find_fixed_key(key_code code) {
    const auto* it =
        std::find_if(fixed_keys.begin(), fixed_keys.end(), [code](const fixed_key& k) { return k.code == code; });
    return it != fixed_keys.end() ? it : nullptr;
}

const operator_key* find_operator_key(key_code code) {
    const auto* it = std::lower_bound(operator_key_table.begin(), operator_key_table.end(), code,
                                      [](const operator_key& k, key_code c) { return k.code < c; });
    return it != operator_key_table.end() && it->code == code ? it : nullptr;
}

const stats_key* find_stats_key(key_code code) {
    const auto* it =
        std::find_if(stats_keys.begin(), stats_keys.end(), [code](const stats_key& k) { return k.code == code; });
    return it != stats_keys.end() ? it : nullptr;
}

bool in(key_code code, int first, int last) { return code >= first && code <= last; }

}  // namespace

token_info decode_key_code(key_code code) {
    if (const fixed_key* f = find_fixed_key(code)) {
        return named(f->kind, f->name);
    }
    if (in(code, 800, 899)) {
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
        const int index = code - 1500;  // function indices 100-126
        return indexed(TOK_RECALL_SETTING, stored_function_name(index), index);
    }
    if (in(code, KEY_STORE_FUNCTION, KEY_STORE_FUNCTION_LAST)) {
        const int index = code - 1550;
        return indexed(TOK_STORE_SETTING, stored_function_name(index), index);
    }
    if (code >= KEY_CONVERSION) {
        token_info t;
        t.kind = TOK_CONVERSION;
        const int units = code - KEY_CONVERSION;
        t.from_unit = static_cast<std::uint8_t>(units & 127);
        t.to_unit = static_cast<std::uint8_t>((units >> 7) & 127);
        return t;
    }
    if (const operator_key* k = find_operator_key(code)) {
        token_info t;
        t.kind = TOK_OPERATOR;
        t.opcode = k->opcode;
        return t;
    }
    return {};
}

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

std::span<const operator_key> operator_keys() { return operator_key_table; }

std::string_view fixed_token_name(key_code code) {
    const fixed_key* f = find_fixed_key(code);
    return f != nullptr ? f->name : std::string_view{};
}

}  // namespace vexlor
