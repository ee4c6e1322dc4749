#pragma once
// The setup variables: thirty settings that expressions read (key codes
// 1400-1429) and store into (key codes 1500-1529, " > " and the name). The
// settings count from 0 inside; expressions see and write them counted from
// 1, as the catalog help texts state.

#include "core/value.h"

namespace vexlor {

struct calculator;

enum setting_index : int {
    SETTING_ANGLE_MODE = 0,
    SETTING_BASE_BITS = 1,
    SETTING_BASE_TYPE = 2,
    SETTING_CALC_MODE = 3,
    SETTING_COMPLEX_FORMAT = 4,
    SETTING_DECIMAL_DIGITS = 5,
    SETTING_DECIMAL_MARK = 6,
    SETTING_KEY_CLICK = 7,
    SETTING_NUMBER_FORMAT = 8,
    SETTING_STATS_REGRESS = 9,
    SETTING_STATS_VAR = 10,
    SETTING_ENABLE_PLOTS = 11,
    SETTING_TICK_COUNT = 12,
    SETTING_CONNECT_DOTS = 13,
    SETTING_DISPLAY_GRID = 14,
    SETTING_PLOT_CURSOR = 15,
    SETTING_PLOT_TYPE = 16,
    SETTING_T_MAX = 17,
    SETTING_T_MIN = 18,
    SETTING_T_STEP = 19,
    SETTING_THETA_MAX = 20,  // the same range as tMax, tMin, tStep
    SETTING_THETA_MIN = 21,
    SETTING_THETA_STEP = 22,
    SETTING_X_MAX = 23,
    SETTING_X_MIN = 24,
    SETTING_Y_MAX = 25,
    SETTING_Y_MIN = 26,
    SETTING_Z_SCALE = 27,
    SETTING_PLOT_TYPE_3D = 28,
    SETTING_PLOT_BUTTON = 29,
};
inline constexpr int SETUP_VARIABLE_COUNT = 30;

// The value an expression sees (always real). Enumerations read as the
// number of the choice counted from 1 and switches as 1 off, 2 on; calcMode
// reads 1 Comp, 2 Plot, 3 Statistics, 4 Matrix, 5 Base-n, 6 List (the
// program editor and the periodic table read 1); tickCount is the system
// tick count in milliseconds, counted from the start of the running program
// while one runs; plotButton gives the last cursor-pad key (0 when none) and
// starts over from 0. Any other index raises "Unexpected Error" (result 0).
calc_value read_setting(calculator& calc, int index);

// Stores an expression's value into a setup variable and applies the change.
// A complex value raises "Data Type Error"; tickCount, plotButton and
// indices of 29 and above raise "Unexpected Error"; enumerated settings take
// whole numbers in their range (decimalDigits 0-10 as given, the others from
// 1), the switches exactly 1 or 2, and anything else raises "Domain Error".
// The plot ranges take any real: the view window and the parameter range are
// kept sorted and clamped and the step valid; a value that is not a number
// raises "Domain Error". An actual change of a plot setting marks the plot
// for redrawing; the changes the screen shows go to the front end's hook
// (core/frontend_hooks.h). On an error nothing changes.
void store_setting(calculator& calc, int index, calc_value value);

// Accepts x as a setting's whole number in lo ... hi (|x| <= 2e9 and no
// fractional part by the fuzzy rule); otherwise raises "Domain Error" and
// returns 0.
int accept_setting_integer(calculator& calc, double x, int lo, int hi);

}  // namespace vexlor
