#pragma once
// The matrix storage: ten named matrices [A]-[J], the matrix answer, one
// temporary matrix per evaluation stack level and the scratch matrix every
// matrix operation builds its result in. Matrices are real.

#include <array>
#include <cstddef>

namespace vexlor {

inline constexpr int MATRIX_MAX_SIZE = 30;   // rows and columns
inline constexpr int MATRIX_STRIDE = 31;     // row stride; the 31st row and column are spare
inline constexpr int MATRIX_VAR_COUNT = 11;  // [A]-[J] and [Matrix Ans]
inline constexpr int MATRIX_ANSWER = 10;
inline constexpr int MATRIX_TEMP_COUNT = 10;
inline constexpr int MATRIX_TEMP_REF_BASE = 11;

// One matrix, row-major with a row stride of 31: element (i, j), 0-based, is
// at i * 31 + j.
struct matrix_var {
    std::array<double, static_cast<std::size_t>(MATRIX_STRIDE) * MATRIX_STRIDE> elements{};
    int last_row = 0;  // rows - 1
    int last_col = 0;  // columns - 1
    bool defined = false;

    [[nodiscard]] int rows() const { return last_row + 1; }
    [[nodiscard]] int cols() const { return last_col + 1; }
    [[nodiscard]] double& at(int i, int j) { return elements[static_cast<std::size_t>(i * MATRIX_STRIDE + j)]; }
    [[nodiscard]] double at(int i, int j) const { return elements[static_cast<std::size_t>(i * MATRIX_STRIDE + j)]; }
};

// Where the matrix editor stands in a matrix variable.
struct matrix_editor_position {
    int top_row = 0;  // all 0-based
    int left_col = 0;
    int cursor_row = 0;
    int cursor_col = 0;
};

struct matrix_store {
    std::array<matrix_var, MATRIX_VAR_COUNT> matrix_vars{};
    std::array<matrix_var, MATRIX_TEMP_COUNT> temp_matrices{};
    // Every matrix operation builds its result here; the dispatcher then
    // applies the result convention and hands it to the temporary of the stack
    // level (finish_matrix_result).
    matrix_var matrix_result{};
    std::array<matrix_editor_position, MATRIX_VAR_COUNT> editor{};
    int editor_current = 0;  // the matrix the matrix editor shows (0-10)
};

}  // namespace vexlor
