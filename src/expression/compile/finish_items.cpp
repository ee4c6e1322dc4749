/*
 * Edits the compiled item list in place so that call brackets, list commas and products which the
 * keys leave implied become explicit items. Each pass walks the same list from left to right, and
 * the two that add items do so through insert_item, which keeps the size limit. The brackets of
 * functions have to go in first, because the later passes rely on them: one to tell which group a
 * comma belongs to, the other to see where a factor begins or ends. A pending error stops the
 * remaining passes.
 */
#include "expression/compile/finish_items.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

// dispatch.cpp repeats these two numbers and computes both as a plain product, so a change has to
// be made in both places.
constexpr std::int32_t OP_MULTIPLY_IMPLICIT = 1;
constexpr std::int32_t OP_MULTIPLY_BEFORE_FUNCTION = 2;
constexpr std::int32_t OP_LIST_FIRST_SEPARATOR = 253;  // the last of the braces to run
constexpr std::int32_t OP_LIST_SEPARATOR = 254;
constexpr std::int32_t OP_LIST_SINGLE = 255;  // "," directly after "{"

int kind_of(const expr_item& item) { return item.type == ITEM_OPERATOR ? opcode_kind(item.opcode) : -1; }

// Tests a range of kinds, so the enumerators between the two bounds must all be functions; a new
// kind placed among them would get call brackets too.
bool is_function(const expr_item& item) {
    const int k = kind_of(item);
    return k >= OPK_MULTI_ARG && k <= OPK_CUSTOM_NO_ARG;
}

// Needs `at` between 0 and the count. A full list is left as it was. `item` must not refer into
// the list, since the shift would change it before it is stored.
bool insert_item(calculator& calc, item_list& list, int at, const expr_item& item) {
    if (list.count >= FINISHED_ITEM_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return false;
    }
    // Moves the tail from the back; going forwards would copy one item over all those behind it.
    for (int i = list.count; i > at; --i) {
        list.items[static_cast<std::size_t>(i)] = list.items[static_cast<std::size_t>(i - 1)];
    }
    list.items[static_cast<std::size_t>(at)] = item;
    ++list.count;
    return true;
}

expr_item bracket_item(item_type type) {
    expr_item b;
    b.type = type;
    b.bracket = BRACKET_ROUND;
    return b;
}

// A function key followed by 3 and ")" becomes function, "(", 3, ")". The walk then reaches the
// new "(", which is no function, so nothing is bracketed twice in one run.
void insert_call_brackets(calculator& calc, item_list& list) {
    for (int i = 0; i < list.count && !error_pending(calc); ++i) {
        const expr_item& item = list.items[static_cast<std::size_t>(i)];
        if (item.type == ITEM_NUMBER && i + 1 < list.count &&
            list.items[static_cast<std::size_t>(i + 1)].type == ITEM_NUMBER) {
            raise_error(calc, ERR_INVALID_SYNTAX);
            return;
        }
        if (!is_function(item)) {
            continue;
        }
        const int kind = kind_of(item);
        if (!insert_item(calc, list, i + 1, bracket_item(ITEM_OPEN))) {
            return;
        }
        // The fixed offsets hold because "(" already stands at i + 1: the 0 goes to i + 2 and ")"
        // to i + 3.
        if (kind == OPK_NO_ARG || kind == OPK_CUSTOM_NO_ARG) {
            expr_item zero;
            zero.type = ITEM_OPERAND;
            zero.source = SRC_LITERAL;
            if (!insert_item(calc, list, i + 2, zero) || !insert_item(calc, list, i + 3, bracket_item(ITEM_CLOSE))) {
                return;
            }
        }
    }
}

// Keeps a stack of the brackets open at each item, so that a comma is judged by its innermost
// group. In {f(1,2),3}, with f a function, the first comma sees the round bracket and stays an
// argument separator, while the second sees the brace and becomes 253. The stack cannot overflow,
// as each entry stands for an item of the list.
void mark_list_separators(item_list& list) {
    struct open_bracket {
        bool is_list = false;
        bool separator_seen = false;
    };
    std::array<open_bracket, FINISHED_ITEM_LIMIT> stack{};
    int top = 0;
    for (int i = 0; i < list.count; ++i) {
        expr_item& item = list.items[static_cast<std::size_t>(i)];
        if (item.type == ITEM_OPEN) {
            stack[static_cast<std::size_t>(top++)] = {item.bracket == BRACKET_BRACE, false};
        } else if (item.type == ITEM_CLOSE) {
            // A ")" without a partner must not take top below zero.
            if (top > 0) {
                --top;
            }
        } else if (item.type == ITEM_OPERATOR && item.opcode == OP_ARGUMENT_SEPARATOR && top > 0) {
            open_bracket& b = stack[static_cast<std::size_t>(top - 1)];
            if (!b.is_list) {
                continue;
            }
            // Index i - 1 exists here: a non-empty stack means that a bracket was opened earlier
            // in the list.
            const expr_item& before = list.items[static_cast<std::size_t>(i - 1)];
            if (!b.separator_seen && before.type == ITEM_OPEN) {
                item.opcode = OP_LIST_SINGLE;
                b.is_list = false;
            } else if (!b.separator_seen) {
                item.opcode = OP_LIST_FIRST_SEPARATOR;
                b.separator_seen = true;
            } else {
                item.opcode = OP_LIST_SEPARATOR;
            }
        }
    }
}

// L may be followed by an implicit multiplication ...
bool ends_a_factor(const expr_item& item) {
    return item.type == ITEM_NUMBER || item.type == ITEM_OPERAND || item.type == ITEM_CLOSE ||
           kind_of(item) == OPK_POSTFIX;
}

// ... when R starts one.
bool starts_a_factor(const expr_item& item) {
    const int k = kind_of(item);
    return item.type == ITEM_NUMBER || item.type == ITEM_OPERAND || item.type == ITEM_OPEN || k == OPK_PREFIX ||
           is_function(item);
}

// A function item does not end a factor, so no product comes between it and its own "(".
void insert_implicit_multiplications(calculator& calc, item_list& list) {
    for (int i = 0; i + 1 < list.count && !error_pending(calc); ++i) {
        const expr_item& l = list.items[static_cast<std::size_t>(i)];
        const expr_item& r = list.items[static_cast<std::size_t>(i + 1)];
        if (!ends_a_factor(l) || !starts_a_factor(r) || (l.type == ITEM_NUMBER && r.type == ITEM_NUMBER)) {
            continue;
        }
        expr_item times;
        times.type = ITEM_OPERATOR;
        // The opcode is chosen before the insertion, because afterwards `r` refers to the slot
        // that holds the new operator.
        times.opcode =
            (kind_of(r) == OPK_PREFIX || is_function(r)) ? OP_MULTIPLY_BEFORE_FUNCTION : OP_MULTIPLY_IMPLICIT;
        if (insert_item(calc, list, i + 1, times)) {
            // Steps over the new operator, so the old right item is the next left one: 2 π x
            // becomes 2 × π × x.
            ++i;
        }
    }
}

}  // namespace

void finish_item_list(calculator& calc, item_list& items) {
    insert_call_brackets(calc, items);
    if (!error_pending(calc)) {
        mark_list_separators(items);
    }
    if (!error_pending(calc)) {
        insert_implicit_multiplications(calc, items);
    }
}

}  // namespace vexlor
