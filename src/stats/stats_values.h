#pragma once
// The 21 statistics values that expressions read as stats variables.

namespace vexlor {

struct calculator;

enum stats_value_type : int {
    STAT_XY_SUM = 0,  // S(x y)
    STAT_X_MEAN_W,    // S(x y) / S(y)
    STAT_Y_MEAN_W,    // S(x y) / S(x)
    STAT_X_MEAN,      // S(x) / n
    STAT_X_SUM,       // S(x)
    STAT_X_SUM_SQ,    // S(x^2)
    STAT_X_SD,        // population standard deviation of x
    STAT_X_SD_1,      // sample standard deviation of x
    STAT_Y_MEAN,
    STAT_Y_SUM,
    STAT_Y_SUM_SQ,
    STAT_Y_SD,
    STAT_Y_SD_1,
    STAT_X_MIN,
    STAT_X_MAX,
    STAT_Y_MIN,
    STAT_Y_MAX,
    STAT_A,  // regression a, of the current model
    STAT_B,  // regression b
    STAT_R,  // correlation r
    STAT_N,  // the number of points
};
inline constexpr int STATS_VALUE_COUNT = 21;

// Whether a value needs y data (two-variable mode).
bool stats_value_needs_y(int type);

// The value of a type 0-20. Without data every type but n raises "No Stats
// Data"; in one-variable mode those that need y raise "No Stats y Data"; a
// type outside 0-20 raises "Unexpected Error". Zero divisors, logarithms of
// values <= 0 and overflows raise "Division by Zero", "Domain Error" and
// "Overflow". The result is 0 after an error.
double stats_value(calculator& calc, int type);

}  // namespace vexlor
