// Compiling ordinary keys: digits build numbers, every other key becomes an
// operand, an operator or a bracket item.

#include "expression/compile/compiler.h"

#include <cstddef>
#include <string_view>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler_internal.h"
#include "expression/compile/key_meaning.h"
#include "expression/compile/number_reading.h"
#include "expression/tables/key_text.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

constexpr int OP_NEG = 16;
constexpr int OP_STORE_MEMORY = 38;
constexpr int OP_STORE_SETTING = 39;
constexpr int OP_CONVERSION = 40;
constexpr int OP_FUNC1 = 142;
constexpr int OP_FUNC2 = 143;

constexpr double E_VALUE = 2.718281828459045;
constexpr double PI_VALUE = 3.141592653589793;

// This setting changes only the text shown, not the compiled items: the decimal point appears as a
// comma and the argument separator as a point.
bool comma_mark(const calculator& calc) { return calc.settings.mark == COMMA_POINT; }

short_text text_from(calculator& calc, std::string_view s) {
    short_text t;
    t.assign(calc.system(), s);
    return t;
}

expr_item operand_item(operand_source source) {
    expr_item it;
    it.type = ITEM_OPERAND;
    it.source = source;
    return it;
}

expr_item operator_item(int opcode) {
    expr_item it;
    it.type = ITEM_OPERATOR;
    it.opcode = opcode;
    return it;
}

expr_item bracket_item(item_type type, std::int32_t kind) {
    expr_item it;
    it.type = type;
    it.bracket = kind;
    return it;
}

// Keeps the argument keys of the Func1 call at `position` (after its name
// keys, up to its closing bracket) in the compiler's call texts; returns
// their offset, or NO_CALL_KEYS when they do not fit.
std::int16_t keep_call_keys(calculator& calc, std::span<const key_code> keys, int position) {
    // `position` is the Func1 key itself, so the name starts one key later.
    std::size_t start = static_cast<std::size_t>(position) + 1;
    while (start < keys.size() && is_name_key(keys[start])) {
        ++start;
    }
    int depth = 0;
    std::size_t end = start;
    for (; end < keys.size(); ++end) {
        const int k = keys[end];
        if (opens_key_group(k)) {
            ++depth;
        } else if (closes_key_group(k) && depth-- == 0) {
            // The decrement is part of the test: a closing key at depth 0 belongs to the call
            // itself and ends the search, any other one closes an inner group. With a ( b ) c )
            // the depth goes to 1, back to 0, and the last bracket stops the loop. That bracket is
            // not kept. Without one, everything up to the end of the keys is taken.
            break;
        }
    }
    call_key_text& pool = calc.expression.compiler.call_keys;
    const std::size_t length = end - start;
    if (pool.count + 1 + static_cast<int>(length) > CALL_KEY_ROOM) {
        // Leaves the pool untouched and raises no error; the call's item is still added, with this
        // mark in place of an offset.
        return NO_CALL_KEYS;
    }
    const auto offset = static_cast<std::int16_t>(pool.count);
    // The length goes in front of the keys so that the offset alone is enough to find them. With
    // 10 entries in use and 3 keys to keep, entry 10 holds 3, entries 11 to 13 hold the keys, the
    // count becomes 14 and 10 is returned.
    pool.keys[static_cast<std::size_t>(pool.count++)] = static_cast<std::uint16_t>(length);
    for (std::size_t j = start; j < end; ++j) {
        pool.keys[static_cast<std::size_t>(pool.count++)] = keys[j];
    }
    return offset;
}

// Func1/Func2: the name keys that follow spell the custom function's name.
short_text compile_custom_call(calculator& calc, int opcode, std::span<const key_code> keys, int position) {
    expr_item it = operator_item(opcode);
    it.name = custom_name_at(keys, static_cast<std::size_t>(position));
    // Only Func1 takes an argument, so only its item carries an offset into the kept keys; Func2
    // is shown with an empty pair of brackets.
    if (opcode == OP_FUNC1) {
        it.index = keep_call_keys(calc, keys, position);
    }
    add_item(calc, it);
    short_text text = text_from(calc, it.name.view());
    text.append(calc.system(), opcode == OP_FUNC1 ? "(" : "()");
    return text;
}

// Adds the operator's item and returns the text to show for it. The two are independent: the item
// is the same whatever the decimal mark.
short_text compile_operator(calculator& calc, std::int32_t opcode, std::span<const key_code> keys, int position) {
    if (opcode == OP_FUNC1 || opcode == OP_FUNC2) {
        return compile_custom_call(calc, opcode, keys, position);
    }
    add_item(calc, operator_item(opcode));
    // With a decimal comma, a separator shown as a comma would look like part of a number.
    if (opcode == OP_ARGUMENT_SEPARATOR && comma_mark(calc)) {
        return text_from(calc, ".");
    }
    return text_from(calc, opcode_display_text(opcode));
}

// A number character starts a number.
void start_number(calculator& calc, std::string_view character) {
    // Nothing is added to the items yet; the number becomes one item when finish_number runs.
    calc.expression.compiler.number_in_progress = true;
    calc.expression.compiler.number_text.assign(calc.system(), character);
}

// Whether the key went into the number being typed (or was refused there
// with an error).
bool extends_number(calculator& calc, token_class kind, std::int32_t opcode, std::string_view name) {
    // True means the key is used up, also when it was refused, so the caller must not compile it
    // again. A neg key with no number in progress is not taken here and becomes an operator item.
    compiler_state& c = calc.expression.compiler;
    const bool minus_in_number = kind == TOK_OPERATOR && opcode == OP_NEG && c.number_in_progress;
    if (!c.number_in_progress || (kind != TOK_CHAR && !minus_in_number)) {
        return false;
    }
    // A neg key inside a number is its minus sign: 1 e neg 5 is 1e-5.
    if (c.number_text.view().size() + 1 >= c.number_text.chars.size()) {
        // Reached when one more character would fill the buffer's last place, so a number holds at
        // most one character less than the buffer's size. The refused key does not change the
        // text.
        raise_error(calc, ERR_MEMORY_LIMIT);
        return true;
    }
    c.number_text.append(calc.system(), minus_in_number ? std::string_view("-") : name);
    return true;
}

// Compiles the keys that stand for an item of their own. The caller has already finished a number
// in progress, so the item lands behind that number.
short_text compile_item_key(calculator& calc, int key, const token_info& t) {
    switch (key) {
        case KEY_START_PAREN:
        // Hidden brackets group exactly like the visible ones but show no text.
        case KEY_START_PAREN_HIDDEN:
            add_item(calc, bracket_item(ITEM_OPEN, BRACKET_ROUND));
            return text_from(calc, key == KEY_START_PAREN ? "(" : "");
        case KEY_END_PAREN:
        case KEY_END_PAREN_HIDDEN:
            add_item(calc, bracket_item(ITEM_CLOSE, BRACKET_ROUND));
            return text_from(calc, key == KEY_END_PAREN ? ")" : "");
        case KEY_START_BRACK_1:
            add_item(calc, bracket_item(ITEM_OPEN, BRACKET_SQUARE));
            return text_from(calc, "[");
        case KEY_END_BRACK_1:
            add_item(calc, bracket_item(ITEM_CLOSE, BRACKET_SQUARE));
            return text_from(calc, "]");
        case KEY_START_BRACK_2:
            add_item(calc, bracket_item(ITEM_OPEN, BRACKET_BRACE));
            return text_from(calc, "{");
        case KEY_END_BRACK_2:
            add_item(calc, bracket_item(ITEM_CLOSE, BRACKET_BRACE));
            return text_from(calc, "}");
        case KEY_E_CONSTANT: {
            expr_item it = operand_item(SRC_LITERAL);
            it.value = E_VALUE;
            add_item(calc, it);
            return text_from(calc, "(e)");
        }
        case KEY_PI: {
            expr_item it = operand_item(SRC_LITERAL);
            it.value = PI_VALUE;
            add_item(calc, it);
            return text_from(calc, "(pi)");
        }
        case KEY_ANS:
            add_item(calc, operand_item(SRC_ANS));
            return text_from(calc, "(Ans)");
        case KEY_M_ANS:
            add_item(calc, operand_item(SRC_MATRIX_ANS));
            return text_from(calc, "(M_Ans)");
        case KEY_L_ANS:
            add_item(calc, operand_item(SRC_LIST_ANS));
            return text_from(calc, "(L_Ans)");
        case KEY_RAND_NUM:
            add_item(calc, operand_item(SRC_RANDOM));
            return text_from(calc, "(Rand)");
        case KEY_IMAGINARY:
            add_item(calc, operand_item(SRC_IMAGINARY));
            return text_from(calc, "(i)");
        default:
            break;
    }
    // Storing has no case in the switch: it is told apart by the decoded name, and the index says
    // which memory is meant.
    if (t.name.view() == "save_m") {
        expr_item it = operator_item(OP_STORE_MEMORY);
        it.index = static_cast<std::int16_t>(t.index);
        add_item(calc, it);
        short_text text = text_from(calc, " > ");
        text.append(calc.system(), memory_name(t.index));
        return text;
    }
    // A memory recall.
    expr_item it = operand_item(SRC_MEMORY);
    // Whatever item key was not handled above ends up here and is read as a recall of the memory
    // with its index.
    it.index = static_cast<std::int16_t>(t.index);
    add_item(calc, it);
    return text_from(calc, memory_name(t.index));
}

short_text compile_token(calculator& calc, int key, const token_info& t, std::span<const key_code> keys, int position) {
    switch (t.kind) {
        case TOK_CHAR:
            start_number(calc, t.name.view());
            // No text yet: the digits are shown together once the number is finished.
            return {};
        case TOK_OPERATOR:
            return compile_operator(calc, t.opcode, keys, position);
        case TOK_ITEM:
            return compile_item_key(calc, key, t);
        case TOK_STATS: {
            expr_item it = operand_item(SRC_STATS);
            it.stats_index = t.stats_index;
            add_item(calc, it);
            return text_from(calc, get_stats_string(calc, t.stats_index));
        }
        case TOK_CONVERSION: {
            expr_item it = operator_item(OP_CONVERSION);
            it.from_unit = static_cast<std::uint8_t>(t.from_unit);
            it.to_unit = static_cast<std::uint8_t>(t.to_unit);
            add_item(calc, it);
            short_text text = conversion_name(t.from_unit, t.to_unit, {});
            // The cast is needed because plain char may be signed, and code 128 would then compare
            // as -128 and not be found.
            for (char& c : text.chars) {
                if (static_cast<unsigned char>(c) == 128) {
                    c = '>';
                }
            }
            return text;
        }
        case TOK_RECALL_SETTING: {
            expr_item it = operand_item(SRC_SETTING);
            it.index = static_cast<std::int16_t>(t.index);
            add_item(calc, it);
            short_text text = text_from(calc, "(");
            text.append(calc.system(), t.name.view());
            text.append(calc.system(), ")");
            return text;
        }
        case TOK_STORE_SETTING: {
            expr_item it = operator_item(OP_STORE_SETTING);
            it.index = static_cast<std::int16_t>(t.index);
            add_item(calc, it);
            short_text text = text_from(calc, " > ");
            text.append(calc.system(), t.name.view());
            return text;
        }
        // An unknown key adds no item, shows no text and raises no error.
        case TOK_UNKNOWN:
            break;
    }
    return {};
}

}  // namespace

// Every item goes through this limit check. A full list raises the error and drops the item;
// callers do not test for it and still return their text, so a loop over keys has to look at the
// pending error, as compile_keys does.
void add_item(calculator& calc, const expr_item& item) {
    item_list& list = calc.expression.compiler.items;
    if (list.count >= ITEM_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return;
    }
    list.items[static_cast<std::size_t>(list.count++)] = item;
}

// Turns the collected characters into one number item and returns their text. Calling it with no
// number in progress does nothing, so it can be called before any other key.
short_text finish_number(calculator& calc) {
    compiler_state& c = calc.expression.compiler;
    if (!c.number_in_progress) {
        return {};
    }
    expr_item it;
    it.type = ITEM_NUMBER;
    it.source = SRC_LITERAL;
    // The value is read from the stored text, which keeps its point. Only the copy made for
    // display gets the comma: 3.5 is compiled as 3.5 and shown as 3,5.
    it.value = read_number_text(calc, c.number_text.view());
    add_item(calc, it);
    short_text text = c.number_text;
    if (comma_mark(calc)) {
        for (char& ch : text.chars) {
            if (ch == '.') {
                ch = ',';
            }
        }
    }
    c.number_text.clear();
    c.number_in_progress = false;
    return text;
}

short_text compile_ordinary_key(calculator& calc, int key, std::span<const key_code> keys, int position) {
    // The end mark has no meaning of its own; it only completes a number still being typed.
    if (key == END_OF_KEYS) {
        return finish_number(calc);
    }
    // The number characters and the operator keys without a whole decoding.
    if (const quick_key q = quick_key_meaning(static_cast<key_code>(key)); q.kind != TOK_UNKNOWN) {
        if (extends_number(calc, q.kind, q.opcode, q.name)) {
            return {};
        }
        // The number must be finished before the operator is compiled, so that its item comes
        // first. For the keys 1, 2, +, 3 the digits return no text, the + adds the item 12 and
        // then the operator and returns the text of both, and the 3 waits for the next key or the
        // end mark.
        short_text text = finish_number(calc);
        if (q.kind == TOK_CHAR) {
            start_number(calc, q.name);
        } else {
            text.append(calc.system(), compile_operator(calc, q.opcode, keys, position).view());
        }
        return text;
    }
    const token_info t = decode_key_code(static_cast<key_code>(key));
    if (extends_number(calc, t.kind, t.opcode, t.name.view())) {
        return {};
    }
    // Same order as above for the keys that needed the full decoding: first the pending number,
    // then the key's own item and text.
    short_text text = finish_number(calc);
    const short_text own = compile_token(calc, key, t, keys, position);
    text.append(calc.system(), own.view());
    return text;
}

// Setting the counts to 0 is enough, as entries beyond them are not read as current. Items and
// kept call keys are emptied together because a Func1 item holds an offset into those keys.
void reset_compiler(calculator& calc) {
    compiler_state& c = calc.expression.compiler;
    c.items.count = 0;
    c.number_text.clear();
    c.number_in_progress = false;
    c.expansion_depth = 0;
    c.call_keys.count = 0;
}

short_text compile_key(calculator& calc, int key, std::span<const key_code> keys, int position, bool text_mode) {
    compiler_state& c = calc.expression.compiler;
    // The first key brings the whole sequence with it, and a copy is kept in the compiler, so
    // compiling has to begin at position 0. The end mark is excepted because for an empty sequence
    // it also comes at position 0.
    if (key != END_OF_KEYS && position == 0) {
        if (keys.size() > c.keys.size()) {
            raise_error(calc, ERR_MEMORY_LIMIT);
            return {};
        }
        std::copy(keys.begin(), keys.end(), c.keys.begin());
        c.key_count = static_cast<int>(keys.size());
    }
    // Only the function keys make use of `text_mode`.
    if (!is_function_key(key)) {
        return compile_ordinary_key(calc, key, keys, position);
    }
    return compile_function_key(calc, key, keys, position, text_mode);
}

void compile_keys(calculator& calc, std::span<const key_code> keys) {
    reset_compiler(calc);
    // Stops before the next key once an error is pending, so the items may then be incomplete.
    for (std::size_t i = 0; i < keys.size() && !error_pending(calc); ++i) {
        compile_key(calc, keys[i], keys, static_cast<int>(i), false);
    }
    if (!error_pending(calc)) {
        // Without this last call a number at the end would be lost: the keys 1 and 2 alone would
        // leave 12 in the number text and no item in the list.
        compile_key(calc, END_OF_KEYS, keys, static_cast<int>(keys.size()), false);
    }
}

}  // namespace vexlor
