/*
 * Holds one constant table per face (BASE-n, COMP, STATS) that maps a button number and the shift
 * state to a key meaning. A meaning either yields a key code, built by key_yield, or names an
 * action, built by key_act. The small builders in detail fill all columns of a row, repeating the
 * plain or blue meaning where a shift adds nothing. The three faces share one layout, so a row
 * number is the same rectangle in each table, and many rows (the digits 0 to 6, the cursor keys,
 * the mode buttons) are alike in all three.
 */
#pragma once
// What each button of the BASE-n, COMP and STATS faces yields, per shift
// state. Row i is button i of calc_buttons. A shift that gives a key no
// meaning of its own leaves it its plain meaning, so those columns repeat
// the plain one.

#include <array>

#include "frontend/keypad/calc_buttons.h"
#include "frontend/keypad/key_action.h"

namespace vexlor {

// One button's meanings under the shifts. The builders below fill it by position, so the field
// order matters: the meanings share one type, and swapping two of them here would still compile
// while exchanging, say, the blue and orange functions of the keys. There is no column for orange
// together with blue, or for orange together with hyp.
struct calc_key_row {
    // Also the source of the repeated columns: a builder that gets no orange or hyp meaning copies
    // this one there.
    key_meaning plain;
    // Where a key has no blue function the plain meaning stands here, as for the digit 4 in row
    // 28, which yields 28 either way.
    key_meaning blue;    // with blue_shift on
    // Differs from plain in just six rows, all in comp_keys: 17, 23, 24, 25, 26 and 27. In
    // base_keys and stats_keys each row repeats the plain meaning here, as neither table uses
    // with_blue_orange.
    key_meaning orange;  // with orange_shift on (COMP)
    // The trig keys of COMP: while hyp_shift is on they yield `hyp`, or
    // `hyp_blue` with blue on as well, and hyp_shift goes off after use.
    bool hyp_key = false;
    // Differs from plain only in rows made by trig_key. In the others it equals plain, so hyp
    // changes nothing for a key that has no hyperbolic function.
    key_meaning hyp;
    // Follows blue in the same way: outside the trig rows it equals the blue column, so a key
    // keeps its blue function even when hyp is on as well.
    key_meaning hyp_blue;
};

namespace detail {

// For keys that ignore the shifts. The shift keys are built with it too, and that matters: the
// blue shift key must still mean BLUE_SHIFT_TOGGLE while blue is on, or a second press could not
// turn the shift off again.
constexpr calc_key_row same(key_meaning m) { return {m, m, m, false, m, m}; }
// Orange and hyp fall back to plain, and hyp with blue falls back to blue. Row 3,
// with_blue(key_yield(3), key_yield(203)), becomes plain 3, blue 203, orange 3, hyp 3, hyp with
// blue 203.
constexpr calc_key_row with_blue(key_meaning plain, key_meaning blue) {
    return {plain, blue, plain, false, plain, blue};
}
// As with_blue, but orange gets a meaning of its own. Row 17 of comp_keys becomes plain 17, blue
// 117, orange 217, hyp 17 and hyp with blue 117; the orange meaning does not reach the hyp
// columns.
constexpr calc_key_row with_blue_orange(key_meaning plain, key_meaning blue, key_meaning orange) {
    return {plain, blue, orange, false, plain, blue};
}
// sin, cos, tan: code, inverse code + 100, hyperbolic + 200, inverse
// hyperbolic + 300.
constexpr calc_key_row trig_key(std::int32_t code) {
    // The offsets add up: 100 for the inverse plus 200 for the hyperbolic gives 300 for both. For
    // sin, trig_key(5) yields 5, 105 with blue, 205 with hyp and 305 with hyp and blue; orange
    // leaves it at 5. This is the one builder that sets hyp_key. A new code in comp_keys has to
    // stay clear of 105 to 107, 205 to 207 and 305 to 307, which these three keys take.
    return {key_yield(code),       key_yield(code + 100), key_yield(code), true,
            key_yield(code + 200), key_yield(code + 300)};
}
// Shorthand for a key that yields the same code under every shift. The code is passed in and not
// taken from the row, so it can differ from the row number, as 540 in row 40 of base_keys does.
constexpr calc_key_row same_key(std::int32_t code) { return same(key_yield(code)); }
// k is the place of the button on the mode line, 0 to 5, and goes along as the argument of one
// shared action. It must match the row: button CALC_FIRST_MODE_BUTTON + k, so k = 3 belongs in row
// 46.
constexpr calc_key_row mode_key(int k) { return same(key_act(MODE_BUTTON, k)); }

}  // namespace detail

// Keys special to this face yield 500 plus the row number, and their blue functions 600 plus it:
// row 5 gives 505 and 605. The brackets, digits, plus, minus, times, divide and Ans keep the codes
// of the other faces. Row 39, the decimal point elsewhere, does nothing here, and row 40 yields
// 540 where the other tables yield 40. The position in the list is the button number; the trailing
// numbers are comments that nothing checks, so swapping two rows compiles and swaps two keys.
inline constexpr std::array<calc_key_row, CALC_BUTTON_COUNT> base_keys{{
    detail::same(key_act(BLUE_SHIFT_TOGGLE)),                                    // 0
    detail::same(key_act(BASE_UNIT_KEY)),                                        // 1 Bin Oct Dec Hex
    detail::same(key_act(BITS_KEY)),                                             // 2 8 16 32 bit
    detail::with_blue(key_yield(3), key_yield(203)),                             // 3 ( {
    detail::with_blue(key_yield(4), key_yield(204)),                             // 4 ) }
    detail::with_blue(key_yield(505), key_yield(605)),                           // 5 Not, Mod
    detail::with_blue(key_yield(506), key_yield(606)),                           // 6 And, «
    detail::with_blue(key_yield(507), key_yield(607)),                           // 7 Or, »
    detail::same_key(508),                                                       // 8 Xor
    detail::same_key(509),                                                       // 9 Xnor
    detail::with_blue(key_act(RECALL), key_act(STORE)),                          // 10 RCL, STO
    detail::same_key(511),                                                       // 11 A
    detail::same_key(512),                                                       // 12 B
    detail::same_key(513),                                                       // 13 C
    detail::same_key(514),                                                       // 14 D
    detail::same_key(515),                                                       // 15 E
    detail::same_key(516),                                                       // 16 F
    detail::same_key(517),                                                       // 17 to decimal
    detail::same_key(518),                                                       // 18 to hexadecimal
    detail::with_blue(key_yield(519), key_yield(619)),                           // 19 to base 2, to octal
    detail::with_blue(key_act(DELETE_AT_CURSOR), key_act(ENTRY_HISTORY)),        // 20 Del, Entry
    detail::with_blue(key_act(CURSOR_LEFT), key_act(CURSOR_LEFT_LONG)),          // 21
    detail::with_blue(key_act(CURSOR_RIGHT), key_act(CURSOR_RIGHT_LONG)),        // 22
    detail::same_key(23),                                                        // 23 7
    detail::same_key(24),                                                        // 24 8
    detail::same_key(25),                                                        // 25 9
    detail::with_blue(key_act(EXECUTE_ADD_STATS), key_act(REMOVE_STATS_POINT)),  // 26 Σ+, Σ−
    detail::with_blue(key_act(CLEAR_ENTRY), key_act(CLEAR_ITEMS)),               // 27 AC, M Clr
    detail::same_key(28),                                                        // 28 4
    detail::same_key(29),                                                        // 29 5
    detail::same_key(30),                                                        // 30 6
    detail::same_key(31),                                                        // 31 times
    detail::same_key(32),                                                        // 32 divide
    detail::same_key(33),                                                        // 33 1
    detail::same_key(34),                                                        // 34 2
    detail::same_key(35),                                                        // 35 3
    detail::same_key(36),                                                        // 36 plus
    detail::same_key(37),                                                        // 37 minus
    detail::same_key(38),                                                        // 38 0
    detail::same(key_act(NO_ACTION)),                                            // 39 no key
    detail::same_key(540),                                                       // 40 Neg
    detail::same_key(41),                                                        // 41 Ans
    detail::same(key_act(EXECUTE)),                                              // 42 =
    detail::mode_key(0),                                                         // 43 COMP
    detail::mode_key(1),                                                         // 44 PROG
    detail::mode_key(2),                                                         // 45 PLOT
    detail::mode_key(3),                                                         // 46 dynamic mode
    detail::mode_key(4),                                                         // 47 MENU
    detail::mode_key(5),                                                         // 48 SETUP
    detail::same(key_act(RUN_KEY)),                                              // 49 Run
    detail::same(key_act(SCROLL_RESULT_BACK)),                                   // 50
    detail::same(key_act(SCROLL_RESULT_FORWARD)),                                // 51
}};

// The only table with orange and hyp functions. Plain codes equal the row number except in row 19,
// where the comma yields 20 and the absolute value, with blue, yields 19. Shifted codes follow no
// single rule: blue gives 111 in row 11, but 203 in row 3, 120 in row 18, 173 in row 23 and 175 in
// row 24, so a code cannot be worked out from its row. Rows 0 and 1 are the orange and blue shift
// keys; blue therefore sits on button 1 here, but on button 0 in the other two tables.
inline constexpr std::array<calc_key_row, CALC_BUTTON_COUNT> comp_keys{{
    detail::same(key_act(ORANGE_SHIFT_TOGGLE)),                                                     // 0
    detail::same(key_act(BLUE_SHIFT_TOGGLE)),                                                       // 1
    detail::same(key_act(HYP_TOGGLE)),                                                              // 2
    detail::with_blue(key_yield(3), key_yield(203)),                                                // 3 ( {
    detail::with_blue(key_yield(4), key_yield(204)),                                                // 4 ) }
    detail::trig_key(5),                                                                            // 5 sin
    detail::trig_key(6),                                                                            // 6 cos
    detail::trig_key(7),                                                                            // 7 tan
    detail::with_blue(key_yield(8), key_act(CONSTANT_SELECTION)),                                   // 8 x⁻¹, Cnst
    detail::with_blue(key_yield(9), key_act(CONVERSION_SELECTION)),                                 // 9 x², Conv
    detail::with_blue(key_act(RECALL), key_act(STORE)),                                             // 10 RCL, STO
    detail::with_blue(key_yield(11), key_yield(111)),                                               // 11 ln, eˣ
    detail::with_blue(key_yield(12), key_yield(112)),                                               // 12 log, 10ˣ
    detail::with_blue(key_yield(13), key_yield(113)),                                               // 13 yˣ, ˣ√y
    detail::with_blue(key_yield(14), key_act(TEST_SELECTION)),                                      // 14 √, Test
    detail::with_blue(key_yield(15), key_yield(115)),                                               // 15 ³√, x³
    detail::with_blue(key_act(ANGLE_KEY), key_act(ANGLE_MARK)),                                     // 16 angle, DRG
    detail::with_blue_orange(key_yield(17), key_yield(117), key_yield(217)),                        // 17 (−), π, e
    detail::with_blue(key_yield(18), key_yield(120)),                                               // 18 n!, i
    detail::with_blue(key_yield(20), key_yield(19)),                                                // 19 comma, abs
    detail::with_blue(key_act(DELETE_AT_CURSOR), key_act(ENTRY_HISTORY)),                           // 20 Del, Entry
    detail::with_blue(key_act(CURSOR_LEFT), key_act(CURSOR_LEFT_LONG)),                             // 21
    detail::with_blue(key_act(CURSOR_RIGHT), key_act(CURSOR_RIGHT_LONG)),                           // 22
    detail::with_blue_orange(key_yield(23), key_yield(173), key_yield(123)),                        // 23 7, △%, %
    detail::with_blue_orange(key_yield(24), key_yield(175), key_yield(125)),                        // 24 8, nCr, nPr
    detail::with_blue_orange(key_yield(25), key_act(FUNCTION_CATALOG), key_act(VARIABLE_CATALOG)),  // 25 9 Math Vars
    detail::with_blue_orange(key_act(EXECUTE_APPEND), key_act(PLOT_ENTRY), key_act(PLOT_VARIABLE)),  // 26 Σ+ Plot x,t,θ
    detail::with_blue_orange(key_act(CLEAR_ENTRY), key_act(REMOVE_STATS_POINT),
                             key_act(CLEAR_ITEMS)),  // 27 AC Σ− M Clr
    detail::same_key(28),                            // 28 4
    detail::same_key(29),                            // 29 5
    detail::same_key(30),                            // 30 6
    detail::same_key(31),                            // 31 times
    detail::same_key(32),                            // 32 divide
    detail::same_key(33),                            // 33 1
    detail::same_key(34),                            // 34 2
    detail::same_key(35),                            // 35 3
    detail::same_key(36),                            // 36 plus
    detail::same_key(37),                            // 37 minus
    detail::same_key(38),                            // 38 0
    detail::same_key(39),                            // 39 decimal point
    detail::same_key(40),                            // 40 E
    detail::same_key(41),                            // 41 Ans
    detail::same(key_act(EXECUTE)),                  // 42 =
    detail::mode_key(0),                             // 43 COMP
    detail::mode_key(1),                             // 44 PROG
    detail::mode_key(2),                             // 45 PLOT
    detail::mode_key(3),                             // 46 dynamic mode
    detail::mode_key(4),                             // 47 MENU
    detail::mode_key(5),                             // 48 SETUP
    detail::same(key_act(RUN_KEY)),                  // 49 Run
    detail::same(key_act(SCROLL_RESULT_BACK)),       // 50
    detail::same(key_act(SCROLL_RESULT_FORWARD)),    // 51
}};

// Statistics keys yield 1000 plus the row number, and 1100 plus it with blue: row 11 gives 1011
// and 1111. Some rows mix the two kinds of meaning: row 9 is an action when plain and yields 1109
// with blue, while row 23 yields the digit's code when plain and is an action with blue. Removing
// a point has its own key in row 18, so row 26 has no blue function; base_keys puts the removal on
// blue in row 26, and comp_keys on blue in row 27, which moves CLEAR_ITEMS to orange there.
inline constexpr std::array<calc_key_row, CALC_BUTTON_COUNT> stats_keys{{
    detail::same(key_act(BLUE_SHIFT_TOGGLE)),                              // 0
    detail::same(key_act(STATS_VAR_KEY)),                                  // 1 1 var / 2 var
    detail::same(key_act(STATS_LIST)),                                     // 2 List
    detail::with_blue(key_yield(3), key_yield(203)),                       // 3 ( {
    detail::with_blue(key_yield(4), key_yield(204)),                       // 4 ) }
    detail::same_key(1005),                                                // 5 Σxy
    detail::with_blue(key_yield(1006), key_yield(1106)),                   // 6 x̄w, ȳw
    detail::with_blue(key_yield(1007), key_yield(1107)),                   // 7 x̂, a
    detail::with_blue(key_yield(1008), key_yield(1108)),                   // 8 ŷ, b
    detail::with_blue(key_act(REGRESSION_KEY), key_yield(1109)),           // 9 regression, r
    detail::with_blue(key_act(RECALL), key_act(STORE)),                    // 10 RCL, STO
    detail::with_blue(key_yield(1011), key_yield(1111)),                   // 11 x̄, ȳ
    detail::with_blue(key_yield(1012), key_yield(1112)),                   // 12 Σx, Σy
    detail::with_blue(key_yield(1013), key_yield(1113)),                   // 13 Σx², Σy²
    detail::with_blue(key_yield(1014), key_yield(1114)),                   // 14 xσn, yσn
    detail::with_blue(key_yield(1015), key_yield(1115)),                   // 15 xσn-1, yσn-1
    detail::with_blue(key_yield(1016), key_yield(1116)),                   // 16 n, x Min
    detail::with_blue(key_yield(17), key_yield(1117)),                     // 17 (−), x Max
    detail::with_blue(key_act(REMOVE_STATS_POINT), key_yield(1118)),       // 18 Σ−, y Min
    detail::with_blue(key_act(CLEAR_STATS), key_yield(1119)),              // 19 Clr Σ, y Max
    detail::with_blue(key_act(DELETE_AT_CURSOR), key_act(ENTRY_HISTORY)),  // 20 Del, Entry
    detail::with_blue(key_act(CURSOR_LEFT), key_act(CURSOR_LEFT_LONG)),    // 21
    detail::with_blue(key_act(CURSOR_RIGHT), key_act(CURSOR_RIGHT_LONG)),  // 22
    detail::with_blue(key_yield(23), key_act(STATS_SUMMARY)),              // 23 7, Summary
    detail::with_blue(key_yield(24), key_act(STATS_PLOT)),                 // 24 8, Stats Plot
    detail::same_key(25),                                                  // 25 9
    detail::same(key_act(EXECUTE_ADD_STATS)),                              // 26 Σ+
    detail::with_blue(key_act(CLEAR_ENTRY), key_act(CLEAR_ITEMS)),         // 27 AC, M Clr
    detail::same_key(28),                                                  // 28 4
    detail::same_key(29),                                                  // 29 5
    detail::same_key(30),                                                  // 30 6
    detail::same_key(31),                                                  // 31 times
    detail::same_key(32),                                                  // 32 divide
    detail::same_key(33),                                                  // 33 1
    detail::same_key(34),                                                  // 34 2
    detail::same_key(35),                                                  // 35 3
    detail::same_key(36),                                                  // 36 plus
    detail::same_key(37),                                                  // 37 minus
    detail::same_key(38),                                                  // 38 0
    detail::same_key(39),                                                  // 39 decimal point
    detail::same_key(40),                                                  // 40 E
    detail::same_key(41),                                                  // 41 Ans
    detail::same(key_act(EXECUTE)),                                        // 42 =
    detail::mode_key(0),                                                   // 43 COMP
    detail::mode_key(1),                                                   // 44 PROG
    detail::mode_key(2),                                                   // 45 PLOT
    detail::mode_key(3),                                                   // 46 dynamic mode
    detail::mode_key(4),                                                   // 47 MENU
    detail::mode_key(5),                                                   // 48 SETUP
    detail::same(key_act(RUN_KEY)),                                        // 49 Run
    detail::same(key_act(SCROLL_RESULT_BACK)),                             // 50
    detail::same(key_act(SCROLL_RESULT_FORWARD)),                          // 51
}};

}  // namespace vexlor
