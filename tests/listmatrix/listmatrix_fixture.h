#pragma once
// A calculator with helpers to fill list and matrix variables and to read the
// results the routines build.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "support/test_support.h"

namespace vexlor::testing {

using rows_t = std::vector<std::vector<double>>;

class listmatrix_fixture : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;

    list_var& list_variable(int index) { return calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)]; }

    // Fills list variable `index` (0-10) with the rows given.
    void set_list(int index, const std::vector<calc_value>& rows) {
        list_var& l = list_variable(index);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            l.elements[i] = rows[i];
        }
        l.last_row = static_cast<int>(rows.size()) - 1;
        l.defined = true;
    }

    void set_real_list(int index, const std::vector<double>& rows) {
        std::vector<calc_value> values;
        for (const double r : rows) {
            values.push_back(real_value(r));
        }
        set_list(index, values);
    }

    static std::vector<calc_value> rows_of(const list_var& l) {
        if (!l.defined) {
            return {};
        }
        return {l.elements.begin(), l.elements.begin() + l.last_row + 1};
    }

    // The list built in list_result, through the hand-over of stack level 0.
    std::vector<calc_value> list_result() {
        EXPECT_FALSE(error_pending(calc)) << error_message(calc.errors.last_kind);
        EXPECT_EQ(finish_list_result(calc, 0), list_temp_ref(0));
        return rows_of(calc.listmatrix.lists.temp_lists[0]);
    }

    std::vector<double> real_list_result() {
        std::vector<double> out;
        for (const calc_value& v : list_result()) {
            EXPECT_EQ(v.im, 0.0);
            out.push_back(v.re);
        }
        return out;
    }

    matrix_var& matrix_variable(int index) {
        return calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)];
    }

    void set_matrix(int index, const rows_t& rows) {
        matrix_var& m = matrix_variable(index);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                m.at(static_cast<int>(i), static_cast<int>(j)) = rows[i][j];
            }
        }
        m.last_row = static_cast<int>(rows.size()) - 1;
        m.last_col = static_cast<int>(rows[0].size()) - 1;
        m.defined = true;
    }

    static rows_t rows_of(const matrix_var& m) {
        rows_t out;
        if (!m.defined) {
            return out;
        }
        for (int i = 0; i <= m.last_row; ++i) {
            std::vector<double> row;
            for (int j = 0; j <= m.last_col; ++j) {
                row.push_back(m.at(i, j));
            }
            out.push_back(row);
        }
        return out;
    }

    // The matrix built in matrix_result, through the hand-over of stack level 0
    // (elements below 1e-14 become 0 there).
    rows_t matrix_result() {
        EXPECT_FALSE(error_pending(calc)) << error_message(calc.errors.last_kind);
        EXPECT_EQ(finish_matrix_result(calc, 0), matrix_temp_ref(0));
        return rows_of(calc.listmatrix.matrices.temp_matrices[0]);
    }

    // The raw matrix_result, without the clean-up of the hand-over.
    rows_t raw_matrix_result() {
        EXPECT_FALSE(error_pending(calc)) << error_message(calc.errors.last_kind);
        return rows_of(calc.listmatrix.matrices.matrix_result);
    }

    // The pending error kind, or -1 when there is none; clears it.
    int take_error() {
        const int kind = error_pending(calc) ? calc.errors.last_kind : -1;
        clear_error(calc);
        return kind;
    }
};

// Element-wise closeness of two matrices.
inline void expect_near(const rows_t& actual, const rows_t& expected, double tol = 1e-9) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].size(), expected[i].size()) << "row " << i;
        for (std::size_t j = 0; j < actual[i].size(); ++j) {
            EXPECT_NEAR(actual[i][j], expected[i][j], tol) << "(" << i << ", " << j << ")";
        }
    }
}

}  // namespace vexlor::testing
