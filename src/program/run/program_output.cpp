/*
 * Turns the output, input and menu statements of a running program into what the user sees, and
 * writes its output files. Both output statements first resolve their operand to a name and a
 * value, then format the pair. Shown text goes to the calculator's own state and also to the
 * system through program_shows. A silent run skips the display, but it still publishes variables
 * and writes output files.
 */
#include "program/run/program_output.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "common/file_io.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/result_line_text.h"
#include "expression/tables/names.h"
#include "format/format_value.h"
#include "platform/platform.h"
#include "program/format/program_names.h"
#include "program/run/interpreter.h"
#include "program/run/variable_frames.h"

namespace vexlor {

namespace {

constexpr int ANS_OPERAND = 0;

struct output_value {
    std::string_view name;
    calc_value value;
    int index = -1;  // the scalar variable, -1 for Ans
};

// The operand of "out" and "fout": 0 Ans, else the variable number + 1.
bool output_operand(calculator& calc, const program_statement& s, output_value& out) {
    if (s.operand_a == ANS_OPERAND) {
        out = {"Ans", calc.memory.ans, -1};
        return true;
    }
    // Operand 1 means variable 0. The range test comes before the array access, so a bad operand
    // raises a data type error and leaves `out` as it was.
    const int index = s.operand_a - 1;
    if (index < 0 || index >= NAMED_VARIABLE_COUNT) {
        raise_error(calc, ERR_DATA_TYPE);
        return false;
    }
    out = {memory_name(index), calc.memory.values[static_cast<std::size_t>(index)], index};
    return true;
}

// For example "A", "=" and "5" give "A=5"; the output file passes an equals sign and a tab as the
// middle part.
std::string joined(std::string_view name, std::string_view between, std::string_view value) {
    std::string t(name);
    t += between;
    t += value;
    return t;
}

// Fills the list box in menu order, so a selected row number is also the index into run.menu. It
// holds only a reference to the run state, which must outlive the dialog.
class menu_procedure final : public dialog_procedure {
public:
    explicit menu_procedure(const run_state& run) : run_(run) {}

    void on_init(dialog_context& dialog) override {
        for (int i = 0; i < run_.menu_count; ++i) {
            dialog.add_item(PROGRAM_MENU_LIST_ID, run_.menu[static_cast<std::size_t>(i)].text.view());
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        // A command from the list itself counts as OK. The selection is read before end_dialog,
        // while the dialog is still open.
        if (id == DIALOG_OK || id == PROGRAM_MENU_LIST_ID) {
            chosen_ = dialog.selected_item(PROGRAM_MENU_LIST_ID);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    const run_state& run_;
    int chosen_ = -1;
};

inline constexpr std::array<dialog_control, 3> menu_controls{{
    {control_kind::LIST_BOX, PROGRAM_MENU_LIST_ID, "", 4, 4, 142, 122, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 28, 132, 44, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 78, 132, 44, 14, STYLE_NONE},
}};

}  // namespace

void show_program_text(calculator& calc, std::string_view text, bool is_prompt) {
    if (is_silent(calc)) {
        return;
    }
    set_result_text(calc, text);
    calc.system().program_shows(is_prompt ? program_display::PROMPT : program_display::TEXT, text);
}

void show_label_line(calculator& calc, std::string_view text) {
    if (is_silent(calc)) {
        return;
    }
    calc.program.run.label_line.clear();
    calc.program.run.label_line.assign(calc.system(), text);
    calc.system().program_shows(program_display::LABEL, text);
}

// Picks a prompt text and the keys to edit, then loads them into the entry line. A text given in
// the statement wins over the default name; function index 0 without a text prompts "f1()?". A
// silent run returns before the entry line is touched.
void show_input_prompt(calculator& calc, const program_statement& s) {
    if (is_silent(calc)) {
        return;
    }
    std::string prompt;
    const stored_function* keys = nullptr;
    if (s.code == ST_IN_F) {
        const int f = s.function_index;
        if (s.text.empty()) {
            prompt = "f" + std::to_string(f + 1) + "()";
        } else {
            prompt = s.text.view();
        }
        if (f >= 0 && f < PROGRAM_FUNCTION_COUNT) {
            keys = &calc.functions.program[static_cast<std::size_t>(f)];
        }
    } else {
        prompt = s.text.empty() ? std::string(memory_name(s.operand_a)) : std::string(s.text.view());
        if (s.operand_a >= 0 && s.operand_a < NAMED_VARIABLE_COUNT) {
            keys = &calc.program.run.remembered[static_cast<std::size_t>(s.operand_a)];
        }
    }
    prompt += '?';
    entry_line& line = calc.entry.line;
    line.count = 0;
    // An index outside its range left `keys` null, and the entry line then starts empty.
    if (keys != nullptr) {
        const int n = std::min(keys->count, ENTRY_KEY_LIMIT);
        for (int i = 0; i < n; ++i) {
            line.keys[static_cast<std::size_t>(i)] = keys->keys[static_cast<std::size_t>(i)];
        }
        line.count = n;
    }
    line.cursor = line.count;
    line.entry_done = false;
    line.cursor_shown = true;
    calc.entry.redraw.entry = true;
    set_result_text(calc, prompt);
    calc.system().program_shows(program_display::PROMPT, prompt);
}

void show_output(calculator& calc, const program_statement& s) {
    output_value v;
    if (!output_operand(calc, s, v)) {
        return;
    }
    if (!is_silent(calc)) {
        if (!s.text.empty()) {
            show_label_line(calc, s.text.view());
        }
        // The two texts differ only in the third argument of format_value: the result line takes
        // the first, program_shows the second, which is also the form the output file gets.
        const short_text shown = format_value(calc, v.value, true, true, answer_kind::SCALAR);
        const short_text plain = format_value(calc, v.value, false, true, answer_kind::SCALAR);
        set_result_text(calc, joined(v.name, "=", shown.view()));
        calc.system().program_shows(program_display::OUTPUT, joined(v.name, "=", plain.view()));
        // Set only when the run shows something, so a custom function does not pause at its "out".
        if (s.pause) {
            calc.program.run.paused = true;
        }
    }
    // This stands outside the silent test, so a custom function's output is still published. Ans
    // has index -1 and is not.
    if (v.index >= 0) {
        publish_variable(calc, v.index);
    }
}

// Finds the program's entry in run.outputs, adds the line to the text held there and rewrites the
// whole file from it.
void write_output_file(calculator& calc, const program_statement& s, const replace_steps& steps) {
    output_value v;
    if (!output_operand(calc, s, v)) {
        return;
    }
    run_state& run = calc.program.run;
    const std::string_view program = running_program(calc.program).name.view();
    output_file* file = nullptr;
    for (output_file& f : run.outputs) {
        if (f.program.view() == program) {
            file = &f;
            break;
        }
    }
    const std::filesystem::path path = program_path(calc, program, OUTPUT_EXTENSION);
    if (file == nullptr) {
        // Checked only for a program without an entry: with 99 entries a new one is refused, while
        // the programs already listed keep adding lines.
        if (run.outputs.size() >= static_cast<std::size_t>(OUTPUT_FILE_LIMIT - 1)) {
            return;  // the table is full: nothing is written
        }
        // The file starts afresh; the replace keeps the old one until the
        // first line of this run is written.
        run.outputs.emplace_back();
        file = &run.outputs.back();
        file->program.assign(calc.system(), program);
    }
    const short_text plain = format_value(calc, v.value, false, true, answer_kind::SCALAR);
    file->contents += joined(v.name, "=\t", plain.view());
    file->contents += "\r\n";
    // The write is tried for each line, because replace_file stands first in the test;
    // write_failed only holds back a second message. Since `contents` keeps the failed lines, a
    // later success writes them too.
    if (replace_file(path, file->contents, steps) != file_result::OK && !file->write_failed) {
        // Told once a run; the program goes on and later lines try again.
        file->write_failed = true;
        warning_box(calc, "Error", "The output file of the program could not be written.");
    }
}

int display_program_menu(calculator& calc) {
    if (is_silent(calc)) {
        return -1;
    }
    run_state& run = calc.program.run;
    const std::string_view caption =
        run.menu_title.empty() ? std::string_view("Select Menu Item") : run.menu_title.view();
    const dialog_template layout{PROGRAM_MENU_DIALOG, caption, 150, 150, menu_controls};
    menu_procedure procedure(run);
    const int result = calc.system().run_dialog(layout, procedure);
    if (result != DIALOG_OK) {
        return -1;
    }
    const int chosen = procedure.chosen();
    // The index is checked against the menu even after OK, so the caller gets either a usable item
    // number or -1.
    return chosen >= 0 && chosen < run.menu_count ? chosen : -1;
}

}  // namespace vexlor
