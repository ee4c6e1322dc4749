#pragma once
// One session of the batch front end: a calculator on the scripted platform,
// fed one input line at a time. Each line prints at most one line on the
// output stream; the warning boxes it raised go to the error stream.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "frontend/text_syntax/text_syntax.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor::cli {

struct session {
    std::unique_ptr<scripted_platform> sys;
    std::unique_ptr<calculator> calc;
    // Takes the next input line (false at the end of the input); a running
    // program's prompts and menus read their answers from it.
    std::function<bool(std::string&)> read_line;
    // The text-syntax vocabulary, kept while the face, the decimal mark and
    // the units it was built for stay.
    text_vocabulary_cache vocabulary;
    // Whether any line printed an error message (the exit status).
    bool had_error = false;
};

// A fresh calculator as at first start (the start-up settings' defaults, no
// settings store read), in the state AC leaves.
void start_session(session& s);

// Runs one input line (without its line end): a comment or an empty line
// prints nothing; a ":" command, raw key codes after "@" and a text in the
// text syntax print one line on `out`. The boxes raised go to `err`.
void run_line(session& s, std::string_view line, std::ostream& out, std::ostream& err);

// Writes the boxes recorded since the last call to `err` as "caption: text"
// and forgets them.
void flush_boxes(session& s, std::ostream& err);

// Types `keys` into the entry line one by one as the keypad would (the
// first key after a result may bring the answer in front; a refused key ends
// the typing), presses the execute key and prints the result line.
void type_and_execute(session& s, std::span<const key_code> keys, std::ostream& out);

}  // namespace vexlor::cli
