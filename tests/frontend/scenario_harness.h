#pragma once
// A small scenario harness: a calculator with the key dispatcher installed,
// driven by taps at the centres of named buttons of the BASE-n, COMP and
// STATS faces, with key codes carried to the entry line as the window does.

#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/keypad/button_input.h"
#include "frontend/keypad/calc_buttons.h"
#include "support/test_support.h"

namespace vexlor::testing {

// The buttons of calc_buttons by what they are. The first rows are named by
// their COMP labels; the face-specific names follow.
namespace calc_key {
inline constexpr int TOP_0 = 0, TOP_1 = 1, TOP_2 = 2;
inline constexpr int OPEN = 3, CLOSE = 4, SIN = 5, COS = 6, TAN = 7, INVERSE = 8, SQUARE = 9, RCL = 10;
inline constexpr int LN = 11, LOG = 12, POWER = 13, ROOT = 14, CUBE_ROOT = 15, ANGLE = 16;
inline constexpr int NEG = 17, FACTORIAL = 18, COMMA = 19, DEL = 20, LEFT = 21, RIGHT = 22;
inline constexpr int D7 = 23, D8 = 24, D9 = 25, SIGMA_PLUS = 26, AC = 27;
inline constexpr int D4 = 28, D5 = 29, D6 = 30, TIMES = 31, DIVIDE = 32;
inline constexpr int D1 = 33, D2 = 34, D3 = 35, PLUS = 36, MINUS = 37;
inline constexpr int D0 = 38, POINT = 39, EXP = 40, ANS = 41, EQUALS = 42;
inline constexpr int MODE_COMP = 43, MODE_PROG = 44, MODE_PLOT = 45, MODE_DYNAMIC = 46, MODE_MENU = 47, MODE_SETUP = 48;
inline constexpr int RUN = 49, ARROW_BACK = 50, ARROW_ON = 51;

// COMP
inline constexpr int COMP_ORANGE = TOP_0, COMP_BLUE = TOP_1, HYP = TOP_2;
// BASE-n and STATS
inline constexpr int BLUE = TOP_0;
inline constexpr int BASE_UNIT = TOP_1, BITS = TOP_2, NO_KEY = POINT;
inline constexpr int STATS_VAR = TOP_1, STATS_LIST = TOP_2, REGRESSION = SQUARE, SIGMA_MINUS = FACTORIAL,
                     CLEAR_SIGMA = COMMA;
}  // namespace calc_key

// The centre of calc button `index`.
face_point calc_key_point(int index);

struct scenario {
    test_calculator t;
    keypad_context ctx;
    std::vector<tap_outcome> outcomes;  // every tap, in order

    explicit scenario(calc_face face = COMP_MODE);

    // Taps the centre of calc button `index` and carries the outcome out as
    // the window does: a key code goes into the entry line.
    tap_outcome tap(int index);
    void taps(std::initializer_list<int> indexes);

    [[nodiscard]] std::vector<int> line_keys() const;
    [[nodiscard]] std::string result() const;
    [[nodiscard]] bool indicator_asked(int type) const;
    void forget_indicators();
};

}  // namespace vexlor::testing
