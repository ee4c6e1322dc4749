// The operators on matrices and the element-by-element functions.

#include <array>
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_internal.h"
#include "listmatrix/matrix/matrix_functions.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

namespace {

// Bounds the work of matrix_power, which multiplies once per step: at most 999 products for an
// exponent of 1000 or -1000.
constexpr int POWER_LIMIT = 1000;

// Exact powers of ten for Round.
constexpr std::array<double, 11> powers_of_ten{1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
// Entry d undoes the scaling of powers_of_ten[d]. Both tables must cover the digit range 0-10 that
// Round accepts.
constexpr std::array<double, 11> inverse_powers_of_ten{1.0, 0.1, 0.01, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

matrix_var& result_of(calculator& calc) { return calc.listmatrix.matrices.matrix_result; }

// Changes the header only, so callers have to fill every element of the new size themselves. A 3
// by 2 matrix is stored as last_row 2 and last_col 1.
void set_size(matrix_var& m, int rows, int cols) {
    m.last_row = rows - 1;
    m.last_col = cols - 1;
    m.defined = true;
}

// result = a ⊕ b element by element, for equal sizes.
template <typename Op>
void combine(calculator& calc, int ref_a, int ref_b, Op op) {
    // Operands are resolved in order: if a fails, b is not looked up, and the error raised is the
    // one for a.
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    if (a == nullptr) {
        return;
    }
    const matrix_var* b = get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    // Tested before the first write, so a mismatch leaves the previous matrix_result intact.
    if (a->last_row != b->last_row || a->last_col != b->last_col) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i <= a->last_row; ++i) {
        for (int j = 0; j <= a->last_col; ++j) {
            out.at(i, j) = op(a->at(i, j), b->at(i, j));
        }
    }
    set_size(out, a->rows(), a->cols());
}

// result = f(a) element by element.
template <typename Fn>
void map_elements(calculator& calc, const matrix_var& a, Fn fn) {
    // fn sees one value at a time and its result is stored unchecked, so arguments that can fail
    // must be validated before this call.
    matrix_var& out = result_of(calc);
    for (int i = 0; i <= a.last_row; ++i) {
        for (int j = 0; j <= a.last_col; ++j) {
            out.at(i, j) = fn(a.at(i, j));
        }
    }
    set_size(out, a.rows(), a.cols());
}

// Writes the zeros as well, since out may still hold elements of an earlier result.
void identity_into(matrix_var& out, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            out.at(i, j) = i == j ? 1.0 : 0.0;
        }
    }
    set_size(out, n, n);
}

}  // namespace

void matrix_add(calculator& calc, int ref_a, int ref_b) {
    combine(calc, ref_a, ref_b, [](double x, double y) { return x + y; });
}

void matrix_subtract(calculator& calc, int ref_a, int ref_b) {
    combine(calc, ref_a, ref_b, [](double x, double y) { return x - y; });
}

void matrix_multiply(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    if (a == nullptr) {
        return;
    }
    const matrix_var* b = get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    // The inner sizes must agree: 2 by 3 times 3 by 4 is allowed and gives 2 by 4, while the
    // reverse order is refused.
    if (a->cols() != b->rows()) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    la::multiply_into(*a, *b, result_of(calc));
}

void matrix_scale(calculator& calc, int ref, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a != nullptr) {
        map_elements(calc, *a, [s](double x) { return x * s; });
    }
}

void matrix_divide_scalar(calculator& calc, int ref, double s) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    if (s == 0.0) {
        raise_error(calc, ERR_DIVISION_BY_ZERO);
        return;
    }
    // One division up front, then a product per element: s = 4 gives r = 0.25, and an element 10
    // becomes 2.5. The last bit can differ from x / s.
    const double r = 1.0 / s;
    map_elements(calc, *a, [r](double x) { return x * r; });
}

// Computes inverse(b) · a, the X that solves b · X = a. Matrix products do not commute, so
// swapping the factors would give a different quotient.
void matrix_divide(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    if (a == nullptr) {
        return;
    }
    const matrix_var* b = get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return;
    }
    matrix_var inverse;
    if (!la::invert_matrix(calc, *b, inverse)) {
        return;
    }
    // Comes after the inversion, so a b that cannot be inverted is reported ahead of a size
    // mismatch. With a 2 by 2 b, a may be 2 by 5, and the quotient is 2 by 5 too.
    if (a->rows() != inverse.cols()) {
        raise_error(calc, ERR_MATRIX_SIZE_MISMATCH);
        return;
    }
    la::multiply_into(inverse, *a, result_of(calc));
}

void matrix_power(calculator& calc, int ref, double n) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    const int power = to_int_arg(calc, n, -POWER_LIMIT, POWER_LIMIT, ERR_DOMAIN);
    // The returned int carries no failure mark, so the pending error has to be tested before power
    // is used.
    if (error_pending(calc)) {
        return;
    }
    // Stands before the zero case, so a matrix that is not square is refused even for exponent 0.
    if (a->rows() != a->cols()) {
        raise_error(calc, ERR_MATRIX_NOT_SQUARE);
        return;
    }
    matrix_var& out = result_of(calc);
    // Needs no inverse, so a singular square matrix to the power 0 still gives the identity.
    if (power == 0) {
        identity_into(out, a->rows());
        return;
    }
    matrix_var base;
    // A negative power inverts once and then multiplies the inverse: exponent -3 becomes inverse ·
    // inverse · inverse.
    if (power < 0) {
        if (!la::invert_matrix(calc, *a, base)) {
            return;
        }
    } else {
        copy_matrix(base, *a);
    }
    const int count = power < 0 ? -power : power;
    matrix_var product;
    copy_matrix(product, base);
    matrix_var next;
    // product already holds the first power, so k starts at 1: count 3 takes two multiplications,
    // count 1 none. Each product goes to next, because writing into product would overwrite a
    // factor still being read.
    for (int k = 1; k < count; ++k) {
        la::multiply_into(product, base, next);
        copy_matrix(product, next);
    }
    // matrix_result is written only here for nonzero powers, so a failed inversion leaves it
    // untouched.
    copy_matrix(out, product);
}

void matrix_transpose(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    matrix_var& out = result_of(calc);
    for (int i = 0; i <= a->last_row; ++i) {
        for (int j = 0; j <= a->last_col; ++j) {
            // Not an in-place swap: source and result must be different records, or elements would
            // be overwritten before they are read.
            out.at(j, i) = a->at(i, j);
        }
    }
    // The sizes trade places, so 2 by 3 becomes 3 by 2.
    set_size(out, a->cols(), a->rows());
}

void matrix_negate(calculator& calc, int ref) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a != nullptr) {
        map_elements(calc, *a, [](double x) { return -x; });
    }
}

// Gives 1.0 or 0.0. A failed lookup also returns 0.0, so callers tell it from "not equal" through
// error_pending.
double matrices_equal(calculator& calc, int ref_a, int ref_b) {
    const matrix_var* a = get_matrix_ref(calc, ref_a);
    if (a == nullptr) {
        return 0.0;
    }
    const matrix_var* b = get_matrix_ref(calc, ref_b);
    if (b == nullptr) {
        return 0.0;
    }
    // Different sizes count as unequal here and raise nothing, unlike in combine.
    if (a->last_row != b->last_row || a->last_col != b->last_col) {
        return 0.0;
    }
    for (int i = 0; i <= a->last_row; ++i) {
        for (int j = 0; j <= a->last_col; ++j) {
            // An exact comparison without tolerance: 0.0 equals -0.0, and a NaN element makes a
            // matrix unequal even to itself.
            if (a->at(i, j) != b->at(i, j)) {
                return 0.0;
            }
        }
    }
    return 1.0;
}

double matrices_differ(calculator& calc, int ref_a, int ref_b) {
    const double same = matrices_equal(calc, ref_a, ref_b);
    // Without this test the 0.0 of a failed lookup would be turned into 1.0, a false "different".
    if (error_pending(calc)) {
        return 0.0;
    }
    return same == 0.0 ? 1.0 : 0.0;
}

void matrix_apply_element_function(calculator& calc, int ref, matrix_element_function fn, double argument) {
    const matrix_var* a = get_matrix_ref(calc, ref);
    if (a == nullptr) {
        return;
    }
    switch (fn) {
        case matrix_element_function::ABS:
            map_elements(calc, *a, [](double x) { return std::fabs(x); });
            return;
        case matrix_element_function::ROUND: {
            const auto digits = static_cast<std::size_t>(to_int_arg(calc, argument, 0, 10, ERR_DOMAIN));
            // digits indexes the tables below, so it must not be used until the range error has
            // been ruled out.
            if (error_pending(calc)) {
                return;
            }
            const double up = powers_of_ten[digits];
            const double down = inverse_powers_of_ten[digits];
            // Scales, rounds and scales back: 3.14159 with 2 digits becomes 314.159, then 314,
            // then 3.14.
            map_elements(calc, *a, [up, down](double x) { return round_half_away(x * up) * down; });
            return;
        }
        case matrix_element_function::TRUNC: {
            const int digits = to_int_arg(calc, argument, -100, 100, ERR_DOMAIN);
            if (error_pending(calc)) {
                return;
            }
            // Negative digits cut to the left of the decimal point: -2 gives s = 0.01, so 1234
            // becomes 12.34, then 12, then 1200. Computed once, outside the loop over the
            // elements.
            const double s = real_power(calc, 10.0, static_cast<double>(digits));
            map_elements(calc, *a, [s](double x) { return fuzzy_int_part(x * s) / s; });
            return;
        }
        case matrix_element_function::IPART:
            map_elements(calc, *a, [](double x) { return fuzzy_int_part(x); });
            return;
        case matrix_element_function::FPART:
            map_elements(calc, *a, [](double x) { return fuzzy_frac_part(x); });
            return;
        case matrix_element_function::FLOOR:
            map_elements(calc, *a, [](double x) { return std::floor(x); });
            return;
        case matrix_element_function::CEIL:
            map_elements(calc, *a, [](double x) { return std::ceil(x); });
            return;
        case matrix_element_function::SIGN:
            // NaN fails both comparisons and so yields 0.
            map_elements(calc, *a, [](double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); });
            return;
        case matrix_element_function::MANT:
            map_elements(calc, *a, [](double x) { return mantissa_exponent(x, true); });
            return;
        case matrix_element_function::XPON:
            map_elements(calc, *a, [](double x) { return mantissa_exponent(x, false); });
            return;
    }
    // Each case above returns, so this is reached only by an fn value that has no case; a new
    // enumerator needs its own.
    raise_error(calc, ERR_UNEXPECTED);
}

}  // namespace vexlor
