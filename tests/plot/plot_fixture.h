#pragma once
// A calculator for the plot tests, the keys they type for plot functions,
// and helpers to read the plot bitmap.

#include <gtest/gtest.h>

#include <vector>

#include "core/calculator.h"
#include "expression/tables/key_codes.h"
#include "plot/plot_it.h"
#include "plot/store/plot_functions.h"
#include "support/test_support.h"

namespace vexlor::testing {

namespace plot_keys {
inline constexpr key_code K0 = 38, K1 = 33, K2 = 34, K3 = 35, K4 = 28, K5 = 29, K9 = 25;
inline constexpr key_code PLUS = 36, MINUS = 37, TIMES = 31, DIVIDE = 32, SQRT = 14, OPEN = 3, CLOSE = 4, COMMA = 20,
                          OPEN_BRACE = 203, CLOSE_BRACE = 204, SIN = 5, COS = 6, NEG = 17;
inline constexpr key_code X = 2059, THETA = 2069, T = 2055, U = 2056, V = 2057;
}  // namespace plot_keys

class plot_fixture : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;

    void define(plot_type type, int slot, const std::vector<key_code>& keys) {
        stored_function& f = plot_function(calc, type, slot);
        f = {};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            f.keys[i] = keys[i];
        }
        f.count = static_cast<int>(keys.size());
        calc.settings.plot.replot_needed = true;
    }

    // The rows of column `x` of the plot bitmap that have colour `c`.
    std::vector<int> rows_with(int x, colour c) const {
        std::vector<int> rows;
        for (int y = 0; y < PLOT_HEIGHT; ++y) {
            if (pixel_at(calc.plot.plot, x, y) == c) {
                rows.push_back(y);
            }
        }
        return rows;
    }

    // How many pixels of the plot bitmap have colour `c`.
    int count_colour(const surface& s, colour c) const {
        int n = 0;
        for (const colour p : s.pixels) {
            n += p == c ? 1 : 0;
        }
        return n;
    }
};

}  // namespace vexlor::testing
