/*
 * Drives a calculator the way a user would and looks at what is left in it. Tests fill lists and
 * matrices directly, type keys through run, and then read the returned value, the pending error or
 * the list answer. All of these share one calculator, so an earlier run can affect a later one.
 * Tables of cases go through expect_outcomes, which runs them in order.
 */
#pragma once
// A calculator for the dispatch tests, with the keys they type and helpers
// to fill variables and read results.

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "expression/run/execute.h"
#include "expression_keys.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "support/test_support.h"

namespace vexlor::testing {

namespace dispatch_keys {
// List names have consecutive codes: 2100 and 2101 recall {A} and {B}, 3100 and 3101 store to
// them.
inline constexpr key_code IMAG = 120, GREATER = 391, EQUAL = 393, NOT_EQUAL = 392, ASIN = 105, CLR_MEM = 208,
                          ROUND = 119, DRAW_LIST_Y = 447, MAX = 400, LIST_SUM = 456, DET = 1200, INIT_DRAW = 449,
                          SIGN = 177, RECALL_LIST_A = 2100, STORE_LIST_A = 3100, RECALL_LIST_B = 2101,
                          STORE_LIST_B = 3101, RECALL_MATRIX_A = 890, STORE_MATRIX_A = 990, IDEN = 1201, FN_INT = 468,
                          SQUARED = 9, ERROR_FN = 482;
}  // namespace dispatch_keys

// The left side is taken by value, so appending leaves the caller's keys unchanged. A bare brace
// list cannot be an operand, so one side needs its vector type spelled out.
inline std::vector<key_code> operator+(std::vector<key_code> a, const std::vector<key_code>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class dispatch_fixture : public ::testing::Test {
protected:
    test_calculator t;
    // Must stay declared after t, because members are initialised in declaration order and this
    // refers into it.
    calculator& calc = t.calc;

    calc_value run(const std::vector<key_code>& k) { return execute_key_sequence(calc, k); }

    // The message of the evaluation's error, or "" without one.
    std::string_view error_text() const { return error_pending(calc) ? calc.errors.message.view() : ""; }

    void set_list(int index, const std::vector<calc_value>& rows) {
        list_var& l = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            l.elements[i] = rows[i];
        }
        // Holds the index of the last row, not a count: three rows give 2.
        l.last_row = static_cast<int>(rows.size()) - 1;
        l.defined = true;
    }

    void set_matrix(int index, const std::vector<std::vector<double>>& rows) {
        matrix_var& m = calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                m.at(static_cast<int>(i), static_cast<int>(j)) = rows[i][j];
            }
        }
        m.last_row = static_cast<int>(rows.size()) - 1;
        // The width comes from the first row, so pass at least one row and keep all rows equally
        // long.
        m.last_col = static_cast<int>(rows[0].size()) - 1;
        m.defined = true;
    }

    struct outcome_case {
        const char* what;
        std::vector<key_code> keys;
        const char* error;   // "" for none
        calc_value value{};  // when there is no error
    };

    // Runs each case on this calculator in turn.
    void expect_outcomes(std::span<const outcome_case> cases) {
        for (const outcome_case& c : cases) {
            const calc_value v = run(c.keys);
            EXPECT_EQ(error_text(), c.error) << c.what;
            // After an expected error the returned value is not checked.
            if (std::string_view(c.error).empty()) {
                EXPECT_NEAR(v.re, c.value.re, 1e-12) << c.what;
                EXPECT_NEAR(v.im, c.value.im, 1e-12) << c.what;
            }
        }
    }

    // The rows of the list answer after a list result.
    std::vector<calc_value> list_answer() const {
        const list_var& l = calc.listmatrix.lists.list_vars[LIST_ANSWER];
        if (!l.defined) {
            return {};
        }
        // The end is exclusive, hence the + 1: a last row of 2 yields three values.
        return {l.elements.begin(), l.elements.begin() + l.last_row + 1};
    }
};

inline std::vector<calc_value> reals(std::initializer_list<double> xs) {
    std::vector<calc_value> v;
    for (const double x : xs) {
        v.push_back(real_value(x));
    }
    return v;
}

}  // namespace vexlor::testing
