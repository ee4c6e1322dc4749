// Building the parser's nodes: one per operand and operator of the item
// list, each with its position key (the bracket path it stands in), the call
// it belongs to and the calculus function whose expression it is part of.

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/parse/parse_workspace.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

constexpr int MAX_DEPTH = 11;  // bracket depth
// Counters stay below 48 so that a function's end key (counter + 2) is
// still one base-50 digit: more groups at one depth would make the keys of
// different groups overlap.
constexpr position_key MAX_GROUPS_PER_DEPTH = 47;

// Filled from the last digit up, so entry 10 is 1, entry 9 is 50 and entry 0 is 50^10. The product
// left over after the last step, 50^11, still fits in 64 bits.
constexpr std::array<position_key, POSITION_DIGITS> digit_weights() {
    std::array<position_key, POSITION_DIGITS> w{};
    position_key p = 1;
    for (int i = POSITION_DIGITS - 1; i >= 0; --i) {
        w[static_cast<std::size_t>(i)] = p;
        p *= POSITION_BASE;
    }
    return w;
}
constexpr std::array<position_key, POSITION_DIGITS> DIGIT_WEIGHT = digit_weights();
static_assert(DIGIT_WEIGHT[0] == 97656250000000000ULL);

bool is_function_kind(int kind) { return kind >= OPK_MULTI_ARG && kind <= OPK_CUSTOM_NO_ARG; }

struct calculus_frame {
    std::int16_t call_id = NO_CALL;
    position_key argument_key = 0;
};

// Carries the bracket state while build_nodes feeds in the items from left to right. Keys, call
// ids and calculus ids are read from this state at the moment a node is made, so the items have to
// arrive in order.
struct node_builder {
    calculator& calc;
    parse_workspace& w;
    // The open calculus functions, [0, calculus_top) set. A local of the
    // caller: inside this record the compiler would clear it with the rest.
    unset_array<calculus_frame, NODE_LIMIT>& calculus;
    // Groups opened so far at each depth, over the whole expression. Closing a bracket resets
    // nothing here, which keeps the keys of later groups larger: in (1)+(2) the two groups get the
    // first digits 1 and 2.
    std::array<position_key, MAX_DEPTH + 1> counters{};
    int depth = 0;
    std::array<std::int32_t, MAX_DEPTH + 2> bracket_kinds{};
    std::array<std::int16_t, MAX_DEPTH + 2> calls{};  // the call-id stack, one entry per open bracket
    int calculus_top = 0;
    std::int16_t current_calculus = NO_CALL;
    std::int16_t next_call_id = 0;
    std::int16_t waiting_call = NO_CALL;  // a function whose bracket opens next

    // Only the first d counters enter the key; deeper ones still hold the numbers of closed
    // groups. With counters 2 and 3, d = 1 gives 2 * 50^10, and d = 2 gives 2 * 50^10 + 3 * 50^9.
    [[nodiscard]] position_key key_at(int d) const {
        position_key k = 0;
        for (int i = 0; i < d && i < POSITION_DIGITS; ++i) {
            k += counters[static_cast<std::size_t>(i)] * DIGIT_WEIGHT[static_cast<std::size_t>(i)];
        }
        return k;
    }

    // Looks at the innermost bracket only: in plain parentheses within a function's argument the
    // result is NO_CALL.
    [[nodiscard]] std::int16_t current_call() const {
        return depth > 0 ? calls[static_cast<std::size_t>(depth - 1)] : NO_CALL;
    }

    expr_node* new_node() {
        if (w.node_count >= NODE_LIMIT) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return nullptr;
        }
        expr_node& n = w.nodes[static_cast<std::size_t>(w.node_count++)];
        // The workspace leaves its storage unset, so the defaults must be written before a caller
        // fills in just some of the fields.
        n = {};
        return &n;
    }

    void operand(const expr_item& item) {
        expr_node* n = new_node();
        if (n == nullptr) {
            return;
        }
        n->source = item.source;
        n->index = item.source == SRC_STATS ? static_cast<std::int16_t>(item.stats_index) : item.index;
        n->value = item.value;
        n->key = key_at(depth);
        n->call_id = current_call();
        n->calculus_id = current_calculus;
    }

    void operator_node(const expr_item& item) {
        const int kind = opcode_kind(item.opcode);
        const bool function = is_function_kind(kind);
        const position_key key = key_at(depth);
        position_key argument_key = key;
        position_key end_key = key;
        if (function && depth < POSITION_DIGITS) {
            // The function's bracket has not opened yet, so its key is worked out ahead: the next
            // group at this depth will be number here + 1, and here + 2 bounds whatever is nested
            // in it. For a top-level function before any bracket, the key is 0, the argument key
            // 50^10 and the end key 2 * 50^10.
            const position_key here = counters[static_cast<std::size_t>(depth)];
            argument_key = key + (here + 1) * DIGIT_WEIGHT[static_cast<std::size_t>(depth)];
            end_key = key + (here + 2) * DIGIT_WEIGHT[static_cast<std::size_t>(depth)];
        }
        std::int16_t call_id = current_call();
        if (function) {
            call_id = next_call_id++;
            waiting_call = call_id;
        }
        if (kind == OPK_EXPR_ARG) {
            // From here on new nodes carry this call's id as their calculus id, the function's own
            // node included, until its first separator or a calculus function nested inside it.
            calculus[static_cast<std::size_t>(calculus_top++)] = {call_id, argument_key};
            current_calculus = call_id;
        }
        if (item.opcode == OP_ARGUMENT_SEPARATOR) {
            if (current_call() == NO_CALL) {
                raise_error(calc, ERR_INVALID_SYNTAX);
                return;
            }
            // The separator after a calculus function's first argument ends
            // the expression that the function evaluates again and again.
            if (calculus_top > 0 && calculus[static_cast<std::size_t>(calculus_top - 1)].argument_key == key) {
                // Comparing keys leaves alone the separators of nested groups, and also the
                // function's later ones, as its frame is gone by then. The separator's own node is
                // made after this, so it already belongs to the enclosing calculus function, if
                // there is one.
                --calculus_top;
                current_calculus =
                    calculus_top > 0 ? calculus[static_cast<std::size_t>(calculus_top - 1)].call_id : NO_CALL;
            }
        }
        expr_node* n = new_node();
        if (n == nullptr) {
            return;
        }
        if (w.binding_count >= BINDING_LIMIT) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return;
        }
        n->is_operator = true;
        n->opcode = item.opcode;
        n->index = item.index;
        n->from_unit = item.from_unit;
        n->to_unit = item.to_unit;
        n->call_id = call_id;
        n->key = key;
        n->end_key = end_key;
        n->calculus_id = current_calculus;
        n->name = item.name;
        operator_binding& b = w.bindings[static_cast<std::size_t>(w.binding_count++)];
        b = {};
        b.node = w.node_count - 1;
        // A function is filed under the group of its arguments, other operators under the group
        // they stand in.
        b.group_key = function ? argument_key : key;
        b.end_key = end_key;
    }

    void open(const expr_item& item, bool after_function) {
        bracket_kinds[static_cast<std::size_t>(depth)] = item.bracket;
        ++depth;
        if (depth > MAX_DEPTH) {
            raise_error(calc, ERR_PARENTHESIS_LEVEL);
            return;
        }
        position_key& c = counters[static_cast<std::size_t>(depth - 1)];
        if (c >= MAX_GROUPS_PER_DEPTH) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return;
        }
        ++c;
        // A bracket that does not directly follow a function hides the enclosing call until it
        // closes.
        calls[static_cast<std::size_t>(depth - 1)] = after_function ? waiting_call : NO_CALL;
    }

    void close(const expr_item& item) {
        if (depth == 0 || bracket_kinds[static_cast<std::size_t>(depth - 1)] != item.bracket) {
            raise_error(calc, ERR_PARENTHESIS_UNBALANCED);
            return;
        }
        --depth;
    }
};

}  // namespace

void build_nodes(calculator& calc, const item_list& items, parse_workspace& w, operation_list& out) {
    unset_array<calculus_frame, NODE_LIMIT> calculus;
    node_builder b{calc, w, calculus};
    for (int i = 0; i < items.count && !error_pending(calc); ++i) {
        const expr_item& item = items.items[static_cast<std::size_t>(i)];
        switch (item.type) {
            case ITEM_NUMBER:
            case ITEM_OPERAND:
                b.operand(item);
                break;
            case ITEM_OPERATOR:
                b.operator_node(item);
                break;
            case ITEM_OPEN: {
                const expr_item* before = i > 0 ? &items.items[static_cast<std::size_t>(i - 1)] : nullptr;
                const bool after_function =
                    before != nullptr && before->type == ITEM_OPERATOR && is_function_kind(opcode_kind(before->opcode));
                b.open(item, after_function);
                break;
            }
            case ITEM_CLOSE:
                b.close(item);
                break;
        }
    }
    if (error_pending(calc)) {
        return;
    }
    if (b.depth != 0) {
        raise_error(calc, ERR_PARENTHESIS_UNBALANCED);
    } else if (w.node_count == 0) {
        // Brackets leave no nodes, so an expression such as () ends up here as well as an empty
        // one.
        raise_error(calc, ERR_INVALID_SYNTAX);
    }
    // Ids start at 0, so without functions this gives -1, which is NO_CALL, and the evaluator's
    // loops over the call ids do nothing.
    out.highest_call_id = static_cast<std::int16_t>(b.next_call_id - 1);
}

}  // namespace vexlor
