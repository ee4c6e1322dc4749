/*
 * Builds the one-line text of a statement from its code, operands, label and text. The keyword
 * comes from the statement table, and the switch adds the parts that the kind uses. Operand
 * numbers are offset differently from kind to kind, and the offsets here have to agree with those
 * the interpreter uses, or the list would name other variables than the run touches. An "end" is
 * the one kind that needs the rest of the program, since its text names the block it closes.
 */
#include "program/format/statement_display.h"

#include <array>

#include "expression/tables/names.h"
#include "program/format/statement_table.h"

namespace vexlor {

namespace {

// Indexed by the stored compare value, so the order of the entries is part of the format.
constexpr std::array<std::string_view, 6> COMPARE_TEXTS = {"=", "<>", "<", ">", ">=", "<="};
constexpr int LABEL_VARIABLE_BASE = 10;  // label n is named as variable n + 10

std::string name_of(int variable) { return std::string(memory_name(variable)); }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The block statement an "end" closes, scanning backwards with nesting.
int block_of_end(const program_record& p, int end) {
    // For "if, loop, end, end" and the last "end", the inner "end" raises the depth to 1, "loop"
    // brings it back to 0, and "if" is the match.
    int depth = 0;
    for (int i = end - 1; i >= 0; --i) {
        const int code = p.statements[static_cast<std::size_t>(i)].code;
        if (code == ST_END) {
            ++depth;
        } else if (code == ST_IF || code == ST_WHILE || code == ST_LOOP) {
            if (depth == 0) {
                return i;
            }
            --depth;
        }
    }
    return -1;
}

std::string condition_text(const program_statement& s, std::string_view keyword) {
    std::string t(keyword);
    t += " (";
    // Left side: 0 is Ans and n is variable n - 1. The right side below has one more special
    // value: 0 is the number 0, 1 is Ans and n is variable n - 2. So operands 3 and 5 name
    // variables 2 and 3.
    t += s.operand_a == 0 ? std::string("Ans") : name_of(s.operand_a - 1);
    t += ' ';
    // A compare value outside the table shows as "?"; the interpreter treats a comparison it does
    // not know as false.
    t += s.compare >= 0 && s.compare < static_cast<int>(COMPARE_TEXTS.size())
             ? COMPARE_TEXTS[static_cast<std::size_t>(s.compare)]
             : std::string_view("?");
    t += ' ';
    t += s.operand_b == 0 ? std::string("0") : s.operand_b == 1 ? std::string("Ans") : name_of(s.operand_b - 2);
    t += ')';
    return t;
}

std::string label_letter(int label) { return name_of(label + LABEL_VARIABLE_BASE); }

}  // namespace

std::string expression_text(std::span<const key_code> keys, const key_text_context& context) {
    std::string t;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        t += key_text(keys, i, context).view();
    }
    return t;
}

std::string statement_display_text(const program_record& p, int index, const key_text_context& context) {
    // An index outside the program gives an empty text.
    if (index < 0 || index >= p.count) {
        return {};
    }
    const program_statement& s = p.statements[static_cast<std::size_t>(index)];
    // statement_row accepts any code, so one without a kind yields an empty keyword and, through
    // the default case, an empty text.
    const std::string keyword(statement_row(s.code).keyword);
    const std::string_view text = s.text.view();
    switch (s.code) {
        case ST_IF:
        case ST_WHILE:
            return condition_text(s, keyword);
        case ST_END: {
            const int block = block_of_end(p, index);
            if (block < 0) {
                return "end ?";
            }
            const program_statement& b = p.statements[static_cast<std::size_t>(block)];
            std::string t = "end " + std::string(statement_row(b.code).keyword);
            // Only a loop has a counter to name; the end of an "if" or "while" shows the keyword
            // alone.
            if (b.code == ST_LOOP) {
                t += " " + name_of(b.operand_a);
            }
            return t;
        }
        case ST_LOOP:
            // The operand is the variable number itself, without the offset that "out" and "fout"
            // need to make room for Ans at 0.
            return keyword + " " + name_of(s.operand_a);
        case ST_CALL:
            return keyword + " " + std::string(text);
        case ST_LABEL:
            return keyword + " " + label_letter(s.label);
        case ST_GOTO:
        case ST_GOSUB:
            return keyword + " label " + label_letter(s.label);
        case ST_IN: {
            std::string t = keyword + " " + name_of(s.operand_a);
            if (!text.empty()) {
                t += ", " + quoted(text);
            }
            return t;
        }
        case ST_OUT: {
            std::string t = keyword + " " + (s.operand_a == 0 ? std::string("Ans") : name_of(s.operand_a - 1));
            if (s.pause) {
                t += " (p)";
            }
            if (!text.empty()) {
                t += ", " + quoted(text);
            }
            return t;
        }
        case ST_FOUT:
            return keyword + " " + (s.operand_a == 0 ? std::string("Ans") : name_of(s.operand_a - 1));
        case ST_TEXT:
        case ST_ERROR:
        case ST_MENU_TITLE:
            return keyword + " " + quoted(text);
        case ST_IN_F: {
            // Function indexes are stored from 0 and shown from 1, so index 0 reads "in f1()".
            std::string t = "in f" + std::to_string(s.function_index + 1) + "()";
            if (!text.empty()) {
                t += ", " + quoted(text);
            }
            return t;
        }
        case ST_F:
            return "f" + std::to_string(s.function_index + 1) + "()";
        case ST_FUNC: {
            if (text.empty()) {
                // The keyword "func(" already has the opening bracket, which is why only the
                // closing one is added here and below.
                return keyword + "no arguments)";
            }
            std::string t = keyword;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i > 0) {
                    t += ',';
                }
                // Each byte of the text is one argument, stored as its variable number plus 14:
                // bytes 14 and 16 name variables 0 and 2. The cast keeps bytes above 127 from
                // turning negative.
                t += name_of(static_cast<unsigned char>(text[i]) - 14);
            }
            return t + ")";
        }
        case ST_MENU_ITEM:
            return keyword + " " + label_letter(s.label) + ", " + quoted(text);
        case ST_EXPRESS:
            return expression_text(std::span<const key_code>(s.keys.data(), static_cast<std::size_t>(s.key_count)),
                                   context);
        default:
            return keyword;
    }
}

}  // namespace vexlor
