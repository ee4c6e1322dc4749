/*
 * Saves chosen parts of the calculator's state to a file and loads such a file back. Both commands
 * cut the file name off the front of their arguments and then judge what is left: saving reads it
 * as an item list, loading accepts nothing there. After a load the shown result and the face are
 * brought in line with the new state, even when the file was only partly read.
 */
#include "cli_state.h"

#include <iostream>
#include <string>

#include "cli_session.h"
#include "core/calculator.h"
#include "expression/entry/result_line_text.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "frontend/dispatch/set_face.h"
#include "persist/state_file.h"

namespace vexlor::cli {

namespace {

// The file name and the rest of the arguments.
std::string_view first_word(std::string_view& arguments) {
    // The name ends at the first blank, so it cannot contain one. `arguments` is changed in place
    // and must be read after this call, not before.
    const std::size_t blank = arguments.find_first_of(" \t");
    const std::string_view word = arguments.substr(0, blank);
    arguments = blank == std::string_view::npos ? std::string_view{} : arguments.substr(blank + 1);
    while (!arguments.empty() && (arguments.front() == ' ' || arguments.front() == '\t')) {
        arguments.remove_prefix(1);
    }
    return word;
}

// On false, `items` may already hold some of the numbers and must not be used.
bool read_items(std::string_view text, const calculator& calc, state_items& items) {
    items.fill(false);
    if (text.empty()) {
        for (int item = 1; item <= STATE_ITEM_COUNT; ++item) {
            items[static_cast<std::size_t>(item - 1)] = clear_item_has_data(calc, item);
        }
        return true;
    }
    if (text == "all") {
        items.fill(true);
        return true;
    }
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view number = text.substr(0, comma);
        // Each number is a single digit, so "12", "1,,3" and "1, 3" are refused. A trailing comma
        // passes, since nothing is left to read after it, and a repeated number just sets the same
        // flag again.
        if (number.size() != 1 || number[0] < '1' || number[0] > '0' + STATE_ITEM_COUNT) {
            return false;
        }
        items[static_cast<std::size_t>(number[0] - '1')] = true;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

}  // namespace

void save_state_command(session& s, std::string_view arguments, std::ostream& out) {
    const std::string file(first_word(arguments));
    state_items items{};
    if (file.empty() || !read_items(arguments, *s.calc, items)) {
        out << "save: give a file and item numbers 1-8 (\"1,3,5\" or \"all\")\n";
        return;
    }
    // The name actually written comes from state_file_name, so the message below prints that path
    // and not the typed word.
    const std::filesystem::path path = state_file_name(file);
    if (!write_state_file(*s.calc, path, items)) {
        out << "save: " << path.string() << " could not be written\n";
        return;
    }
    out << "ok\n";
}

void load_state_command(session& s, std::string_view arguments, std::ostream& out) {
    const std::string file(first_word(arguments));
    if (file.empty() || !arguments.empty()) {
        out << "load: give one file\n";
        return;
    }
    const state_load_result r = load_state_file(*s.calc, file);
    if (!r.read) {
        out << "load: " << file << " could not be read\n";
        return;
    }
    // Leaves before the refresh and the face change, which are meant for a load that took place.
    if (r.refused_revision) {
        out << "not loaded\n";
        return;
    }
    refresh_shown_result(*s.calc);
    // A negative face means there is none to set.
    if (r.face >= 0) {
        set_face(*s.calc, static_cast<calc_face>(r.face), false);
    }
    if (!r.complete) {
        std::cerr << "load: stopped at byte " << r.stopped_at_byte << " of " << file
                  << " (an empty or over-long line); the rest was skipped\n";
        out << "partly loaded\n";
        return;
    }
    out << "ok\n";
}

}  // namespace vexlor::cli
