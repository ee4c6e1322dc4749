#pragma once
// The entry line: the one-line editor of key codes at the top of the display,
// the history of earlier entries, the saved copy a dialog or a program input
// uses while it borrows the line, and the result line below it. One record
// of the calculator (`calc.entry`); the routines live in entry_edit.h,
// entry_insert.h, entry_history.h, entry_execute.h and entry_layout.h.
//
// The engine never draws. Each routine that changes what the two lines show
// sets the matching redraw flag; the front end draws from the records and
// clears the flags.

#include <array>
#include <span>

#include "common/bounded_text.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

inline constexpr int ENTRY_KEY_ROOM = 106;   // keys an entry can hold
inline constexpr int ENTRY_KEY_LIMIT = 100;  // keys the user can put in
inline constexpr int ENTRY_HIT_LIMIT = 105;  // drawn keys the tap table remembers
inline constexpr int HISTORY_LIMIT = 20;

// A key sequence of entry size: a history entry or the saved line.
struct entry_keys {
    std::array<key_code, ENTRY_KEY_ROOM> keys{};
    int count = 0;

    [[nodiscard]] std::span<const key_code> view() const { return {keys.data(), static_cast<std::size_t>(count)}; }
};

// One key as the entry line drew it: its pixel columns (both inclusive, in
// display coordinates) and its position in the line.
struct entry_hit {
    int left = 0;
    int right = 0;
    int index = 0;
};

struct entry_line {
    std::array<key_code, ENTRY_KEY_ROOM> keys{};
    int count = 0;   // 0-100
    int cursor = 0;  // 0..count; never inside the name characters of a custom call
    // After an evaluation and after AC: the line still shows the last
    // expression, but the next inserted key starts a new one.
    bool entry_done = false;
    // Set by AC, cleared by each evaluation: no answer key is put in front of
    // an operator while it is set.
    bool no_auto_answer = false;
    // The line is (to be) drawn with its cursor.
    bool cursor_shown = false;
    // The keys as last drawn, for putting the cursor where the user taps.
    std::array<entry_hit, ENTRY_HIT_LIMIT> hits{};
    int hit_count = 0;

    [[nodiscard]] std::span<const key_code> view() const { return {keys.data(), static_cast<std::size_t>(count)}; }
};

// Earlier entries; entries[0] is the oldest, entries[count - 1] the newest.
struct entry_history {
    std::array<entry_keys, HISTORY_LIMIT> entries{};
    int count = 0;
};

struct result_line {
    short_text text;
    int scroll = 0;  // the first character shown
    // The text is an error message (the evaluation it shows failed).
    bool shows_error = false;
    // The text is the formatted last result (or its note), so it is formatted
    // again when the base or the face changes.
    bool shows_answer = false;
    // The text did not fit when it was last drawn (the scroll-on arrow shows).
    bool cut = false;
};

// What the front end has to draw again.
struct entry_redraw {
    bool entry = false;
    bool result = false;
    bool error_indicator = false;
};

struct entry_state {
    entry_line line;
    entry_history history;
    entry_keys backup;  // the line saved by backup_entry_line
    result_line result;
    entry_redraw redraw;
};

}  // namespace vexlor
