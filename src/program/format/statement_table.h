#pragma once
// The statement kinds: one row per code 0-67 with its keyword (the text the
// editor's statement list shows) and the fields a new statement of the kind
// takes over from the values last chosen in the editor's dialogs. A row
// without a statement kind carries the marker code 68 and no keyword.

#include <array>
#include <string_view>

#include "program/format/program_statement.h"

namespace vexlor {

struct statement_kind {
    int code = NO_STATEMENT_KIND;
    std::string_view keyword;
    // Carry-over flags.
    bool carry_compare = false;
    bool carry_operand_a = false;
    bool carry_operand_b = false;
    bool carry_label = false;
    bool carry_pause = false;
    bool carry_function = false;
};

inline constexpr int STATEMENT_TABLE_SIZE = STATEMENT_CODE_LIMIT + 1;

namespace detail {

constexpr std::array<statement_kind, STATEMENT_TABLE_SIZE> make_statement_table() {
    std::array<statement_kind, STATEMENT_TABLE_SIZE> t{};
    auto put = [&t](int code, std::string_view keyword) -> statement_kind& {
        statement_kind& k = t[static_cast<std::size_t>(code)];
        k.code = code;
        k.keyword = keyword;
        return k;
    };
    statement_kind& if_kind = put(ST_IF, "if");
    if_kind.carry_compare = if_kind.carry_operand_a = if_kind.carry_operand_b = true;
    put(ST_END, "end");
    put(ST_ELSE, "else");
    statement_kind& while_kind = put(ST_WHILE, "while");
    while_kind.carry_compare = while_kind.carry_operand_a = while_kind.carry_operand_b = true;
    put(ST_LOOP, "loop").carry_operand_a = true;
    put(ST_CALL, "call");
    put(ST_RETURN_CALL, "return call");
    put(ST_LABEL, "label").carry_label = true;
    put(ST_GOTO, "goto").carry_label = true;
    put(ST_IN, "in").carry_operand_a = true;
    statement_kind& out = put(ST_OUT, "out");
    out.carry_operand_a = out.carry_pause = true;
    put(ST_EXPRESS, "<express>");
    put(ST_STOP, "stop");
    put(ST_TEXT, "text");
    put(ST_FOUT, "fout").carry_operand_a = true;
    put(ST_IN_F, "in f()").carry_function = true;
    put(ST_F, "f()").carry_function = true;
    put(ST_FUNC, "func(");
    put(ST_ERROR, "error");
    put(ST_BREAK, "break");
    put(ST_GOSUB, "gosub").carry_label = true;
    put(ST_RETURN_SUB, "return sub");
    put(ST_MENU_ITEM, "Menu").carry_label = true;
    put(ST_MENU_DISPLAY, "Menu Display");
    put(ST_MENU_TITLE, "Menu").carry_label = true;
    put(ST_MENU_CLEAR, "Menu Clear");
    put(ST_DESCRIPTION, "Program Description");
    return t;
}

}  // namespace detail

inline constexpr std::array<statement_kind, STATEMENT_TABLE_SIZE> statement_table = detail::make_statement_table();

inline constexpr statement_kind no_statement_kind{};

// The row of `code`; a code outside 0-67 gives a row without a kind.
constexpr const statement_kind& statement_row(int code) {
    if (code < 0 || code >= STATEMENT_TABLE_SIZE) {
        return no_statement_kind;
    }
    return statement_table[static_cast<std::size_t>(code)];
}

// The statements a custom function cannot hold: calls of programs, input,
// texts and menus.
constexpr bool forbidden_in_custom_function(int code) {
    switch (code) {
        case ST_CALL:
        case ST_RETURN_CALL:
        case ST_IN:
        case ST_TEXT:
        case ST_IN_F:
        case ST_MENU_ITEM:
        case ST_MENU_DISPLAY:
        case ST_MENU_TITLE:
        case ST_MENU_CLEAR:
            return true;
        default:
            return false;
    }
}

}  // namespace vexlor
