/*
 * Edits the key array of the entry line in place and keeps its count, cursor and done flag in
 * step. An evaluated line is in the done state: the next inserted key replaces it, while a cursor
 * movement or a tap reopens it for editing. Insertion and cursor movement also clear the pending
 * error and request a redraw. Name character keys belong to the call key before them, so deletion
 * and movement loop over them to keep the cursor off the inside of a name.
 */
#include "expression/entry/entry_edit.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler.h"
#include "expression/entry/result_line_text.h"
#include "expression/tables/operator_table.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor {

namespace {

inline constexpr int MATRIX_ANSWER_INDEX = 10;

// The first and last rows of the display the entry line takes taps on.
inline constexpr int TAP_TOP = 6;
inline constexpr int TAP_BOTTOM = 25;

key_code& key_at(entry_line& line, int position) { return line.keys[static_cast<std::size_t>(position)]; }

// Positions outside the line give false, which is what ends the loops below at either end of the
// line without a bounds test of their own.
bool name_char_at(const entry_line& line, int position) {
    return position >= 0 && position < line.count && is_name_char_key(line.keys[static_cast<std::size_t>(position)]);
}

// Closes the gap by moving later keys one place left and zeroes the place that falls free. The
// cursor is not touched: a caller that removes a key before the cursor must decrement it itself.
void remove_at(entry_line& line, int position) {
    if (position < 0 || position >= line.count) {
        return;
    }
    for (int i = position; i + 1 < line.count; ++i) {
        key_at(line, i) = key_at(line, i + 1);
    }
    --line.count;
    key_at(line, line.count) = 0;
}

// Puts `key` at the cursor; the caller has checked the room.
void put_at_cursor(entry_line& line, key_code key) {
    // Moves from the end backwards so that no key is overwritten before it is copied: with count 4
    // and cursor 1, keys 3, 2 and 1 go to 4, 3 and 2, and place 1 takes the new key.
    for (int i = line.count; i > line.cursor; --i) {
        key_at(line, i) = key_at(line, i - 1);
    }
    key_at(line, line.cursor) = key;
    ++line.cursor;
    ++line.count;
}

key_code answer_key(const calculator& calc) {
    if (calc.memory.matrix_result()) {
        return KEY_M_ANS;
    }
    if (calc.memory.list_result()) {
        return KEY_L_ANS;
    }
    return KEY_ANS;
}

// A jump in a line of 23 keys is 23 / 5 = 4 keys; below 5 keys the division gives 0 and the
// minimum of 1 keeps the cursor moving.
int cursor_step(const entry_line& line, bool jump) { return jump ? std::max(line.count / 5, 1) : 1; }

// What every cursor movement (keys and taps) does besides moving.
void after_cursor_move(calculator& calc) {
    entry_state& e = calc.entry;
    // Callers that treat the done state differently must read entry_done before calling this,
    // since it is cleared here.
    e.line.entry_done = false;
    e.line.cursor_shown = true;
    if (error_pending(calc)) {
        e.redraw.error_indicator = true;
    }
    clear_error(calc);
    e.redraw.entry = true;
    empty_result_line(calc);
}

bool accepts_taps(calc_face face) {
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
        case MATRIX_MODE:
        case LIST_MODE:
            return true;
        case PROG_MODE:
        case PERIODIC_MODE:
        case PLOT_MODE:
            break;
    }
    return false;
}

}  // namespace

// Codes from KEY_CONVERSION up are accepted before any decoding. The store key decodes to an item
// rather than an operator, so it is recognised by its name, and the operator table is consulted
// only once the token is known to be an operator.
bool takes_automatic_answer(key_code key) {
    if (key >= KEY_CONVERSION) {
        return true;
    }
    const token_info t = decode_key_code(key);
    if (t.kind == TOK_ITEM && t.name.view() == "save_m") {
        return true;
    }
    if (t.kind != TOK_OPERATOR) {
        return false;
    }
    const operator_kind kind = operator_row(t.opcode).kind;
    return kind == OPK_BINARY || kind == OPK_POSTFIX;
}

bool insert_key(calculator& calc, key_code key, bool batch) {
    entry_state& e = calc.entry;
    entry_line& line = e.line;
    if (error_pending(calc)) {
        e.redraw.error_indicator = true;
    }
    clear_error(calc);
    // The done line is emptied before the size check, so a full evaluated line still accepts a new
    // key. With an automatic answer the line then holds two keys, the answer and the operator.
    if (line.entry_done) {
        line.keys.fill(0);
        line.count = 0;
        line.cursor = 0;
        line.entry_done = false;
        if (!line.no_auto_answer && takes_automatic_answer(key)) {
            put_at_cursor(line, answer_key(calc));
        }
    }
    if (line.count >= ENTRY_KEY_LIMIT) {
        warning_box(calc, ENTRY_LIMIT_CAPTION, ENTRY_LIMIT_TEXT);
        return false;
    }
    put_at_cursor(line, key);
    line.cursor_shown = true;
    e.redraw.entry = true;
    // The result text is kept only when both conditions hold, a batch insertion and a running
    // program.
    if (!batch || !calc.errors.program_running) {
        empty_result_line(calc);
    }
    return true;
}

void delete_key(calculator& calc) {
    entry_line& line = calc.entry.line;
    if (line.entry_done) {
        return;
    }
    if (line.cursor < line.count) {
        remove_at(line, line.cursor);
        // remove_at pulls the following keys onto the cursor, so the same position is tested again
        // until no name character is left: deleting at 0 in call, a, b, + leaves just +.
        while (name_char_at(line, line.cursor)) {
            remove_at(line, line.cursor);
        }
    } else {
        // At the end of the line the name characters go first and the key before them last: with
        // 1, call, a, b and cursor 4, b and a are removed here and the call key below, leaving the
        // cursor at 1.
        while (name_char_at(line, line.cursor - 1)) {
            remove_at(line, line.cursor - 1);
            --line.cursor;
        }
        if (line.cursor > 0) {
            remove_at(line, line.cursor - 1);
            --line.cursor;
        }
    }
    line.cursor_shown = true;
    calc.entry.redraw.entry = true;
}

void cursor_right(calculator& calc, bool jump) {
    entry_line& line = calc.entry.line;
    if (line.entry_done) {
        line.cursor = 0;
    } else if (line.cursor < line.count) {
        line.cursor = std::min(line.cursor + cursor_step(line, jump), line.count);
        // From the call key in call, a, b, + the step lands on a, and the loop carries the cursor
        // on to +. At the end of the line name_char_at is false, so the cursor never passes count.
        while (name_char_at(line, line.cursor)) {
            ++line.cursor;
        }
    }
    after_cursor_move(calc);
}

void cursor_left(calculator& calc, bool jump) {
    entry_line& line = calc.entry.line;
    if (!line.entry_done) {
        line.cursor = std::max(line.cursor - cursor_step(line, jump), 0);
        // A name character with no call key before it (a damaged or fuzzed
        // line) must not walk the cursor off the front.
        while (line.cursor > 0 && name_char_at(line, line.cursor)) {
            --line.cursor;
        }
    }
    after_cursor_move(calc);
}

bool tap_entry_line(calculator& calc, int x, int y) {
    if (!accepts_taps(calc.settings.face) || y < TAP_TOP || y > TAP_BOTTOM) {
        return false;
    }
    entry_line& line = calc.entry.line;
    // The hit count is clamped to the table size before it is used as a loop bound. Both column
    // edges belong to a key, and a tap that meets no entry returns false with the line, the error
    // and the result text unchanged.
    const int hits = std::clamp(line.hit_count, 0, ENTRY_HIT_LIMIT);
    for (int i = 0; i < hits; ++i) {
        const entry_hit& h = line.hits[static_cast<std::size_t>(i)];
        if (x < h.left || x > h.right) {
            continue;
        }
        // The table comes from the last drawing; a stale entry can never put
        // the cursor outside the line or inside a custom call's name.
        line.cursor = std::clamp(h.index, 0, line.count);
        while (line.cursor > 0 && name_char_at(line, line.cursor)) {
            --line.cursor;
        }
        after_cursor_move(calc);
        return true;
    }
    return false;
}

void clear_entry_line(calculator& calc) {
    entry_state& e = calc.entry;
    // Read before anything is reset, because clear_error below would lose the information that the
    // indicator has to be redrawn.
    const bool error_shown = error_pending(calc);
    reset_compiler(calc);
    e.line.keys.fill(0);
    e.line.count = 0;
    e.line.cursor = 0;
    e.line.entry_done = true;
    // The empty line is left in the done state, so without this flag a following operator would
    // get an answer key in front. execute_entry clears the flag again.
    e.line.no_auto_answer = true;
    e.line.cursor_shown = true;
    clear_error(calc);
    calc.memory.last_result = result_kind::NONE;
    calc.memory.ans = {};
    clear_matrix(calc, MATRIX_ANSWER_INDEX);
    clear_list_answer(calc);
    if (!calc.errors.program_waiting_for_input) {
        empty_result_line(calc);
    }
    e.redraw.entry = true;
    e.redraw.result = true;
    if (error_shown) {
        e.redraw.error_indicator = true;
    }
}

// Only keys and count are saved. The cursor and the done flag are not part of the copy, and a
// restore leaves the done flag as it finds it.
void backup_entry_line(calculator& calc) {
    entry_state& e = calc.entry;
    e.backup.keys = e.line.keys;
    e.backup.count = e.line.count;
}

void restore_entry_line(calculator& calc) {
    entry_state& e = calc.entry;
    e.line.keys = e.backup.keys;
    e.line.count = std::clamp(e.backup.count, 0, ENTRY_KEY_LIMIT);
    e.line.cursor = e.line.count;
    e.redraw.entry = true;
}

}  // namespace vexlor
