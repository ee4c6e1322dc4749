// Writing a state file: the lines in the order the reader expects them.

#include <cstdio>
#include <string>

#include "common/file_io.h"
#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "core/errors.h"
#include "expression/run/memory_clear.h"
#include "graphics/gif_writer.h"
#include "persist/state_file.h"
#include "persist/state_number.h"

namespace vexlor {

namespace {

// Gathers the whole text in `out_`, section by section, and touches no file itself. It holds
// references to the calculator and to the chosen items, so both must outlive it;
// `build_state_text` makes a temporary one for a single `build()`.
class state_writer {
public:
    state_writer(calculator& calc, const state_items& chosen) : calc_(calc), chosen_(chosen) {}

    // Call once per object: the result is moved out of `out_` at the end, so a second call would
    // append to a string whose content is unspecified.
    std::string build() {
        line("V: " + std::string(STATE_REVISION));
        // Items count from 1, as `has` expects. If item 3 is chosen, the line is "A: 3:0".
        for (int item = 1; item <= STATE_ITEM_COUNT; ++item) {
            if (has(item)) {
                line("A: " + std::to_string(item) + ":0");
            }
        }
        if (has(CLEAR_VARIABLES)) {
            for (int i = 0; i < NAMED_VARIABLE_COUNT; ++i) {
                const calc_value v = calc_.memory.values[static_cast<std::size_t>(i)];
                // Real and imaginary parts get separate lines, and a part equal to zero gets none.
                // A value of 0+2i at index 4 yields a single line, "I: 4:" and the number.
                if (v.re != 0.0) {
                    real_line('R', i, v.re);
                }
                if (v.im != 0.0) {
                    real_line('I', i, v.im);
                }
            }
        }
        if (has(CLEAR_STATS_DATA)) {
            // A point at (0, 0) leaves no line here, but it still counts in `stats.n`, which
            // `settings` writes as O 0.
            for (int i = 0; i < calc_.stats.n; ++i) {
                const std::size_t k = static_cast<std::size_t>(i);
                if (calc_.stats.x[k] != 0.0) {
                    real_line('X', i, calc_.stats.x[k]);
                }
                if (calc_.stats.y[k] != 0.0) {
                    real_line('Y', i, calc_.stats.y[k]);
                }
            }
        }
        if (has(CLEAR_PLOT_FUNCTIONS)) {
            stored_lines('E', 0, calc_.functions.plot);
        }
        const entry_line& entry = calc_.entry.line;
        // The entry line depends on no chosen item, only on holding at least one key. Codes 12 and
        // 7 give "D: 12,7,".
        if (entry.count > 0) {
            out_ += "D: ";
            keys(entry.view());
            out_ += "\r\n";
        }
        if (has(CLEAR_ENTRIES)) {
            const entry_history& h = calc_.entry.history;
            for (int i = 0; i < h.count; ++i) {
                const entry_keys& e = h.entries[static_cast<std::size_t>(i)];
                if (e.count > 0) {
                    out_ += "K: " + std::to_string(i) + ":";
                    keys(e.view());
                    out_ += "\r\n";
                }
            }
            // Counts are written for all HISTORY_LIMIT slots, not just the first `h.count`, so
            // unused slots appear too. The letter C is shared: plot functions number from 0,
            // history from 50 (slot 3 is "C: 53:") and program functions from 100. More than 50
            // plot functions or history slots would make the numbers overlap.
            for (int i = 0; i < HISTORY_LIMIT; ++i) {
                int_line('C', 50 + i, h.entries[static_cast<std::size_t>(i)].count);
            }
        }
        if (has(CLEAR_PROGRAM_FUNCTIONS)) {
            stored_lines('P', 100, calc_.functions.program);
        }
        line("S: " + std::string(calc_.entry.result.text.view()));
        if (has(CLEAR_MATRICES)) {
            const auto& matrices = calc_.listmatrix.matrices.matrix_vars;
            for (int n = 0; n < MATRIX_VAR_COUNT; ++n) {
                const matrix_var& m = matrices[static_cast<std::size_t>(n)];
                // `defined` is tested before `rows()`, so an undefined matrix is never asked for
                // its size. Unlike the variables above, zero elements are written as well.
                for (int r = 0; m.defined && r < m.rows(); ++r) {
                    for (int c = 0; c < m.cols(); ++c) {
                        line("M: " + std::to_string(n) + ":" + std::to_string(r) + ":" + std::to_string(c) + ":" +
                             state_number_text(m.at(r, c)));
                    }
                }
            }
        }
        if (has(CLEAR_LISTS)) {
            const auto& lists = calc_.listmatrix.lists.list_vars;
            for (int n = 0; n < LIST_VAR_COUNT; ++n) {
                const list_var& l = lists[static_cast<std::size_t>(n)];
                for (int j = 0; l.defined && j < l.rows(); ++j) {
                    const calc_value v = l.elements[static_cast<std::size_t>(j)];
                    // Both parts of a list element share one line, each followed by a comma,
                    // including the last.
                    line("L: " + std::to_string(n) + ":" + std::to_string(j) + ":" + state_number_text(v.re) + "," +
                         state_number_text(v.im) + ",");
                }
            }
        }
        settings();
        line("Z: " + std::string(calc_.errors.info.view()));
        // The image must stay last: its bytes are appended as they are, with no length and no
        // closing line end, so nothing would mark where a following section starts.
        if (has(CLEAR_DRAWING) && has_drawing(calc_)) {
            line("G: ");
            out_ += canvas_image(calc_);
        }
        return std::move(out_);
    }

private:
    // `item` runs from 1 to STATE_ITEM_COUNT. Passing 0 would turn -1 into the largest
    // `std::size_t` as the index.
    [[nodiscard]] bool has(int item) const { return chosen_[static_cast<std::size_t>(item - 1)]; }

    void line(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
    }
    void int_line(char letter, int n, long value) {
        line(std::string(1, letter) + ": " + std::to_string(n) + ":" + std::to_string(value));
    }
    void real_line(char letter, int n, double value) {
        line(std::string(1, letter) + ": " + std::to_string(n) + ":" + state_number_text(value));
    }
    void keys(std::span<const key_code> codes) {
        for (const key_code k : codes) {
            out_ += std::to_string(k);
            out_ += ',';
        }
    }
    // Writes the key lines of the defined functions first, then a count line for every slot,
    // defined or not. With letter P and base 100, slot 2 gives "P: 2:" with its keys and later "C:
    // 102:" with its count.
    template <typename Functions>
    void stored_lines(char letter, int count_base, const Functions& functions) {
        for (std::size_t i = 0; i < functions.size(); ++i) {
            const stored_function& f = functions[i];
            if (f.defined()) {
                out_ += std::string(1, letter) + ": " + std::to_string(i) + ":";
                // Only the first `count` codes are taken from the key storage.
                keys(std::span<const key_code>(f.keys.data(), static_cast<std::size_t>(f.count)));
                out_ += "\r\n";
            }
        }
        for (std::size_t i = 0; i < functions.size(); ++i) {
            int_line('C', count_base + static_cast<int>(i), functions[i].count);
        }
    }

    // Every setting is an O line told apart by its number, whether whole or real, so a number must
    // not be used twice. The lines do not run in numeric order, and those tied to an item are left
    // out when it is not chosen.
    void settings() {
        const settings_state& s = calc_.settings;
        const plot_settings& p = s.plot;
        const entry_state& e = calc_.entry;
        auto o = [&](int n, long v) { int_line('O', n, v); };
        auto r = [&](int n, double v) { real_line('O', n, v); };
        if (has(CLEAR_STATS_DATA)) {
            o(0, calc_.stats.n);
            o(22, s.stats_var);
            o(23, s.regression);
        }
        o(1, e.line.count);
        o(15, s.decimal_digits);
        o(16, s.format);
        o(17, s.mark);
        o(18, s.angle);
        o(19, s.face);
        o(20, s.bits);
        o(21, s.base);
        o(24, s.key_click ? 1 : 0);
        if (has(CLEAR_ENTRIES)) {
            o(25, e.history.count);
        }
        o(26, e.line.cursor);
        o(27, e.line.cursor_shown ? 1 : 0);
        o(28, e.line.entry_done ? 1 : 0);
        o(29, e.line.no_auto_answer ? 1 : 0);
        // The answer is split over two numbers: the real part here, the imaginary part under 49.
        r(33, calc_.memory.ans.re);
        // The flag is 1 when the result text is empty, not when there is one.
        o(34, e.result.text.empty() ? 1 : 0);
        o(35, e.result.shows_answer ? 1 : 0);
        if (has(CLEAR_PLOT_FUNCTIONS)) {
            o(2, p.grid ? 1 : 0);
            o(3, p.connect ? 1 : 0);
            o(4, p.cursor);
            o(5, p.type);
            r(6, p.x_min);
            r(7, p.x_max);
            r(8, p.y_max);
            r(9, p.y_min);
            r(10, p.t.max);
            r(11, p.t.min);
            r(12, p.t.step);
            o(13, calc_.plot.lock_x ? 1 : 0);
            o(14, calc_.plot.lock_y ? 1 : 0);
            o(30, p.trace_function[0]);
            o(31, p.trace_function[1]);
            o(32, p.trace_function[2]);
            // The fourth trace function is 36 because 33 to 35 are taken by the answer and result
            // lines above.
            o(36, p.trace_function[3]);
            r(37, p.v.max);
            r(38, p.v.min);
            r(39, p.v.step);
            r(40, p.view_angle_h);
            r(41, p.view_angle_v);
            o(43, p.type_3d);
            r(44, p.z_scale);
            o(53, p.plots_on ? 1 : 0);
        }
        o(42, static_cast<long>(calc_.display.settings.display_colour));
        o(45, calc_.display.settings.brightness);
        if (has(CLEAR_MATRICES)) {
            o(46, calc_.listmatrix.matrices.editor_current);
        }
        o(47, calc_.keypad.dynamic_mode);
        o(48, s.complex);
        r(49, calc_.memory.ans.im);
        o(50, calc_.memory.matrix_result() ? 1 : 0);
        if (has(CLEAR_LISTS)) {
            o(51, calc_.listmatrix.lists.editor_current);
        }
        o(52, calc_.memory.list_result() ? 1 : 0);
    }

    calculator& calc_;
    const state_items& chosen_;
    std::string out_;
};

}  // namespace

std::string build_state_text(calculator& calc, const state_items& chosen) { return state_writer(calc, chosen).build(); }

std::filesystem::path state_file_name(const std::filesystem::path& path) {
    if (path.string().find(STATE_EXTENSION) != std::string::npos) {
        return path;
    }
    std::filesystem::path named = path;
    // `+=` joins the text directly, where `/=` would add a separator. An ending the name already
    // has is kept in front of the new one.
    named += STATE_EXTENSION;
    return named;
}

// The return value speaks for the state file alone; a failed drawing file only brings a warning.
bool write_state_file(calculator& calc, const std::filesystem::path& path, const state_items& chosen,
                      const replace_steps& steps) {
    if (chosen[static_cast<std::size_t>(CLEAR_DRAWING - 1)] && has_drawing(calc)) {
        // The drawing file is written too, as the drawing file the image is
        // copied from.
        if (replace_file(drawing_file_path(calc.system()), canvas_image(calc), steps) != file_result::OK) {
            // Going on is possible because `build_state_text` calls `canvas_image` itself, so the
            // G section does not read the drawing file.
            warning_box(calc, "Error", "The drawing file could not be written; the earlier one is kept.");
        }
    }
    // The complete text is built in memory before `replace_file` is called.
    if (replace_file(path, build_state_text(calc, chosen), steps) != file_result::OK) {
        warning_box(calc, "Error", "The state file could not be written; an earlier file of that name is kept.");
        return false;
    }
    return true;
}

}  // namespace vexlor
