// The operator keys: key code -> opcode of every key that names an entry of
// the operator table, in key code order, with the checks that keep it
// searchable.

#include <array>
#include <cstddef>
#include <span>

#include "expression/tables/key_codes.h"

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

}  // namespace

std::span<const operator_key> operator_keys() { return operator_key_table; }

}  // namespace vexlor
