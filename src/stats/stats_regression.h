#pragma once
// The regressions of the statistics data and the estimates rx and ry. The
// model is the setting `statsRegress`: linear y = a x + b, logarithmic
// y = a ln x + b, exponential y = b e^(a x), power y = b x^a, each fitted as a
// straight line to the data transformed by logarithms (x' = ln x for the
// logarithmic and power models, y' = ln y for the exponential and power
// models); for the last two b is then e^b.

#include "core/value.h"

namespace vexlor {

struct calculator;

struct regression_fit {
    double a = 0.0;
    double b = 0.0;
    double r = 0.0;
};

// Whether the data can be fitted at all: raises "No Stats Data" without
// points and "No Stats y Data" in one-variable mode.
bool regression_has_data(calculator& calc);

// The fit of the current model; all 0 after an error (no data, a logarithm
// of a value <= 0, all x' equal, ...). `want_r` also computes r, which fails
// when all y' are equal.
regression_fit regression(calculator& calc, bool want_r);

// ry: the estimated y at x, and rx: the estimated x at y. A complex argument
// raises "Data Type Error".
double regress_y(calculator& calc, calc_value x);
double regress_x(calculator& calc, calc_value y);

}  // namespace vexlor
