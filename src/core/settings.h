#pragma once
// The calculator's modes and options. Enumerated settings count from 0 here;
// expressions see them counted from 1 (the setup variables, see
// core/setup_variables.h). The members start with the first-start defaults.

#include <cstdint>

#include "core/plot_settings.h"

namespace vexlor {

enum angle_unit : std::uint8_t { RADIAN = 0, DEGREE = 1, GRADIAN = 2 };

// The calculator face; the numbers are those of the state and settings files.
enum calc_face : std::uint8_t {
    BASE_MODE = 0,
    COMP_MODE = 1,
    STATS_MODE = 2,
    PROG_MODE = 3,
    PERIODIC_MODE = 4,
    PLOT_MODE = 5,
    MATRIX_MODE = 6,
    LIST_MODE = 7,
};
inline constexpr int FACE_COUNT = 8;

enum word_size : std::uint8_t { BITS_8 = 0, BITS_16 = 1, BITS_32 = 2 };
enum number_base : std::uint8_t { U_BIN = 0, U_OCT = 1, U_DEC = 2, U_HEX = 3 };
enum complex_format : std::uint8_t { ST_REAL = 0, ST_COMPLEX_R = 1, ST_COMPLEX_P = 2 };
enum number_format : std::uint8_t { NORM = 0, FIX = 1, SCIENTIFIC = 2, ENGINEERING = 3 };
enum decimal_mark : std::uint8_t { DECIMAL_POINT = 0, COMMA_POINT = 1 };
enum stats_vars : std::uint8_t { STATS_SINGLE_VAR = 0, STATS_DOUBLE_VAR = 1 };
enum regression_model : std::uint8_t { R_LINEAR = 0, R_LOGARITHMIC = 1, R_EXPON = 2, R_POWER = 3 };

struct settings_state {
    angle_unit angle = RADIAN;
    calc_face face = COMP_MODE;
    word_size bits = BITS_16;
    number_base base = U_DEC;
    complex_format complex = ST_REAL;
    number_format format = NORM;
    int decimal_digits = 4;  // 0-10
    decimal_mark mark = DECIMAL_POINT;
    bool key_click = false;
    stats_vars stats_var = STATS_SINGLE_VAR;
    regression_model regression = R_LINEAR;
    plot_settings plot;
    // The tick count at the start of the running program, set by the
    // interpreter when a run starts; tickCount counts from it while a
    // program runs. 0 when no program runs.
    std::uint32_t program_start_tick = 0;

    friend bool operator==(const settings_state&, const settings_state&) = default;
};

}  // namespace vexlor
