#pragma once
// The scalar of the calculator: a complex number as two doubles. A value is
// real exactly when im == 0; every operation picks its real or complex form
// by that test.

namespace vexlor {

struct calc_value {
    double re = 0.0;
    double im = 0.0;

    [[nodiscard]] constexpr bool is_real() const { return im == 0.0; }
    friend constexpr bool operator==(const calc_value&, const calc_value&) = default;
};

constexpr calc_value real_value(double re) { return {re, 0.0}; }

// Marks a missing value in plots, tables, calculate results, the scatter fit
// and a failed solve; shown as "Error".
inline constexpr double UNDEFINED_VALUE = 9.54334561e300;

}  // namespace vexlor
