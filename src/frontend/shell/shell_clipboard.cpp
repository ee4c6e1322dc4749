/*
 * Moves text between the clipboard and the calculator's lines. Copying puts the result line out as
 * plain text; pasting takes the first line of a text, turns all of it into key codes and only then
 * inserts them one at a time. Both ask the same gate for the face and the alpha keyboard, and
 * pasting also holds back for a running program.
 */
#include "frontend/shell/shell_clipboard.h"

#include <string>

#include "common/charset.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/result_line_text.h"
#include "frontend/text_syntax/plain_result_text.h"
#include "frontend/text_syntax/text_syntax.h"

namespace vexlor {

namespace {

bool takes_clipboard(const calculator& calc) {
    if (calc.keypad.alpha.active) {
        return false;
    }
    switch (calc.settings.face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE:
        case MATRIX_MODE:
        case LIST_MODE:
            return true;
        default:
            return false;
    }
}

// With no line break the search gives npos and the whole text is kept; a text that starts with a
// break gives an empty line.
std::string_view first_line(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// The 8-bit text of a UTF-8 message; the set has no ellipsis, so an excerpt's
// "…" becomes "...".
std::string box_text(std::string_view utf8) {
    std::string text;
    constexpr std::string_view ELLIPSIS = "\u2026";
    // Goes byte by byte but steps over the ellipsis as a whole; other bytes are copied unchanged,
    // so multi-byte characters are still intact for from_utf8.
    for (std::size_t at = 0; at < utf8.size();) {
        if (utf8.substr(at, ELLIPSIS.size()) == ELLIPSIS) {
            text += "...";
            at += ELLIPSIS.size();
        } else {
            text += utf8[at++];
        }
    }
    return from_utf8(text);
}

}  // namespace

bool copy_result_line(calculator& calc) {
    if (!takes_clipboard(calc) || result_text(calc).empty()) {
        return false;
    }
    calc.system().set_clipboard_text(plain_result_text(calc));
    return true;
}

int paste_text(calculator& calc, std::string_view utf8) {
    if (!takes_clipboard(calc) || (calc.errors.program_running && !calc.errors.program_waiting_for_input)) {
        return 0;
    }
    // A text longer than the written form of a full entry line is refused
    // before anything else looks at it: a clipboard may hold megabytes.
    if (utf8.size() > PASTE_LIMIT && utf8.substr(0, PASTE_LIMIT + 1).find_first_of("\r\n") == std::string_view::npos) {
        warning_box(calc, PASTE_CAPTION, PASTE_TOO_LONG_TEXT);
        return 0;
    }
    // At most PASTE_LIMIT bytes from here on, as a longer first line has been refused above.
    const std::string_view line = first_line(utf8);
    if (line.empty()) {
        return 0;
    }
    const text_reading reading = read_text(calc, line);
    if (!reading.ok) {
        warning_box(calc, PASTE_CAPTION, box_text(input_error_text(reading)));
        return 0;
    }
    int inserted = 0;
    // Keys inserted before a refusal stay in the line, so the count can be smaller than the number
    // of keys read.
    for (const key_code key : reading.keys) {
        if (!insert_key(calc, key)) {
            break;
        }
        ++inserted;
    }
    return inserted;
}

}  // namespace vexlor
