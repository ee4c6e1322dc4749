/*
 * Lets the list and matrix editors be used from the computer keyboard and the clipboard. A key
 * press either moves the cursor or edits the entry line, or is translated to a calculator key code
 * and inserted there. Copying writes the current variable as text, one row per line with tabs
 * between matrix cells. Pasting runs in stages: split the text into cells, read every cell as a
 * number, check that the block fits, and only then resize the variable and store. A refusal at any
 * stage therefore leaves its size and values as they were.
 */
#include "frontend/editors/editor_keyboard.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/charset.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "frontend/text_syntax/value_text.h"
#include "listmatrix/editor/editor_window.h"
#include "platform/platform.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

constexpr key_code KEY_NEGATIVE_SIGN = 17, KEY_MINUS = 37, KEY_ARGUMENT_COMMA = 20;

bool editor_face(const calculator& calc) {
    return calc.settings.face == MATRIX_MODE || calc.settings.face == LIST_MODE;
}

// Keys and pasting are blocked in alpha mode and while a program runs, unless the program is
// waiting for input. Copying does not ask this.
bool refused(const calculator& calc) {
    return calc.keypad.alpha.active || (calc.errors.program_running && !calc.errors.program_waiting_for_input);
}

void moved(calculator& calc) {
    update_window_title(calc);
    calc.system().request_repaint();
}

// "-" is the negation sign where no operand stands before it: at the start
// of a new expression, after an operator, an opening bracket, the exponent
// mark or a comma.
key_code minus_key(const calculator& calc) {
    const entry_line& line = calc.entry.line;
    // The test for 0 also keeps the index cursor - 1 below from going negative.
    if (line.entry_done || line.cursor == 0) {
        return KEY_NEGATIVE_SIGN;
    }
    // Both minus codes are in the list, so in "5--3" the first "-" follows the digit code 29 and
    // becomes KEY_MINUS, and the second follows 37 and becomes the sign. In "2e-3" the "-" follows
    // 40 and is a sign too.
    static constexpr std::array<key_code, 11> NO_OPERAND_BEFORE{31, 32, 36, 37, 17, 3, 103, 203, 40, 20, 13};
    const key_code before = line.keys[static_cast<std::size_t>(line.cursor - 1)];
    return std::find(NO_OPERAND_BEFORE.begin(), NO_OPERAND_BEFORE.end(), before) != NO_OPERAND_BEFORE.end()
               ? KEY_NEGATIVE_SIGN
               : KEY_MINUS;
}

std::optional<key_code> typed_key(const calculator& calc, unsigned char c) {
    // Indexed by the digit's value: '7' gives DIGITS[7], code 23.
    static constexpr std::array<key_code, 10> DIGITS{38, 33, 34, 35, 28, 29, 30, 23, 24, 25};
    if (c >= '0' && c <= '9') {
        return DIGITS[static_cast<std::size_t>(c - '0')];
    }
    // With COMMA_POINT the two characters swap roles: "," types the decimal mark (39) and "." the
    // argument separator.
    const bool comma_mark = calc.settings.mark == COMMA_POINT;
    switch (c) {
        case '.':
            return comma_mark ? KEY_ARGUMENT_COMMA : key_code{39};
        case ',':
            return comma_mark ? key_code{39} : KEY_ARGUMENT_COMMA;
        case 'e':
        case 'E':
            return key_code{40};
        case '+':
            return key_code{36};
        case '-':
            return minus_key(calc);
        case '~':
            return KEY_NEGATIVE_SIGN;
        case '*':
            return key_code{31};
        case '/':
            return key_code{32};
        case '^':
            return key_code{13};
        case '(':
            return key_code{3};
        case ')':
            return key_code{4};
        case '!':
            return key_code{18};
        case 'a':
            return key_code{41};
        case 'i':
            return key_code{120};
        default:
            // Tells editor_key_pressed to report the key as not handled.
            return std::nullopt;
    }
}

bool cursor_key(calculator& calc, int rows, int cols) {
    const bool matrix = calc.settings.face == MATRIX_MODE;
    // In a list, left and right move within the entry line; a matrix uses all four directions to
    // move between cells.
    if (!matrix && cols != 0) {
        if (cols < 0) {
            cursor_left(calc);
        } else {
            cursor_right(calc);
        }
        calc.system().request_repaint();
        return true;
    }
    // The title and the window are refreshed only if the cursor really moved. The key still counts
    // as handled when it did not.
    if (matrix ? move_matrix_cursor(calc, rows, cols) : move_list_cursor(calc, rows)) {
        moved(calc);
    }
    return true;
}

bool named(calculator& calc, named_key key) {
    switch (key) {
        case named_key::UP:
            return cursor_key(calc, -1, 0);
        case named_key::DOWN:
            return cursor_key(calc, +1, 0);
        case named_key::LEFT:
            return cursor_key(calc, 0, -1);
        case named_key::RIGHT:
            return cursor_key(calc, 0, +1);
        case named_key::BACKSPACE:
        case named_key::DELETE:
            delete_key(calc);
            break;
        case named_key::ESCAPE:
            clear_entry_line(calc);
            break;
        default:
            return false;
    }
    calc.system().request_repaint();
    return true;
}

// The pasted text as lines of cells; blank lines are left out.
std::vector<std::vector<std::string_view>> pasted_cells(std::string_view text, decimal_mark mark) {
    // The cells are views, not copies, so the pasted text must stay alive until read_cells is done
    // with them.
    std::vector<std::vector<std::string_view>> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        std::vector<std::string_view> cells = split_cells(line, mark);
        if (!cells.empty()) {
            lines.push_back(std::move(cells));
        }
        // The last line may lack a line break. Without this exit, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A number with its place in the pasted block. Lines are counted after blank ones were dropped, so
// a blank line leaves no gap in a matrix.
struct pasted_value {
    calc_value value;
    int line = 0;    // 0-based
    int column = 0;  // 0-based
};

void refuse(calculator& calc, const std::string& text) { warning_box(calc, EDITOR_PASTE_CAPTION, from_utf8(text)); }

// Reads all cells before anything is stored and gives up at the first one that is not a number.
// Lines may differ in length, since each value carries its own position.
std::optional<std::vector<pasted_value>> read_cells(calculator& calc,
                                                    const std::vector<std::vector<std::string_view>>& lines) {
    const value_text_context context = value_text_context_of(calc);
    std::vector<pasted_value> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            const std::optional<calc_value> v = read_value_text(lines[i][j], context);
            if (!v.has_value()) {
                // Only the first 40 bytes of the cell are quoted, which bounds the length of the
                // message.
                const std::string_view cell = lines[i][j].substr(0, 40);
                refuse(calc, "Cannot read '" + std::string(cell) + "' (line " + std::to_string(i + 1) + ", cell " +
                                 std::to_string(j + 1) + ") as a number. Nothing was pasted.");
                return std::nullopt;
            }
            values.push_back({*v, static_cast<int>(i), static_cast<int>(j)});
        }
    }
    return values;
}

// Stores the numbers one below the other from the cursor row, in reading order; the line and
// column of each are ignored, so "1", tab, "2" fills two rows.
bool paste_list(calculator& calc, const std::vector<pasted_value>& values) {
    list_var& list = current_list_var(calc);
    repair_list_cursor(calc);
    const int first = list.defined ? current_list_position(calc).cursor_row : 0;
    const auto count = static_cast<long long>(values.size());
    // With cursor_row 994, five numbers end exactly at row 999; from 995 the sum is 1000 and the
    // paste is refused. The 64-bit count keeps the sum from overflowing.
    if (first + count > LIST_MAX_ROWS) {
        refuse(calc, "A list holds at most 999 rows: the " + std::to_string(count) + " numbers from row " +
                         std::to_string(first + 1) + " would not fit. Nothing was pasted.");
        return false;
    }
    // The list grows if needed but does not shrink: 10 rows with 5 numbers from index 8 become 13,
    // while 2 numbers from index 2 leave 10. The size must be set before the loop, which may write
    // past the old end.
    const int rows = std::max(list.defined ? list.rows() : 0, first + static_cast<int>(count));
    set_list_size(calc, rows);
    for (std::size_t k = 0; k < values.size(); ++k) {
        list.elements[static_cast<std::size_t>(first) + k] = values[k].value;
    }
    return true;
}

bool paste_matrix(calculator& calc, const std::vector<pasted_value>& values) {
    matrix_var& m = current_matrix_var(calc);
    repair_matrix_cursor(calc);
    const matrix_editor_position& p = current_matrix_position(calc);
    // Copied as plain numbers before the resize; an undefined matrix is filled from its first
    // cell.
    const int row0 = m.defined ? p.cursor_row : 0;
    const int col0 = m.defined ? p.cursor_col : 0;
    int lines = 0;
    int cols = 0;
    for (const pasted_value& v : values) {
        // Checked for the whole block ahead of the resize, so a complex number in the last cell
        // still leaves the matrix untouched.
        if (v.value.im != 0.0) {
            refuse(calc, "A matrix holds real numbers only (line " + std::to_string(v.line + 1) + ", cell " +
                             std::to_string(v.column + 1) + "). Nothing was pasted.");
            return false;
        }
        // The block is as wide as its longest line: lines of 2 and 1 cells make a 2 by 2 block.
        lines = std::max(lines, v.line + 1);
        cols = std::max(cols, v.column + 1);
    }
    if (row0 + lines > MATRIX_MAX_SIZE || col0 + cols > MATRIX_MAX_SIZE) {
        refuse(calc, "A matrix holds at most 30 by 30 numbers: " + std::to_string(lines) + " by " +
                         std::to_string(cols) + " from row " + std::to_string(row0 + 1) + ", column " +
                         std::to_string(col0 + 1) + " would not fit. Nothing was pasted.");
        return false;
    }
    // Each dimension keeps the larger of the old size and the end of the block, so cells outside
    // the block are not cut off.
    set_matrix_size(calc, std::max(m.defined ? m.rows() : 0, row0 + lines),
                    std::max(m.defined ? m.cols() : 0, col0 + cols));
    // Writes only the cells that were pasted; places missing from a short line keep what
    // set_matrix_size left there.
    for (const pasted_value& v : values) {
        m.at(row0 + v.line, col0 + v.column) = v.value.re;
    }
    return true;
}

}  // namespace

bool editor_key_pressed(calculator& calc, const key_press& key) {
    // False means the key was not used here, so combinations with Ctrl or Alt are left to the
    // caller.
    if (!editor_face(calc) || refused(calc) || key.control || key.alt) {
        return false;
    }
    // The character is looked at only when no named key was pressed.
    if (key.key != named_key::NONE) {
        return named(calc, key.key);
    }
    const std::optional<key_code> k = typed_key(calc, key.character);
    if (!k.has_value()) {
        return false;
    }
    insert_key(calc, *k);
    calc.system().request_repaint();
    return true;
}

std::string editor_copy_text(calculator& calc) {
    std::string out;
    // Numbers are written with the current decimal mark, the same setting that pasting uses to
    // split and read them.
    const decimal_mark mark = calc.settings.mark;
    if (calc.settings.face == MATRIX_MODE) {
        const matrix_var& m = current_matrix_var(calc);
        if (!m.defined) {
            return out;
        }
        for (int i = 0; i < m.rows(); ++i) {
            for (int j = 0; j < m.cols(); ++j) {
                out += (j > 0 ? "\t" : "") + exact_number_text(m.at(i, j), mark);
            }
            out += '\n';
        }
        return out;
    }
    const list_var& list = current_list_var(calc);
    if (!list.defined) {
        return out;
    }
    for (int i = 0; i < list.rows(); ++i) {
        out += exact_value_text(list.elements[static_cast<std::size_t>(i)], mark) + '\n';
    }
    return out;
}

bool copy_editor_variable(calculator& calc) {
    if (!editor_face(calc)) {
        return false;
    }
    const std::string text = editor_copy_text(calc);
    // An undefined variable gives empty text; the clipboard then keeps what it had.
    if (text.empty()) {
        return false;
    }
    calc.system().set_clipboard_text(text);
    return true;
}

bool paste_into_editor(calculator& calc, std::string_view utf8) {
    if (!editor_face(calc) || refused(calc)) {
        return false;
    }
    const std::vector<std::vector<std::string_view>> lines = pasted_cells(utf8, calc.settings.mark);
    if (lines.empty()) {
        return false;
    }
    // read_cells has already shown its message when it gives no values, so nothing more is
    // reported here.
    const std::optional<std::vector<pasted_value>> values = read_cells(calc, lines);
    if (!values.has_value()) {
        return false;
    }
    const bool stored = calc.settings.face == MATRIX_MODE ? paste_matrix(calc, *values) : paste_list(calc, *values);
    // Title and window are refreshed only after a successful store; a refused paste changed no
    // value that would need showing.
    if (stored) {
        moved(calc);
    }
    return stored;
}

}  // namespace vexlor
