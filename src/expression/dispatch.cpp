// The operation dispatch of the basic arithmetic: the four operations,
// negation, the store into a scalar variable and the collection of function
// arguments. Every other opcode is refused with "Unexpected Error", and a
// custom-function call with "Program Not Found" (no program can be found).

#include "expression/dispatch.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/operand_fetch.h"
#include "expression/operator_facts.h"
#include "format/fp_protection.h"
#include "format/word_value.h"
#include "science/scalar_helpers.h"

namespace vexlor {

namespace {

constexpr int OP_MULTIPLY = 0;
constexpr int OP_MULTIPLY_IMPLICIT = 1;
constexpr int OP_MULTIPLY_BEFORE_FUNCTION = 2;
constexpr int OP_DIVIDE = 3;
constexpr int OP_PLUS = 5;
constexpr int OP_MINUS = 6;
constexpr int OP_NEG = 16;
constexpr int OP_STORE_MEMORY = 38;
constexpr int OP_FUNC1 = 142;
constexpr int OP_FUNC2 = 143;

bool is_scalar(const argument_record& r) { return r.matrix_ref < 0 && r.list_ref < 0; }

// Appends to the argument vector of the separator's call: the first
// separator to run (the rightmost) brings both its operands, the others
// their left one, so the vector holds the arguments last first.
void collect_argument(calculator& calc, const operation& op, const argument_record& left,
                      const argument_record& right) {
    if (op.call_id < 0 || op.call_id >= OPERATION_LIMIT) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return;
    }
    argument_vector& v = calc.expression.run.arguments[static_cast<std::size_t>(op.call_id)];
    auto append = [&](const argument_record& r) {
        if (v.count >= ARGUMENT_LIMIT) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
            return;
        }
        v.args[static_cast<std::size_t>(v.count)] = r;
        ++v.count;
    };
    if (v.count == 0) {
        append(right);
    }
    if (!error_pending(calc)) {
        append(left);
    }
}

calc_value compute_basic(calculator& calc, const operation& op, calc_value a, calc_value b, bool real) {
    switch (op.opcode) {
        case OP_MULTIPLY:
        case OP_MULTIPLY_IMPLICIT:
        case OP_MULTIPLY_BEFORE_FUNCTION:
            return real ? real_value(a.re * b.re) : complex_mul(a, b);
        case OP_DIVIDE:
            if (real) {
                if (b.re == 0.0) {
                    raise_error(calc, ERR_DIVISION_BY_ZERO);
                    return {};
                }
                return real_value(a.re / b.re);
            }
            return complex_div(calc, a, b);
        case OP_PLUS:
            return real ? real_value(a.re + b.re) : complex_add(a, b);
        case OP_MINUS:
            return real ? real_value(a.re - b.re) : complex_sub(a, b);
        case OP_NEG:
            return real ? real_value(-a.re) : complex_neg(a);
        default:
            raise_error(calc, ERR_UNEXPECTED);
            return {};
    }
}

}  // namespace

dispatch_outcome dispatch_operation(calculator& calc, const operation& op, bool for_plot) {
    (void)for_plot;  // the real branch of the basic operations needs only real operands
    const dispatch_outcome outcome;
    const bool binary = opcode_kind(op.opcode) == OPK_BINARY;
    const argument_record left = fetch_operand(calc, op.operands[0]);
    const argument_record right = binary ? fetch_operand(calc, op.operands[1]) : argument_record{};
    if (error_pending(calc)) {
        return outcome;
    }
    if (op.opcode == OP_ARGUMENT_SEPARATOR) {
        collect_argument(calc, op, left, right);
        return outcome;
    }
    if (op.opcode == OP_FUNC1 || op.opcode == OP_FUNC2) {
        raise_error(calc, ERR_PROGRAM_NOT_FOUND);
        return outcome;
    }
    if (!is_scalar(left) || !is_scalar(right)) {
        raise_error(calc, ERR_UNEXPECTED);
        return outcome;
    }
    temp_slot& result = calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)];
    if (op.opcode == OP_STORE_MEMORY) {
        if (op.index < 0 || op.index >= NAMED_VARIABLE_COUNT) {
            raise_error(calc, ERR_UNEXPECTED);
            return outcome;
        }
        memory_store(calc, op.index, left.value);
        result = {left.value, TEMP_SCALAR};
        return outcome;
    }
    const bool base_n = calc.settings.face == BASE_MODE;
    calc_value a = left.value;
    calc_value b = right.value;
    if (base_n) {
        a = base_n_cut(a, calc.settings.bits);
        b = base_n_cut(b, calc.settings.bits);
    }
    const bool real = a.is_real() && b.is_real();
    const fp_protection guard = begin_fp_protection();
    calc_value r = compute_basic(calc, op, a, b, real);
    if (end_fp_protection(calc, guard) || error_pending(calc)) {
        return outcome;
    }
    if (base_n) {
        r = base_n_cut(r, calc.settings.bits);
    }
    result = {r, TEMP_SCALAR};
    return outcome;
}

}  // namespace vexlor
