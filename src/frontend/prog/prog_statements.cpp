/*
 * Turns an editor key code into a statement, puts it into the current program at the cursor, and
 * handles deletion, cursor moves and the tests on where a description may stand. An insertion
 * looks the key up in a table, fills a blank statement from the last choices in calc.prog_editor,
 * passes the size and placement checks, and only then shifts the later statements down. The
 * dialogs must therefore have stored their choices before the insertion is asked for. The
 * functions share calc.program.current and the cursor in calc.program.editor, which may stand one
 * past the last statement.
 */
#include "frontend/prog/prog_statements.h"

#include <algorithm>

#include "core/calculator.h"
#include "frontend/prog/prog_list_layout.h"
#include "platform/platform.h"
#include "program/format/program_files.h"
#include "program/format/statement_table.h"

namespace vexlor {

namespace {

constexpr std::string_view LIMIT_CAPTION = "Limit";
constexpr std::string_view ERROR_CAPTION = "Error";
constexpr std::string_view SIZE_LIMIT_TEXT = "Reached program size limit";
constexpr std::string_view FUNCTION_FIRST_TEXT =
    "Can't add statement here. The function statement must appear on the first line of a program.";
constexpr std::string_view DESCRIPTION_FIRST_TEXT =
    "Can't add statement here. The program description statement must appear on the first line of a program.";
constexpr std::string_view HEADER_FIRST_TEXT =
    "Can't add statement here. The function statement and program description statement must appear on the first "
    "two lines of a program.";
constexpr std::string_view DESCRIPTION_PLACE_TEXT =
    "A program description statement must appear on the first line of a program or the second line of a program if "
    "a function statement is on the first line.";
constexpr std::string_view CUSTOM_NOTE_CAPTION = "Program Note";
constexpr std::string_view CUSTOM_NOTE_TEXT =
    "The program statements Call, In, In f(), Rtn call, Text, and Menu statements are not supported in a custom "
    "function. The Out statement is supported for saving values globally but the 'Pause?' and Text 'Label?' options "
    "are ignored.";

struct key_statement {
    int editor_code;
    int statement;
};

// The array size must equal the number of rows: a larger one would leave zeroed rows at the end,
// and key code 0 would then match them.
constexpr std::array<key_statement, 26> KEY_STATEMENTS{{
    {6, ST_IF},
    {106, ST_ELSE},
    {7, ST_LOOP},
    {107, ST_FUNC},
    {8, ST_WHILE},
    {108, ST_ERROR},
    {9, ST_END},
    {109, ST_BREAK},
    {10, ST_IN},
    {110, ST_TEXT},
    {11, ST_OUT},
    {111, ST_FOUT},
    {12, ST_LABEL},
    {112, ST_RETURN_SUB},
    {13, ST_GOTO},
    {113, ST_GOSUB},
    {14, ST_CALL},
    {114, ST_RETURN_CALL},
    {15, ST_IN_F},
    {115, ST_F},
    {16, ST_EXPRESS},
    {17, ST_STOP},
    {EDIT_MENU_CLEAR, ST_MENU_CLEAR},
    {EDIT_MENU_TITLE, ST_MENU_TITLE},
    {EDIT_MENU_ITEM, ST_MENU_ITEM},
    {EDIT_MENU_DISPLAY, ST_MENU_DISPLAY},
}};

// The kinds whose statement takes the text last typed.
bool takes_text(int code) {
    switch (code) {
        case ST_CALL:
        case ST_IN:
        case ST_OUT:
        case ST_TEXT:
        case ST_IN_F:
        case ST_FUNC:
        case ST_ERROR:
        case ST_MENU_ITEM:
        case ST_MENU_TITLE:
            return true;
        default:
            return false;
    }
}

// Gives -1 outside 0 ... count - 1, so tests on the first two lines need no length check of their
// own, and slots past count are never taken for statements.
int code_at(const program_record& p, int index) {
    return index >= 0 && index < p.count ? p.statements[static_cast<std::size_t>(index)].code : -1;
}

void error_box(calculator& calc, std::string_view caption, std::string_view text) {
    calc.system().message_box(caption, text, box_icon::WARNING);
}

program_statement make_statement(calculator& calc, int code) {
    const prog_editor_state& last = calc.prog_editor;
    const statement_kind& kind = statement_row(code);
    // Starting from a blank statement keeps choices left by another kind's dialog out: a field
    // whose carry flag is off holds its empty value.
    program_statement s = empty_statement();
    s.code = code;
    if (kind.carry_compare) {
        s.compare = last.compare;
    }
    if (kind.carry_operand_a) {
        s.operand_a = last.operand_a;
    }
    if (kind.carry_operand_b) {
        s.operand_b = last.operand_b;
    }
    if (kind.carry_label) {
        s.label = last.label;
    }
    if (kind.carry_pause) {
        s.pause = last.pause;
    }
    if (kind.carry_function) {
        s.function_index = last.function_index;
    }
    if (takes_text(code)) {
        // A text longer than the statement holds leaves it empty (with the
        // bounded copy's box); the statement still goes in.
        s.text.assign(calc.system(), last.text.view());
    }
    if (code == ST_EXPRESS) {
        const entry_line& line = calc.entry.line;
        // The limit bounds both the count and the copy below. A longer entry line gives its first
        // STATEMENT_KEY_LIMIT keys, and an empty one a count of 0.
        s.key_count = std::min(line.count, STATEMENT_KEY_LIMIT);
        std::copy_n(line.keys.begin(), s.key_count, s.keys.begin());
    }
    return s;
}

// Rules 2 and 3: the header statements stay first.
bool placement_refused(calculator& calc, int code) {
    const program_record& p = calc.program.current;
    const int cursor = calc.program.editor.cursor;
    // Inserting at 0 would push a header down to the second line. A "func(" is let through because
    // it belongs above a description; one meeting another "func(" was already handled by the
    // caller's replacement.
    if (cursor == 0 && code != ST_FUNC) {
        if (code_at(p, 0) == ST_FUNC) {
            error_box(calc, ERROR_CAPTION, FUNCTION_FIRST_TEXT);
            return true;
        }
        if (code_at(p, 0) == ST_DESCRIPTION) {
            error_box(calc, ERROR_CAPTION, DESCRIPTION_FIRST_TEXT);
            return true;
        }
    }
    // Cursor 1 lies between the two headers, so an insertion there would part them. With a "func("
    // alone, cursor 1 is a normal place.
    if (cursor == 1 && code_at(p, 0) == ST_FUNC && code_at(p, 1) == ST_DESCRIPTION) {
        error_box(calc, ERROR_CAPTION, HEADER_FIRST_TEXT);
        return true;
    }
    return false;
}

void note_custom_function(calculator& calc) {
    const program_record& p = calc.program.current;
    if (!is_custom_function(p)) {
        return;
    }
    // The whole program after its first line is scanned, not just the new statement, so the note
    // comes back after each insertion while such a statement remains. One box is shown however
    // many there are.
    for (int i = 1; i < p.count; ++i) {
        if (forbidden_in_custom_function(code_at(p, i))) {
            calc.system().message_box(CUSTOM_NOTE_CAPTION, CUSTOM_NOTE_TEXT, box_icon::INFORMATION);
            return;
        }
    }
}

}  // namespace

int statement_code_of_key(int editor_code) {
    // The description has no row in the table, so it is answered before the search.
    if (editor_code == EDIT_DESCRIPTION) {
        return ST_DESCRIPTION;
    }
    for (const key_statement& k : KEY_STATEMENTS) {
        if (k.editor_code == editor_code) {
            return k.statement;
        }
    }
    return -1;
}

bool insert_editor_statement(calculator& calc, int editor_code) {
    const int code = statement_code_of_key(editor_code);
    if (code < 0) {
        return false;
    }
    program_record& p = calc.program.current;
    editor_position& e = calc.program.editor;
    // The cursor is used as an offset in the shift below, so it is brought into 0 ... count first;
    // count itself means appending.
    e.cursor = std::clamp(e.cursor, 0, p.count);
    const program_statement s = make_statement(calc, code);
    // This comes before the size check because a replacement adds nothing and so works in a full
    // program too. The cursor goes to 1 wherever it stood.
    if (code == ST_FUNC && code_at(p, 0) == ST_FUNC) {
        // A second header replaces the first one's argument list.
        p.statements[0] = s;
        e.cursor = 1;
    } else {
        // Must precede the shift, which writes one slot past the present last statement.
        if (p.count >= PROGRAM_STATEMENT_LIMIT) {
            error_box(calc, LIMIT_CAPTION, SIZE_LIMIT_TEXT);
            return false;
        }
        if (placement_refused(calc, code)) {
            return false;
        }
        auto* first = p.statements.begin();
        // Moves from the end backwards so that no statement is overwritten before it is copied.
        // With count 3 and cursor 1, slots 1 and 2 go to 2 and 3, the new statement takes slot 1,
        // and count becomes 4 and cursor 2.
        std::move_backward(first + e.cursor, first + p.count, first + p.count + 1);
        p.statements[static_cast<std::size_t>(e.cursor)] = s;
        ++p.count;
        ++e.cursor;
    }
    keep_cursor_in_view(calc);
    note_custom_function(calc);
    return true;
}

void delete_editor_statement(calculator& calc) {
    program_record& p = calc.program.current;
    editor_position& e = calc.program.editor;
    // Handled apart because the clamp below would get an upper bound of -1, under its lower bound
    // of 0.
    if (p.count == 0) {
        e.cursor = 0;
        e.top = 0;
        return;
    }
    const int at = std::clamp(e.cursor, 0, p.count - 1);
    auto* first = p.statements.begin();
    std::move(first + at + 1, first + p.count, first + at);
    --p.count;
    // The shift leaves a second copy of the last statement in the vacated slot; blanking it keeps
    // the unused slots empty.
    p.statements[static_cast<std::size_t>(p.count)] = empty_statement();
    // Deleting the last statement puts the cursor on the new last one, not after it: with count 4
    // and cursor 3 or 4, slot 3 goes and the cursor becomes 2. Repeated deletes thus eat the
    // program from its end.
    if (e.cursor >= p.count) {
        e.cursor = std::max(0, p.count - 1);
    }
    keep_cursor_in_view(calc);
}

void move_editor_cursor(calculator& calc, int delta) {
    editor_position& e = calc.program.editor;
    // A step larger than the distance left stops at the edge: from cursor 4, a delta of -10 gives
    // 0.
    e.cursor = std::clamp(e.cursor + delta, 0, calc.program.current.count);
    keep_cursor_in_view(calc);
}

bool description_allowed_here(calculator& calc) {
    const program_record& p = calc.program.current;
    const int cursor = calc.program.editor.cursor;
    const bool function_first = code_at(p, 0) == ST_FUNC;
    // In an empty program code_at gives -1, so cursor 0 is accepted. Whether a description already
    // exists is not tested here; has_description_statement answers that.
    if ((cursor == 0 && !function_first) || (cursor == 1 && function_first)) {
        return true;
    }
    error_box(calc, ERROR_CAPTION, DESCRIPTION_PLACE_TEXT);
    return false;
}

bool has_description_statement(const calculator& calc) {
    const program_record& p = calc.program.current;
    // The place looked at is the second line after a leading "func(", else the first. A program
    // holding only "func(" yields -1 there and so false.
    return code_at(p, code_at(p, 0) == ST_FUNC ? 1 : 0) == ST_DESCRIPTION;
}

// True means the edit is refused. Insertion and deletion above don't test the flag themselves, so
// this has to be asked before them.
bool refuse_builtin_edit(calculator& calc) {
    if (!calc.program.current.builtin) {
        return false;
    }
    calc.system().message_box("Note", BUILTIN_NOTE_TEXT, box_icon::INFORMATION);
    return true;
}

}  // namespace vexlor
