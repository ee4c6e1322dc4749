// The stored-function keys: a recall (1600-1649) compiles the function's
// definition in place, between hidden parentheses; a store (1650-1699) makes
// the expression before it the function's definition and adds no item.

#include <cstddef>
#include <string_view>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler.h"
#include "expression/compile/compiler_internal.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

constexpr int RECALL_BASE = 1600;
constexpr int STORE_BASE = 1650;
constexpr int STORE_OFFSET = 50;
constexpr int LAST_FUNCTION_KEY = 1626;  // after mapping a store onto its recall key
constexpr int FIRST_PROGRAM_FUNCTION = 1618;
constexpr int FUNCTION_INDEX_BASE = 1500;  // recall key - 1500 = function index 100-126
constexpr int MAX_STORE_POSITION = 99;

// The definition a recall key (1600-1626) names, or nullptr.
stored_function* function_of(calculator& calc, int recall_key) {
    if (recall_key < RECALL_BASE || recall_key > LAST_FUNCTION_KEY) {
        return nullptr;
    }
    if (recall_key >= FIRST_PROGRAM_FUNCTION) {
        return &calc.functions.program[static_cast<std::size_t>(recall_key - FIRST_PROGRAM_FUNCTION)];
    }
    // 1600-1605 function plots, 1606-1611 polar, 1612-1617 parametric: the
    // plot function store numbers them 6 * type + slot, the same order.
    return &calc.functions.plot[static_cast<std::size_t>(recall_key - RECALL_BASE)];
}

// Where the expression that a store at `position` takes begins: just after
// the bracket or function key that is still open there, or after a "," at
// the same depth, else at the first key. Name keys of a custom-function
// call at the start are skipped.
int store_start(std::span<const key_code> keys, int position) {
    int depth = 0;
    int start = 0;
    for (int j = position - 1; j >= 0; --j) {
        const int k = keys[static_cast<std::size_t>(j)];
        if (closes_key_group(k)) {
            ++depth;
        } else if (opens_key_group(k)) {
            if (--depth < 0) {
                start = j + 1;
                break;
            }
        } else if (depth == 0 && is_separator_key(k)) {
            start = j + 1;
            break;
        }
    }
    while (start < position && is_name_key(keys[static_cast<std::size_t>(start)])) {
        ++start;
    }
    return start;
}

void store_function(calculator& calc, int key, std::span<const key_code> keys, int position, stored_function& f) {
    if (position == 0) {
        raise_error(calc, ERR_INVALID_SYNTAX);
        return;
    }
    if (position > MAX_STORE_POSITION) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return;
    }
    for (int j = 0; j < position; ++j) {
        if (keys[static_cast<std::size_t>(j)] + STORE_OFFSET == key) {
            raise_error(calc, ERR_CANT_NEST_FUNCTION_VAR);
            return;
        }
    }
    const int start = store_start(keys, position);
    if (start >= position) {
        raise_error(calc, ERR_INVALID_SYNTAX);  // nothing to store
        return;
    }
    f.count = 0;
    for (int j = start; j < position; ++j) {
        f.keys[static_cast<std::size_t>(f.count++)] = keys[static_cast<std::size_t>(j)];
    }
}

void expand_function(calculator& calc, const stored_function& f) {
    compiler_state& c = calc.expression.compiler;
    if (!f.defined()) {
        raise_error(calc, ERR_UNDEFINED_FUNCTION_VAR);
        return;
    }
    if (c.expansion_depth >= FUNCTION_EXPANSION_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);  // functions that recall each other
        return;
    }
    ++c.expansion_depth;
    const std::span<const key_code> body(f.keys.data(), static_cast<std::size_t>(f.count));
    compile_ordinary_key(calc, KEY_START_PAREN_HIDDEN, body, 0);
    for (std::size_t j = 0; j < body.size() && !error_pending(calc); ++j) {
        const int k = body[j];
        if (is_function_key(k)) {
            compile_function_key(calc, k, body, static_cast<int>(j), false);
        } else {
            compile_ordinary_key(calc, k, body, static_cast<int>(j));
        }
    }
    if (!error_pending(calc)) {
        compile_ordinary_key(calc, KEY_END_PAREN_HIDDEN, body, static_cast<int>(body.size()));
    }
    --c.expansion_depth;
}

}  // namespace

bool opens_key_group(int key) {
    if (key == KEY_START_PAREN || key == KEY_START_BRACK_2 || key == KEY_START_PAREN_HIDDEN) {
        return true;
    }
    const token_info t = decode_key_code(static_cast<key_code>(key));
    if (t.kind != TOK_OPERATOR) {
        return false;
    }
    const int kind = opcode_kind(t.opcode);
    return kind == OPK_MULTI_ARG || kind == OPK_ONE_ARG || kind == OPK_EXPR_ARG || kind == OPK_CUSTOM;
}

bool closes_key_group(int key) { return key == KEY_END_PAREN || key == KEY_END_BRACK_2 || key == KEY_END_PAREN_HIDDEN; }

bool is_separator_key(int key) {
    const token_info t = decode_key_code(static_cast<key_code>(key));
    return t.kind == TOK_OPERATOR && t.opcode == OP_ARGUMENT_SEPARATOR;
}

short_text compile_function_key(calculator& calc, int key, std::span<const key_code> keys, int position,
                                bool text_mode) {
    short_text text = finish_number(calc);
    const bool store = key >= STORE_BASE;
    const int recall_key = store ? key - STORE_OFFSET : key;
    stored_function* f = function_of(calc, recall_key);
    if (f == nullptr) {
        // 1627-1649 and 1677-1699 name no stored function.
        raise_error(calc, ERR_INVALID_SYNTAX);
        return text;
    }
    if (store) {
        text.append(calc.system(), " > ");
    }
    text.append(calc.system(), stored_function_name(recall_key - FUNCTION_INDEX_BASE));
    if (text_mode || error_pending(calc)) {
        return text;
    }
    if (store) {
        store_function(calc, key, keys, position, *f);
    } else {
        expand_function(calc, *f);
    }
    return text;
}

}  // namespace vexlor
