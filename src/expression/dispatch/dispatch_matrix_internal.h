#pragma once
// What the matrix dispatch files share: the form of a matrix operation's
// result and the operands of one call.

#include <cstddef>

#include "expression/dispatch/dispatch_operands.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

enum class matrix_result_form : unsigned char { NONE, MATRIX, SCALAR, LIST };

struct matrix_call {
    const operation_operands* in = nullptr;
    double scalar = 0.0;  // a scalar result

    [[nodiscard]] int ref(std::size_t i) const { return in->args[i].matrix_ref; }
    [[nodiscard]] double re(std::size_t i) const { return in->args[i].value.re; }
    [[nodiscard]] bool matrix(std::size_t i) const {
        return i < static_cast<std::size_t>(in->count) && is_matrix_operand(in->args[i]);
    }
    [[nodiscard]] bool scalar_at(std::size_t i) const {
        return i < static_cast<std::size_t>(in->count) && is_scalar_operand(in->args[i]);
    }
};

// The matrix functions (kinds 3-8) by opcode: element by element, the
// decompositions and solvers, the element and shape functions, matixToList.
// NONE for a function without a matrix form.
matrix_result_form run_matrix_function(calculator& calc, const operation& op, matrix_call& c);

}  // namespace vexlor
