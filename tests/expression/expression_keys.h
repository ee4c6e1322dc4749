#pragma once
// Key codes the expression tests type, and small helpers to compile them.

#include <initializer_list>
#include <span>
#include <vector>

#include "core/calculator.h"
#include "expression/compile/compiler.h"
#include "expression/run/execute.h"
#include "expression/tables/key_codes.h"

namespace vexlor::testing {

namespace keys {
inline constexpr key_code K0 = 38, K1 = 33, K2 = 34, K3 = 35, K4 = 28, K5 = 29, K6 = 30, K7 = 23, K8 = 24, K9 = 25;
inline constexpr key_code POINT = 39, EXP = 40;
inline constexpr key_code HEX_A = 511, HEX_F = 516, SUFFIX_D = 517, SUFFIX_H = 518, SUFFIX_B = 519, SUFFIX_O = 619;
inline constexpr key_code PLUS = 36, MINUS = 37, TIMES = 31, DIVIDE = 32, NEG = 17, POWER = 13, SQRT = 14, SIN = 5,
                          FACTORIAL = 18, COMMA = 20, FMOD = 114, CLR_DRAW = 490, SUMM = 479;
inline constexpr key_code OPEN = 3, CLOSE = 4, OPEN_SQUARE = 103, CLOSE_SQUARE = 104, OPEN_BRACE = 203,
                          CLOSE_BRACE = 204;
inline constexpr key_code PI = 117, ANS = 41;
inline constexpr key_code RECALL_A = 810, STORE_A = 910, RECALL_B = 811, RECALL_X = 859, STORE_X = 959;
inline constexpr key_code RECALL_F1X = 1600, STORE_F1X = 1650, RECALL_F2X = 1601, STORE_F2X = 1651;
}  // namespace keys

// Compiles `k` in compile mode into the calculator's item list.
inline void compile(calculator& calc, const std::vector<key_code>& k) { compile_keys(calc, k); }

// The entry points, taking the keys as a vector.
inline calc_value execute(calculator& calc, const std::vector<key_code>& k) { return execute_key_sequence(calc, k); }
inline int compile_list(calculator& calc, const std::vector<key_code>& k, operation_list& out) {
    return compile_key_sequence(calc, k, out);
}

}  // namespace vexlor::testing
