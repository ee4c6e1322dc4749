#pragma once
// What plot calculate and the plot table keep between uses: the chosen
// calculation and functions, the x value, the calculate expression (a
// function's key codes wrapped into one of the plot forms of fnDeriv,
// fnRoot, fnMax and fnMin) and the table's start, delta and row cache.

#include <array>
#include <cstdint>

#include "expression/tables/key_codes.h"

namespace vexlor {

enum plot_calculation : std::uint8_t {
    CALCULATE_VALUE,
    CALCULATE_ROOT,
    CALCULATE_MINIMUM,
    CALCULATE_MAXIMUM,
    CALCULATE_INTERSECTION,
    CALCULATE_SLOPE,
    CALCULATE_TABLE,
};
inline constexpr int PLOT_CALCULATION_COUNT = 7;

// The calculate expression holds at most 99 key codes.
inline constexpr int CALCULATE_KEY_LIMIT = 99;
// Intersection pairs: every ordered pair of two different functions.
inline constexpr int INTERSECTION_PAIR_COUNT = 30;

inline constexpr int TABLE_ROWS = 10;
inline constexpr int TABLE_FUNCTIONS = 6;

struct calculate_expression {
    std::array<key_code, CALCULATE_KEY_LIMIT> keys{};
    int count = 0;
};

// One cell of the table's cache.
struct table_cell {
    double value = 0.0;
    int error = -1;  // the error of an undefined value (-1: none)
    bool valid = false;
};

struct plot_table_state {
    double start = 0.0;
    double delta = 0.1;
    std::array<std::array<table_cell, TABLE_FUNCTIONS>, TABLE_ROWS> cache{};
    int evaluations = 0;  // cells computed since the table opened (for the tests)
};

struct plot_calculate_state {
    int calculation = CALCULATE_VALUE;
    int function = 0;  // the function of a single-function calculation (a pair for parametric)
    int pair = 0;      // the pair of an intersection, 0-29
    double x_value = 0.0;
    calculate_expression expression;
    plot_table_state table;
};

}  // namespace vexlor
