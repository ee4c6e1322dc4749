/*
 * Collects the operands that separators bring in and turns them into finished lists or checked
 * function arguments. Comma operands gather in the argument vector of their call id and brace
 * elements in a single list under construction; both live in the calculator's run state and fill
 * from the last item to the first, so they are reversed when read out. The separators of a call
 * therefore have to run before check_function_arguments reads that call's vector. Failures go
 * through raise_error, and later steps test error_pending before they go on.
 */
#include "expression/dispatch/dispatch_arguments.h"

#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/tables/argument_descriptors.h"
#include "expression/tables/operator_facts.h"
#include "listmatrix/list/list_storage.h"

namespace vexlor {

namespace {

constexpr int OP_LIST_LAST = 253;    // the last separator of the braces to run
constexpr int OP_LIST_SINGLE = 255;  // the prefix separator of a one-element list
constexpr int OP_FN_INT = 149;
constexpr double FN_INT_DEFAULT_TOLERANCE = 1e-9;

// The id indexes both run.arguments and run.calls, so it has to pass this test before either is
// touched. It is signed, hence the test against negative values too.
bool call_id_ok(int call_id) { return call_id >= 0 && call_id < OPERATION_LIMIT; }

// What an argument actually is, for the fit against its declared type.
enum class actual_type : unsigned char { REAL, COMPLEX, MATRIX, REAL_LIST, COMPLEX_LIST };

// Matrix and list operands are sorted out first, so that the value is examined for scalars only. A
// list that cannot be found counts as a real list; the caller tests error_pending right after this
// call, so an error raised during the lookup takes precedence over that fallback.
actual_type actual_type_of(calculator& calc, const argument_record& r) {
    if (is_matrix_operand(r)) {
        return actual_type::MATRIX;
    }
    if (is_list_operand(r)) {
        const list_var* list = get_list_ref(calc, r.list_ref);
        return list != nullptr && list_is_complex(*list) ? actual_type::COMPLEX_LIST : actual_type::REAL_LIST;
    }
    return r.value.is_real() ? actual_type::REAL : actual_type::COMPLEX;
}

bool is_list_type(actual_type t) { return t == actual_type::REAL_LIST || t == actual_type::COMPLEX_LIST; }

// Whether an argument of type `t` fits the declared type. `by_element`: the
// function applies to lists element by element (it is no matrix or list
// function, no calculus function and no custom function).
bool fits(actual_type t, argument_type declared, bool by_element) {
    // by_element widens only two declared types: ARG_REAL then also takes a real list, and
    // ARG_COMPLEX takes a real or complex list. A complex list never fits ARG_REAL, and an
    // optional real stays scalar even for a function applied element by element.
    switch (declared) {
        case ARG_REAL:
            return t == actual_type::REAL || (by_element && t == actual_type::REAL_LIST);
        case ARG_COMPLEX:
            return t == actual_type::REAL || t == actual_type::COMPLEX || (by_element && is_list_type(t));
        case ARG_MATRIX:
            return t == actual_type::MATRIX;
        case ARG_LIST:
            return is_list_type(t);
        case ARG_OPTIONAL_REAL:
            return t == actual_type::REAL;
        // Nothing is filtered here: a matrix, a list or a complex value passes as well as a real.
        case ARG_REAL_ELEMENTWISE:
            return true;
        case ARG_VARIABLE:  // tested by the caller
        case ARG_NONE:
            return false;
    }
    return false;
}

bool applies_by_element(int opcode) {
    const operator_entry& row = operator_row(opcode);
    return row.matrix_function == 0 && row.list_function == 0 && row.kind != OPK_EXPR_ARG && row.kind != OPK_CUSTOM &&
           row.kind != OPK_CUSTOM_NO_ARG;
}

// Both tests come before the write, so a refused element leaves the count and the collected values
// as they were.
void append_element(calculator& calc, list_under_construction& list, const argument_record& r) {
    if (!is_scalar_operand(r)) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    // count is also the next free index, so a count equal to the limit means the list is already
    // full.
    if (list.count >= LIST_BUILD_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return;
    }
    list.values[static_cast<std::size_t>(list.count++)] = r.value;
}

}  // namespace

void collect_argument(calculator& calc, const operation& op, const argument_record& left,
                      const argument_record& right) {
    if (!call_id_ok(op.call_id)) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return;
    }
    argument_vector& v = calc.expression.run.arguments[static_cast<std::size_t>(op.call_id)];
    // Refuses an argument once the vector is full and leaves its count unchanged.
    auto append = [&](const argument_record& r) {
        if (v.count >= ARGUMENT_LIMIT) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
            return;
        }
        v.args[static_cast<std::size_t>(v.count++)] = r;
    };
    // An empty vector marks the first separator of the call to run. For f(1,2,3) that one has 2 on
    // its left and 3 on its right and gives 3, 2; the next has 1 on its left and gives 3, 2, 1.
    // Its right operand is skipped, being the unwritten result slot of the separator before it.
    if (v.count == 0) {
        append(right);
    }
    if (!error_pending(calc)) {
        append(left);
    }
}

void build_list_element(calculator& calc, const operation& op, const argument_record& left,
                        const argument_record& right) {
    // An empty list marks the first separator of the braces, which brings two elements. The
    // one-element separator brings only its left operand.
    list_under_construction& list = calc.expression.run.list_build;
    // Only the operands that are appended are elements: the right operand of
    // a later separator is the (unwritten) result of the one before it.
    if (list.count == 0 && op.opcode != OP_LIST_SINGLE) {
        append_element(calc, list, right);
    }
    if (!error_pending(calc)) {
        append_element(calc, list, left);
    }
    // A separator that is not the last one stops here and leaves its elements in the run state for
    // the next.
    if (error_pending(calc) || (op.opcode != OP_LIST_LAST && op.opcode != OP_LIST_SINGLE)) {
        return;
    }
    // The elements were collected last first.
    std::array<calc_value, LIST_BUILD_LIMIT> rows{};
    // For {1,2,3} the collected values are 3, 2, 1, so rows[0] takes values[2], which is 1.
    const int n = list.count;
    for (int i = 0; i < n; ++i) {
        rows[static_cast<std::size_t>(i)] = list.values[static_cast<std::size_t>(n - 1 - i)];
    }
    // Emptied before the slot test and the store, so the next list starts afresh even when one of
    // them fails. The first-separator test above depends on this count being 0.
    list.count = 0;
    if (op.result_slot < 0 || op.result_slot >= LIST_TEMP_COUNT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return;
    }
    // The slot is marked as a list only when the store reports success; a negative return leaves
    // its type alone.
    if (store_list_literal(calc, op.result_slot,
                           std::span<const calc_value>(rows.data(), static_cast<std::size_t>(n))) >= 0) {
        calc.expression.run.slots[static_cast<std::size_t>(op.result_slot)].type = TEMP_LIST;
    }
}

bool check_function_arguments(calculator& calc, const operation& op, const argument_record& operand,
                              operation_operands& out) {
    const argument_descriptor* d = descriptor_of(op.opcode);
    if (d == nullptr || !call_id_ok(op.call_id)) {
        raise_error(calc, ERR_UNEXPECTED);
        return false;
    }
    evaluation_state& run = calc.expression.run;
    argument_vector& v = run.arguments[static_cast<std::size_t>(op.call_id)];
    out = {};
    // No separator ran for this call, so the function's own operand is its single argument.
    if (v.count == 0) {
        out.args[0] = operand;
        out.count = 1;
    } else {
        out.count = v.count;
        // Undoes the collecting order: a vector of 3, 2, 1 comes out as 1, 2, 3. The vector itself
        // is only read.
        for (int i = 0; i < v.count; ++i) {
            out.args[static_cast<std::size_t>(i)] = v.args[static_cast<std::size_t>(v.count - 1 - i)];
        }
    }
    const int declared = d->count;
    // Just one argument can be left out, and only the last. With four declared and three given,
    // args[3] is filled and the count becomes 4, so the exact comparison below passes. With two
    // given nothing is filled and the count error follows.
    if (out.count == declared - 1 && declared >= 1 &&
        d->types[static_cast<std::size_t>(declared - 1)] == ARG_OPTIONAL_REAL) {
        const double fill = op.opcode == OP_FN_INT ? FN_INT_DEFAULT_TOLERANCE : 0.0;
        out.args[static_cast<std::size_t>(out.count++)] = argument_record{real_value(fill), -1, -1, -1};
    }
    if (out.count != declared) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_COUNT);
        return false;
    }
    const bool by_element = applies_by_element(op.opcode);
    for (int i = 0; i < out.count; ++i) {
        const argument_record& a = out.args[static_cast<std::size_t>(i)];
        const argument_type t = d->types[static_cast<std::size_t>(i)];
        // A variable argument needs a memory index, which a computed value lacks. Its current
        // value is not tested against a type; only the index matters, and it goes into the call
        // record.
        if (t == ARG_VARIABLE) {
            if (a.memory_index < 0) {
                raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
                return false;
            }
            run.calls[static_cast<std::size_t>(op.call_id)].variable = a.memory_index;
            continue;
        }
        const actual_type actual = actual_type_of(calc, a);
        // Stops on an error from the lookup, before a type error could be raised on top of it.
        if (error_pending(calc)) {
            return false;
        }
        if (!fits(actual, t, by_element)) {
            raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
            return false;
        }
    }
    return true;
}

}  // namespace vexlor
