// Reading a state file: each line applied in file order; unknown letters,
// setting numbers and indexes outside their ranges are ignored, integer
// settings out of range take their defaults.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/file_io.h"
#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "expression/run/memory_clear.h"
#include "persist/state_file.h"
#include "persist/state_number.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr int KEY_CODE_LIMIT = 32000;  // a larger (or negative) code reads as 0

// An integer field: the text up to the next colon (or the end), read from at
// most its first four characters; below 0 or above 1000 it is 0. `rest`
// moves past the colon.
int int_field(std::string_view& rest) {
    // Without a colon the whole text is the field and `rest` becomes empty, so a further call on
    // it gives 0.
    const std::size_t colon = rest.find(':');
    const std::string_view field = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // Four characters are enough for 1000, the largest value accepted. "12345" is read as 1234 and
    // so becomes 0.
    const std::string head(field.substr(0, 4));
    const long v = std::strtol(head.c_str(), nullptr, 10);
    // The result lies in 0-1000, so callers that use it as an index need to test just the upper
    // end. A field without leading digits gives 0 as well.
    return v < 0 || v > 1000 ? 0 : static_cast<int>(v);
}

// The key codes of a "%d," list, at most `room` of them.
template <typename Keys>
int key_list(std::string_view text, Keys& keys, int room) {
    // "12,40," and "12,40" both give two keys, because the text left after a final comma is empty
    // and ends the loop. An empty field between two commas counts as a key of code 0. `room` must
    // not exceed the size of `keys`.
    int count = 0;
    while (!text.empty() && count < room) {
        const std::size_t comma = text.find(',');
        const std::string field(text.substr(0, comma));
        if (field.empty() && comma == std::string_view::npos) {
            break;
        }
        const long v = std::strtol(field.c_str(), nullptr, 10);
        // A code out of range keeps its place as 0, so the keys after it do not move up.
        keys[static_cast<std::size_t>(count++)] = static_cast<key_code>(v < 0 || v > KEY_CODE_LIMIT ? 0 : v);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return count;
}

// Replaces a value outside the range by the fallback instead of moving it to the nearer end: with
// 0-10 and fallback 4, 12 becomes 4, not 10.
int ranged(int v, int low, int high, int fallback) { return v < low || v > high ? fallback : v; }

// Applies the lines of one load directly to the calculator and remembers how many keys each key
// line gave. Those numbers cap the counts that arrive on later lines, so a key line has to come
// before its count line. Call finish once after the last line; until then the counts, cursor and
// plot ranges may not fit together. Use a new reader for each load.
class state_reader {
public:
    explicit state_reader(calculator& calc) : calc_(calc) {}

    // Applies one line; false ends the load.
    bool apply(std::string_view line) {
        // An empty line returns false and ends the load, while one or two characters are skipped
        // and the load goes on.
        if (line.size() < 3) {
            return line.size() > 0;  // too short to hold a payload: ignored
        }
        const char letter = line[0];
        // Skips the letter and the two characters after it, which are not checked to be a colon
        // and a space.
        std::string_view rest = line.substr(3);
        switch (letter) {
            case 'V':
                return revision(rest);
            case 'A': {
                // Clearing takes effect at once, so this line has to stand before the data lines
                // of its item, or it would wipe what they loaded.
                const int item = int_field(rest);
                if (item >= CLEAR_VARIABLES && item <= CLEAR_ALL) {
                    clear_memory_item(calc_, item);
                }
                return true;
            }
            case 'R':
            case 'I': {
                // The real and imaginary parts come on separate lines and each leaves the other
                // part alone: "R: 3:1.5" sets the real part of variable 3 to 1.5.
                const int i = int_field(rest);
                if (i < NAMED_VARIABLE_COUNT) {
                    calc_value& v = calc_.memory.values[static_cast<std::size_t>(i)];
                    (letter == 'R' ? v.re : v.im) = read_state_number(rest);
                }
                return true;
            }
            case 'X':
            case 'Y': {
                // Stores one coordinate of a data point. The number of points is not touched here;
                // it comes from setting 0.
                const int i = int_field(rest);
                if (i < STATS_MAX_POINTS) {
                    (letter == 'X' ? calc_.stats.x : calc_.stats.y)[static_cast<std::size_t>(i)] =
                        read_state_number(rest);
                }
                return true;
            }
            case 'E':
                function_keys(rest, calc_.functions.plot, plot_read_);
                return true;
            case 'P':
                function_keys(rest, calc_.functions.program, program_read_);
                return true;
            case 'K': {
                const int i = int_field(rest);
                if (i < HISTORY_LIMIT) {
                    entry_keys& e = calc_.entry.history.entries[static_cast<std::size_t>(i)];
                    // Zeroed first, so a shorter list leaves no old keys behind its end. The
                    // number read is kept for the count line of this entry.
                    e.keys.fill(0);
                    history_read_[static_cast<std::size_t>(i)] = key_list(rest, e.keys, ENTRY_KEY_LIMIT);
                }
                return true;
            }
            case 'C':
                key_count(rest);
                return true;
            case 'D': {
                entry_line& l = calc_.entry.line;
                l.keys.fill(0);
                // Records how many keys the line gave. The count itself arrives as setting 1, and
                // finish brings the two together.
                entry_read_ = key_list(rest, l.keys, ENTRY_KEY_LIMIT);
                return true;
            }
            case 'S': {
                short_text& text = calc_.entry.result.text;
                text.clear();
                // A text longer than the field can hold is cut at its capacity, which keeps the
                // copy inside the array.
                const std::string_view shown = rest.substr(0, short_text::capacity);
                std::copy(shown.begin(), shown.end(), text.chars.begin());
                calc_.entry.result.scroll = 0;
                calc_.entry.redraw.result = true;
                return true;
            }
            case 'M':
                matrix_element(rest);
                return true;
            case 'L':
                list_element(rest);
                return true;
            case 'O':
                setting(rest);
                return true;
            case 'G':
                // The canvas image that follows belongs to the drawing canvas,
                // which reads it from the rest of the file.
                return false;
            default:
                return true;
        }
    }

    void finish() {
        // A count never claims keys the file did not give.
        entry_line& l = calc_.entry.line;
        // If setting 1 says 10 but the D line gave 6 keys, the count becomes 6. The cursor is
        // clamped afterwards because its upper end is this corrected count.
        l.count = std::min(l.count, entry_read_ < 0 ? l.count : entry_read_);
        l.cursor = std::clamp(l.cursor, 0, l.count);
        entry_history& h = calc_.entry.history;
        h.count = std::clamp(h.count, 0, HISTORY_LIMIT);
        plot_settings& p = calc_.settings.plot;
        // A view or range the plot cannot use falls back to the defaults.
        if (!(p.x_min < p.x_max) || !(p.y_min < p.y_max)) {
            // One unusable axis resets both. The negated comparisons above also catch NaN, for
            // which every ordering test is false.
            p.x_min = VIEW_DEFAULT_MIN;
            p.x_max = VIEW_DEFAULT_MAX;
            p.y_min = VIEW_DEFAULT_MIN;
            p.y_max = VIEW_DEFAULT_MAX;
        }
        for (parameter_range* r : {&p.t, &p.v}) {
            // Rejects an empty or reversed range, a step that is zero, negative or NaN, and a
            // width that overflows. The default depends on the angle unit, so this has to wait
            // until the settings lines are done.
            if (!(r->min < r->max) || !(r->step > 0) || !std::isfinite(r->max - r->min)) {
                *r = default_parameter_range(calc_.settings.angle);
            }
        }
        // A scale of 0 is replaced too, not just an infinite one or NaN.
        if (!std::isfinite(p.z_scale) || p.z_scale == 0) {
            p.z_scale = 1.0;
        }
        // Set on every load, even when no plot line was in the file, so the plot and both entry
        // areas are drawn from the loaded state.
        p.replot_needed = true;
        calc_.entry.redraw.entry = true;
        calc_.entry.redraw.result = true;
    }

    // The face named by the file is kept here and passed back in the load result; the calculator's
    // current face is not changed by the reader.
    int face = -1;

private:
    bool revision(std::string_view text) {
        const double revision = read_state_number(text);
        // The leading number alone is compared, so "2.6A" and "2.6B" both read as 2.6 and load,
        // while "2.7A" is refused. The small margin keeps rounding from refusing 2.6 itself. A
        // text without a number reads as 0 and is accepted.
        if (revision > 2.6 + 1e-9) {
            calc_.system().message_box("Error",
                                       "The state file requires a more recent revision of Vexlor in order to load.",
                                       box_icon::WARNING);
            // apply also returns false for a canvas line, so this flag is what tells the caller
            // that the load ended in a refusal.
            refused = true;
            return false;
        }
        return true;
    }

    template <typename Functions, typename Read>
    void function_keys(std::string_view rest, Functions& functions, Read& read) {
        // An index beyond the array drops the whole line. Otherwise the old keys are zeroed, and
        // the number read is kept as the cap for this function's count line.
        const int i = int_field(rest);
        if (static_cast<std::size_t>(i) < functions.size()) {
            stored_function& f = functions[static_cast<std::size_t>(i)];
            f.keys.fill(0);
            read[static_cast<std::size_t>(i)] = key_list(rest, f.keys, ENTRY_KEY_LIMIT);
        }
    }

    void key_count(std::string_view rest) {
        // One number selects among three groups: plot functions from 0, history entries from 50,
        // program functions from 100. With "C: 52:9", history entry 2 gets a count of 9, or 7 if
        // its key line gave 7 keys. The plot function count and the history limit must stay at or
        // below 50, or the groups would overlap.
        const int n = int_field(rest);
        // A count above 100 becomes 0, not 100. A count line without an earlier key line in the
        // same load also ends at 0.
        const int count = ranged(int_field(rest), 0, 100, 0);
        if (n < PLOT_FUNCTION_COUNT) {
            calc_.functions.plot[static_cast<std::size_t>(n)].count =
                std::min(count, plot_read_[static_cast<std::size_t>(n)]);
        } else if (n >= 50 && n < 50 + HISTORY_LIMIT) {
            const std::size_t i = static_cast<std::size_t>(n - 50);
            calc_.entry.history.entries[i].count = std::min(count, history_read_[i]);
        } else if (n >= 100 && n < 100 + PROGRAM_FUNCTION_COUNT) {
            const std::size_t i = static_cast<std::size_t>(n - 100);
            calc_.functions.program[i].count = std::min(count, program_read_[i]);
        }
    }

    void matrix_element(std::string_view rest) {
        const int n = int_field(rest);
        const int row = int_field(rest);
        const int col = int_field(rest);
        // The three upper ends must be checked before the element is touched. The lower ends need
        // no test, as int_field does not return negative numbers.
        if (n >= MATRIX_VAR_COUNT || row >= MATRIX_MAX_SIZE || col >= MATRIX_MAX_SIZE) {
            return;
        }
        matrix_var& m = calc_.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(n)];
        m.at(row, col) = read_state_number(rest);
        m.defined = true;
        // The size follows the element read last, not the largest index seen. The last line of a
        // matrix therefore has to be its lower right element: ending with row 2, column 2 gives a
        // 3 by 3 matrix.
        m.last_row = row;
        m.last_col = col;
    }

    void list_element(std::string_view rest) {
        const int n = int_field(rest);
        const int j = int_field(rest);
        if (n >= LIST_VAR_COUNT || j >= LIST_MAX_ROWS) {
            return;
        }
        // The payload is the real part, optionally followed by a comma and the imaginary part: "L:
        // 1:4:2.5,-1" stores 2.5-1i at index 4 of list 1. Without a comma the imaginary part is 0.
        const std::size_t comma = rest.find(',');
        const double re = read_state_number(rest.substr(0, comma));
        const double im = comma == std::string_view::npos ? 0.0 : read_state_number(rest.substr(comma + 1));
        list_var& l = calc_.listmatrix.lists.list_vars[static_cast<std::size_t>(n)];
        l.elements[static_cast<std::size_t>(j)] = {re, im};
        l.defined = true;
        // As with matrices, the element read last sets the length, so elements have to come in
        // rising order.
        l.last_row = j;
    }

    void setting(std::string_view rest) {
        const int n = int_field(rest);
        settings_state& s = calc_.settings;
        plot_settings& p = s.plot;
        entry_state& e = calc_.entry;
        const std::string_view payload = rest;
        auto integer = [&](int low, int high, int fallback) {
            // Works on a copy, so the payload stays whole for the other readers. int_field has
            // already turned negative numbers and those above 1000 into 0: for 0-10 with fallback
            // 4, "12" gives 4 but "-3" gives 0.
            std::string_view copy = payload;
            return ranged(int_field(copy), low, high, fallback);
        };
        // 2 is out of range and takes the fallback, but an empty payload reads as 0 and gives
        // false even when the fallback is true.
        auto flag = [&](bool fallback) { return integer(0, 1, fallback ? 1 : 0) == 1; };
        auto real = [&](double& target) {
            const double v = read_state_number(payload);
            // An infinite, NaN or too large value leaves the target as it was, unlike the integer
            // settings, which take a fallback.
            if (std::isfinite(v) && std::fabs(v) <= PLOT_RANGE_LIMIT) {
                target = v;
            }
        };
        switch (n) {
            case 0:
                // 999 points are a full data set, not an out-of-range count.
                calc_.stats.n = integer(0, STATS_MAX_POINTS, 0);
                // The next statistics value entered then starts a new point instead of completing
                // one begun before the load.
                calc_.stats.next_is_x = true;
                break;
            case 1:
                // Provisional: finish lowers it to the number of keys the D line gave.
                e.line.count = integer(0, ENTRY_KEY_LIMIT, 0);
                break;
            case 2:
                p.grid = flag(true);
                break;
            case 3:
                p.connect = flag(true);
                break;
            case 4:
                p.cursor = static_cast<plot_cursor>(integer(0, 3, 0));
                break;
            case 5:
                p.type = static_cast<plot_type>(integer(0, 3, 0));
                break;
            case 6:
                real(p.x_min);
                break;
            case 7:
                real(p.x_max);
                break;
            case 8:
                // The upper y bound is number 8 and the lower one 9, the reverse of the x pair.
                // Exchanging them would give y_min above y_max, and finish would reset the whole
                // view.
                real(p.y_max);
                break;
            case 9:
                real(p.y_min);
                break;
            case 10:
                // The maximum comes before the minimum here too, as it does for the second
                // parameter range at 37 and 38.
                real(p.t.max);
                break;
            case 11:
                real(p.t.min);
                break;
            case 12:
                real(p.t.step);
                break;
            case 13:
                p.lock_x = flag(false);
                break;
            case 14:
                p.lock_y = flag(false);
                break;
            case 15:
                s.decimal_digits = integer(0, 10, 4);
                break;
            case 16:
                s.format = static_cast<number_format>(integer(0, 3, 0));
                break;
            case 17:
                s.mark = static_cast<decimal_mark>(integer(0, 1, 0));
                break;
            case 18:
                s.angle = static_cast<angle_unit>(integer(0, 2, 0));
                break;
            case 19: {
                const int f = integer(0, FACE_COUNT - 1, COMP_MODE);
                // The program face is not restored; the load result names COMP_MODE instead.
                face = f == PROG_MODE ? COMP_MODE : f;
                break;
            }
            case 20:
                s.bits = static_cast<word_size>(integer(0, 2, 1));
                break;
            case 21:
                s.base = static_cast<number_base>(integer(0, 3, 2));
                break;
            case 22:
                s.stats_var = static_cast<stats_vars>(integer(0, 1, 0));
                break;
            case 23:
                s.regression = static_cast<regression_model>(integer(0, 3, 0));
                break;
            case 24:
                s.key_click = flag(false);
                break;
            case 25:
                e.history.count = integer(0, HISTORY_LIMIT, 0);
                break;
            case 26:
                // May lie beyond the keys for now. finish clamps it to the final count, which
                // might not be known yet at this line.
                e.line.cursor = integer(0, ENTRY_KEY_LIMIT + 1, 0);
                break;
            case 27:
                e.line.cursor_shown = flag(false);
                break;
            case 28:
                e.line.entry_done = flag(false);
                break;
            case 29:
                e.line.no_auto_answer = flag(false);
                break;
            case 30:
                p.trace_function[0] = integer(0, 5, 0);
                break;
            case 31:
                p.trace_function[1] = integer(0, 5, 0);
                break;
            case 32:
                p.trace_function[2] = integer(0, 5, 0);
                break;
            case 33:
                // Read without the plot range limit, since an answer may be larger than a plot
                // bound, and infinities and NaN written by a save come back as well.
                calc_.memory.ans.re = read_state_number(payload);
                break;
            case 34:
                // Clears the text an earlier S line has set. An out-of-range payload such as 5
                // falls back to true and clears it too.
                if (flag(true)) {
                    e.result.text.clear();
                }
                break;
            case 35:
                e.result.shows_answer = flag(false);
                break;
            case 36:
                // The fourth trace entry has a number of its own, apart from 30-32 for the first
                // three.
                p.trace_function[3] = integer(0, 5, 0);
                break;
            case 37:
                real(p.v.max);
                break;
            case 38:
                real(p.v.min);
                break;
            case 39:
                real(p.v.step);
                break;
            case 40:
                real(p.view_angle_h);
                break;
            case 41:
                real(p.view_angle_v);
                break;
            case 43:
                p.type_3d = static_cast<plot_type_3d>(integer(0, 2, 0));
                break;
            case 44:
                real(p.z_scale);
                break;
            case 46:
                calc_.listmatrix.matrices.editor_current = integer(0, MATRIX_VAR_COUNT - 1, 0);
                break;
            case 47: {
                // Only the faces that the dynamic mode button can show.
                const int f = integer(0, 100, STATS_MODE);
                calc_.keypad.dynamic_mode =
                    f == STATS_MODE || f == MATRIX_MODE || f == LIST_MODE ? static_cast<calc_face>(f) : STATS_MODE;
                break;
            }
            case 48:
                s.complex = static_cast<complex_format>(integer(0, 2, 0));
                break;
            case 49:
                calc_.memory.ans.im = read_state_number(payload);
                break;
            case 50:
                // A 0 resets the kind to scalar just when the last result is a matrix. Setting it
                // in every case would lose a list result marked by setting 52, whichever of the
                // two lines comes first.
                if (flag(false)) {
                    calc_.memory.last_result = result_kind::MATRIX;
                } else if (calc_.memory.matrix_result()) {
                    calc_.memory.last_result = result_kind::SCALAR;
                }
                break;
            case 51:
                calc_.listmatrix.lists.editor_current = integer(0, LIST_VAR_COUNT - 1, 0);
                break;
            case 52:
                if (flag(false)) {
                    calc_.memory.last_result = result_kind::LIST;
                } else if (calc_.memory.list_result()) {
                    calc_.memory.last_result = result_kind::SCALAR;
                }
                break;
            case 53:
                p.plots_on = flag(true);
                break;
            default:
                break;  // 42 and 45 (colour, brightness) are written, not read
        }
    }

    calculator& calc_;
    // These start at zero, so a count cannot claim keys that were in the calculator before this
    // load.
    std::array<int, PLOT_FUNCTION_COUNT> plot_read_{};
    std::array<int, PROGRAM_FUNCTION_COUNT> program_read_{};
    std::array<int, HISTORY_LIMIT> history_read_{};
    int entry_read_ = -1;  // -1: no D line, the line keeps its keys

public:
    bool refused = false;
};

}  // namespace

state_load_result load_state_text(calculator& calc, std::string_view text) {
    state_load_result result;
    result.read = true;
    state_reader reader(calc);
    std::size_t pos = 0;
    std::string line;
    while (pos < text.size()) {
        // A line ends at CR; LF characters are dropped.
        line.clear();
        // Text past the limit is not stored, but the scan still runs to the CR.
        bool too_long = false;
        std::size_t end = pos;
        for (; end < text.size() && text[end] != '\r'; ++end) {
            if (text[end] == '\n') {
                continue;
            }
            if (line.size() < STATE_LINE_LIMIT) {
                line += text[end];
            } else {
                too_long = true;
            }
        }
        // Steps over the CR, or stays at the end of the text when the last line has none. The LF
        // after a CR is dropped by the scan of the next line.
        const std::size_t next = end < text.size() ? end + 1 : end;
        if (too_long || line.empty()) {
            // An empty line (or one too long to read) ends the load; the
            // load is whole when nothing but line ends follows.
            result.complete = text.find_first_not_of("\r\n", pos) == std::string_view::npos;
            // A file ending in CR LF normally finishes here: the last LF alone gives an empty line
            // with nothing behind it, so the load counts as complete. Otherwise the position is
            // the start of the line that stopped it.
            result.stopped_at_byte = result.complete ? text.size() : pos;
            break;
        }
        const bool go_on = reader.apply(line);
        // Lines that were ignored, such as those with an unknown letter, are counted as well; a
        // refused revision line is not.
        if (!reader.refused) {
            ++result.lines_applied;
        }
        pos = next;
        // Reached with a canvas line or a refused revision; empty lines have already left the
        // loop.
        if (!go_on) {
            result.stopped_at_byte = pos;
            if (line[0] == 'G') {
                // The canvas image follows at once, after the line's LF.
                if (pos < text.size() && text[pos] == '\n') {
                    // The line scan does not run again after this line, so its LF has to be
                    // skipped here, or it would become the first byte of the image.
                    ++pos;
                }
                result.image_offset = pos;
                result.stopped_at_byte = pos;
                const std::string_view image = text.substr(pos);
                // The image takes the rest of the text and may contain CR bytes, so it is handed
                // over whole. If it cannot be loaded, the stop position stays at its first byte.
                if (!load_canvas_image(calc,
                                       std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size()))) {
                    result.complete = false;
                    break;
                }
                result.stopped_at_byte = text.size();
            }
            result.complete = !reader.refused;
            break;
        }
        result.stopped_at_byte = pos;
    }
    result.refused_revision = reader.refused;
    // Whatever was applied, also before a refused revision line, is made
    // consistent.
    reader.finish();
    // Stays -1 without a setting 19; switching to the face is left to the caller.
    result.face = reader.face;
    return result;
}

state_load_result load_state_file(calculator& calc, const std::filesystem::path& path) {
    std::string text;
    // The file is read in full before the first line is applied, so a failure here leaves the
    // calculator unchanged. The result then still has `complete` true by default, so callers must
    // test `read` first.
    if (read_whole_file(path, text, STATE_FILE_LIMIT) != file_result::OK) {
        return {};
    }
    return load_state_text(calc, text);
}

}  // namespace vexlor
