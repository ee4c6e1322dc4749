/*
 * Keeps copies of whole key lines in an array whose last used place is the newest entry, and moves
 * them back into the entry line by replacement or insertion. Both ways of recalling share the same
 * display cleanup but differ in the done flag: a replaced line counts as evaluated, an extended
 * one as being edited. Storing a plot function also records the line here.
 */
#include "expression/entry/entry_history.h"

#include <algorithm>
#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/result_line_text.h"

namespace vexlor {

namespace {

bool same_keys(const entry_keys& entry, const entry_line& line) {
    return std::ranges::equal(entry.view(), line.view());
}

// The pointer leads into the history array itself and is null for an index outside it, so it must
// be used before the history is changed.
const entry_keys* history_entry(const calculator& calc, int index) {
    const entry_history& h = calc.entry.history;
    if (index < 0 || index >= h.count) {
        return nullptr;
    }
    return &h.entries[static_cast<std::size_t>(index)];
}

// What every recall does to the rest of the display: it is an edit of the
// line, so an error shown for the old line goes.
void after_recall(calculator& calc) {
    entry_state& e = calc.entry;
    if (error_pending(calc)) {
        e.redraw.error_indicator = true;
    }
    clear_error(calc);
    e.line.cursor_shown = true;
    e.redraw.entry = true;
    empty_result_line(calc);
}

}  // namespace

void add_entry_to_history(calculator& calc) {
    entry_history& h = calc.entry.history;
    const entry_line& line = calc.entry.line;
    if (line.count <= 0) {
        return;
    }
    // Only the newest entry is compared: entering A, B, A stores three entries, while A, A stores
    // one.
    if (h.count > 0 && same_keys(h.entries[static_cast<std::size_t>(h.count - 1)], line)) {
        return;
    }
    // With 20 entries, entries 1-19 move to 0-18 and the count drops to 19, so the code below
    // writes the new entry into place 19 just as it does for a history with room.
    if (h.count >= HISTORY_LIMIT) {
        std::shift_left(h.entries.begin(), h.entries.end(), 1);
        h.count = HISTORY_LIMIT - 1;
    }
    entry_keys& slot = h.entries[static_cast<std::size_t>(h.count)];
    slot.keys = line.keys;
    slot.count = line.count;
    ++h.count;
}

int history_count(const calculator& calc) { return calc.entry.history.count; }

bool recall_history_entry(calculator& calc, int index) {
    const entry_keys* entry = history_entry(calc, index);
    if (entry == nullptr) {
        return false;
    }
    entry_line& line = calc.entry.line;
    line.keys = entry->keys;
    line.count = std::clamp(entry->count, 0, ENTRY_KEY_LIMIT);
    line.cursor = line.count;
    after_recall(calc);
    // Being done, the recalled line is replaced by the next inserted key; a cursor key or tap
    // reopens it for editing first.
    line.entry_done = true;
    return true;
}

bool insert_history_entry(calculator& calc, int index) {
    const entry_keys* entry = history_entry(calc, index);
    if (entry == nullptr) {
        return false;
    }
    entry_line& line = calc.entry.line;
    const int added = std::clamp(entry->count, 0, ENTRY_KEY_LIMIT);
    // A sum of exactly 100 is refused too: 60 keys in the line take an entry of 39 but not one of
    // 40. The check precedes every change, so a refusal leaves the line whole.
    if (line.count + added >= ENTRY_KEY_LIMIT) {
        warning_box(calc, ENTRY_LIMIT_CAPTION, ENTRY_LIMIT_TEXT);
        return false;
    }
    const auto at = line.keys.begin() + line.cursor;
    // The tail moves right over itself, hence the backward copy. With 5 keys, cursor 2 and 3
    // added, keys 2-4 go to 5-7, the entry fills 2-4, and count and cursor become 8 and 5.
    std::copy_backward(at, line.keys.begin() + line.count, line.keys.begin() + line.count + added);
    std::copy_n(entry->keys.begin(), added, at);
    line.count += added;
    line.cursor += added;
    line.entry_done = false;
    after_recall(calc);
    return true;
}

void clear_history(calculator& calc) { calc.entry.history = entry_history{}; }

int store_entry_as_plot_function(calculator& calc) {
    const entry_line& line = calc.entry.line;
    if (line.count <= 0) {
        return -1;
    }
    // Each plot type owns a block of 6 consecutive functions, so type 2 searches 12-17 and takes
    // the first undefined one.
    const int first = PLOT_SLOTS_PER_TYPE * static_cast<int>(calc.settings.plot.type);
    for (int n = first; n < first + PLOT_SLOTS_PER_TYPE; ++n) {
        stored_function& f = calc.functions.plot[static_cast<std::size_t>(n)];
        if (f.defined()) {
            continue;
        }
        std::copy_n(line.keys.begin(), line.count, f.keys.begin());
        f.count = line.count;
        calc.settings.plot.replot_needed = true;
        // Reached only after a function was stored; a full block returns -1 without touching the
        // history.
        add_entry_to_history(calc);
        return n;
    }
    return -1;
}

}  // namespace vexlor
