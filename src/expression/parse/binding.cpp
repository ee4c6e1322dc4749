// Binding the operators into operations without an operator stack: the
// bracket groups are done innermost first (highest group key first), and in
// each group the precedence levels from 0 up, each level in its direction.
// An operator whose operand is an operator not bound yet waits and is tried
// again before every later step.

#include <cstddef>
#include <limits>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/parse/parse_workspace.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

enum class operand_search { FOUND, WAIT, FAILED };

struct binder {
    calculator& calc;
    parse_workspace& w;
    operation_list& out;
    int pending_count = 0;  // bindings waiting for an operand

    operator_binding& binding(int b) { return w.bindings[static_cast<std::size_t>(b)]; }

    // The operand on one side (-1 left, +1 right) of binding b: the result of
    // the outermost binding above a bound neighbour, else the neighbouring
    // node if it is an operand. `taken` is the binding whose result it is.
    operand_search find_operand(int b, int side, operand_descriptor& d, int& taken) {
        const int nb = b + side;
        if (nb >= 0 && nb < w.binding_count && binding(nb).result_slot != NO_SLOT) {
            int top = nb;
            while (binding(top).consumer >= 0) {
                top = binding(top).consumer;
            }
            d = {};
            d.is_temporary = true;
            d.slot = binding(top).result_slot;
            taken = top;
            return operand_search::FOUND;
        }
        const int nn = binding(b).node + side;
        if (nn < 0 || nn >= w.node_count) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return operand_search::FAILED;
        }
        const expr_node& n = w.nodes[static_cast<std::size_t>(nn)];
        if (n.is_operator) {
            return operand_search::WAIT;
        }
        d = {};
        d.source = n.source;
        d.index = n.index;
        d.value = n.value;
        taken = -1;
        return operand_search::FOUND;
    }

    void take(int taken, int b) {
        if (taken < 0) {
            return;
        }
        binding(taken).consumer = b;
        w.slot_in_use[static_cast<std::size_t>(binding(taken).result_slot)] = false;
    }

    // Binds b when its operands are there; false when it has to wait or an
    // error was raised.
    bool try_bind(int b) {
        const expr_node& n = w.nodes[static_cast<std::size_t>(binding(b).node)];
        const int kind = opcode_kind(n.opcode);
        const bool needs_left = kind == OPK_BINARY || kind == OPK_POSTFIX;
        const bool needs_right = kind != OPK_POSTFIX;
        operand_descriptor left;
        operand_descriptor right;
        int left_taken = -1;
        int right_taken = -1;
        if (needs_left && find_operand(b, -1, left, left_taken) != operand_search::FOUND) {
            return false;
        }
        if (needs_right && find_operand(b, +1, right, right_taken) != operand_search::FOUND) {
            return false;
        }
        take(left_taken, b);
        take(right_taken, b);
        std::int16_t slot = NO_SLOT;
        for (int s = 0; s < TEMP_SLOT_COUNT; ++s) {
            if (!w.slot_in_use[static_cast<std::size_t>(s)]) {
                slot = static_cast<std::int16_t>(s);
                break;
            }
        }
        if (slot == NO_SLOT || out.count >= OPERATION_LIMIT) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return false;
        }
        w.slot_in_use[static_cast<std::size_t>(slot)] = true;
        if (slot > out.highest_slot) {
            out.highest_slot = slot;
        }
        binding(b).result_slot = slot;
        if (binding(b).pending) {
            binding(b).pending = false;
            --pending_count;
        }

        operation& op = out.operations[static_cast<std::size_t>(out.count++)];
        op = {};
        op.opcode = static_cast<std::int16_t>(n.opcode);
        if (kind == OPK_BINARY) {
            op.operands = {left, right};
        } else {
            op.operands[0] = needs_left ? left : right;
        }
        op.result_slot = slot;
        op.index = n.index;
        op.from_unit = n.from_unit;
        op.to_unit = n.to_unit;
        op.call_id = n.call_id;
        op.key = n.key;
        op.end_key = n.end_key;
        op.calculus_id = n.calculus_id;
        op.name = n.name;
        return true;
    }

    // Tries the waiting bindings again until a round binds none.
    void retry_pending() {
        bool progress = pending_count > 0;
        while (progress && !error_pending(calc)) {
            progress = false;
            for (int b = 0; b < w.binding_count && pending_count > 0 && !error_pending(calc); ++b) {
                if (binding(b).pending && try_bind(b)) {
                    progress = true;
                }
            }
        }
    }

    // The bindings of one precedence level in one group, in its direction.
    // The waiting bindings are tried again before each of them (trying them
    // before a step that binds nothing would find what the next try finds).
    void bind_level(std::span<const int> members, int level) {
        const bool right_to_left = level_right_to_left(level);
        const auto count = members.size();
        for (std::size_t step = 0; step < count; ++step) {
            const int b = members[right_to_left ? count - 1 - step : step];
            operator_binding& ob = binding(b);
            if (ob.done || opcode_precedence(w.nodes[static_cast<std::size_t>(ob.node)].opcode) != level) {
                continue;
            }
            retry_pending();
            if (error_pending(calc)) {
                return;
            }
            if (!try_bind(b)) {
                if (error_pending(calc)) {
                    return;
                }
                if (!ob.pending) {
                    ob.pending = true;
                    ++pending_count;
                }
            }
            ob.done = true;
        }
    }

    // The bindings of one bracket group, level by level from 0 up.
    void bind_group(position_key group, const std::array<bool, PRECEDENCE_LEVELS>& used) {
        std::array<int, BINDING_LIMIT> members{};
        std::size_t count = 0;
        for (int b = 0; b < w.binding_count; ++b) {
            if (binding(b).group_key == group) {
                members[count++] = b;
            }
        }
        for (int level = 0; level < PRECEDENCE_LEVELS && !error_pending(calc); ++level) {
            if (used[static_cast<std::size_t>(level)]) {
                bind_level(std::span<const int>(members.data(), count), level);
            }
        }
    }
};

}  // namespace

void bind_operators(calculator& calc, parse_workspace& w, operation_list& out) {
    if (w.node_count == 1) {
        const expr_node& n = w.nodes[0];
        if (n.is_operator) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return;
        }
        out.plain_operand = true;
        out.operand = {};
        out.operand.source = n.source;
        out.operand.index = n.index;
        out.operand.value = n.value;
        return;
    }
    binder bd{calc, w, out};
    std::array<bool, PRECEDENCE_LEVELS> used{};
    for (int b = 0; b < w.binding_count; ++b) {
        used[static_cast<std::size_t>(opcode_precedence(
            w.nodes[static_cast<std::size_t>(w.bindings[static_cast<std::size_t>(b)].node)].opcode))] = true;
    }
    position_key previous = std::numeric_limits<position_key>::max();
    bool first = true;
    while (!error_pending(calc)) {
        bool found = false;
        position_key group = 0;
        for (int b = 0; b < w.binding_count; ++b) {
            const position_key k = w.bindings[static_cast<std::size_t>(b)].group_key;
            if ((first || k < previous) && (!found || k > group)) {
                group = k;
                found = true;
            }
        }
        if (!found) {
            break;
        }
        bd.bind_group(group, used);
        previous = group;
        first = false;
    }
    bd.retry_pending();
    if (error_pending(calc)) {
        return;
    }
    for (int b = 0; b < w.binding_count; ++b) {
        if (w.bindings[static_cast<std::size_t>(b)].pending) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return;
        }
    }
}

void nest_check(calculator& calc, operation_list& out) {
    std::array<bool, OPERATION_LIMIT> numbered{};
    for (int i = out.count - 1; i >= 0 && !error_pending(calc); --i) {
        operation& outer = out.operations[static_cast<std::size_t>(i)];
        if (opcode_kind(outer.opcode) != OPK_EXPR_ARG || numbered[static_cast<std::size_t>(i)]) {
            continue;
        }
        outer.nesting_level = 0;
        numbered[static_cast<std::size_t>(i)] = true;
        int level = 0;
        for (int j = i - 1; j >= 0; --j) {
            operation& inner = out.operations[static_cast<std::size_t>(j)];
            if (opcode_kind(inner.opcode) != OPK_EXPR_ARG || inner.key <= outer.key || inner.end_key >= outer.end_key) {
                continue;
            }
            if (++level >= CALCULUS_NEST_LIMIT) {
                raise_error(calc, ERR_FUNCTION_NEST_LIMIT);
                return;
            }
            inner.nesting_level = static_cast<std::int16_t>(level);
            numbered[static_cast<std::size_t>(j)] = true;
        }
    }
}

}  // namespace vexlor
