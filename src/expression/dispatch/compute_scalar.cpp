// The scalar step: the operators the engine computes itself, in front of the
// hand-over to the libraries.

#include "expression/dispatch/compute_scalar.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/setup_variables.h"
#include "core/unit_table.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/tables/opcodes.h"
#include "format/integer_operators.h"
#include "format/word_value.h"
#include "science/functions/scalar_helpers.h"
#include "stats/stats_regression.h"

namespace vexlor {

namespace {

// Computes one operation on scalar operands by offering it to a chain of handlers: integer
// operators, basic arithmetic and stores, logic, the scientific library, then the commands. Each
// handler reports through `handled` whether the opcode is its own, and the first that accepts it
// ends the search. compute_scalar prepares the shared scalar_step beforehand, with the operands
// cut in Base-n mode and the real or complex choice made. Afterwards it replaces the result by 0
// if an error is pending, or cuts it again.
calc_value truth(bool b) { return real_value(b ? 1.0 : 0.0); }
// One nonzero part is enough, so 0+2i counts as true.
bool is_true(calc_value z) { return z.re != 0.0 || z.im != 0.0; }

// Selects by opcode alone and does not test the mode: these operators take the same route outside
// Base-n mode.
calc_value integer_operator(calculator& calc, const scalar_step& s, bool& handled) {
    handled = true;
    switch (s.op->opcode) {
        case OP_BASE_NOT:
            return real_value(base_not(calc, s.a()));
        case OP_BASE_AND:
            return real_value(base_and(calc, s.a(), s.b()));
        case OP_BASE_OR:
            return real_value(base_or(calc, s.a(), s.b()));
        case OP_BASE_XOR:
            return real_value(base_xor(calc, s.a(), s.b()));
        case OP_BASE_XNOR:
            return real_value(base_xnor(calc, s.a(), s.b()));
        case OP_BASE_MOD:
            return real_value(base_mod(calc, s.a(), s.b()));
        case OP_BASE_NEG:
            return real_value(base_neg(calc, s.a()));
        case OP_SHL:
            return real_value(base_shl(calc, s.a(), s.b()));
        case OP_SHR:
            return real_value(base_shr(calc, s.a(), s.b()));
        default:
            handled = false;
            return {};
    }
}

// <, <=, >, >=: real operands by value, complex ones by modulus.
calc_value compare(const scalar_step& s) {
    // One complex operand puts both on their moduli, so a negative real loses its sign: -6 > 3+4i
    // compares 6 with 5 and gives 1.
    const double x = s.real ? s.a().re : complex_modulus(s.a());
    const double y = s.real ? s.b().re : complex_modulus(s.b());
    switch (s.op->opcode) {
        case OP_GREATER:
            return truth(x > y);
        case OP_GREATER_EQUAL:
            return truth(x >= y);
        case OP_LESS:
            return truth(x < y);
        // Takes whatever is not one of the three above. logic_operator sends just the four
        // ordering opcodes here, so a fifth would need its own case.
        default:  // OP_LESS_EQUAL
            return truth(x <= y);
    }
}

calc_value logic_operator(const scalar_step& s, bool& handled) {
    handled = true;
    switch (s.op->opcode) {
        case OP_OR:
            return truth(is_true(s.a()) || is_true(s.b()));
        case OP_XOR:
            // Compares truth values, not numbers: 2 xor 3 is 0 because both operands are true.
            return truth(is_true(s.a()) != is_true(s.b()));
        case OP_AND:
            return truth(is_true(s.a()) && is_true(s.b()));
        case OP_NOT:
            return truth(!is_true(s.a()));
        case OP_EQUAL:
            // Equality uses the operators of calc_value itself and does not go through the moduli
            // of compare().
            return truth(s.a() == s.b());
        case OP_NOT_EQUAL:
            return truth(s.a() != s.b());
        case OP_GREATER:
        case OP_GREATER_EQUAL:
        case OP_LESS:
        case OP_LESS_EQUAL:
            return compare(s);
        default:
            handled = false;
            return {};
    }
}

calc_value basic_operator(calculator& calc, const scalar_step& s, bool& handled) {
    handled = true;
    const calc_value a = s.a();
    const calc_value b = s.b();
    switch (s.op->opcode) {
        case OP_MULTIPLY:
        case OP_MULTIPLY_IMPLICIT:
        case OP_MULTIPLY_BEFORE_FUNCTION:
            return s.real ? real_value(a.re * b.re) : complex_mul(a, b);
        case OP_DIVIDE:
            if (s.real) {
                // Tested before dividing, so that 1/0 and 0/0 raise the calculator's own error
                // instead of producing an infinity or a NaN. A negative zero equals 0.0 and is
                // caught too.
                if (b.re == 0.0) {
                    raise_error(calc, ERR_DIVISION_BY_ZERO);
                    return {};
                }
                return real_value(a.re / b.re);
            }
            return complex_div(calc, a, b);
        case OP_PLUS:
            return s.real ? real_value(a.re + b.re) : complex_add(a, b);
        case OP_MINUS:
            return s.real ? real_value(a.re - b.re) : complex_sub(a, b);
        case OP_STORE_MEMORY:
            if (s.op->index < 0 || s.op->index >= NAMED_VARIABLE_COUNT) {
                raise_error(calc, ERR_UNEXPECTED);
                return {};
            }
            memory_store(calc, s.op->index, a);
            // A store yields the value it stored, so the operation has a result like any other. In
            // Base-n mode that is the operand after the cut.
            return a;
        case OP_STORE_SETTING:
            store_setting(calc, s.op->index, a);
            return a;
        case OP_CONVERSION:
            return convert_units(calc, a, s.op->from_unit, s.op->to_unit);
        case OP_REGRESS_X:
            return real_value(regress_x(calc, a));
        case OP_REGRESS_Y:
            return real_value(regress_y(calc, a));
        default:
            handled = false;
            return {};
    }
}

bool base_n_mode(const calculator& calc) { return calc.settings.face == BASE_MODE; }

}  // namespace

bool is_drawing_opcode(int opcode) {
    return (opcode >= OP_DRAW_FIRST && opcode <= OP_DRAW_LAST) || opcode == OP_INIT_DRAW;
}

calc_value compute_scalar(calculator& calc, const operation& op, std::span<const calc_value> operands, bool for_plot) {
    scalar_step s;
    s.op = &op;
    // Operands beyond MAX_ARGUMENTS are dropped; later loops rely on this count staying within the
    // array.
    s.count = static_cast<int>(std::min(operands.size(), s.v.size()));
    const bool base_n = base_n_mode(calc);
    s.real = true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s.count); ++i) {
        // The cut comes before the test for a real operand, so the choice of form is made on the
        // values that are really used.
        s.v[i] = base_n ? base_n_cut(operands[i], calc.settings.bits) : operands[i];
        s.real = s.real && s.v[i].is_real();
    }
    s.real_branch = s.real && (calc.settings.complex == ST_REAL || for_plot);

    bool handled = false;
    // A handler that declines must leave the calculator unchanged, since the next one then starts
    // on the same step.
    calc_value r = integer_operator(calc, s, handled);
    if (!handled) {
        r = basic_operator(calc, s, handled);
    }
    if (!handled) {
        r = logic_operator(s, handled);
    }
    if (!handled) {
        r = compute_library_function(calc, s, handled);
    }
    if (!handled) {
        r = compute_command(calc, s, handled);
    }
    if (!handled) {
        raise_error(calc, ERR_UNEXPECTED);
    }
    // Also covers the unknown opcode just above. An error that was already pending before the call
    // gives 0 as well.
    if (error_pending(calc)) {
        return {};
    }
    if (base_n) {
        r = base_n_cut(r, calc.settings.bits);
    }
    return r;
}

}  // namespace vexlor
