// The text form of key codes, and the names of custom function calls and
// unit conversions that the text and the pictures of a key share.

#include "expression/tables/key_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "common/charset.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_table.h"

namespace vexlor {

namespace {

constexpr std::int32_t OPCODE_ARGUMENT_SEPARATOR = 252;

// Builds a bounded text without a platform: every text built here is shorter
// than its buffer (constant names, a 24-character custom name, two
// 24-character unit names), and anything longer would be cut, never spilt.
template <std::size_t N>
struct text_writer {
    bounded_text<N>& out;
    // Characters written so far, never more than capacity. It starts at 0, so a new writer
    // overwrites its buffer from the front.
    std::size_t size = 0;

    void put(std::string_view s) {
        // Once the buffer is full this is 0, and further pieces are dropped without any signal to
        // the caller.
        const std::size_t n = std::min(s.size(), bounded_text<N>::capacity - size);
        std::copy_n(s.begin(), n, out.chars.begin() + static_cast<std::ptrdiff_t>(size));
        size += n;
        // Terminating after each piece keeps the text complete between calls; the next piece
        // overwrites this zero.
        out.chars[size] = '\0';
    }
    void put(char c) { put(std::string_view(&c, 1)); }
};

template <std::size_t N>
bounded_text<N> text_of_view(std::string_view s) {
    bounded_text<N> t;
    text_writer<N>{t}.put(s);
    return t;
}

// Needs the whole key sequence and not just the opcode, because a custom function's name is
// spelled by the keys after the call key.
short_text operator_text(std::span<const key_code> keys, std::size_t position, std::int32_t opcode,
                         const key_text_context& ctx) {
    const operator_entry& row = operator_row(opcode);
    short_text text;
    text_writer<short_text::capacity + 1> w{text};
    if (opcode == OPCODE_ARGUMENT_SEPARATOR && ctx.mark == COMMA_POINT) {
        w.put('.');
    } else if (row.kind == OPK_CUSTOM || row.kind == OPK_CUSTOM_NO_ARG) {
        w.put(custom_name_at(keys, position).view());
        // A call with arguments gets only its opening bracket here, while a call without arguments
        // gets both.
        w.put(row.kind == OPK_CUSTOM ? "(" : "()");
    } else {
        w.put(row.display_text);
    }
    return text;
}

// Brackets and the operands of fixed text; nothing for the hidden
// parentheses and for the memory keys (handled by name).
std::string_view item_text(key_code code) {
    // Chosen by code and not by token name, since the token names of these keys are picture names
    // such as "start_paren".
    switch (code) {
        case KEY_START_PAREN:
            return "(";
        case KEY_END_PAREN:
            return ")";
        case KEY_START_BRACK_1:
            return "[";
        case KEY_END_BRACK_1:
            return "]";
        case KEY_START_BRACK_2:
            return "{";
        case KEY_END_BRACK_2:
            return "}";
        case KEY_ANS:
            return "(Ans)";
        case KEY_M_ANS:
            return "(M_Ans)";
        case KEY_L_ANS:
            return "(L_Ans)";
        case KEY_PI:
            return "(pi)";
        case KEY_E_CONSTANT:
            return "(e)";
        case KEY_RAND_NUM:
            return "(Rand)";
        case KEY_IMAGINARY:
            return "(i)";
        default:
            return {};
    }
}

}  // namespace

custom_function_name custom_name_at(std::span<const key_code> keys, std::size_t call_position) {
    custom_function_name name;
    text_writer<CUSTOM_NAME_LIMIT + 1> w{name};
    // Begins after the call key and ends at the first key that is not a name character. Characters
    // past the limit are still walked over, but the writer drops them.
    for (std::size_t i = call_position + 1; i < keys.size() && is_name_char_key(keys[i]); ++i) {
        const int c = keys[i] - KEY_NAME_CHAR;
        // A code above 255 is skipped without ending the name: the keys 181, 5065, 5300, 5066
        // spell "AB".
        if (c <= 255) {
            w.put(static_cast<char>(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

short_text conversion_name(int from, int to, std::span<const std::string_view> unit_names) {
    // An unknown unit gives an empty part and the arrow is still written, so with no unit names at
    // all the result is the arrow alone.
    const auto unit = [&](int u) {
        if (u < 0 || static_cast<std::size_t>(u) >= unit_names.size()) {
            return std::string_view{};
        }
        const std::string_view n = unit_names[static_cast<std::size_t>(u)];
        return n.substr(0, std::min<std::size_t>(n.size(), CUSTOM_NAME_LIMIT));
    };
    short_text name;
    text_writer<short_text::capacity + 1> w{name};
    w.put(unit(from));
    w.put(static_cast<char>(CHAR_RIGHT_ARROW));
    w.put(unit(to));
    return name;
}

// Decodes the key, then chooses the text by token class. Only operators look at later keys; every
// other class depends on this key and the context.
short_text key_text(std::span<const key_code> keys, std::size_t position, const key_text_context& ctx) {
    if (position >= keys.size()) {
        return {};
    }
    const key_code code = keys[position];
    const token_info t = decode_key_code(code);
    short_text text;
    text_writer<short_text::capacity + 1> w{text};
    switch (t.kind) {
        case TOK_CHAR:
            w.put(t.name.view() == "." && ctx.mark == COMMA_POINT ? std::string_view(",") : t.name.view());
            break;
        case TOK_OPERATOR:
            return operator_text(keys, position, t.opcode, ctx);
        case TOK_ITEM:
            // Memory keys share TOK_ITEM with brackets and constants and are told apart only by
            // the names "m" and "save_m". Those strings must match the ones set in
            // decode_key_code. Key 912, for example, is written " > C".
            if (t.name.view() == "m") {
                w.put(memory_name(t.index));
            } else if (t.name.view() == "save_m") {
                w.put(" > ");
                w.put(memory_name(t.index));
            } else {
                w.put(item_text(code));
            }
            break;
        case TOK_STATS:
            w.put(stats_text(t.stats_index));
            break;
        case TOK_CONVERSION: {
            short_text name = conversion_name(t.from_unit, t.to_unit, ctx.unit_names);
            // conversion_name uses the arrow character, which this text form replaces with ">".
            // The replacement covers the whole buffer, so an arrow inside a unit name would change
            // too.
            std::replace(name.chars.begin(), name.chars.end(), static_cast<char>(CHAR_RIGHT_ARROW), '>');
            return name;
        }
        case TOK_RECALL_SETTING:
            // A stored function is written by its name alone, a setup
            // variable in parentheses.
            if (t.index >= STORED_FUNCTION_FIRST) {
                // The function names already carry their own brackets, so key 1600 gives "f1(x)"
                // while key 1400 gives "(angleMode)".
                w.put(t.name.view());
            } else {
                w.put('(');
                w.put(t.name.view());
                w.put(')');
            }
            break;
        case TOK_STORE_SETTING:
            w.put(" > ");
            w.put(t.name.view());
            break;
        case TOK_UNKNOWN:
            // Name characters write nothing because the call key before them has already written
            // the whole name. Writing the keys 182 and 5065 one after the other therefore gives
            // "A()" once.
            break;
    }
    return text;
}

short_text key_text(key_code code, const key_text_context& ctx) {
    // A sequence of one key lets both overloads share the same code; a call key finds nothing
    // after itself and gives just its brackets.
    const key_code single[1] = {code};
    return key_text(std::span<const key_code>(single), 0, ctx);
}

}  // namespace vexlor
