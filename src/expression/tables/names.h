#pragma once
// The names expressions use: memory variables, statistics results, setup
// variables, stored functions, and the glyph pictures and spelled-out names
// of the 8-bit character set. Every name is 8-bit text in the calculator's
// character set (common/charset.h); the returned views point into constant
// tables and stay valid for the life of the program.

#include <string_view>

namespace vexlor {

struct calculator;

// --- Memory variables ---
// Memory index 0-118: 0-9 "R0"-"R9", 10-35 "A"-"Z", 36-61 "a"-"z", 62-89
// the Greek letters (characters 144-171, one character each), 90-99
// "[A]"-"[J]" (matrices), 100-109 "{A}"-"{J}" (lists), 110-118 "f1()"-"f9()".
inline constexpr int MEMORY_NAME_COUNT = 119;
inline constexpr int MEMORY_INDEX_FIRST_GREEK = 62;
inline constexpr int MEMORY_INDEX_FIRST_MATRIX = 90;
inline constexpr int MEMORY_INDEX_FIRST_LIST = 100;
inline constexpr int MEMORY_INDEX_FIRST_PROGRAM_FUNCTION = 110;

// The name of a memory index; empty outside 0-118.
std::string_view memory_name(int index);

// --- Statistics results (stats index 0-20) ---
inline constexpr int STATS_NAME_COUNT = 21;

// The picture name of a statistics result ("sum_xy", "mean_x", ...); empty
// outside 0-20.
std::string_view stats_picture_name(int index);

// The text form of a statistics result (" xySum ", " xMean ", ...). An index
// outside 0-20 shows the box "Stats string not defined" captioned
// "get_stats_string" and gives "Not Defined ".
std::string_view get_stats_string(calculator& calc, int index);

// The text form without the box: empty outside 0-20.
std::string_view stats_text(int index);

// --- Setup variables (setting index 0-29) ---
inline constexpr int SETTING_NAME_COUNT = 30;

// "angleMode", "baseBits", ... "plotButton"; 20-22 are written with
// character 151 (θ) in front of "Max", "Min", "Step". Empty outside 0-29.
std::string_view setting_name(int index);

// --- Stored functions (function index 100-126) ---
inline constexpr int STORED_FUNCTION_FIRST = 100;
inline constexpr int STORED_FUNCTION_LAST = 126;

// 100-105 "f1(x)"-"f6(x)", 106-111 "R1(θ)"-"R6(θ)" (θ is character 151),
// 112-117 "X1(t)", "Y1(t)", "X2(t)", "Y2(t)", "X3(t)", "Y3(t)", 118-126
// "f1()"-"f9()". Empty outside 100-126.
std::string_view stored_function_name(int index);

// --- The character set ---
// The glyph picture of character c: "U_ASCII_" followed by c in decimal
// without leading zeros ("U_ASCII_44" is ",", "U_ASCII_151" is θ).
std::string_view glyph_name(unsigned char c);

// The spelled-out name of a Greek letter, characters 144-171: "alpha",
// "beta", ... "sigma 0" (ς), "sigma 1" (σ), ... "Omega". Empty for any other
// character.
std::string_view greek_letter_name(unsigned char c);

}  // namespace vexlor
