/*
 * Gathers the arguments of one calculus call and holds them to the opcode's descriptor. Collection
 * comes first, because it makes the count equal the declared one, and the set-up check relies on
 * that when it indexes the declared types. The expression in slot 0 is tested separately, by a
 * call that can be repeated for each new value. Failures are raised on the calculator and reported
 * as false.
 */
#include "expression/calculus/calculus_arguments.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/calculus/calculus_opcodes.h"
#include "expression/run/operand_fetch.h"
#include "expression/tables/argument_descriptors.h"

namespace vexlor {

namespace {

constexpr double DEFAULT_FN_INT_TOLERANCE = 1e-9;

bool is_scalar(const argument_record& r) { return r.matrix_ref < 0 && r.list_ref < 0; }

// A variable is judged by its memory index alone, not by its value; a type without a case here is
// refused.
bool fits(const argument_record& r, argument_type type) {
    switch (type) {
        case ARG_REAL:
        case ARG_OPTIONAL_REAL:
            return is_scalar(r) && r.value.is_real();
        case ARG_COMPLEX:
            return is_scalar(r);
        case ARG_VARIABLE:
            return r.memory_index >= 0 && r.memory_index < NAMED_VARIABLE_COUNT;
        default:
            return false;
    }
}

}  // namespace

bool collect_calculus_arguments(calculator& calc, const operation& op, calculus_arguments& out) {
    const argument_descriptor* d = descriptor_of(op.opcode);
    if (d == nullptr || op.call_id < 0 || op.call_id >= OPERATION_LIMIT) {
        raise_error(calc, ERR_UNEXPECTED);
        return false;
    }
    const argument_vector& v = calc.expression.run.arguments[static_cast<std::size_t>(op.call_id)];
    out = {};
    if (v.count == 0) {
        out.args[0] = fetch_operand(calc, op.operands[0]);
        out.count = 1;
        if (error_pending(calc)) {
            return false;
        }
    } else {
        // The separators ran right to left, so the vector holds the
        // arguments last first.
        for (int i = 0; i < v.count; ++i) {
            // With three arguments, i = 0 takes v.args[2], the first one written.
            out.args[static_cast<std::size_t>(i)] = v.args[static_cast<std::size_t>(v.count - 1 - i)];
        }
        out.count = v.count;
    }
    const auto declared = static_cast<std::size_t>(d->count);
    // Only a single missing last argument is filled in: with four declared, three given puts the
    // default in args[3], while two given falls through to the count error. As out.count is at
    // least 1 here, declared - 1 cannot wrap.
    if (out.count + 1 == d->count && d->types[declared - 1] == ARG_OPTIONAL_REAL) {
        out.args[declared - 1] = {};
        out.args[declared - 1].value = real_value(op.opcode == OP_FN_INT ? DEFAULT_FN_INT_TOLERANCE : 0.0);
        out.count = d->count;
    }
    if (out.count != d->count) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
        return false;
    }
    return true;
}

bool check_setup_arguments(calculator& calc, int opcode, const calculus_arguments& a) {
    const argument_descriptor* d = descriptor_of(opcode);
    if (d == nullptr) {
        raise_error(calc, ERR_UNEXPECTED);
        return false;
    }
    // Starts at 1 because slot 0 is the expression, whose value may still be stale at this point.
    for (int i = 1; i < a.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!fits(a.args[k], d->types[k])) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
            return false;
        }
    }
    return true;
}

bool check_expression_value(calculator& calc, int opcode, const argument_record& value) {
    const argument_descriptor* d = descriptor_of(opcode);
    if (d == nullptr) {
        raise_error(calc, ERR_UNEXPECTED);
        return false;
    }
    if (!fits(value, d->types[0])) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return false;
    }
    return true;
}

}  // namespace vexlor
