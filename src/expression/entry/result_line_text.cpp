/*
 * Keeps the text of the result line together with its scroll offset and flags. Each new text first
 * goes through start_text, so no offset or flag of the old one survives, and then raises the
 * redraw flag. show_last_result marks its text as an answer, which is what lets
 * refresh_shown_result format it again while prompts and other texts stay.
 */
#include "expression/entry/result_line_text.h"

#include "core/calculator.h"
#include "core/errors.h"
#include "format/format_value.h"

namespace vexlor {

namespace {

// NONE is treated as a scalar because show_last_result can get here without a result when an error
// is pending.
answer_kind shown_kind(const calculator& calc) {
    switch (calc.memory.last_result) {
        case result_kind::MATRIX:
            return answer_kind::MATRIX;
        case result_kind::LIST:
            return answer_kind::LIST;
        case result_kind::NONE:
        case result_kind::SCALAR:
            break;
    }
    return answer_kind::SCALAR;
}

void start_text(result_line& r) {
    r.text.clear();
    r.scroll = 0;
    r.shows_error = false;
    r.shows_answer = false;
    // Scrolling forward is refused until a drawing reports the new text as cut.
    r.cut = false;
}

}  // namespace

std::string_view result_text(const calculator& calc) { return calc.entry.result.text.view(); }

bool result_shows_error(const calculator& calc) { return calc.entry.result.shows_error; }

int result_scroll(const calculator& calc) { return calc.entry.result.scroll; }

void set_result_text(calculator& calc, std::string_view text) {
    result_line& r = calc.entry.result;
    start_text(r);
    r.text.assign(calc.system(), text);
    calc.entry.redraw.result = true;
}

void empty_result_line(calculator& calc) {
    start_text(calc.entry.result);
    calc.entry.redraw.result = true;
}

void show_last_result(calculator& calc) {
    result_line& r = calc.entry.result;
    start_text(r);
    calc.entry.redraw.result = true;
    const bool failed = error_pending(calc);
    if (!failed && calc.memory.last_result == result_kind::NONE) {
        return;
    }
    r.text = format_value(calc, calc.memory.ans, true, false, shown_kind(calc));
    // Formatting can fail on its own (a fault while converting to polar form);
    // the line then holds that error's message.
    r.shows_error = error_pending(calc);
    // Set for an error message too, so a refresh rebuilds that as well.
    r.shows_answer = true;
}

void refresh_shown_result(calculator& calc) {
    if (calc.entry.result.shows_answer) {
        show_last_result(calc);
    }
}

bool scroll_result_line(calculator& calc, int direction) {
    result_line& r = calc.entry.result;
    const int length = static_cast<int>(r.text.view().size());
    // The last character stays in view: a text of 5 characters stops at offset 4.
    if (direction > 0 && r.cut && r.scroll + 1 < length) {
        ++r.scroll;
    } else if (direction < 0 && r.scroll > 0) {
        --r.scroll;
    } else {
        return false;
    }
    calc.entry.redraw.result = true;
    return true;
}

}  // namespace vexlor
