/*
 * Sorts one input line into a comment, a command, raw key codes or text in the text syntax, and
 * carries it out. Raw codes and text both become a list of key codes that goes through
 * type_and_execute, so they share one way of executing, noting errors and printing. start_session
 * must come first, because the other functions use the platform and calculator it puts into the
 * session. Errors noted in the session accumulate: a later line that succeeds does not clear them.
 */
#include "cli_session.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_interrupt.h"
#include "common/charset.h"
#include "common/visible_text.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "frontend/text_syntax/plain_result_text.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"

namespace vexlor::cli {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// An empty line counts as blank too, which is what lets run_line look at line.front() after this
// test.
bool blank_only(std::string_view line) {
    for (const char c : line) {
        if (!is_blank(c)) {
            return false;
        }
    }
    return true;
}

// "@K1,K2,...": decimal key codes separated by commas, blanks around them
// allowed, a trailing comma too. Nothing, and the column of the first
// character that is not understood, when the list is malformed.
text_reading read_raw_keys(std::string_view line) {
    text_reading r;
    std::size_t at = 1;
    // `where` is an offset from 0, the reported column counts from 1. The quoted part runs to the
    // next blank or comma: "@34 36" fails at offset 4 and reports column 5 with "36".
    const auto fail = [&](std::size_t where) {
        text_reading f;
        f.error_column = where + 1;
        std::size_t end = where;
        while (end < line.size() && !is_blank(line[end]) && line[end] != ',') {
            ++end;
        }
        // On a comma that run is empty, so one character is taken anyway: "@,5" reports ",".
        f.unread = std::string(line.substr(where, std::max<std::size_t>(end - where, 1)));
        // Without any key there is no character to point at, so the whole line is quoted from
        // column 1.
        if (where >= line.size()) {
            f.unread = std::string(line);
            f.error_column = 1;
        }
        return f;
    };
    while (true) {
        while (at < line.size() && is_blank(line[at])) {
            ++at;
        }
        // Ends the list after a trailing comma, and also for "@" with nothing behind it.
        if (at >= line.size()) {
            break;
        }
        unsigned value = 0;
        const char* first = line.data() + at;
        const char* last = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The range is checked before the cast, which could otherwise turn a large number into a
        // different key. A number too big for unsigned is caught by ec.
        if (ec != std::errc{} || ptr == first || value > 0xFFFF) {
            return fail(at);
        }
        r.keys.push_back(static_cast<key_code>(value));
        at = static_cast<std::size_t>(ptr - line.data());
        while (at < line.size() && is_blank(line[at])) {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        if (line[at] != ',') {
            return fail(at);
        }
        ++at;
    }
    if (r.keys.empty()) {
        return fail(line.size());
    }
    r.ok = true;
    return r;
}

// The per-user data folder of the desktop program, so that both see the
// same programs: $XDG_DATA_HOME/vexlor, by default ~/.local/share/vexlor.
std::filesystem::path user_data_folder() {
    // A relative XDG_DATA_HOME is ignored and HOME is tried instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "vexlor";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "vexlor";
    }
    return std::filesystem::temp_directory_path() / "vexlor";
}

}  // namespace

void start_session(session& s) {
    // The calculator goes first: it refers to its platform.
    s.calc.reset();
    s.sys = std::make_unique<scripted_platform>(user_data_folder());
    // Busy waits on the clock (delay) end without sleeping.
    s.sys->set_tick_step(1);
    connect_cancel_source(*s.sys);
    s.calc = std::make_unique<calculator>(*s.sys);
    s.vocabulary = {};
    start_engine(*s.calc);
    clear_entry_line(*s.calc);
}

void flush_boxes(session& s, std::ostream& err) {
    if (s.sys->boxes.empty()) {
        return;
    }
    for (const recorded_box& b : s.sys->boxes) {
        err << to_utf8(visible_8bit(b.caption)) << ": " << to_utf8(visible_8bit(b.text)) << '\n';
    }
    s.sys->boxes.clear();
    err.flush();
}

void type_and_execute(session& s, std::span<const key_code> keys, std::ostream& out) {
    calculator& calc = *s.calc;
    // A refused key drops the keys after it, but what was typed before it is still executed.
    for (const key_code k : keys) {
        if (!insert_key(calc, k, true)) {
            break;
        }
    }
    execute_entry(calc);
    s.had_error = s.had_error || error_pending(calc);
    out << plain_result_text(calc) << '\n';
}

void run_line(session& s, std::string_view line, std::ostream& out, std::ostream& err) {
    if (blank_only(line) || line.front() == '#') {
        return;
    }
    std::string_view arguments;
    if (const command* c = find_command(line, arguments)) {
        c->run(s, arguments, out);
    } else {
        const text_reading r = line.front() == '@' ? read_raw_keys(line) : read_text(s.vocabulary, *s.calc, line);
        if (r.ok) {
            type_and_execute(s, r.keys, out);
        } else {
            out << input_error_text(r) << '\n';
            s.had_error = true;
        }
    }
    // Flushed before the boxes are written, so that a terminal showing both streams has the result
    // line ahead of its boxes.
    out.flush();
    flush_boxes(s, err);
}

}  // namespace vexlor::cli
