#pragma once
// The arguments of a calculus call: collected from the call's argument
// vector into their written order and checked against the opcode's
// descriptor. The expression (the first argument) is checked apart: its
// value in the pass before set-up was made with the variable's old value and
// may be left over from an error that was dropped, so only its later values
// are held to the descriptor.

#include <array>

#include "expression/parse/operation_list.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct calculator;

struct calculus_arguments {
    std::array<argument_record, ARGUMENT_LIMIT> args{};  // written order: the expression first
    int count = 0;
};

// Collects the arguments of calculus operation `op`: the one-argument plot
// forms take the operation's own operand. The count must fit the descriptor
// ("Function Argument Count"); a tolerance left out of fnInt is 1e-9.
// Returns false after raising.
bool collect_calculus_arguments(calculator& calc, const operation& op, calculus_arguments& out);

// The arguments after the expression must fit their declared types ("Function
// Argument Type"); the variable must be a plain scalar variable.
bool check_setup_arguments(calculator& calc, int opcode, const calculus_arguments& a);

// The expression's value must be a scalar, and real where the descriptor
// asks for a real ("Function Argument Type").
bool check_expression_value(calculator& calc, int opcode, const argument_record& value);

}  // namespace vexlor
